#pragma once

// Deterministic doubles of every platform service, with a virtual clock and
// a control side: advance time, answer the next dialog, end a program, and
// read back every message box, sound, volume change and switch write.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace kestrix::fake {

// The virtual event loop: interval timers on a virtual clock and events
// posted for the next turn of the loop (a program's exit, for instance).
class FakeTimers : public platform::Timers {
 public:
  Id start(std::chrono::milliseconds interval, std::function<void()> fire) override;
  void stop(Id id) override;

  // Runs the posted events, then every timer due within `duration`, in time order.
  void advance(std::chrono::milliseconds duration);
  // Runs the posted events only.
  void processEvents();
  void post(std::function<void()> event) { posted_.push_back(std::move(event)); }

  std::chrono::milliseconds now() const { return now_; }
  std::chrono::nanoseconds monotonicNow() override { return now_; }
  // The whole program stopped for `duration` (SIGSTOP, a debugger): the
  // clock moves on, nothing runs; each timer that came due fires once at
  // the next advance, then keeps its interval from there.
  void stall(std::chrono::milliseconds duration);
  bool running(Id id) const { return timers_.count(id) != 0; }
  std::size_t runningCount() const { return timers_.size(); }
  // Every timer event comes this much before its due time, as a coarse
  // system timer may deliver it; the timers keep their intervals.
  std::chrono::milliseconds early{0};

 private:
  struct Timer {
    std::chrono::milliseconds interval;
    std::chrono::milliseconds due;
    std::shared_ptr<std::function<void()>> fire;
  };
  std::map<Id, Timer> timers_;
  std::deque<std::function<void()>> posted_;
  std::chrono::milliseconds now_{0};
  Id lastId_ = 0;
};

class FakeClock : public platform::Clock {
 public:
  std::string shortDate() override { return date; }
  std::string longTime() override { return time; }
  platform::WallTime wallNow() override { return wall; }
  std::string date = "15/12/2026";
  std::string time = "09:30:00";
  // 2026-12-15T09:30:00+01:00
  platform::WallTime wall{1797323400, 3600};
};

class FakeProcesses : public platform::Processes {
 public:
  explicit FakeProcesses(FakeTimers& loop, std::vector<std::string>& events)
      : loop_(loop), events_(events) {}

  platform::LaunchResult launch(const std::string& commandLine,
                                std::function<void(int)> onExit) override;
  void terminate(std::int32_t pid) override;

  // Control side.
  // The running program ends by itself; its exit event comes with the next turn of the loop.
  void exit(std::int32_t pid, int exitCode = 0);
  bool alive(std::int32_t pid) const { return running_.count(pid) != 0; }
  std::set<std::string> unstartable;  // command lines that fail to start
  std::vector<std::string> launched;  // every command line started
  std::vector<std::int32_t> terminated;
  // When false, a terminated program keeps running (it ignores the request).
  bool terminateEnds = true;

 private:
  FakeTimers& loop_;
  std::vector<std::string>& events_;
  std::map<std::int32_t, std::function<void(int)>> running_;
  std::int32_t nextPid_ = 1000;
};

class FakeSettings : public platform::SettingsStore {
 public:
  std::optional<std::string> read(const std::string& section, const std::string& key) override;
  // Not recorded in `reads`.
  bool holdsOwn(const std::string& section, const std::string& key) override {
    return get(section, key).has_value();
  }
  void write(const std::string& section, const std::string& key, const std::string& value) override;
  bool locked(const std::string& section, const std::string& key) override {
    return lockedKeys.contains(section + "/" + key);
  }
  std::optional<int> savedKeyCount() override { return savedMark; }
  int ownKeyCount() override { return static_cast<int>(values.size()); }
  bool flush() override;
  std::string flushError() override { return failFlushes ? "the disk is full" : ""; }
  std::optional<platform::SettingsDamage> damage() override { return damageFound; }

