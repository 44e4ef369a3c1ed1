#include "guard/guard_core.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace kestrix::guard {

namespace {

std::string trimmed(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])) != 0) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])) != 0) --end;
  return text.substr(begin, end - begin);
}

std::optional<long> number(const std::string& text, long lowest, long highest) {
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < lowest || value > highest) return std::nullopt;
  return value;
}

}  // namespace

Settings parseSettings(const std::string& text, std::vector<std::string>& problems) {
  Settings settings;
  std::size_t start = 0;
  int lineNumber = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = trimmed(text.substr(start, end - start));
    start = end + 1;
    ++lineNumber;
    if (line.empty() || line[0] == '#' || line[0] == ';' || line[0] == '[') continue;
    const std::size_t equals = line.find('=');
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    if (equals == std::string::npos) {
      problems.push_back(where + "not a key = value line");
      continue;
    }
    const std::string key = trimmed(line.substr(0, equals));
    const std::string value = trimmed(line.substr(equals + 1));
    if (key == "RestartWindowSeconds") {
      if (const auto seconds = number(value, 1, 60)) {
        settings.restartWindow = std::chrono::seconds(*seconds);
      } else {
        problems.push_back(where + "RestartWindowSeconds takes 1 to 60");
      }
    } else if (key == "GraceSeconds") {
      if (const auto seconds = number(value, 0, 3600)) {
        settings.grace = std::chrono::seconds(*seconds);
      } else {
        problems.push_back(where + "GraceSeconds takes 0 to 3600");
      }
    } else if (key == "OnKestrixEnd") {
      if (value == "lock" || value == "terminate") {
        settings.terminate = value == "terminate";
      } else {
        problems.push_back(where + "OnKestrixEnd takes lock or terminate");
      }
    } else {
      problems.push_back(where + "unknown key");
    }
    if (end == text.size()) break;
  }
  return settings;
}

GuardCore::GuardCore(Settings settings, Logind& logind, RunGroups& groups, Alarm& alarm, Log& log)
    : settings_(settings), logind_(logind), groups_(groups), alarm_(alarm), log_(log) {}

void GuardCore::note(const std::string& text) {
  // A flood of bad messages must not fill the log: a few lines a minute,
  // then a count of those left out.
  const Millis now = alarm_.now();
  if (now - logMinute_ >= Millis(60000)) {
    if (logLeftOut_ > 0) {
      log_.line(std::to_string(logLeftOut_) + " more lines were left out of the log");
    }
    logMinute_ = now;
    logLines_ = 0;
    logLeftOut_ = 0;
  }
  if (logLines_ >= kLogLinesPerMinute) {
    ++logLeftOut_;
    return;
  }
  ++logLines_;
  log_.line(text);
}

std::optional<std::string> GuardCore::refuse(const std::string& name, const std::string& why) {
  note("refused from " + name + ": " + why);
  return why;
}

GuardCore::Client* GuardCore::client(const std::string& name, const char* what,
                                     std::optional<std::string>& refusal, std::optional<int> slot) {
  const auto found = clients_.find(name);
  if (found == clients_.end()) {
    refusal = refuse(name, std::string(what) + " before Register");
    return nullptr;
  }
  if (slot && (*slot < 1 || *slot > kSlots)) {
    refusal = refuse(name, "no slot " + std::to_string(*slot));
    return nullptr;
  }
  return &found->second;
}

