/*
 * Brings work from other threads, timers and chosen window messages to one thread through a hidden
 * window. post() queues a function under the mutex and wakes the window, whose procedure then
 * drains the queue; timers and message handlers are looked up in maps by id and by message. Those
 * maps have no lock, so start(), stop() and onMessage() belong on the window's own thread. run()
 * is the program's loop, while processEvents() and waitFor() turn it for a limited time.
 */
#include "platform/win32/message_window.h"

namespace kestrix::win32 {

namespace {

constexpr UINT kPosted = WM_APP + 1;
constexpr const wchar_t* kClassName = L"KestrixMessageWindow";

}  // namespace

MessageWindow::MessageWindow() {
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &MessageWindow::procedure;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = kClassName;
  ::RegisterClassExW(&windowClass);  // fails harmlessly when already registered
  // The last argument comes back in WM_NCCREATE, where procedure() ties the window to this object.
  window_ = ::CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, L"Kestrix", WS_POPUP, 0, 0, 0, 0,
                              nullptr, nullptr, instance, this);
}

// The link to the object is cut before DestroyWindow, so the messages it sends go to
// DefWindowProcW and not into a half-destroyed object.
MessageWindow::~MessageWindow() {
  for (const auto& [id, fire] : timers_) ::KillTimer(window_, id);
  if (window_ != nullptr) {
    ::SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    ::DestroyWindow(window_);
  }
}

LRESULT CALLBACK MessageWindow::procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(l);
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  // Null for messages that come before WM_NCCREATE; they get the default handling.
  auto* self = reinterpret_cast<MessageWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self != nullptr) {
    if (message == kPosted) {
      self->runPosted();
      return 0;
    }
    if (message == WM_TIMER) {
      // A WM_TIMER already queued when its timer was stopped finds no entry here and is dropped.
      const auto found = self->timers_.find(static_cast<UINT_PTR>(w));
      if (found != self->timers_.end()) {
        // Held while it runs: the timer may stop itself.
        const std::shared_ptr<std::function<void()>> fire = found->second;
        (*fire)();
      }
      return 0;
    }
    const auto handler = self->handlers_.find(message);
    if (handler != self->handlers_.end()) {
      // A copy, so the handler may replace itself through onMessage() while it runs.
      const auto call = handler->second;
      call(w, l);
      // TRUE agrees to the end of the session; 0 would refuse it.
      if (message == WM_QUERYENDSESSION) return TRUE;
      return 0;
    }
  }
  return ::DefWindowProcW(window, message, w, l);
}

void MessageWindow::post(std::function<void()> work) {
  {
    const std::lock_guard lock(mutex_);
    posted_.push_back(std::move(work));
  }
  ::PostMessageW(window_, kPosted, 0, 0);
}

// Takes one piece of work at a time and runs it without the lock, so work may itself call post().
// One message can drain several entries; the messages left over then find the queue empty.
void MessageWindow::runPosted() {
  for (;;) {
    std::function<void()> work;
    {
      const std::lock_guard lock(mutex_);
      if (posted_.empty()) return;
      work = std::move(posted_.front());
      posted_.pop_front();
    }
    work();
  }
}

platform::Timers::Id MessageWindow::start(std::chrono::milliseconds interval,
                                          std::function<void()> fire) {
  // Ids count up and are not reused, so a late WM_TIMER cannot reach a newer timer.
  const UINT_PTR id = ++lastTimer_;
  timers_[id] = std::make_shared<std::function<void()>>(std::move(fire));
  ::SetTimer(window_, id, static_cast<UINT>(interval.count()), nullptr);
  return static_cast<Id>(id);
}

void MessageWindow::stop(Id id) {
  const auto found = timers_.find(static_cast<UINT_PTR>(id));
  if (found == timers_.end()) return;
  ::KillTimer(window_, found->first);
  timers_.erase(found);
}

std::chrono::nanoseconds MessageWindow::monotonicNow() {
  LARGE_INTEGER frequency{};
  LARGE_INTEGER counter{};
  ::QueryPerformanceFrequency(&frequency);
  ::QueryPerformanceCounter(&counter);
  // Whole seconds are split off first, because the full counter times a billion would soon
  // overflow. With 10,000,000 ticks a second, 25,000,000 ticks give 2 s and a rest of 5,000,000,
  // which becomes 500,000,000 ns.
  const long long seconds = counter.QuadPart / frequency.QuadPart;
  const long long rest = counter.QuadPart % frequency.QuadPart;
  return std::chrono::seconds(seconds) +
         std::chrono::nanoseconds(rest * 1'000'000'000LL / frequency.QuadPart);
}

void MessageWindow::onMessage(UINT message, std::function<void(WPARAM, LPARAM)> handler) {
  handlers_[message] = std::move(handler);
}

int MessageWindow::run() {
  MSG message{};
  // GetMessageW gives 0 for WM_QUIT and -1 for an error; both end the loop.
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    // The keyboard's dialog navigation (Tab, arrows, Space) in the active window.
    HWND active = ::GetActiveWindow();
    if (active != nullptr && ::IsDialogMessageW(active, &message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

void MessageWindow::processEvents() {
  MSG message{};
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

bool MessageWindow::waitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout,
                            HANDLE wake) {
  const ULONGLONG end = ::GetTickCount64() + static_cast<ULONGLONG>(timeout.count());
  for (;;) {
    processEvents();
    // Asked before the clock, so even a timeout of 0 dispatches once and checks once.
    if (done()) return true;
    const ULONGLONG now = ::GetTickCount64();
    if (now >= end) return false;
    ::MsgWaitForMultipleObjects(wake != nullptr ? 1 : 0, &wake, FALSE,
                                static_cast<DWORD>(end - now), QS_ALLINPUT);
  }
}

}  // namespace kestrix::win32
