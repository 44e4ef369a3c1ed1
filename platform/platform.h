#pragma once

// Everything outside the program, one small interface per service. The core
// sees only these; platform/linux implements them for a Linux desktop and
// platform/fake for tests.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/civil_time.h"

namespace kestrix::platform {

// Repeating interval timers, delivered on the user-interface thread.
class Timers {
 public:
  using Id = int;
  virtual ~Timers() = default;
  // Starts a repeating timer; the first call of `fire` comes one interval later.
  virtual Id start(std::chrono::milliseconds interval, std::function<void()> fire) = 0;
  virtual void stop(Id id) = 0;
  // The monotonic clock the timers run on: never set back, not moved by
  // changes of the date and time. Counts from an arbitrary start.
  virtual std::chrono::nanoseconds monotonicNow() = 0;
};

// A moment on the wall clock: seconds since the epoch (UTC) and the local
// time's offset from UTC at that moment.
struct WallTime {
  std::int64_t seconds = 0;
  int utcOffset = 0;  // seconds east of UTC
  bool operator==(const WallTime&) const = default;
};

// The local time's offset from UTC at `when`, as the C library knows it.
inline int localUtcOffset(std::time_t when) {
  std::tm local = *std::localtime(&when);
  std::tm utc = *std::gmtime(&when);
  // Both broken-down times read as UTC: their difference is the offset.
  const auto secondsOf = [](const std::tm& t) {
    return daysFromCivil(std::int64_t{t.tm_year} + 1900, t.tm_mon + 1, t.tm_mday) * 86400 +
           std::int64_t{t.tm_hour} * 3600 + std::int64_t{t.tm_min} * 60 + t.tm_sec;
  };
  return static_cast<int>(secondsOf(local) - secondsOf(utc));
}

// The current date and time as the system's short-date and long-time texts.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::string shortDate() = 0;
  virtual std::string longTime() = 0;
  // The wall clock now, as records of usage keep it.
  virtual WallTime wallNow() {
    const std::time_t now = std::time(nullptr);
    return {static_cast<std::int64_t>(now), localUtcOffset(now)};
  }
};

struct LaunchResult {
  bool started = false;
  std::int32_t pid = 0;
  std::string error;  // why the program could not be started, for the user
};

// Programs started from a command line, without a shell, each contained
// with everything it starts, and watched through their exit event.
class Processes {
 public:
  virtual ~Processes() = default;
  // `onExit` runs once on the user-interface thread when the started process
  // and every process it started have ended (the code is the started
  // process's own); it is never called when the launch fails.
  virtual LaunchResult launch(const std::string& commandLine,
                              std::function<void(int exitCode)> onExit) = 0;
  // Ends the program of `pid` and every process it started (TERM, a short
  // grace, then KILL). Failures (no such process, already ended) are ignored.
  virtual void terminate(std::int32_t pid) = 0;
};

// What opening the settings store found damaged.
struct SettingsDamage {
  std::string copyPath;  // where the damaged file is kept; empty when it could not be kept
  int damagedLines = 0;  // lines that could not be read
  // Why the file could not be read at all (a folder or a pipe in its place,
  // no permission, far too large); empty when it was read. Such a file is
  // left as it is and never overwritten.
  std::string unreadable;
  std::string filePath;  // the settings file
};

// The per-user settings store: string values addressed by section and key.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::optional<std::string> read(const std::string& section, const std::string& key) = 0;
  // Whether the user's own file holds the key (read() may also give a
  // default from beneath it).
  virtual bool holdsOwn(const std::string& section, const std::string& key) {
    return read(section, key).has_value();
  }
  virtual void write(const std::string& section, const std::string& key,
                     const std::string& value) = 0;
  // What the user's file said when the store was opened: how many keys the
  // program wrote in its last save of it (nothing for a file written by
  // hand, which lacks the save's mark), and how many keys it held. A saved
  // file holding fewer than it names has lost keys; a file written by hand
  // misses keys rightly (they take the system's value or the default).
  virtual std::optional<int> savedKeyCount() { return std::nullopt; }
  virtual int ownKeyCount() { return 0; }
  // Whether the system sets the key for every user: read() then gives the
  // system's value whatever the user's own file says, and write() keeps
  // nothing of it.
  virtual bool locked(const std::string& /*section*/, const std::string& /*key*/) { return false; }
  // Makes the writes so far durable: the whole file is replaced at once, or,
  // when it cannot be written completely, the old file stays as it was and
  // this returns false; `flushError` then says why, for a person.
  virtual bool flush() = 0;
  virtual std::string flushError() = 0;
  // Damage found when the store was opened (every key that could be read is
  // kept); nothing when the store was whole.
  virtual std::optional<SettingsDamage> damage() = 0;
};

