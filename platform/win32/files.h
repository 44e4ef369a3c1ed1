#pragma once

#include <optional>
#include <string>

#include "platform/platform.h"

namespace kestrix::win32 {

// Plain files through the Win32 file calls (UTF-16 paths).
class WinFiles : public platform::Files {
 public:
  bool append(const std::string& path, const std::string& text) override;
  std::optional<std::string> readAll(const std::string& path) override;
  bool writeAll(const std::string& path, const std::string& text) override;
  bool remove(const std::string& path) override;
  bool exists(const std::string& path) override;
  bool move(const std::string& from, const std::string& to) override;
};

// Makes `folder` and the folders above it; true when it is there.
bool makeFolders(const std::wstring& folder);
// Replaces `path` with `content` as a whole or not at all: a temporary file
// beside it, written, flushed to disk, then moved over it
// (MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH). On failure returns
// why and leaves `path` as it was.
std::optional<std::string> replaceFile(const std::wstring& path, const std::string& content);
// The folder part of a path ("" when it has none).
std::wstring parentFolder(const std::wstring& path);

}  // namespace kestrix::win32
