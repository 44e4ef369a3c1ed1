#include "platform/win32/win32_platform.h"

namespace kestrix::win32 {

Win32Platform::Win32Platform() = default;

void Win32Platform::onSessionEnd(std::function<void()> handler) {
  loop_.onMessage(WM_QUERYENDSESSION, [handler = std::move(handler)](WPARAM, LPARAM) {
    if (handler) handler();
  });
}

}  // namespace kestrix::win32