// The end of a text file and the number of its lines.
struct FileTail {
  std::string text;        // the last whole lines; all of the file when it is small
  std::int64_t lines = 0;  // line breaks in the whole file
  bool cut = false;        // earlier lines are left out of `text`
};

// Keeps at most `maxBytes` of the end of `tail.text` (the last bytes of a
// file, all of it when `fromFileStart`), starting at the beginning of a line
// unless one line alone is longer; marks the tail cut when anything before
// it is left out.
inline void keepWholeLinesOfTail(FileTail& tail, std::size_t maxBytes, bool fromFileStart) {
  std::string& text = tail.text;
  if (fromFileStart && text.size() <= maxBytes) return;
  tail.cut = true;
  bool atLineStart = false;
  if (text.size() > maxBytes) {
    atLineStart = text[text.size() - maxBytes - 1] == '\n';
    text.erase(0, text.size() - maxBytes);
  }
  if (atLineStart) return;
  const std::size_t firstBreak = text.find('\n');
  if (firstBreak != std::string::npos && firstBreak + 1 < text.size())
    text.erase(0, firstBreak + 1);
}

// Plain files. Paths are full paths as the Folders service gives them.
class Files {
 public:
  virtual ~Files() = default;
  // Appends `text` as it is, creating the file and its folder when missing.
  // All of it or nothing: returns false, the file as it was, when it could
  // not be written completely.
  virtual bool append(const std::string& path, const std::string& text) = 0;
  virtual std::optional<std::string> readAll(const std::string& path) = 0;
  // At most the last `maxBytes` of a file, in whole lines, with the number
  // of lines of the whole file; nothing when it cannot be read.
  virtual std::optional<FileTail> readTail(const std::string& path, std::size_t maxBytes) {
    std::optional<std::string> content = readAll(path);
    if (!content) return std::nullopt;
    FileTail tail;
    for (const char c : *content) tail.lines += c == '\n' ? 1 : 0;
    tail.text = std::move(*content);
    keepWholeLinesOfTail(tail, maxBytes, true);
    return tail;
  }
  // Replaces the whole content, creating the folder when missing.
  virtual bool writeAll(const std::string& path, const std::string& text) = 0;
  virtual bool remove(const std::string& path) = 0;
  virtual bool exists(const std::string& path) = 0;
  // Moves a file or folder; fails when the source is missing or the target exists.
  virtual bool move(const std::string& from, const std::string& to) = 0;
};

// A volume per channel, 0 to 65535.
struct Volume {
  std::uint16_t left = 0;
  std::uint16_t right = 0;
  bool operator==(const Volume&) const = default;
};

// Sound output: playing sound files and the wave output volume.
class Sound {
 public:
  virtual ~Sound() = default;
  // Plays in the background. An empty or unplayable path plays the default
  // sound unless `noDefault`; returns false when nothing could be played.
  virtual bool play(const std::string& path, bool noDefault) = 0;
  // Number of wave output devices; 0 when there is no sound output.
  virtual int waveOutDeviceCount() = 0;
  // Volume of the first output device, per channel, 0 to 65535.
  virtual void setWaveOutVolume(std::uint16_t left, std::uint16_t right) = 0;
  // The first output device's volume now; nothing when it cannot be read.
  virtual std::optional<Volume> waveOutVolume() = 0;
};

enum class MessageIcon { None, Information };

struct ScreenSize {
  int width = 0;  // twips
  int height = 0;
};

// A part of the desktop, in twips from the desktop's top left corner.
struct ScreenArea {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const ScreenArea&) const = default;
};