  std::map<std::string, std::string> values;  // "Section/key" -> value
  std::set<std::string> lockedKeys;           // "Section/key": set by the system, never written
  std::vector<std::string> reads;             // every key read, in order
  int flushes = 0;
  int writesSinceFlush = 0;  // written after the last flush
  // When set, flushes fail and the durable values stay as they were.
  bool failFlushes = false;
  std::map<std::string, std::string> durable;  // the values of the last good flush
  std::optional<platform::SettingsDamage> damageFound;
  // The save's mark the store was opened with: the keys the last save wrote;
  // nothing for a file written by hand.
  std::optional<int> savedMark;
  std::optional<std::string> get(const std::string& section, const std::string& key) const;
};

class FakeFiles : public platform::Files {
 public:
  explicit FakeFiles(std::vector<std::string>& events) : events_(events) {}
  bool append(const std::string& path, const std::string& text) override;
  std::optional<std::string> readAll(const std::string& path) override;
  bool writeAll(const std::string& path, const std::string& text) override;
  bool remove(const std::string& path) override;
  bool exists(const std::string& path) override;
  bool move(const std::string& from, const std::string& to) override;

  // Files by full path; a folder is there when it holds a file, or when it
  // is listed in `folders` (which empty folders need).
  std::map<std::string, std::string> files;
  std::set<std::string> folders;
  std::set<std::string> unmovable;    // paths that cannot be moved
  std::set<std::string> unwritable;   // paths that cannot be written
  std::set<std::string> unreadable;   // files that are there but cannot be read
  std::set<std::string> unremovable;  // files that cannot be removed

 private:
  std::vector<std::string>& events_;  // "move <from> <to>" for each move that happened
};

class FakeSound : public platform::Sound {
 public:
  explicit FakeSound(std::vector<std::string>& events) : events_(events) {}
  bool play(const std::string& path, bool noDefault) override;
  int waveOutDeviceCount() override { return devices; }
  void setWaveOutVolume(std::uint16_t left, std::uint16_t right) override;
  // The level last set, once a test has given one; nothing: it cannot be read.
  std::optional<platform::Volume> waveOutVolume() override { return level; }

  int devices = 1;
  std::optional<platform::Volume> level;
  std::set<std::string> playable;  // paths that play; others fail (a default may sound)
  struct Played {
    std::string path;
    bool noDefault;
  };
  std::vector<Played> played;
  std::vector<std::pair<std::uint16_t, std::uint16_t>> volumes;

 private:
  std::vector<std::string>& events_;
};

class FakeDesktop : public platform::Desktop {
 public:
  explicit FakeDesktop(std::vector<std::string>& events) : events_(events) {}
  void messageBox(const std::string& text, const std::string& title,
                  platform::MessageIcon icon) override;
  std::optional<std::string> openFileDialog(const std::string& title, const std::string& filterName,
                                            const std::string& pattern) override;
  std::optional<platform::ProgramChoice> chooseProgram(const std::string& title) override;
  std::optional<std::string> chooseSound(const std::string& title) override;
  void showHelp() override { events_.push_back("help"); }
  void showHelpPopup(int topic) override {
    events_.push_back("help popup " + std::to_string(topic));
  }
  void addTrayIcon(const std::string& tip, std::function<void(int)> onMouse) override;
  void removeTrayIcon() override;
  std::optional<int> popupMenu(const std::vector<std::string>& items) override;
  void setForeground(const std::string& windowName) override;
  platform::ScreenSize screenSize() override { return screen; }
  double textScale() override { return desktopTextScale; }
  double desktopTextScale = 1.0;
  // One monitor of `screen` unless a test sets `area`.
  platform::DesktopArea desktopArea() override;
  void onScreensChanged(std::function<void()> changed) override {
    screensChanged = std::move(changed);
  }