std::optional<std::string> GuardCore::registerClient(const Caller& caller) {
  if (clients_.count(caller.name) != 0) return std::nullopt;  // once is enough
  if (caller.pid <= 1) return refuse(caller.name, "no process known for the caller");
  const auto sameUser = std::count_if(clients_.begin(), clients_.end(), [&](const auto& entry) {
    return entry.second.uid == caller.uid;
  });
  if (static_cast<std::size_t>(sameUser) >= kClientsPerUser || clients_.size() >= kClients) {
    return refuse(caller.name, "too many registrations");
  }
  const std::optional<std::string> session = logind_.sessionOfProcess(caller.pid);
  if (!session) return refuse(caller.name, "the caller is in no session");
  const std::optional<SessionInfo> info = logind_.session(*session);
  if (!info) return refuse(caller.name, "session " + *session + " is unknown");
  if (info->uid != caller.uid) {
    return refuse(caller.name, "session " + *session + " is another user's");
  }
  if (caller.stillThere && !caller.stillThere()) {
    return refuse(caller.name, "the caller's process has ended");
  }
  Client& added = clients_[caller.name];
  added.uid = caller.uid;
  added.pid = caller.pid;
  added.session = *session;
  // A program back within the window: the supervisor has started it again.
  if (windows_.erase(*session) != 0) rearm();
  abandoned_.erase(*session);
  changed();
  note("registered " + caller.name + " (process " + std::to_string(caller.pid) + ", user " +
       std::to_string(caller.uid) + ", session " + *session + ")");
  return std::nullopt;
}

std::optional<std::string> GuardCore::runStarted(const std::string& name, int slot,
                                                 std::uint32_t keeper) {
  std::optional<std::string> refusal;
  Client* found = client(name, "RunStarted", refusal, slot);
  if (found == nullptr) return refusal;
  if (keeper <= 1 || keeper > 0x3fffffff) return refuse(name, "no such keeper process");
  std::string why;
  const std::optional<int> group =
      groups_.adopt(static_cast<std::int32_t>(keeper), found->pid, found->uid, why);
  if (!group) return refuse(name, "keeper " + std::to_string(keeper) + " refused: " + why);
  // A slot runs one program at a time: what is left of an earlier run goes.
  endRun(*found, slot);
  found->runs[slot] = Run{.group = *group, .due = std::nullopt, .started = alarm_.now()};
  changed();
  return std::nullopt;
}

std::optional<std::string> GuardCore::runDeadline(const std::string& name, int slot,
                                                  std::int64_t remainingSeconds) {
  std::optional<std::string> refusal;
  Client* found = client(name, "RunDeadline", refusal, slot);
  if (found == nullptr) return refusal;
  if (remainingSeconds < -1) return refuse(name, "a deadline in the past");
  // A run the guard has ended already (or never held): nothing to do.
  const auto run = found->runs.find(slot);
  if (run == found->runs.end()) return std::nullopt;
  run->second.due.reset();
  if (remainingSeconds >= 0 && remainingSeconds <= kLongestDeadline) {
    run->second.due = alarm_.now() + std::chrono::seconds(remainingSeconds) + settings_.grace;
  }
  rearm();
  changed();
  return std::nullopt;
}

std::optional<std::string> GuardCore::runEnded(const std::string& name, int slot) {
  std::optional<std::string> refusal;
  Client* found = client(name, "RunEnded", refusal, slot);
  if (found == nullptr) return refusal;
  endRun(*found, slot);
  rearm();
  changed();
  return std::nullopt;
}

std::optional<std::string> GuardCore::setGuarded(const std::string& name, bool guarded) {
  std::optional<std::string> refusal;
  Client* found = client(name, "SetGuarded", refusal);
  if (found == nullptr) return refusal;
  found->guarded = guarded;
  return std::nullopt;
}

std::optional<std::string> GuardCore::setLockout(const std::string& name, bool shown) {
  std::optional<std::string> refusal;
  Client* found = client(name, "SetLockout", refusal);
  if (found == nullptr) return refusal;
  const bool newlyShown = shown && !found->lockout;
  const bool was = found->lockout;
  found->lockout = shown;
  if (was != shown) changed();
  if (newlyShown) lockWayland(*found);
  return std::nullopt;
}

void GuardCore::lockWayland(const Client& client) {
  // No program holds the screen of a Wayland session: the desktop's own
  // locker does, through logind.
  const std::optional<SessionInfo> info = logind_.session(client.session);
  if (!info || info->type != "wayland" || info->state == "closing") return;
  note("lockout shown in Wayland session " + client.session + ": locking it");
  logind_.lock(client.session);
}

