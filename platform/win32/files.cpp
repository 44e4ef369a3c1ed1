/*
 * Reads, writes, moves and deletes files through Win32 handles that are closed before each call
 * returns. Writing goes two ways: append() extends the file in place and takes back a partial
 * write, while writeAll() builds a new file beside the old one and moves it over. Both make
 * missing folders first and send their bytes through writeWhole(). Nothing is remembered between
 * calls.
 */
#include "platform/win32/files.h"

#include <windows.h>

#include "platform/win32/text.h"

namespace kestrix::win32 {

namespace {

// Goes in steps of at most 1 MiB, because WriteFile takes a 32-bit length and may write less than
// asked; 2.5 MiB takes at least three calls. A write of zero bytes counts as failure, or the loop
// might never end. Empty text succeeds without a call.
bool writeWhole(HANDLE file, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    DWORD written = 0;
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, 1u << 20));
    if (!::WriteFile(file, text.data() + done, chunk, &written, nullptr) || written == 0) {
      return false;
    }
    done += written;
  }
  return true;
}

}  // namespace

// Cuts at the last slash of either kind: "C:\a\b" gives "C:\a", and "C:\a" gives "C:" without its
// slash.
std::wstring parentFolder(const std::wstring& path) {
  const std::size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

bool makeFolders(const std::wstring& folder) {
  // A bare file name has no folder part, so there is nothing to make.
  if (folder.empty()) return true;
  const DWORD attributes = ::GetFileAttributesW(folder.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  const std::wstring parent = parentFolder(folder);
  // Parents are made first, ending at one that exists or at a bare drive. For "C:\a\b", "C:" is
  // skipped, then "C:\a" is made, then "C:\a\b".
  if (!parent.empty() && parent != folder && !(parent.size() == 2 && parent[1] == L':')) {
    if (!makeFolders(parent)) return false;
  }
  // Someone else may make the folder between the check above and this call, which is as good as
  // making it here.
  return ::CreateDirectoryW(folder.c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS;
}

std::optional<std::string> replaceFile(const std::wstring& path, const std::string& content) {
  std::wstring temporary;
  HANDLE file = INVALID_HANDLE_VALUE;
  // CREATE_NEW refuses a name already taken, so two writers cannot share a temporary file. Process
  // 4120 tries ".4120.new", then ".4121.new".
  for (unsigned number = ::GetCurrentProcessId(); file == INVALID_HANDLE_VALUE; ++number) {
    temporary = path + L"." + std::to_wstring(number) + L".new";
    file = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
    // Only a taken name is worth another number; other errors would repeat without end.
    if (file == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS) {
      return "no temporary file can be made beside it: " + errorText(::GetLastError());
    }
  }
  const bool whole = writeWhole(file, content);
  // Each error is read straight after its own step, since closing and deleting can overwrite it.
  const DWORD writeError = ::GetLastError();
  const bool flushed = whole && ::FlushFileBuffers(file);
  const DWORD flushError = ::GetLastError();
  ::CloseHandle(file);
  if (!whole || !flushed) {
    ::DeleteFileW(temporary.c_str());
    return !whole ? "it could not be written completely: " + errorText(writeError)
                  : "it could not be written to disk: " + errorText(flushError);
  }
  // The handle must be closed by now: it was opened without sharing, and the move would fail while
  // it was open.
  if (!::MoveFileExW(temporary.c_str(), path.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const DWORD error = ::GetLastError();
    ::DeleteFileW(temporary.c_str());
    return "it could not replace the old file: " + errorText(error);
  }
  return std::nullopt;
}

bool WinFiles::append(const std::string& path, const std::string& text) {
  const std::wstring name = wide(path);
  if (!makeFolders(parentFolder(name))) return false;
  HANDLE file = ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size{};
  // The old size is both where the new text starts and the length to restore. Other programs may
  // read meanwhile but not write, so it stays right.
  bool ok = ::GetFileSizeEx(file, &size) && ::SetFilePointerEx(file, size, nullptr, FILE_BEGIN);
  if (ok && !writeWhole(file, text)) {
    // All of it or nothing: the part that was written goes again.
    ::SetFilePointerEx(file, size, nullptr, FILE_BEGIN);
    ::SetEndOfFile(file);
    ok = false;
  }
  ::CloseHandle(file);
  return ok;
}

std::optional<std::string> WinFiles::readAll(const std::string& path) {
  // Shares everything, so a file that another program holds open for writing can still be read if
  // that program allows it.
  HANDLE file = ::CreateFileW(wide(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string content;
  char buffer[65536];
  for (;;) {
    DWORD read = 0;
    // An error midway discards what was already read, so callers do not mistake a part for the
    // whole.
    if (!::ReadFile(file, buffer, sizeof buffer, &read, nullptr)) {
      ::CloseHandle(file);
      return std::nullopt;
    }
    if (read == 0) break;
    content.append(buffer, read);
  }
  ::CloseHandle(file);
  return content;
}

bool WinFiles::writeAll(const std::string& path, const std::string& text) {
  const std::wstring name = wide(path);
  if (!makeFolders(parentFolder(name))) return false;
  return !replaceFile(name, text).has_value();
}

bool WinFiles::remove(const std::string& path) {
  return ::DeleteFileW(wide(path).c_str()) != 0;
}

bool WinFiles::exists(const std::string& path) {
  // True for a folder as well as for a file.
  return ::GetFileAttributesW(wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool WinFiles::move(const std::string& from, const std::string& to) {
  // Without MOVEFILE_REPLACE_EXISTING: an existing target makes it fail.
  return ::MoveFileExW(wide(from).c_str(), wide(to).c_str(), 0) != 0;
}

}  // namespace kestrix::win32