  struct Message {
    std::string text;
    std::string title;
    platform::MessageIcon icon;
  };
  std::vector<Message> messages;
  // Runs while each box is shown, to look at the program then.
  std::function<void(const Message&)> onMessage;
  std::optional<std::string> nextFileAnswer;  // the next dialog's answer; nothing cancels
  std::optional<platform::ProgramChoice> nextProgramAnswer;
  std::optional<std::string> nextSoundAnswer;
  std::optional<int> nextMenuAnswer;
  std::vector<std::vector<std::string>> menus;
  std::optional<std::string> trayTip;
  std::function<void(int)> trayCallback;
  platform::ScreenSize screen{15360, 11520};  // 1024 x 768 pixels
  std::optional<platform::DesktopArea> area;
  std::function<void()> screensChanged;

 private:
  std::vector<std::string>& events_;
};

class FakeAutoStart : public platform::AutoStart {
 public:
  void setRunValue(const std::string& command) override { values.push_back(command); }
  std::vector<std::string> values;
};

class FakeShell : public platform::Shell {
 public:
  explicit FakeShell(std::vector<std::string>& events) : events_(events) {}
  void writeSwitch(platform::ShellObject object, std::int32_t dispatchId, bool value) override;
  void setScreenSaverRunning(bool running) override;
  std::vector<platform::SwitchWrite> writes;
  std::vector<bool> screenSaver;

 private:
  std::vector<std::string>& events_;
};

class FakeFolders : public platform::Folders {
 public:
  std::string dataDir() override { return "/data/Kestrix"; }
  std::string startMenuPrograms() override { return "/home/user/.local/share/applications"; }
  std::string executablePath() override { return "/usr/bin/kestrix"; }
  // Shipped files are missing unless a test installs them.
  std::string assetPath(const std::string& relativePath) override {
    return installedAssets.contains(relativePath) ? kAssetDir + relativePath : std::string();
  }
  std::string defaultNoticeSound() override { return "/usr/share/sounds/kestrix/notice.wav"; }
  std::string join(const std::string& folder, const std::string& name) override {
    return folder + "/" + name;
  }
  static constexpr const char* kAssetDir = "/usr/share/kestrix/";
  std::set<std::string> installedAssets;
};

class FakeSession : public platform::Session {
 public:
  void quit() override { ++quits; }
  void exitNow() override { ++exits; }
  void startNewInstance() override { ++newInstances; }
  void setLockoutGuard(bool guarded) override { guards.push_back(guarded); }
  int quits = 0;
  std::vector<bool> guards;  // every change of the lockout guard, in order
  int exits = 0;
  int newInstances = 0;
};

// The credential store as a record: what is stored (nothing stands for a
// missing or empty file), whether a save succeeds, and every save.
class FakeCredentials : public platform::Credentials {
 public:
  std::string load() override;
  std::optional<std::string> unreadable() override { return unreadableReason; }
  platform::DefaultCredentials defaults() override { return defaultValues; }
  bool verify(const std::string& password) override;
  bool areDefaults(const std::string& userName) override;
  bool replace(const std::string& userName, const std::optional<std::string>& password) override;
  std::string folder() override { return system ? "/etc/kestrix" : "/data/Kestrix/security"; }
  bool systemManaged() override { return system; }
  bool checkedElsewhere() override { return system && elsewhere; }
  void checkElsewhere(const std::string& userName, const std::string& password,
                      CheckDone done) override {
    checks.push_back({userName, password, std::move(done)});
  }

  platform::DefaultCredentials defaultValues{"wicket", "tundra"};
  std::optional<std::string> storedUserName;
  std::optional<std::string> storedPassword;
  bool writable = true;
  // Set: the stored credentials cannot be read and admit nobody.
  std::optional<std::string> unreadableReason;
  // The stored credentials are the system's: never replaced, never the defaults.
  bool system = false;
  // With `system`: the system checks typed credentials (the guard); each
  // check waits in `checks` until the test answers it.
  bool elsewhere = false;
  struct Check {
    std::string userName;
    std::string password;
    CheckDone done;
  };
  std::vector<Check> checks;
  struct Save {
    std::string userName;
    std::optional<std::string> password;
  };
  std::vector<Save> saves;
  int verifies = 0;

