/*
 * Stands in for the platform in tests, with answers set in advance and records to read back.
 * Several doubles add lines to one shared event list, which shows the order of effects across
 * services. Callbacks of timers and ended processes run only inside advance() or processEvents(),
 * on a clock that advance() and stall() move, so nothing depends on real time. A process that ends
 * is dropped at once, but its callback waits in the timers' queue for the next turn.
 */
#include "platform/fake/fake_platform.h"

#include <algorithm>
#include <utility>

namespace kestrix::fake {

// ---- FakeTimers ------------------------------------------------------------

platform::Timers::Id FakeTimers::start(std::chrono::milliseconds interval,
                                       std::function<void()> fire) {
  // Ids count up from 1 and are not used twice, so the map's order is the order of starting, on
  // which advance() relies for ties.
  const Id id = ++lastId_;
  timers_[id] = {interval, now_ + interval,
                 std::make_shared<std::function<void()>>(std::move(fire))};
  return id;
}

void FakeTimers::stop(Id id) {
  timers_.erase(id);
}

void FakeTimers::stall(std::chrono::milliseconds duration) {
  now_ += duration;
  for (auto& [id, timer] : timers_) {
    // However many intervals were missed, one firing is left: a 100 ms timer stalled from 0 to 350
    // gets due = 350, fires at the next advance() and is then due at 450.
    if (timer.due < now_) timer.due = now_;
  }
}

void FakeTimers::processEvents() {
  while (!posted_.empty()) {
    // Taken off the queue before it runs, as the event may post more. Those run in this same call,
    // so events that keep posting others would hold it here.
    auto event = std::move(posted_.front());
    posted_.pop_front();
    event();
  }
}

void FakeTimers::advance(std::chrono::milliseconds duration) {
  const auto end = now_ + duration;
  processEvents();
  for (;;) {
    // The earliest due timer; ties go to the one started first.
    auto next = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
      if (next == timers_.end() || it->second.due < next->second.due) next = it;
    }
    // With `early` at 10, a timer due at 100 fires at 90, and so also within an advance that ends
    // at 90.
    if (next == timers_.end() || next->second.due - early > end) break;
    now_ = std::max(now_, next->second.due - early);
    // Set before the callback, which may erase this entry; `next` is not used after it. Counting
    // from the due time and not from now keeps early firings from shifting the later ones. A timer
    // of interval zero has to stop itself, or the loop does not end.
    next->second.due += next->second.interval;
    const auto fire = next->second.fire;  // the timer may stop itself
    (*fire)();
    // What the callback posted runs at the callback's time, before the next timer.
    processEvents();
  }
  now_ = end;
}

// ---- FakeProcesses ---------------------------------------------------------

platform::LaunchResult FakeProcesses::launch(const std::string& commandLine,
                                             std::function<void(int)> onExit) {
  // Noted before the test for failure, so failed attempts are listed too. On failure `onExit` is
  // dropped without a call.
  launched.push_back(commandLine);
  if (commandLine.empty() || unstartable.count(commandLine) != 0) {
    events_.push_back("launch failed " + commandLine);
    return {false, 0, "No such file or directory"};
  }
  const std::int32_t pid = ++nextPid_;
  running_[pid] = std::move(onExit);
  events_.push_back("launch " + commandLine);
  return {true, pid, {}};
}

void FakeProcesses::terminate(std::int32_t pid) {
  terminated.push_back(pid);
  events_.push_back("terminate " + std::to_string(pid));
  // Goes the same way as a program ending by itself, with code 0, so the callback still waits for
  // the loop. With the flag off, the pid stays alive until a test calls exit().
  if (terminateEnds) exit(pid, 0);
}

void FakeProcesses::exit(std::int32_t pid, int exitCode) {
  const auto found = running_.find(pid);
  // An unknown or already ended pid is ignored, which keeps each `onExit` to one call at most.
  if (found == running_.end()) return;
  auto onExit = std::move(found->second);
  running_.erase(found);
  loop_.post([onExit = std::move(onExit), exitCode] { onExit(exitCode); });
}

