#pragma once

// What kestrix-guard decides, without the bus: which programs are
// registered in which logind session, their runs and deadlines, the restart
// window after a guarded program is gone, and when to end runs and lock or
// terminate a session. The system around it (logind, the run cgroups, the
// clock and the system log) comes in through the small interfaces below, so
// that every decision can be tested with doubles.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "guard/patrons.h"

#ifndef KESTRIX_INSTALLED_PROGRAM
#define KESTRIX_INSTALLED_PROGRAM "/usr/bin/kestrix"
#endif

namespace kestrix::guard {

using Millis = std::chrono::milliseconds;

// The administrator's choices, from guard.conf.
struct Settings {
  // How long a new program of the session has to register after a guarded
  // one is gone (the supervisor's restart).
  std::chrono::seconds restartWindow{5};
  // How long a run may outlive its deadline before the guard ends it.
  std::chrono::seconds grace{30};
  // End the session (TerminateSession) instead of locking it.
  bool terminate = false;
  // The installed program: only a process running this very file registers.
  std::string program = KESTRIX_INSTALLED_PROGRAM;
  // The patrons' accounts: each of their sessions must have a registered
  // Kestrix within `registerWithin` of its start.
  PatronUsers patrons;
  std::chrono::seconds registerWithin{30};
  // Between patrons: the template the patrons' homes are made again from
  // (empty: no reset), and whether a patron's time running out ends the
  // session at once (OnTimeUp=next-patron) instead of the lockout.
  std::string resetHomeFrom;
  bool nextPatronOnTimeUp = false;
};

// Reads guard.conf's text: `key = value` lines, `#` or `;` comments, section
// headers ignored. Keys: RestartWindowSeconds (1-60), GraceSeconds (0-3600),
// OnKestrixEnd (lock or terminate), Program (an absolute path),
// PatronUsers (names and @groups, comma separated), RegisterWithinSeconds
// (1-300), ResetHomeFrom (a full path), OnTimeUp (lockout or next-patron).
// A line that is not understood keeps the default and gets one text in
// `problems`.
Settings parseSettings(const std::string& text, std::vector<std::string>& problems);

struct SessionInfo {
  std::uint32_t uid = 0;
  std::string type;     // "x11", "wayland", "tty", ...
  std::string state;    // "online", "active", "closing"
  std::string display;  // logind's Display: the X display of an X11 session
  bool patron = false;  // the account is one of PatronUsers
};

// logind, as the guard last heard from it. Nothing here waits: the
// system's side learns sessions asynchronously and tells the core.
class Logind {
 public:
  virtual ~Logind() = default;
  // What is known of the session; nothing when it does not exist (any more).
  virtual std::optional<SessionInfo> session(const std::string& id) = 0;
  // Each looks at the session once more before it acts: one that has ended
  // or is closing meanwhile is left alone.
  virtual void lock(const std::string& id) = 0;
  virtual void terminate(const std::string& id) = 0;
};

// The groups that hold runs, which their processes cannot leave.
class RunGroups {
 public:
  virtual ~RunGroups() = default;
  // Puts `keeper` and everything it has started in a new group, when it is a
  // child of `parent` and runs as `uid`; the group's number, or nothing when
  // it is refused (`why` says why).
  virtual std::optional<int> adopt(std::int32_t keeper, std::int32_t parent, std::uint32_t uid,
                                   std::string& why) = 0;
  // Ends every process of the group; the group goes once it is empty.
  virtual void kill(int group) = 0;
};

// The monotonic clock and one alarm, which calls GuardCore::wake().
class Alarm {
 public:
  virtual ~Alarm() = default;
  virtual Millis now() = 0;
  // The next wake-up; nothing: no alarm.
  virtual void wakeAt(std::optional<Millis> when) = 0;
};

// The system log.
class Log {
 public:
  virtual ~Log() = default;
  virtual void line(const std::string& text) = 0;
};

// What the kernel shows of a process (/proc), read by the guard itself.
struct ProcessFacts {
  // Empty when its executable is the installed program (the same device
  // and inode as Settings::program, a root-owned file nobody else may
  // write); otherwise why not.
  std::string program;
  std::int32_t tracer = 0;  // TracerPid: 0 when nothing traces it
  // The variables of its environment that matter here,
  // those that are set (see checkedVariables()).
  std::map<std::string, std::string> environment;
};

// The variables a registering process is checked for.
inline const std::vector<std::string>& checkedVariables() {
  static const std::vector<std::string> names{"LD_PRELOAD",
                                              "LD_LIBRARY_PATH",
                                              "LD_AUDIT",
                                              "QT_PLUGIN_PATH",
                                              "QT_QPA_PLATFORM_PLUGIN_PATH",
                                              "QT_QPA_PLATFORM",
                                              "DISPLAY",
                                              "WAYLAND_DISPLAY"};
  return names;
}

// Why a process is not the real Kestrix of the session (the rule broken),
// or nothing when it is.
std::optional<std::string> notRealKestrix(const ProcessFacts& facts, const SessionInfo& session);

// A program on the bus, as the bus daemon and the kernel know it.
struct Caller {
  std::string name;  // its unique bus name
  std::uint32_t uid = 0;
  std::int32_t pid = 0;
  std::string session;  // logind's session of the process; empty: none
  ProcessFacts facts;
  // Whether the process found for it is still the same one (its pidfd);
  // asked after logind has answered.
  std::function<bool()> stillThere;
};

inline constexpr int kSlots = 6;
inline constexpr std::size_t kClientsPerSession = 4;
inline constexpr std::size_t kClients = 256;
// A client that is guarded, or has a run or the lockout, says Alive at
// least this often (the client every 2 s); one silent longer is gone.
inline constexpr Millis kHeartbeatMissed{7000};
// Silent this long, a client has missed a beat.
inline constexpr Millis kBeatLate{3000};
// A deadline further away than this is taken as no deadline (ten years).
inline constexpr std::int64_t kLongestDeadline = 10LL * 365 * 24 * 3600;
// A lockout shown this soon after a run ended is that run's time up.
inline constexpr Millis kTimeUpAfterRun{60000};
// The administrator's password: after the n-th failed check in a row in a
// session the next check is taken only 2^(n-1) s later (1 s, 2 s, 4 s ...),
// at most kLongestBackOff; the count is the session's, not its Kestrix's.
inline constexpr Millis kLongestBackOff{60000};
// At most this many sessions' back-offs are kept (one per logind session,
// dropped when the session is removed).
inline constexpr std::size_t kBackOffSessions = 1024;
// The wait after `failures` failed checks in a row.
Millis backOffAfter(int failures);
// At most this many refusals logged per minute; the rest are counted.
inline constexpr int kLogLinesPerMinute = 30;
// A run's program title is kept to at most this many characters.
inline constexpr std::size_t kTitleCharacters = 200;

// A text from the patron's account as the staff desk may show it: valid
// UTF-8 (a byte that is not becomes U+FFFD), without control characters,
// blanks trimmed, at most `most` characters. Only ever shown, never a path
// or a command.
std::string displayText(const std::string& text, std::size_t most);

// What the guard holds at one moment, for the staff desk to read.
struct RunView {
  Millis started{0};               // on the monotonic clock
  std::optional<Millis> deadline;  // when the run's time runs out; nothing: open
  std::string title;               // its program's title (displayText); empty: not told
};
struct ClientView {
  std::string name;  // its unique bus name
  std::uint32_t uid = 0;
  std::string session;
  bool lockout = false;
  std::map<int, RunView> runs;
};
struct Snapshot {
  Millis now{0};
  std::vector<ClientView> clients;
  // Sessions whose guarded program has gone and is not back (yet).
  std::vector<std::string> missing;
};

class GuardCore {
 public:
  GuardCore(Settings settings, Logind& logind, RunGroups& groups, Alarm& alarm, Log& log);