// Everything the monitors show: the smallest area holding every monitor,
// and the primary monitor within it.
struct DesktopArea {
  ScreenArea whole;
  ScreenArea primary;
  bool operator==(const DesktopArea&) const = default;
};

// Mouse messages carried by the notification-area icon's callback.
inline constexpr int kMouseRightButtonUp = 517;
inline constexpr int kMouseLeftButtonUp = 514;

// A program the administrator chose to run: the command line that starts it
// and, when the desktop knows one, its name.
struct ProgramChoice {
  std::string commandLine;
  std::string title;
};

// The desktop around the program's own windows.
class Desktop {
 public:
  virtual ~Desktop() = default;
  // How much larger than the program's own text the desktop sets its text
  // (its font size and dots per inch as it sets them): 1 for as drawn.
  virtual double textScale() { return 1.0; }
  // Modal; returns when the user has closed the box.
  virtual void messageBox(const std::string& text, const std::string& title, MessageIcon icon) = 0;
  // Returns the chosen file's full path, or nothing when cancelled.
  virtual std::optional<std::string> openFileDialog(const std::string& title,
                                                    const std::string& filterName,
                                                    const std::string& pattern) = 0;
  // Lets the administrator choose a program: one of the desktop's installed
  // applications or an executable file. Nothing when cancelled.
  virtual std::optional<ProgramChoice> chooseProgram(const std::string& title) = 0;
  // Lets the administrator choose a sound file that `Sound::play` reads.
  // Nothing when cancelled.
  virtual std::optional<std::string> chooseSound(const std::string& title) = 0;
  // The help document's contents view, and one short popup topic.
  virtual void showHelp() = 0;
  virtual void showHelpPopup(int topic) = 0;
  // The notification-area icon. `onMouse` gets the mouse message (see above).
  virtual void addTrayIcon(const std::string& tip,
                           std::function<void(int mouseMessage)> onMouse) = 0;
  virtual void removeTrayIcon() = 0;
  // Opens a popup menu at the cursor; returns the chosen item's index.
  virtual std::optional<int> popupMenu(const std::vector<std::string>& items) = 0;
  // Brings the named window of the program to the foreground.
  virtual void setForeground(const std::string& windowName) = 0;
  // The primary monitor's size.
  virtual ScreenSize screenSize() = 0;
  virtual DesktopArea desktopArea() = 0;
  // `changed` runs on the user-interface thread after a monitor is added or
  // removed or changes its size or place; one handler, a new one replaces it.
  virtual void onScreensChanged(std::function<void()> changed) = 0;
};

// Starting with the user's session.
class AutoStart {
 public:
  virtual ~AutoStart() = default;
  // The run value: the program's path while auto start is on, empty when off.
  virtual void setRunValue(const std::string& command) = 0;
};

// Shell switches (the DisablePro32 objects) and system key disabling.
enum class ShellObject { Disable, DisableMisc, DisableStartMenu };

// The object's class name, as logs and records show it.
constexpr const char* shellObjectName(ShellObject object) {
  switch (object) {
    case ShellObject::Disable:
      return "Disable";
    case ShellObject::DisableMisc:
      return "DisableMisc";
    case ShellObject::DisableStartMenu:
      return "DisableStartMenu";
  }
  return "?";
}

// One write of a shell switch.
struct SwitchWrite {
  ShellObject object;
  std::int32_t dispatchId;
  bool value;
};

class Shell {
 public:
  virtual ~Shell() = default;
  virtual void writeSwitch(ShellObject object, std::int32_t dispatchId, bool value) = 0;
  virtual void setScreenSaverRunning(bool running) = 0;
};

// Where the program's files live.
class Folders {
 public:
  virtual ~Folders() = default;
  // The install folder: log files, the security folder, the moved Programs folder.
  virtual std::string dataDir() = 0;
  // The Start menu's Programs folder.
  virtual std::string startMenuPrograms() = 0;
  // The running program itself, for auto start.
  virtual std::string executablePath() = 0;
  // The full path of a file shipped with the program ("sounds/click.wav"),
  // or empty when it is not installed.
  virtual std::string assetPath(const std::string& relativePath) = 0;
  // The sound file a slot's notice plays until the administrator chooses one.
  virtual std::string defaultNoticeSound() = 0;
  // A file or folder `name` inside `folder`, joined by the system's separator.
  virtual std::string join(const std::string& folder, const std::string& name) = 0;
};