 private:
  std::string password_;  // the password in force; a real store keeps only its hash
};

// The system log as a record; each start is also an event ("usage <slot>
// <title>: <command line>"), each end too ("usage end <slot> <end word>
// <seconds>s").
class FakeUsageLog : public platform::UsageLog {
 public:
  explicit FakeUsageLog(std::vector<std::string>& events) : events_(events) {}
  void runStarted(const std::string& slot, const std::string& title,
                  const std::string& commandLine) override {
    starts.push_back({slot, title, commandLine});
    events_.push_back("usage " + slot + " " + title + ": " + commandLine);
  }
  void runEnded(const platform::RunRecord& run) override {
    ends.push_back(run);
    events_.push_back("usage end " + run.slot + " " + platform::runEndWord(run.ended) + " " +
                      std::to_string(run.seconds) + "s");
  }
  std::string machineName() override { return machine; }
  std::vector<platform::RunRecord> ends;
  std::string machine = "ws-12";
  struct Start {
    std::string slot;
    std::string title;
    std::string commandLine;
    bool operator==(const Start&) const = default;
  };
  std::vector<Start> starts;

 private:
  std::vector<std::string>& events_;
};

// The guard as a record: each report is an event ("guard run <slot> <keeper>",
// "guard deadline <slot> <seconds|none>", "guard ended <slot>", "guard guarding
// <0|1>", "guard lockout <0|1>", "guard exit", "guard next patron").
class FakeGuard : public platform::Guard {
 public:
  explicit FakeGuard(std::vector<std::string>& events) : events_(events) {}
  void runStarted(int slot, std::int32_t keeper, const std::string& title) override {
    report("run " + std::to_string(slot) + " " + std::to_string(keeper));
    titles[slot] = title;
  }
  void runDeadline(int slot, std::optional<std::int64_t> remainingSeconds) override {
    report("deadline " + std::to_string(slot) + " " +
           (remainingSeconds ? std::to_string(*remainingSeconds) : std::string("none")));
  }
  void runEnded(int slot) override { report("ended " + std::to_string(slot)); }
  void guarding(bool guarded) override { report(std::string("guarding ") + (guarded ? "1" : "0")); }
  void lockoutShown(bool shown) override { report(std::string("lockout ") + (shown ? "1" : "0")); }
  void regularExit() override { report("exit"); }
  bool nextPatron() override {
    report("next patron");
    return present;
  }
  void onDeskCommand(const DeskHandler& handler) override { desk = handler; }
  bool present = true;                // whether a guard is there to end the session
  std::map<int, std::string> titles;  // each slot's program title, as its last run started
  std::vector<std::string> reports;   // the same reports, without the "guard " prefix
  DeskHandler desk;                   // what the program handed over for the desk's commands

 private:
  void report(const std::string& text) {
    reports.push_back(text);
    events_.push_back("guard " + text);
  }
  std::vector<std::string>& events_;
};

// All doubles together, and the Platform that hands them to the core.
class FakePlatform {
 public:
  FakePlatform();

  // Everything that left the program, in order: "sound <path>", "terminate <pid>",
  // "switch <object> <id> <value>", "message <title>: <text>", "foreground <window>", ...
  std::vector<std::string> events;

  FakeTimers timers;
  FakeClock clock;
  FakeProcesses processes{timers, events};
  FakeSettings settings;
  FakeFiles files{events};
  FakeSound sound{events};
  FakeDesktop desktop{events};
  FakeAutoStart autoStart;
  FakeShell shell{events};
  FakeFolders folders;
  FakeSession session;
  FakeCredentials credentials;
  FakeUsageLog usageLog{events};
  FakeGuard guard{events};

  platform::Platform platform;
};

}  // namespace kestrix::fake
