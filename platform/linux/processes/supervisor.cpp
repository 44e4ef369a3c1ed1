/*
 * Splits the calling process into a supervisor and a child that goes on as the program. The child
 * writes single bytes into a pipe through the tell functions and requestRestart(); the supervisor
 * gathers them in a ChildState while waitForChild() also passes signals on. When the child has
 * ended, that state decides whether the loop in superviseProgram() forks another one or exits with
 * the child's code.
 */
#include "platform/linux/processes/supervisor.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace kestrix::linux_platform {

namespace {

// The child's messages, one byte each.
constexpr char kGuardOn = 'G';
constexpr char kGuardOff = 'g';
constexpr char kRegularEnd = 'E';
constexpr char kRestart = 'R';

// The child's write end of its message pipe; -1 without a supervisor.
int messageFd = -1;

bool send(char message) {
  if (messageFd < 0) return false;
  ssize_t written = 0;
  while ((written = ::write(messageFd, &message, 1)) < 0 && errno == EINTR) {
  }
  return written == 1;
}

// What one child said.
struct ChildState {
  // Follows the latest guard message, while the other three, once set, stay set for this child's
  // life.
  bool guarded = false;
  bool regularEnd = false;
  bool restart = false;
  bool spoke = false;
};

// Reads what is there; false once the child's end of the pipe is closed.
bool readMessages(int fd, ChildState& state) {
  char buffer[64];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count == 0) return false;
    // The supervisor's read end is non-blocking, so EAGAIN means the pipe is drained for now but
    // still open; another error counts as closed.
    if (count < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
    for (ssize_t i = 0; i < count; ++i) {
      state.spoke = true;
      switch (buffer[i]) {
        case kGuardOn:
          state.guarded = true;
          break;
        case kGuardOff:
          state.guarded = false;
          break;
        case kRegularEnd:
          state.regularEnd = true;
          break;
        case kRestart:
          state.restart = true;
          break;
        default:
          break;
      }
    }
  }
}

// Waits for the child's end, handing termination signals on and reading its
// messages meanwhile. Returns its wait status.
int waitForChild(pid_t child, int signals, int messages, ChildState& state) {
  bool pipeOpen = true;
  for (;;) {
    // poll() skips a negative descriptor. A closed pipe left in the set would report POLLHUP at
    // every call and the loop would spin.
    pollfd fds[2] = {{.fd = signals, .events = POLLIN, .revents = 0},
                     {.fd = pipeOpen ? messages : -1, .events = POLLIN, .revents = 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      // Nothing left to wait with: wait for the child alone.
      int status = 0;
      while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
      }
      return status;
    }
    if ((fds[1].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
      pipeOpen = readMessages(messages, state);
    }
    if ((fds[0].revents & POLLIN) == 0) continue;
    signalfd_siginfo info{};
    if (::read(signals, &info, sizeof info) != static_cast<ssize_t>(sizeof info)) continue;
    // The child has not been collected yet, so its pid cannot have passed to another process.
    if (info.ssi_signo != SIGCHLD) {
      ::kill(child, static_cast<int>(info.ssi_signo));
      continue;
    }
    int status = 0;
    // SIGCHLD also comes when the child is stopped or continued; waitpid() then returns 0 and the
    // wait goes on.
    const pid_t ended = ::waitpid(child, &status, WNOHANG);
    if (ended == child) return status;
  }
}

int exitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // A child killed by SIGKILL (9) gives 137, as a shell would report it.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return 1;
}

const char* howItEnded(int status, char* buffer, std::size_t size) {
  if (WIFSIGNALED(status)) {
    std::snprintf(buffer, size, "ended by signal %d (%s)", WTERMSIG(status),
                  ::strsignal(WTERMSIG(status)));
  } else {
    std::snprintf(buffer, size, "ended with code %d", exitCodeOf(status));
  }
  return buffer;
}

}  // namespace

