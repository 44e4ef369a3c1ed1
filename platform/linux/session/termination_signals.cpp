/*
 * Moves signals out of the handler's narrow world into ordinary Qt code. The handler puts the
 * signal number into a pipe as one byte, the notifier wakes the event loop, and readPending()
 * empties the pipe and calls the stored function for each byte. The pipe's write end and the
 * earlier signal actions are process-wide, so one object at a time can hold the signals.
 */
#include "platform/linux/session/termination_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstdio>

namespace kestrix::linux_platform {

namespace {

// The write end for the handler; one set of handlers per process.
volatile sig_atomic_t signalPipe = -1;
struct sigaction previous[std::size(TerminationSignals::kSignals)];

// Limited to what is allowed in a signal handler. The pipe does not block, so a full one loses the
// byte instead of hanging the program; errno is put back for the code that was interrupted.
extern "C" void onSignal(int signal) {
  const int savedErrno = errno;
  const auto byte = static_cast<unsigned char>(signal);
  if (signalPipe >= 0) {
    [[maybe_unused]] const ssize_t written = ::write(signalPipe, &byte, 1);
  }
  errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals() = default;

TerminationSignals::~TerminationSignals() {
  // The earlier actions come back before the pipe is closed, so that a late signal does not write
  // to a closed or reused descriptor.
  if (installed_) {
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
      ::sigaction(kSignals[i], &previous[i], nullptr);
    }
    signalPipe = -1;
  }
  notifier_.reset();
  for (int& fd : pipe_) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

void TerminationSignals::setHandler(std::function<void(int)> handler) {
  handler_ = std::move(handler);
  // Installation happens once; later calls just swap the function.
  if (!installed_ && handler_) install();
}

void TerminationSignals::install() {
  if (signalPipe >= 0) {
    std::fprintf(stderr, "kestrix: termination signals are already taken\n");
    return;
  }
  if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
    std::perror("kestrix: signal pipe");
    return;
  }
  notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { readPending(); });
  // Set before the handlers are installed, so the first signal caught already finds the pipe.
  signalPipe = pipe_[1];

  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    ::sigaction(kSignals[i], &action, &previous[i]);
  }
  installed_ = true;
}

void TerminationSignals::readPending() {
  unsigned char received[16];
  for (;;) {
    // An empty pipe makes this non-blocking read return -1, which ends the loop.
    const ssize_t count = ::read(pipe_[0], received, sizeof received);
    if (count <= 0) break;
    for (ssize_t i = 0; i < count; ++i) {
      if (handler_) handler_(received[i]);
    }
  }
}

}  // namespace kestrix::linux_platform
