// A small program the process tests start:
//   exit N            ends with code N
//   spawn EVENT FILE  starts "sleep" as its child, writes the child's id to
//                     FILE, ends with code 7 (the child goes on)
//   sleep             waits until it is ended
//   window EVENT      shows a window that closes on WM_CLOSE (code 0)
//   stubborn EVENT    shows a window that ignores WM_CLOSE
//   topmost EVENT     shows a top-most window and takes the foreground
// Each mode with an EVENT sets that named event when it is ready.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool stubborn = false;
bool topmost = false;

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_CLOSE) {
    if (!stubborn) ::DestroyWindow(window);
    return 0;
  }
  if (message == WM_DESTROY) {
    ::PostQuitMessage(0);
    return 0;
  }
  return ::DefWindowProcW(window, message, w, l);
}

void signal(const wchar_t* event) {
  HANDLE handle = ::OpenEventW(EVENT_MODIFY_STATE, FALSE, event);
  ::SetEvent(handle);
  ::CloseHandle(handle);
}

void writeFile(const wchar_t* path, const std::string& text) {
  const std::wstring temporary = std::wstring(path) + L".part";
  HANDLE file = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  ::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  ::CloseHandle(file);
  ::MoveFileExW(temporary.c_str(), path, MOVEFILE_REPLACE_EXISTING);
}

int showWindow(const wchar_t* event) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = ::GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"KestrixTestProgram";
  ::RegisterClassW(&windowClass);
  HWND window = ::CreateWindowExW(topmost ? WS_EX_TOPMOST : 0, L"KestrixTestProgram",
                                  L"test program", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                  nullptr, windowClass.hInstance, nullptr);
  ::ShowWindow(window, SW_SHOWNORMAL);
  if (topmost) ::SetForegroundWindow(window);
  signal(event);
  MSG message{};
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) ::DispatchMessageW(&message);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return 100;
  const std::wstring mode = argv[1];
  if (mode == L"exit" && argc > 2) return std::wcstol(argv[2], nullptr, 10);
  if (mode == L"sleep") {
    ::Sleep(INFINITE);
    return 0;
  }
  if (mode == L"spawn" && argc > 3) {
    wchar_t self[MAX_PATH];
    ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring line = L"\"" + std::wstring(self) + L"\" sleep";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &child)) {
      return 101;
    }
    writeFile(argv[3], std::to_string(child.dwProcessId));
    signal(argv[2]);
    return 7;
  }
  if ((mode == L"window" || mode == L"stubborn" || mode == L"topmost") && argc > 2) {
    stubborn = mode == L"stubborn";
    topmost = mode == L"topmost";
    return showWindow(argv[2]);
  }
  return 100;
}