  // Each call from a client answers nothing when accepted, or why it was
  // refused (sent back as a D-Bus error).
  std::optional<std::string> registerClient(const Caller& caller);
  std::optional<std::string> runStarted(const std::string& name, int slot, std::uint32_t keeper);
  std::optional<std::string> runDeadline(const std::string& name, int slot,
                                         std::int64_t remainingSeconds);
  std::optional<std::string> runEnded(const std::string& name, int slot);
  // The title of the program of slot `slot`'s run, as Kestrix shows it (the
  // patron's settings: display text only, cleaned by displayText).
  std::optional<std::string> runTitle(const std::string& name, int slot, const std::string& title);
  std::optional<std::string> setGuarded(const std::string& name, bool guarded);
  std::optional<std::string> setLockout(const std::string& name, bool shown);
  std::optional<std::string> regularExit(const std::string& name);
  std::optional<std::string> alive(const std::string& name);
  // "Next patron": the caller's session is ended (its runs first), so that
  // the home is made ready and the display manager logs in afresh.
  std::optional<std::string> nextPatron(const std::string& name);
  // A check of the administrator's password asked by client `name`: nothing
  // when it may start now (the check itself is the caller's, off the main
  // loop), or why not: not a registered client, one check of the session
  // already running, or its back-off still running. Every check that starts
  // ends with credentialChecked() or credentialCheckAbandoned(). When it may
  // not start only for now (the back-off, or a check of the session still
  // running), `wait` (when given) becomes how long until it may.
  std::optional<std::string> credentialCheckStarts(const std::string& name, Millis* wait = nullptr);
  // The check of `userName` asked by `name` is done (`accepted`); logged
  // either way (with the caller's account, `account`, where known), the
  // password never. A failure lengthens the back-off.
  void credentialChecked(const std::string& name, const std::string& userName, bool accepted,
                         const std::string& account = {});
  // The check asked by `name` could not be made (no usable credentials,
  // `why`): neither a failure nor a success; logged.
  void credentialCheckAbandoned(const std::string& name, const std::string& why);
  // The account of registered client `name` (0: none), and a line about the
  // credentials' file for the log.
  std::uint32_t clientUid(const std::string& name) const {
    const auto found = clients_.find(name);
    return found == clients_.end() ? 0 : found->second.uid;
  }
  void credentialNote(const std::string& text) { note(text); }

