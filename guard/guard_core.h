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
};

// Reads guard.conf's text: `key = value` lines, `#` or `;` comments, section
// headers ignored. Keys: RestartWindowSeconds (1-60), GraceSeconds (0-3600),
// OnKestrixEnd (lock or terminate). A line that is not understood keeps the
// default and gets one text in `problems`.
Settings parseSettings(const std::string& text, std::vector<std::string>& problems);

struct SessionInfo {
  std::uint32_t uid = 0;
  std::string type;   // "x11", "wayland", "tty", ...
  std::string state;  // "online", "active", "closing"
};

// logind.
class Logind {
 public:
  virtual ~Logind() = default;
  // The id of the session the process belongs to; nothing when none.
  virtual std::optional<std::string> sessionOfProcess(std::int32_t pid) = 0;
  // Nothing when the session does not exist (any more).
  virtual std::optional<SessionInfo> session(const std::string& id) = 0;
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

// A program on the bus, as the bus itself knows it.
struct Caller {
  std::string name;  // its unique bus name
  std::uint32_t uid = 0;
  std::int32_t pid = 0;
  // Whether the process found for it is still the same one (its pidfd);
  // asked after logind has answered.
  std::function<bool()> stillThere;
};

inline constexpr int kSlots = 6;
inline constexpr std::size_t kClientsPerUser = 4;
inline constexpr std::size_t kClients = 256;
// A deadline further away than this is taken as no deadline (ten years).
inline constexpr std::int64_t kLongestDeadline = 10LL * 365 * 24 * 3600;
// At most this many log lines per minute; the rest are counted.
inline constexpr int kLogLinesPerMinute = 30;

// What the guard holds at one moment, for the staff desk to read.
struct RunView {
  Millis started{0};               // on the monotonic clock
  std::optional<Millis> deadline;  // when the run's time runs out; nothing: open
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
  std::optional<std::string> setGuarded(const std::string& name, bool guarded);
  std::optional<std::string> setLockout(const std::string& name, bool shown);
  std::optional<std::string> regularExit(const std::string& name);

  // The bus: a client's name has gone. logind: a session has been removed.
  void clientGone(const std::string& name);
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
  };
  struct Client {
    std::uint32_t uid = 0;
    std::int32_t pid = 0;
    std::string session;
    bool guarded = false;
    bool lockout = false;
    bool regularExit = false;
    std::map<int, Run> runs;
  };

  // The registered client `name`, or nothing with `refusal` set; a report
  // about a run also names a slot, which must be one of the six.
  Client* client(const std::string& name, const char* what, std::optional<std::string>& refusal,
                 std::optional<int> slot = std::nullopt);
  std::optional<std::string> refuse(const std::string& name, const std::string& why);
  void endRun(Client& client, int slot);
  void actOnSession(const std::string& id);
  void lockWayland(const Client& client);
  void rearm();
  void note(const std::string& text);
  void changed() const {
    if (changed_) changed_();
  }

  Settings settings_;
  Logind& logind_;
  RunGroups& groups_;
  Alarm& alarm_;
  Log& log_;
  std::map<std::string, Client> clients_;
  std::map<std::string, Millis> windows_;  // session -> end of its restart window
  // The log's rate limit.
  Millis logMinute_{-60000};
  int logLines_ = 0;
  int logLeftOut_ = 0;
  std::function<void()> changed_;
  // Sessions left without their guarded program once the window has ended.
  std::set<std::string> abandoned_;
};

}  // namespace kestrix::guard
