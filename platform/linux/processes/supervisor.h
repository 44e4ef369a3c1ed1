#pragma once

// The guard that keeps a locked workstation locked: a small parent process
// that runs the program as its child and starts it again, on the lockout
// screen, when the child ends in any way other than a regular exit while
// the workstation is guarded (NT security on, or the lockout screen shown).
//
// superviseProgram() is the first thing main() does, before Qt exists. The
// calling process forks: the parent becomes the supervisor (plain POSIX, no
// Qt; it waits on a signalfd and the child's message pipe, never polls) and
// never returns; each child returns, told whether it is a restart. The child
// tells the supervisor, through the pipe, when the guard comes and goes, a
// regular end, and a request to be started again.
//
// The supervisor's own signals:
//   SIGTERM, SIGINT, SIGHUP  handed on to the child, whose answer decides:
//                            with NT security on the child asks to be
//                            started again (and is); otherwise it ends
//                            regularly and the supervisor ends with it.
//   everything else          the usual effect (SIGKILL and SIGSTOP cannot
//                            be caught): the child then runs on unguarded.
// A restarted child that ends again before it has said anything is started
// at most kQuickRestarts times in a row, so a display that has gone away
// (the session ended) does not keep the supervisor starting children.

namespace kestrix::linux_platform {

struct SupervisedStart {
  // This child replaces one that ended while the workstation was guarded.
  bool onLockout = false;
};

inline constexpr int kQuickRestarts = 3;

// Runs the supervisor and returns in each child. Without a supervisor
// (KESTRIX_SUPERVISOR=0 in the environment, or no fork possible) it returns
// at once in the calling process.
SupervisedStart superviseProgram();

// The child's side; each does nothing without a supervisor.
bool supervised();
void tellGuard(bool guarded);
// A regular end (exit timer, the end of the desktop session, a termination
// without NT security): the supervisor ends with the child.
void tellRegularEnd();
// Asks to be started again on the lockout screen once this process has ended.
// False without a supervisor.
bool requestRestart();

}  // namespace kestrix::linux_platform
