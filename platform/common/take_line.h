#pragma once

#include <string>

namespace kestrix::common {

// The text before the first line break, without a CR before it; `rest`
// becomes what follows the break. The credentials' files are read so, by
// the program and by the guard alike.
inline std::string takeLine(std::string& rest) {
  const std::size_t end = rest.find('\n');
  std::string line = rest.substr(0, end);
  rest = end == std::string::npos ? std::string() : rest.substr(end + 1);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace kestrix::common
