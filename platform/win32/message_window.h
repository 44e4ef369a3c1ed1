#pragma once

// The user-interface thread's own hidden window: work posted from other
// threads (a program's exit) and the repeating timers arrive through it as
// window messages, so they run in the message loop, also in the modal loop
// of a message box or a dialog. A top-level window (not message-only), so
// it also hears the desktop's broadcasts (the session's end).

#include <windows.h>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "platform/platform.h"

namespace kestrix::win32 {

class MessageWindow : public platform::Timers {
 public:
  // Made on the user-interface thread.
  MessageWindow();
  ~MessageWindow() override;
  MessageWindow(const MessageWindow&) = delete;
  MessageWindow& operator=(const MessageWindow&) = delete;

  HWND handle() const { return window_; }

  // Runs `work` on the user-interface thread at the next turn of its message
  // loop. May be called from any thread.
  void post(std::function<void()> work);

  Id start(std::chrono::milliseconds interval, std::function<void()> fire) override;
  void stop(Id id) override;
  // QueryPerformanceCounter: monotonic, not moved by the date and time.
  std::chrono::nanoseconds monotonicNow() override;

  // A window message the desktop sends (WM_QUERYENDSESSION, WM_ENDSESSION, ...).
  void onMessage(UINT message, std::function<void(WPARAM, LPARAM)> handler);

  // Runs the message loop until WM_QUIT, with the keyboard's dialog
  // navigation in the active window; returns its code.
  static int run();
  // Dispatches what is waiting, without blocking (for tests).
  static void processEvents();
  // Dispatches messages until `done` holds or `timeout` has passed (for
  // tests); returns whether `done` holds. Sleeps until a message comes or
  // `wake` (when given) is signalled.
  static bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout,
                      HANDLE wake = nullptr);

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l);
  void runPosted();

  HWND window_ = nullptr;
  std::mutex mutex_;
  std::deque<std::function<void()>> posted_;
  std::map<UINT_PTR, std::shared_ptr<std::function<void()>>> timers_;
  std::map<UINT, std::function<void(WPARAM, LPARAM)>> handlers_;
  UINT_PTR lastTimer_ = 0;
};

}  // namespace kestrix::win32
