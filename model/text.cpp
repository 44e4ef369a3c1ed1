/*
 * Fills numbered text patterns and reverses the process, recovering the arguments from a finished
 * text. Both directions use cut, so they agree on what counts as a marker. fillText also records
 * each pattern in a list shared by the whole process, which is touched only under patternsMutex;
 * textPatterns returns a copy, so callers can walk it without the lock.
 */
#include "model/text.h"

#include <algorithm>
#include <mutex>

namespace kestrix {

namespace {

std::mutex& patternsMutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<std::string>& patterns() {
  static std::vector<std::string> list;
  return list;
}

// The pattern cut at its markers: literal parts, and between each two the
// number of the argument (1..9).
struct Pieces {
  std::vector<std::string> literals;  // one more than markers
  std::vector<int> markers;
};

// "100%% of %1" gives the literals "100% of " and "" with marker 1. A percent sign before anything
// else, as in "%0" or at the end, stays literal.
Pieces cut(std::string_view pattern) {
  Pieces pieces;
  pieces.literals.emplace_back();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size()) {
      const char next = pattern[i + 1];
      if (next == '%') {
        pieces.literals.back().push_back('%');
        ++i;
        continue;
      }
      if (next >= '1' && next <= '9') {
        pieces.markers.push_back(next - '0');
        pieces.literals.emplace_back();
        ++i;
        continue;
      }
    }
    pieces.literals.back().push_back(c);
  }
  return pieces;
}

}  // namespace

std::string fillText(std::string_view pattern, std::initializer_list<std::string_view> args) {
  {
    const std::lock_guard lock(patternsMutex());
    auto& list = patterns();
    // Pass the pattern itself, not a text already filled in: each different string stays in the
    // list for good.
    if (std::find(list.begin(), list.end(), pattern) == list.end()) list.emplace_back(pattern);
  }
  const Pieces pieces = cut(pattern);
  std::string out = pieces.literals.front();
  for (std::size_t i = 0; i < pieces.markers.size(); ++i) {
    const auto index = static_cast<std::size_t>(pieces.markers[i] - 1);
    // A marker without an argument leaves a gap instead of failing.
    if (index < args.size()) out += *(args.begin() + static_cast<std::ptrdiff_t>(index));
    out += pieces.literals[i + 1];
  }
  return out;
}

std::vector<std::string> textPatterns() {
  const std::lock_guard lock(patternsMutex());
  return patterns();
}

bool matchPattern(std::string_view pattern, std::string_view text, std::vector<std::string>& args) {
  const Pieces pieces = cut(pattern);
  if (pieces.markers.empty()) return false;
  const std::string& first = pieces.literals.front();
  const std::string& last = pieces.literals.back();
  // The length test keeps the two ends from sharing characters: "a%1a" must not match "a".
  if (text.size() < first.size() + last.size() || !text.starts_with(first) ||
      !text.ends_with(last)) {
    return false;
  }
  std::vector<std::string> found;
  std::size_t at = first.size();
  const std::size_t end = text.size() - last.size();
  for (std::size_t i = 0; i + 1 < pieces.markers.size(); ++i) {
    const std::string& literal = pieces.literals[i + 1];
    // Two markers side by side have nothing between them, so the first takes the empty text and
    // the later one the rest.
    const std::size_t next = literal.empty() ? at : text.find(literal, at);
    if (next == std::string_view::npos || next > end) return false;
    found.emplace_back(text.substr(at, next - at));
    at = next + literal.size();
  }
  // A middle literal may have run into the closing one: "%1ab%2b" against "xab" ends up here.
  if (at > end) return false;
  found.emplace_back(text.substr(at, end - at));
  // Arguments in the order of their numbers.
  int highest = *std::max_element(pieces.markers.begin(), pieces.markers.end());
  // Numbers the pattern skips stay empty: "%2" alone gives two arguments, the first empty. On
  // failure args is left untouched.
  args.assign(static_cast<std::size_t>(highest), std::string());
  for (std::size_t i = 0; i < pieces.markers.size(); ++i) {
    args[static_cast<std::size_t>(pieces.markers[i] - 1)] = found[i];
  }
  return true;
}

}  // namespace kestrix
