#pragma once

// Helpers of the Windows platform tests: a temporary folder, the test
// program's path, waiting in the message loop.

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/win32/message_window.h"
#include "platform/win32/text.h"

namespace kestrix::win32::testing {

// A fresh folder of its own, removed with everything in it afterwards.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    wchar_t base[MAX_PATH];
    ::GetTempPathW(MAX_PATH, base);
    static int count = 0;
    path_ =
        std::filesystem::path(base) / (L"kestrix-test-" + std::to_wstring(::GetCurrentProcessId()) +
                                       L"-" + std::to_wstring(++count));
    std::filesystem::create_directories(path_);
  }
  ~TemporaryFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  std::wstring file(const std::wstring& name) const { return (path_ / name).wstring(); }
  std::string utf8File(const std::wstring& name) const { return utf8(file(name)); }

 private:
  std::filesystem::path path_;
};

// The test program beside the test executable.
inline std::wstring testProgram() {
  wchar_t self[MAX_PATH];
  ::GetModuleFileNameW(nullptr, self, MAX_PATH);
  return (std::filesystem::path(self).parent_path() / L"win32_test_program.exe").wstring();
}

// A command line that starts the test program with `arguments`.
inline std::string testCommand(const std::wstring& arguments) {
  return utf8(L"\"" + testProgram() + L"\" " + arguments);
}

// Runs the message loop until `done` holds; false after a generous limit
// (a hung test, never a timing).
inline bool waitFor(const std::function<bool()>& done, HANDLE wake = nullptr) {
  return MessageWindow::waitFor(done, std::chrono::seconds(60), wake);
}

// A named event the test program sets when it is ready.
class ReadyEvent {
 public:
  ReadyEvent() {
    static int count = 0;
    name_ = L"kestrix-test-ready-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
            std::to_wstring(++count);
    handle_ = ::CreateEventW(nullptr, TRUE, FALSE, name_.c_str());
  }
  ~ReadyEvent() { ::CloseHandle(handle_); }
  ReadyEvent(const ReadyEvent&) = delete;
  ReadyEvent& operator=(const ReadyEvent&) = delete;
  const std::wstring& name() const { return name_; }
  HANDLE handle() const { return handle_; }
  bool wait() {
    return waitFor([this] { return ::WaitForSingleObject(handle_, 0) == WAIT_OBJECT_0; }, handle_);
  }

 private:
  std::wstring name_;
  HANDLE handle_;
};

inline bool fileExists(const std::wstring& path) {
  return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace kestrix::win32::testing
