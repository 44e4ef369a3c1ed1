#pragma once

// The system bus names of kestrix-guard, shared by the program's client and
// the guard itself. Every method but CheckCredentials takes plain numbers
// (RunTitle a text too) and answers nothing:
//   Register()                               this process, its session and user
//   RunStarted(i slot, u keeper)             the run keeper of the slot's run
//   RunDeadline(i slot, x remainingSeconds)  -1: the time running out does not end it
//   RunEnded(i slot)
//   RunTitle(i slot, s title)                the title of the run's program, display text
//                                            for the staff desk (after RunStarted)
//   SetGuarded(b guarded)
//   SetLockout(b shown)
//   RegularExit()                            the program ends on purpose
//   Alive()                                  every kHeartbeatSeconds while guarded,
//                                            or with a run or the lockout
//   NextPatron()                             this session ends for the next patron
//   CheckCredentials(s userName, ay password) -> (b accepted, u retryAfterSeconds)
//                                            the system credentials, checked by the guard
//                                            (answered after the check; not checked while
//                                            the session's back-off runs: retryAfterSeconds)
// and sends one signal:
//   RegisterAgain()                          the guard has started: register anew

namespace kestrix::guard_protocol {

inline constexpr char kService[] = "org.kestrix.Guard1";
inline constexpr char kPath[] = "/org/kestrix/Guard1";
inline constexpr char kInterface[] = "org.kestrix.Guard1";
inline constexpr long long kNoDeadline = -1;
inline constexpr int kHeartbeatSeconds = 2;
// CheckCredentials' error when there are no usable system credentials.
inline constexpr char kNoCredentialsError[] = "org.kestrix.Guard1.Error.NoCredentials";

}  // namespace kestrix::guard_protocol
