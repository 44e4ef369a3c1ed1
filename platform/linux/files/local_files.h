#pragma once

#include "platform/platform.h"

namespace kestrix::linux_platform {

// Plain files on the local file system; the contents are bytes, written and
// read back as they are. Only regular files are read or appended to, and a
// link in a file's place is refused (see regular_file.h).
class LocalFiles : public platform::Files {
 public:
  bool append(const std::string& path, const std::string& text) override;
  std::optional<std::string> readAll(const std::string& path) override;
  // Counts the lines in one pass and keeps only the tail.
  std::optional<platform::FileTail> readTail(const std::string& path,
                                             std::size_t maxBytes) override;
  // One atomic replacement (a temporary file renamed over the old one).
  bool writeAll(const std::string& path, const std::string& text) override;
  // Removes a file, or a folder with everything in it.
  bool remove(const std::string& path) override;
  bool exists(const std::string& path) override;
  // A rename: never replaces an existing target, never copies across file systems.
  bool move(const std::string& from, const std::string& to) override;
};

}  // namespace kestrix::linux_platform