std::optional<std::string> GuardCore::regularExit(const std::string& name) {
  std::optional<std::string> refusal;
  Client* found = client(name, "RegularExit", refusal);
  if (found == nullptr) return refusal;
  found->regularExit = true;
  return std::nullopt;
}

void GuardCore::endRun(Client& client, int slot) {
  const auto run = client.runs.find(slot);
  if (run == client.runs.end()) return;
  groups_.kill(run->second.group);
  client.runs.erase(run);
}

void GuardCore::clientGone(const std::string& name) {
  const auto found = clients_.find(name);
  if (found == clients_.end()) return;
  Client gone = std::move(found->second);
  clients_.erase(found);
  // Its runs end with it, as its run keepers would end them.
  while (!gone.runs.empty()) endRun(gone, gone.runs.begin()->first);
  if (gone.regularExit) {
    note(name + " has ended regularly");
  } else if (gone.guarded || gone.lockout) {
    note(name + " of guarded session " + gone.session + " has gone; waiting for it to come back");
    windows_[gone.session] = alarm_.now() + settings_.restartWindow;
  }
  rearm();
  changed();
}

void GuardCore::sessionRemoved(const std::string& id) {
  if (windows_.erase(id) != 0) rearm();
  abandoned_.erase(id);
  changed();
}

void GuardCore::wake() {
  const Millis now = alarm_.now();
  for (auto& [name, client] : clients_) {
    std::vector<int> overdue;
    for (const auto& [slot, run] : client.runs) {
      if (run.due && *run.due <= now) overdue.push_back(slot);
    }
    for (const int slot : overdue) {
      note("the run of slot " + std::to_string(slot) + " of " + name +
           " has outlived its deadline: ending it");
      endRun(client, slot);
    }
  }
  std::vector<std::string> expired;
  for (const auto& [session, end] : windows_) {
    if (end <= now) expired.push_back(session);
  }
  for (const std::string& session : expired) {
    windows_.erase(session);
    actOnSession(session);
  }
  rearm();
  changed();
}

void GuardCore::actOnSession(const std::string& id) {
  // Asked now: a session that has ended, or is closing, is left alone.
  const std::optional<SessionInfo> info = logind_.session(id);
  if (!info || info->state == "closing") {
    note("session " + id + " has ended; nothing to do");
    return;
  }
  abandoned_.insert(id);
  for (auto& [name, client] : clients_) {
    if (client.session != id) continue;
    while (!client.runs.empty()) endRun(client, client.runs.begin()->first);
  }
  if (settings_.terminate) {
    note("Kestrix of guarded session " + id + " did not come back: terminating the session");
    logind_.terminate(id);
  } else {
    note("Kestrix of guarded session " + id + " did not come back: locking the session");
    logind_.lock(id);
  }
}

void GuardCore::rearm() {
  std::optional<Millis> next;
  const auto sooner = [&next](Millis when) {
    if (!next || when < *next) next = when;
  };
  for (const auto& [name, client] : clients_) {
    for (const auto& [slot, run] : client.runs) {
      if (run.due) sooner(*run.due);
    }
  }
  for (const auto& [session, end] : windows_) sooner(end);
  alarm_.wakeAt(next);
}

Snapshot GuardCore::snapshot() const {
  Snapshot view;
  view.now = alarm_.now();
  for (const auto& [name, client] : clients_) {
    ClientView& entry = view.clients.emplace_back();
    entry.name = name;
    entry.uid = client.uid;
    entry.session = client.session;
    entry.lockout = client.lockout;
    for (const auto& [slot, run] : client.runs) {
      RunView& shown = entry.runs[slot];
      shown.started = run.started;
      if (run.due) shown.deadline = *run.due - settings_.grace;
    }
  }
  for (const auto& [session, end] : windows_) view.missing.push_back(session);
  for (const std::string& session : abandoned_) view.missing.push_back(session);
  return view;
}

std::size_t GuardCore::runCount() const {
  std::size_t count = 0;
  for (const auto& [name, client] : clients_) count += client.runs.size();
  return count;
}

}  // namespace kestrix::guard
