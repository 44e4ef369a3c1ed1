#pragma once

// The small readers of the `key = value` files root writes for the guard
// and the desk's agent (guard.conf, desk.conf).

#include <cctype>
#include <charconv>
#include <optional>
#include <string>

namespace kestrix::conf {

// `text` without the blanks at its ends.
inline std::string trimmed(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])) != 0) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])) != 0) --end;
  return text.substr(begin, end - begin);
}

// A whole number from `lowest` to `highest` written as decimal digits and
// nothing else; nothing otherwise.
inline std::optional<long> number(const std::string& text, long lowest, long highest) {
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < lowest || value > highest) return std::nullopt;
  return value;
}

}  // namespace kestrix::conf