SupervisedStart superviseProgram() {
  // First of all: no other process of the account may trace this one, read
  // its memory or take its descriptors (its connection to the guard); its
  // children inherit it.
  ::prctl(PR_SET_DUMPABLE, 0);
  const char* wanted = std::getenv("KESTRIX_SUPERVISOR");
  if (wanted != nullptr && std::strcmp(wanted, "0") == 0) return {};

  sigset_t handled;
  ::sigemptyset(&handled);
  for (int signal : {SIGCHLD, SIGTERM, SIGINT, SIGHUP}) ::sigaddset(&handled, signal);
  // Blocked before the fork, so a child that ends at once leaves its SIGCHLD pending for the
  // signalfd. The old mask is kept for the child and for the returns without a supervisor.
  sigset_t previous;
  ::sigprocmask(SIG_BLOCK, &handled, &previous);
  const int signals = ::signalfd(-1, &handled, SFD_CLOEXEC);
  if (signals < 0) {
    std::perror("kestrix: no supervisor (signalfd)");
    ::sigprocmask(SIG_SETMASK, &previous, nullptr);
    return {};
  }

  bool onLockout = false;
  int quickRestarts = 0;
  for (bool first = true;; first = false) {
    int pipe[2];
    pid_t child = -1;
    if (::pipe2(pipe, O_CLOEXEC) == 0) {
      child = ::fork();
      if (child < 0) {
        ::close(pipe[0]);
        ::close(pipe[1]);
      }
    }
    if (child < 0) {
      std::perror("kestrix: no supervisor");
      // In the first round the caller can still go on as the program itself. Later it has only
      // been a supervisor, so it must not return into main().
      if (!first) std::_Exit(1);
      ::close(signals);
      ::sigprocmask(SIG_SETMASK, &previous, nullptr);
      return {};
    }
    if (child == 0) {
      ::close(signals);
      ::close(pipe[0]);
      ::sigprocmask(SIG_SETMASK, &previous, nullptr);
      messageFd = pipe[1];
      return {.onLockout = onLockout};
    }
    ::close(pipe[1]);
    ::fcntl(pipe[0], F_SETFL, O_NONBLOCK);

    // A child started on the lockout screen is guarded from its first moment.
    ChildState state{.guarded = onLockout};
    const int status = waitForChild(child, signals, pipe[0], state);
    // The child's end may be noticed before its last bytes are read; without this drain a final
    // 'E' or 'R' would be lost.
    readMessages(pipe[0], state);
    ::close(pipe[0]);

    // 'G' and then a crash starts a new child; 'G' and 'E' ends the supervisor too; 'R' starts a
    // new one whatever else was said.
    const bool again = state.restart || (state.guarded && !state.regularEnd);
    if (!again) std::exit(exitCodeOf(status));
    // Counts silent children on the lockout screen in a row; one message sets it back to 0. The
    // fourth silent one makes it 4, above kQuickRestarts (3), and the supervisor gives up.
    quickRestarts = (onLockout && !state.spoke) ? quickRestarts + 1 : 0;
    char how[96];
    if (quickRestarts > kQuickRestarts) {
      std::fprintf(stderr,
                   "kestrix: the program %s %d times in a row before it had started; it is not "
                   "started again\n",
                   howItEnded(status, how, sizeof how), quickRestarts);
      std::exit(exitCodeOf(status));
    }
    std::fprintf(stderr, "kestrix: the program %s; started again on the lockout screen\n",
                 howItEnded(status, how, sizeof how));
    // Never set back, so each later child also starts on the lockout screen and counts as guarded
    // until it sends 'g'.
    onLockout = true;
  }
}

bool supervised() {
  return messageFd >= 0;
}

void tellGuard(bool guarded) {
  send(guarded ? kGuardOn : kGuardOff);
}

void tellRegularEnd() {
  send(kRegularEnd);
}

// True means only that the byte is in the pipe; the new child is forked after this process has
// ended.
bool requestRestart() {
  return send(kRestart);
}

}  // namespace kestrix::linux_platform