// ---- FakeSettings ----------------------------------------------------------

std::optional<std::string> FakeSettings::read(const std::string& section, const std::string& key) {
  reads.push_back(key);
  return get(section, key);
}

std::optional<std::string> FakeSettings::get(const std::string& section,
                                             const std::string& key) const {
  const auto found = values.find(section + "/" + key);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

void FakeSettings::write(const std::string& section, const std::string& key,
                         const std::string& value) {
  if (locked(section, key)) return;
  values[section + "/" + key] = value;
  ++writesSinceFlush;
}

bool FakeSettings::flush() {
  ++flushes;
  // Reset by a failed flush too; the writes stay in `values`, so the next good flush makes them
  // durable.
  writesSinceFlush = 0;
  if (failFlushes) return false;
  durable = values;
  return true;
}

// ---- FakeFiles -------------------------------------------------------------

bool FakeFiles::append(const std::string& path, const std::string& text) {
  if (unwritable.count(path) != 0) return false;
  files[path] += text;
  return true;
}

std::optional<std::string> FakeFiles::readAll(const std::string& path) {
  if (unreadable.count(path) != 0) return std::nullopt;
  const auto found = files.find(path);
  if (found == files.end()) return std::nullopt;
  return found->second;
}

bool FakeFiles::writeAll(const std::string& path, const std::string& text) {
  if (unwritable.count(path) != 0) return false;
  files[path] = text;
  return true;
}

bool FakeFiles::remove(const std::string& path) {
  if (unremovable.count(path) != 0) return false;
  return files.erase(path) != 0;
}

bool FakeFiles::exists(const std::string& path) {
  if (files.count(path) != 0 || folders.count(path) != 0) return true;
  // A folder holding files.
  const std::string inside = path + "/";
  // Paths that start with `inside` sort together from this point, so looking at one is enough. The
  // slash keeps "/a/bc" from passing for a file in "/a/b".
  const auto next = files.lower_bound(inside);
  return next != files.end() && next->first.rfind(inside, 0) == 0;
}

bool FakeFiles::move(const std::string& from, const std::string& to) {
  if (!exists(from) || exists(to) || unmovable.count(from) != 0) return false;
  // A file, or a folder with everything in it, as one rename.
  const std::string inside = from + "/";
  const auto renamed = [&](const std::string& path) -> std::optional<std::string> {
    if (path == from) return to;
    if (path.rfind(inside, 0) == 0) return to + path.substr(from.size());
    return std::nullopt;
  };
  // Collected apart, because new names put into `files` during the walk could be met again: moving
  // "/a" to "/a/z" would rename "/a/z/f" once more.
  std::map<std::string, std::string> movedFiles;
  for (auto it = files.begin(); it != files.end();) {
    if (const auto target = renamed(it->first)) {
      movedFiles[*target] = std::move(it->second);
      it = files.erase(it);
    } else {
      ++it;
    }
  }
  files.merge(movedFiles);
  std::set<std::string> movedFolders;
  for (auto it = folders.begin(); it != folders.end();) {
    if (const auto target = renamed(*it)) {
      movedFolders.insert(*target);
      it = folders.erase(it);
    } else {
      ++it;
    }
  }
  folders.merge(movedFolders);
  events_.push_back("move " + from + " " + to);
  return true;
}

// ---- FakeSound -------------------------------------------------------------

bool FakeSound::play(const std::string& path, bool noDefault) {
  played.push_back({path, noDefault});
  events_.push_back("sound " + path);
  // A path not in `playable` still succeeds when the default sound is allowed.
  return playable.count(path) != 0 || !noDefault;
}

void FakeSound::setWaveOutVolume(std::uint16_t left, std::uint16_t right) {
  volumes.emplace_back(left, right);
  if (level) level = platform::Volume{left, right};
  events_.push_back("volume " + std::to_string(left) + " " + std::to_string(right));
}

// ---- FakeDesktop -----------------------------------------------------------

void FakeDesktop::messageBox(const std::string& text, const std::string& title,
                             platform::MessageIcon icon) {
  messages.push_back({text, title, icon});
  events_.push_back("message " + title + ": " + text);
  // The reference points into `messages`, so a callback that brings up another box must be done
  // with it by then.
  if (onMessage) onMessage(messages.back());
}

std::optional<std::string> FakeDesktop::openFileDialog(const std::string& title, const std::string&,
                                                       const std::string&) {
  events_.push_back("file dialog " + title);
  auto answer = nextFileAnswer;
  // Each answer serves one dialog; the next is cancelled unless a test sets another.
  nextFileAnswer.reset();
  return answer;
}

std::optional<platform::ProgramChoice> FakeDesktop::chooseProgram(const std::string& title) {
  events_.push_back("program dialog " + title);
  return std::exchange(nextProgramAnswer, std::nullopt);
}

std::optional<std::string> FakeDesktop::chooseSound(const std::string& title) {
  events_.push_back("sound dialog " + title);
  return std::exchange(nextSoundAnswer, std::nullopt);
}

void FakeDesktop::addTrayIcon(const std::string& tip, std::function<void(int)> onMouse) {
  trayTip = tip;
  trayCallback = std::move(onMouse);
  events_.push_back("tray add");
}

void FakeDesktop::removeTrayIcon() {
  trayTip.reset();
  trayCallback = nullptr;
  events_.push_back("tray remove");
}

std::optional<int> FakeDesktop::popupMenu(const std::vector<std::string>& items) {
  menus.push_back(items);
  events_.push_back("menu");
  auto answer = nextMenuAnswer;
  nextMenuAnswer.reset();
  return answer;
}

void FakeDesktop::setForeground(const std::string& windowName) {
  events_.push_back("foreground " + windowName);
}

platform::DesktopArea FakeDesktop::desktopArea() {
  if (area) return *area;
  const platform::ScreenArea monitor{0, 0, screen.width, screen.height};
  return {monitor, monitor};
}

// ---- FakeShell -------------------------------------------------------------

void FakeShell::writeSwitch(platform::ShellObject object, std::int32_t dispatchId, bool value) {
  writes.push_back({object, dispatchId, value});
  events_.push_back(std::string("switch ") + platform::shellObjectName(object) + " " +
                    std::to_string(dispatchId) + (value ? " true" : " false"));
}

void FakeShell::setScreenSaverRunning(bool running) {
  screenSaver.push_back(running);
  events_.push_back(running ? "keys disabled" : "keys enabled");
}

// ---- FakePlatform ----------------------------------------------------------

// ---- FakeCredentials -------------------------------------------------------

std::string FakeCredentials::load() {
  // Name and password fall back to the defaults each on their own, when missing or empty. This
  // sets the password in force, so load() has to run before verify() and areDefaults() can judge
  // by the stored one.
  password_ = storedPassword.value_or("");
  if (password_.empty()) password_ = defaultValues.password;
  const std::string userName = storedUserName.value_or("");
  return userName.empty() ? defaultValues.userName : userName;
}

bool FakeCredentials::verify(const std::string& password) {
  ++verifies;
  return !unreadableReason && password == password_;
}

bool FakeCredentials::areDefaults(const std::string& userName) {
  return !unreadableReason && !system && userName == defaultValues.userName &&
         password_ == defaultValues.password;
}

bool FakeCredentials::replace(const std::string& userName,
                              const std::optional<std::string>& password) {
  saves.push_back({userName, password});
  if (system) return false;
  if (password) {
    // In force from here on, even if the save below fails: replace() may return false while
    // verify() already takes the new password.
    password_ = *password;
    unreadableReason.reset();
  }
  if (!writable) return false;
  storedUserName = userName;
  // Without a new password this stores the one in force, which may be a default that was not
  // stored before.
  storedPassword = password_;
  return true;
}

// The doubles are listed in the order of platform::Platform's members. `platform` is declared
// last, so they exist before it, and `events` first, as several doubles keep references to it.
FakePlatform::FakePlatform()
    : platform{timers,    clock, processes, settings, files,       sound,    desktop,
               autoStart, shell, folders,   session,  credentials, usageLog, guard} {}

}  // namespace kestrix::fake