// The life of the process.
class Session {
 public:
  virtual ~Session() = default;
  // The last window has unloaded: leave the event loop.
  virtual void quit() = 0;
  // End at once, without unload steps.
  virtual void exitNow() = 0;
  // Start a new instance of this program.
  virtual void startNewInstance() = 0;
  // Whether the workstation is guarded now (NT security on, or the lockout
  // screen shown): while it is, an end of the program other than a regular
  // exit brings it back on the lockout screen where the platform can.
  virtual void setLockoutGuard(bool /*guarded*/) {}
};

// The administrator's user name and password, kept in the data folder's
// security folder. The stored password never leaves this service: the core
// asks whether a typed password is the stored one and hands over a new one.
struct DefaultCredentials {
  std::string userName;
  std::string password;
};

// What a check of typed credentials made outside this program answered
// (Credentials::checkElsewhere).
struct CredentialCheck {
  enum class Answer {
    Accepted,     // the name and the password are the administrator's
    Refused,      // checked: one of them is wrong
    Slowed,       // not checked: too many failures lately; `wait` until the next is taken
    Unreachable,  // not checked: the one who checks cannot be reached (`why`)
  };
  Answer answer = Answer::Unreachable;
  std::chrono::seconds wait{0};
  std::string why;
};

class Credentials {
 public:
  using CheckDone = std::function<void(const CredentialCheck&)>;
  virtual ~Credentials() = default;
  // Reads the stored values and returns the user name. A missing file counts
  // as the default value; a file that is there but cannot be read, or a
  // password file without a password, admits nobody (see unreadable()).
  virtual std::string load() = 0;
  // Why the stored credentials could not be read at the last load; nothing
  // when they could. While they cannot, no password is the stored one and
  // the defaults count for nothing, until replace() stores new ones.
  virtual std::optional<std::string> unreadable() { return std::nullopt; }
  // The installation's default credentials, as the first-entry notice announces them.
  virtual DefaultCredentials defaults() = 0;
  // Whether `password` is the stored password (exact, case and blanks count).
  virtual bool verify(const std::string& password) = 0;
  // Whether `userName` is the default user name and the stored password
  // still the default password.
  virtual bool areDefaults(const std::string& userName) = 0;
  // Stores the user name and, when given, the new password; without one the
  // stored password stays. The new values count from now on even when the
  // files cannot be written; returns false then.
  virtual bool replace(const std::string& userName, const std::optional<std::string>& password) = 0;
  // The folder that holds the credential files, for the administrator's note.
  virtual std::string folder() = 0;
  // Whether, at the last load, the credentials were the system's: a file the
  // system administrator keeps (folder() is then its folder). They are then the
  // only credentials: the user's own files and the defaults count for nothing,
  // and replace() changes nothing.
  virtual bool systemManaged() { return false; }
  // Whether typed credentials are checked outside this program: the
  // system's credentials, which only the system may read (on Linux the
  // guard reads them). verify() then admits nobody; checkElsewhere() asks.
  virtual bool checkedElsewhere() { return false; }
  // Asks whether `userName` and `password` are the credentials; `done` is
  // called once with the answer, later (from the event loop), never within
  // this call (but here, where nobody checks). The password is not kept.
  virtual void checkElsewhere(const std::string& /*userName*/, const std::string& /*password*/,
                              CheckDone done) {
    const CheckDone answer = std::move(done);
    answer({.answer = CredentialCheck::Answer::Unreachable, .wait = {}, .why = "not available"});
  }
};

// How a timed run ended.
enum class RunEnd {
  TimeRanOut,     // its time ran out (the program's end that follows counts here too)
  ProgramClosed,  // the program ended before its time was up
  CouldNotStart,  // the program could not be started
  KestrixEnded,   // Kestrix ended (closed, a signal, the session's end) while it ran
};

