// kestrix-run: holds one timed run. Kestrix starts it in a session of its
// own; it becomes the subreaper of everything it starts (PR_SET_CHILD_SUBREAPER),
// so no process of the run can leave its tree by setsid, setpgid or a double
// fork: an orphan comes back to it, not to init. It starts the program and
// lives for as long as any process of the run lives, then exits with the
// program's own code (128 + the signal when a signal ended it).
//
//   kestrix-run STATUS-FD PARENT-PID PROGRAM [ARGUMENT...]
//
// STATUS-FD gets one int once the program is started: 0, or the errno of
// the failed exec (the keeper then exits 127). Signals from Kestrix:
//   SIGTERM  TERM (then CONT, so a stopped one can go) to every process of the run
//   SIGUSR1  KILL every process of the run, until none is left
// The keeper ends the run with SIGUSR1 as well when Kestrix itself ends
// (PR_SET_PDEATHSIG). It waits on signals (signalfd), never polls.

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <set>

#include "platform/linux/processes/process_table.h"

namespace {

using kestrix::linux_platform::ProcessTable;

void signalEveryone(int signal) {
  for (pid_t pid : ProcessTable::read().liveDescendantsOf(::getpid())) ::kill(pid, signal);
}

int codeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return 1;
}

void writeStatus(int fd, int value) {
  if (fd < 0) return;
  while (::write(fd, &value, sizeof value) < 0 && errno == EINTR) {
  }
  ::close(fd);
}

}  // namespace

int main(int argc, char** argv) {
  // Nothing of the account reaches into the keeper (the run's program,
  // started through exec, is an ordinary process again).
  ::prctl(PR_SET_DUMPABLE, 0);
  if (argc < 4) return 2;
  int statusFd = std::atoi(argv[1]);
  const pid_t kestrix = static_cast<pid_t>(std::atoi(argv[2]));
  if (statusFd < 3 || ::fcntl(statusFd, F_SETFD, FD_CLOEXEC) != 0) statusFd = -1;
  // Kestrix may be gone before the status is written: a write to a pipe
  // nobody reads must not end the keeper (and leave the run to init).
  ::signal(SIGPIPE, SIG_IGN);

  sigset_t handled;
  ::sigemptyset(&handled);
  for (int signal : {SIGCHLD, SIGTERM, SIGUSR1, SIGINT, SIGHUP}) ::sigaddset(&handled, signal);
  sigset_t previous;
  ::sigprocmask(SIG_BLOCK, &handled, &previous);
  const int signals = ::signalfd(-1, &handled, SFD_CLOEXEC);

  ::prctl(PR_SET_CHILD_SUBREAPER, 1);
  ::prctl(PR_SET_PDEATHSIG, SIGUSR1);
  bool killing = kestrix > 1 && ::getppid() != kestrix;  // Kestrix is already gone

  int exec[2];
  if (signals < 0 || ::pipe2(exec, O_CLOEXEC) != 0) {
    writeStatus(statusFd, errno);
    return 127;
  }
  const pid_t program = ::fork();
  if (program < 0) {
    writeStatus(statusFd, errno);
    return 127;
  }
  if (program == 0) {
    // The program gets the signal handling a new program expects.
    ::sigprocmask(SIG_SETMASK, &previous, nullptr);
    ::signal(SIGPIPE, SIG_DFL);
    ::prctl(PR_SET_PDEATHSIG, 0);
    ::execv(argv[3], argv + 3);
    const int error = errno;
    while (::write(exec[1], &error, sizeof error) < 0 && errno == EINTR) {
    }
    ::_exit(127);
  }
  ::close(exec[1]);
  int error = 0;
  ssize_t got = 0;
  while ((got = ::read(exec[0], &error, sizeof error)) < 0 && errno == EINTR) {
  }
  ::close(exec[0]);
  if (got > 0) {
    writeStatus(statusFd, error);
    ::waitpid(program, nullptr, 0);
    return 127;
  }
  writeStatus(statusFd, 0);

  int code = 0;
  bool programEnded = false;
  std::set<pid_t> killed;
  if (killing) signalEveryone(SIGKILL);
  for (;;) {
    // Collect everything that has ended; with no process left the run is over.
    for (;;) {
      int status = 0;
      const pid_t ended = ::waitpid(-1, &status, WNOHANG);
      if (ended > 0) {
        if (ended == program && !programEnded) {
          programEnded = true;
          code = codeOf(status);
        }
        continue;
      }
      if (ended < 0 && errno == ECHILD) return code;
      break;
    }
    if (killing) {
      // KILL whatever is new since the last round (a process may have forked
      // before its KILL arrived); then wait for the next end.
      for (pid_t pid : ProcessTable::read().liveDescendantsOf(::getpid())) {
        if (killed.insert(pid).second) ::kill(pid, SIGKILL);
      }
    }
    signalfd_siginfo info{};
    const ssize_t n = ::read(signals, &info, sizeof info);
    if (n != static_cast<ssize_t>(sizeof info)) continue;
    switch (info.ssi_signo) {
      case SIGTERM:
        signalEveryone(SIGTERM);
        signalEveryone(SIGCONT);
        break;
      case SIGUSR1:
      case SIGINT:
      case SIGHUP:
        killing = true;
        killed.clear();
        break;
      default:
        break;
    }
  }
}