  // The bus: a client's name has gone. logind: a session is known (at the
  // guard's start, or new), or has been removed.
  void clientGone(const std::string& name);
  void sessionKnown(const std::string& id);
  void sessionRemoved(const std::string& id);
  // The alarm.
  void wake();

  bool registered(const std::string& name) const { return clients_.count(name) != 0; }
  std::size_t runCount() const;
  bool windowOpen(const std::string& session) const { return windows_.count(session) != 0; }

  // A copy of what is held now, and a call after anything of it may have
  // changed (a run, a deadline, the lockout, a client, a session).
  Snapshot snapshot() const;
  void onChange(std::function<void()> changed) { changed_ = std::move(changed); }

 private:
  struct Run {
    int group = 0;
    std::optional<Millis> due;  // deadline plus grace
    Millis started{0};
    std::string title;
  };
  struct Client {
    std::uint32_t uid = 0;
    std::int32_t pid = 0;
    std::string session;
    bool guarded = false;
    bool lockout = false;
    bool regularExit = false;
    Millis lastAlive{0};
    std::optional<Millis> lastRunEnded;
    std::map<int, Run> runs;
    bool watched() const { return guarded || lockout || !runs.empty(); }
  };
  // A session waiting for its Kestrix: until `due`, or (`lockoutShown`)
  // until a new Kestrix of it reports the lockout shown.
  // A session's failed checks of the administrator's password.
  struct BackOff {
    int failures = 0;
    Millis notBefore{0};
    bool checking = false;
  };
  struct Window {
    Millis due{0};
    bool lockoutShown = false;
    std::string why;
  };

  // The registered client `name`, or nothing with `refusal` set; a report
  // about a run also names a slot, which must be one of the six.
  Client* client(const std::string& name, const char* what, std::optional<std::string>& refusal,
                 std::optional<int> slot = std::nullopt);
  std::optional<std::string> refuse(const std::string& name, const std::string& why);
  void endRun(Client& client, int slot);
  void dropClient(const std::string& name, bool wentAway);
  void actOnSession(const std::string& id, const std::string& why);
  void waitForKestrix(const std::string& id);
  void lockWayland(const Client& client);
  void endSession(const std::string& id, const std::string& why);
  void rearm();
  void note(const std::string& text);
  void noteRefusal(const std::string& text);
  void changed() const {
    if (changed_) changed_();
  }

  Settings settings_;
  Logind& logind_;
  RunGroups& groups_;
  Alarm& alarm_;
  Log& log_;
  std::map<std::string, Client> clients_;
  std::map<std::string, Window> windows_;  // sessions waiting for their Kestrix
  // Patron sessions whose Kestrix ended on purpose (exit timer): let be.
  std::map<std::string, bool> released_;
  // Sessions' back-offs, kept across their Kestrix's end.
  std::map<std::string, BackOff> backOffs_;
  // The session each running check counts for: the client may go meanwhile.
  std::map<std::string, std::string> checking_;
  // The log's rate limit.
  Millis logMinute_{-60000};
  int logLines_ = 0;
  int logLeftOut_ = 0;
  std::function<void()> changed_;
  // Sessions left without their guarded program once the window has ended.
  std::set<std::string> abandoned_;
};

}  // namespace kestrix::guard
