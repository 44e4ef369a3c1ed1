#include "platform/win32/win32_platform.h"

namespace kestrix::win32 {

Win32Platform::Win32Platform() = default;

void Win32Platform::onSessionEnd(std::function<void()> handler) {
  // WM_QUERYENDSESSION only asks (another program, or the person, may still
  // refuse the end, and the workstation must stay guarded then): it is
  // answered yes. WM_ENDSESSION with TRUE is the end itself.
  loop_.onMessage(WM_ENDSESSION, [handler = std::move(handler)](WPARAM ending, LPARAM) {
    if (ending != FALSE && handler) handler();
  });
}

}  // namespace kestrix::win32