// The stable word of an end, as the usage records write it.
constexpr const char* runEndWord(RunEnd end) {
  switch (end) {
    case RunEnd::TimeRanOut:
      return "timeout";
    case RunEnd::ProgramClosed:
      return "closed";
    case RunEnd::CouldNotStart:
      return "failed";
    case RunEnd::KestrixEnded:
      return "ended";
  }
  return "?";
}

// One timed run from its start to its end.
struct RunRecord {
  std::string slot;  // "I" ... "VI"
  std::string title;
  std::string commandLine;
  WallTime start;  // the wall clock when the run started
  WallTime end;    // the wall clock when it ended (before `start` if the clock was set back)
  // Seconds used, measured on the monotonic clock: never negative, not
  // moved by changes of the date and time.
  std::int64_t seconds = 0;
  RunEnd ended = RunEnd::ProgramClosed;
  // How many times the patron took more time during the run.
  int extensions = 0;
  bool operator==(const RunRecord&) const = default;
};

// The system log, where a site that collects its workstations' logs sees the
// use of every machine. Sending never blocks the program and never fails
// it: a message the system log does not take is lost.
class UsageLog {
 public:
  virtual ~UsageLog() = default;
  // A timed run of the slot labelled `slot` ("I" ... "VI") starts the
  // program titled `title` with `commandLine`.
  virtual void runStarted(const std::string& slot, const std::string& title,
                          const std::string& commandLine) = 0;
  // A timed run has ended.
  virtual void runEnded(const RunRecord& run) = 0;
  // This machine's name in the usage records (its host name); empty when unknown.
  virtual std::string machineName() { return {}; }
};

// The workstation's guard: a system service, where one is installed, that
// ends what this program cannot (a run past its time while the program is
// stopped, the program killed while the workstation is guarded). Every call
// is a report that never waits and never fails the program; without a guard
// nothing happens, and the defaults here do nothing.
class Guard {
 public:
  virtual ~Guard() = default;
  // A run of `slot` started; `keeper` is the process Processes::launch gave,
  // `title` the slot's program title (empty when it has none), which the
  // staff desk shows.
  virtual void runStarted(int /*slot*/, std::int32_t /*keeper*/, const std::string& /*title*/) {}
  // The run of `slot` must be over within `remainingSeconds`; nothing when
  // its time running out does not end it. Reported again whenever it changes.
  virtual void runDeadline(int /*slot*/, std::optional<std::int64_t> /*remainingSeconds*/) {}
  // The run of `slot` has ended: nothing of it may be left.
  virtual void runEnded(int /*slot*/) {}
  // The workstation is guarded (as Session::setLockoutGuard).
  virtual void guarding(bool /*guarded*/) {}
  // The lockout screen is shown, or taken away.
  virtual void lockoutShown(bool /*shown*/) {}
  // The program ends on purpose and will not be started again: no action.
  virtual void regularExit() {}
  // "Next patron": the guard ends this session, so that the workstation is
  // made ready for the next patron and its automatic login starts afresh.
  // False when no guard is there to do it.
  virtual bool nextPatron() { return false; }

  // A staff desk's command, handed on by the guard: `action` is one of the
  // desk's ("add-minutes", "end-run", "message", "lockout", "release",
  // "next-patron"), `slot` the run the guard knows of (0: none), `by` the
  // staff member's name.
  struct DeskCommand {
    std::string action;
    int slot = 0;
    int minutes = 0;
    std::string text;
    std::string by;
  };
  // Who applies them: answers why one is refused, or nothing when it is done.
  using DeskHandler = std::function<std::optional<std::string>(const DeskCommand&)>;
  virtual void onDeskCommand(const DeskHandler& /*handler*/) {}
};

// The services handed to the core, chosen in one place (main or a test).
struct Platform {
  Timers& timers;
  Clock& clock;
  Processes& processes;
  SettingsStore& settings;
  Files& files;
  Sound& sound;
  Desktop& desktop;
  AutoStart& autoStart;
  Shell& shell;
  Folders& folders;
  Session& session;
  Credentials& credentials;
  UsageLog& usageLog;
  Guard& guard;
};

}  // namespace kestrix::platform
