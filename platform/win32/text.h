#pragma once

// UTF-8 inside the program, UTF-16 at every Windows call.

#include <windows.h>

#include <string>

namespace kestrix::win32 {

std::wstring wide(const std::string& utf8);
std::string utf8(const std::wstring& text);
std::string utf8(const wchar_t* text);
// The system's words for an error code (GetLastError), without the line break.
std::string errorText(DWORD error);

}  // namespace kestrix::win32
