/*
 * Decides when a session is locked or ended, from registrations, runs, beats and session events. A
 * client's call finds its record through client() and changes it; rearm() then sets the one alarm
 * to the earliest deadline, missed beat or window, and wake() acts on what is due. A session whose
 * Kestrix is missing gets an entry in windows_, which a registration can close or wake() hands to
 * actOnSession(). Sessions, process groups, time and the log are reached through the four
 * references given to the constructor.
 */
#include "guard/guard_core.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>

#include "guard/conf_text.h"

namespace kestrix::guard {

using conf::number;
using conf::trimmed;

// Returns the first rule broken, or nothing when all hold. A non-empty facts.program is itself the
// complaint about the program, so empty means it passed.
std::optional<std::string> notRealKestrix(const ProcessFacts& facts, const SessionInfo& session) {
  if (!facts.program.empty()) return "rule program: " + facts.program;
  if (facts.tracer != 0) {
    return "rule traced: process " + std::to_string(facts.tracer) + " traces it";
  }
  // Being set is enough, even to an empty value: these make the dynamic loader or Qt load code
  // from elsewhere into the process.
  for (const char* name : {"LD_PRELOAD", "LD_LIBRARY_PATH", "LD_AUDIT", "QT_PLUGIN_PATH",
                           "QT_QPA_PLATFORM_PLUGIN_PATH"}) {
    if (facts.environment.count(name) != 0) return std::string("rule environment: ") + name;
  }
  // Keeps unset (nothing) apart from set but empty (""), which the platform rule needs: unset
  // passes, empty is refused.
  const auto variable = [&facts](const char* name) -> std::optional<std::string> {
    const auto found = facts.environment.find(name);
    if (found == facts.environment.end()) return std::nullopt;
    return found->second;
  };
  // Qt's platform may only be the session's own kind.
  if (const auto platform = variable("QT_QPA_PLATFORM")) {
    // The whole value must match, so a list such as "wayland;xcb" is refused even in a Wayland
    // session.
    const bool own = (session.type == "x11" && *platform == "xcb") ||
                     (session.type == "wayland" && *platform == "wayland");
    if (!own)
      return "rule platform: QT_QPA_PLATFORM=" + *platform + " in a " + session.type + " session";
  }
  // Its windows must be on the session's own screen.
  if (session.type == "x11" || !session.display.empty()) {
    // An X11 session without a known display fails here, while a Wayland one without a display
    // never gets this far. An unset variable equals no display name.
    const bool onDisplay =
        !session.display.empty() &&
        (variable("DISPLAY") == session.display ||
         (session.type == "wayland" && variable("WAYLAND_DISPLAY") == session.display));
    if (!onDisplay) {
      return "rule display: DISPLAY=" + variable("DISPLAY").value_or("") +
             " is not the session's \"" + session.display + "\"";
    }
  }
  return std::nullopt;
}

// Makes one line of valid UTF-8 out of any bytes, at most `most` characters long. Each round reads
// one character from its lead byte, checks it and copies, replaces or drops it. Spaces at the ends
// are cut after the counting, so leading ones use up part of the limit.
std::string displayText(const std::string& text, std::size_t most) {
  // Decoded by hand: the core stays with the standard headers.
  std::string shown;
  std::size_t characters = 0;
  std::size_t at = 0;
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  while (at < text.size() && characters < most) {
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    char32_t code = 0;
    // `least` is the smallest code that needs this many bytes; it exposes longer spellings of a
    // shorter character. Lead bytes 0xc0, 0xc1 and those above 0xf4 can begin nothing valid and
    // leave `length` at 0.
    char32_t least = 0;
    if (lead < 0x80) {
      length = 1;
      code = lead;
    } else if (lead >= 0xc2 && lead <= 0xdf) {
      length = 2;
      code = lead & 0x1fU;
      least = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
      length = 3;
      code = lead & 0x0fU;
      least = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
      length = 4;
      code = lead & 0x07U;
      least = 0x10000;
    }
    // The length is tested before any following byte is read, which keeps byte() inside the text.
    // Each of those bytes adds six bits: c3 a9 gives (0x03 << 6) | 0x29 = 0xe9.
    bool valid = length != 0 && at + length <= text.size();
    for (std::size_t i = 1; valid && i < length; ++i) {
      valid = (byte(at + i) & 0xc0U) == 0x80;
      code = (code << 6) | (byte(at + i) & 0x3fU);
    }
    // e0 80 af decodes to 0x2f, below 0x800, and is refused. So are the surrogates d800 to dfff,
    // which UTF-8 may not hold.
    valid = valid && code >= least && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
    if (!valid) {
      shown += "\xef\xbf\xbd";  // U+FFFD, for the one byte that starts no character
      // Only one byte is skipped, so the next may still start a character: c3 41 becomes U+FFFD
      // and then "A".
      at += 1;
      ++characters;
      continue;
    }
    // Control characters (C0, DEL, C1) go: a title is one line of text.
    const bool control = code < 0x20 || (code >= 0x7f && code <= 0x9f);
    // A dropped control character leaves no gap and does not count towards `most`: "a\nb" becomes
    // "ab".
    if (!control) {
      shown.append(text, at, length);
      ++characters;
    }
    at += length;
  }
  const std::size_t first = shown.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return shown.substr(first, shown.find_last_not_of(' ') - first + 1);
}

// A line that cannot be used adds to `problems` and leaves its setting at the default or at an
// earlier line's value; PatronUsers alone is set even when it has problems. When a key comes
// twice, the later usable line wins. The result is returned whatever `problems` holds, so it is
// for the caller to look there.
Settings parseSettings(const std::string& text, std::vector<std::string>& problems) {
  Settings settings;
  std::size_t start = 0;
  int lineNumber = 0;
  // `<=` lets the text after a last '\n' be read too; it is an empty line and is passed over.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = trimmed(text.substr(start, end - start));
    start = end + 1;
    ++lineNumber;
    // Section headings are skipped, so they group nothing. A '#' is a comment only at the start of
    // a line: "GraceSeconds = 5 # short" is refused, as its value is not a plain number.
    if (line.empty() || line[0] == '#' || line[0] == ';' || line[0] == '[') continue;
    // The first '=' divides the line; further ones belong to the value.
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
    } else if (key == "Program") {
      if (!value.empty() && value[0] == '/' && value.find("/../") == std::string::npos) {
        settings.program = value;
      } else {
        problems.push_back(where + "Program takes an absolute path");
      }
    } else if (key == "PatronUsers") {
      std::vector<std::string> found;
      settings.patrons = parsePatronUsers(value, found);
      for (const std::string& problem : found) problems.push_back(where + problem);
    } else if (key == "RegisterWithinSeconds") {
      if (const auto seconds = number(value, 1, 300)) {
        settings.registerWithin = std::chrono::seconds(*seconds);
      } else {
        problems.push_back(where + "RegisterWithinSeconds takes 1 to 300");
      }
    } else if (key == "OnKestrixEnd") {
      if (value == "lock" || value == "terminate") {
        settings.terminate = value == "terminate";
      } else {
        problems.push_back(where + "OnKestrixEnd takes lock or terminate");
      }
    } else if (key == "ResetHomeFrom") {
      if (!value.empty() && value[0] == '/' && value.find('\0') == std::string::npos) {
        settings.resetHomeFrom = value;
      } else {
        problems.push_back(where + "ResetHomeFrom takes a full path");
      }
    } else if (key == "OnTimeUp") {
      if (value == "lockout" || value == "next-patron") {
        settings.nextPatronOnTimeUp = value == "next-patron";
      } else {
        problems.push_back(where + "OnTimeUp takes lockout or next-patron");
      }
    } else {
      problems.push_back(where + "unknown key");
    }
    if (end == text.size()) break;
  }
  return settings;
}

// The four references are kept, so what they refer to must outlive the core.
GuardCore::GuardCore(Settings settings, Logind& logind, RunGroups& groups, Alarm& alarm, Log& log)
    : settings_(std::move(settings)), logind_(logind), groups_(groups), alarm_(alarm), log_(log) {}

void GuardCore::noteRefusal(const std::string& text) {
  // A flood of bad messages must not fill the log: a few lines a minute,
  // then a count of those left out.
  const Millis now = alarm_.now();
  // A minute starts with the first line after the last one has run out, not on the clock. The
  // count of lines left out is therefore written only when another refusal comes, ahead of that
  // refusal's own line.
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

// Logs the reason and returns it unchanged, so a caller can write `return refuse(...)`; the
// caller's name goes into the log line but not into the answer.
std::optional<std::string> GuardCore::refuse(const std::string& name, const std::string& why) {
  noteRefusal("refused from " + name + ": " + why);
  return why;
}

void GuardCore::note(const std::string& text) {
  // What the guard does is always told: a registration, a session locked.
  log_.line(text);
}

// Gives the caller's record, or null with `refusal` set, which the calling method must then
// return. The pointer is good until dropClient() erases the record. Slots count from 1 to kSlots;
// methods that are about no slot leave `slot` out and skip that test.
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

// Nothing is recorded until every check has passed, so a refused caller leaves no trace but a log
// line. The checks that need no question to logind come first.
std::optional<std::string> GuardCore::registerClient(const Caller& caller) {
  if (clients_.count(caller.name) != 0) return std::nullopt;  // once is enough
  if (clients_.size() >= kClients) return refuse(caller.name, "too many registrations");
  // 0 stands for no process and 1 is the system's first process, which is no client.
  if (caller.pid <= 1) return refuse(caller.name, "no process known for the caller");
  if (caller.session.empty()) return refuse(caller.name, "the caller is in no session");
  const std::optional<SessionInfo> info = logind_.session(caller.session);
  if (!info) return refuse(caller.name, "session " + caller.session + " is unknown");
  // Ties the user the caller runs as to the owner of the session it is counted in.
  if (info->uid != caller.uid) {
    return refuse(caller.name, "session " + caller.session + " is another user's");
  }
  if (info->state == "closing") {
    return refuse(caller.name, "session " + caller.session + " is closing");
  }
  const auto inSession = std::count_if(clients_.begin(), clients_.end(), [&](const auto& entry) {
    return entry.second.session == caller.session;
  });
  if (static_cast<std::size_t>(inSession) >= kClientsPerSession) {
    return refuse(caller.name, "too many registrations in session " + caller.session);
  }
  if (const std::optional<std::string> why = notRealKestrix(caller.facts, *info)) {
    return refuse(caller.name, "not the real Kestrix of session " + caller.session + ", " + *why);
  }
  // Checked last, because the facts were gathered earlier: the process may have ended since, and
  // its number may have passed to another. Without a stillThere function the check is skipped.
  if (caller.stillThere && !caller.stillThere()) {
    return refuse(caller.name, "the caller's process has ended");
  }
  Client& added = clients_[caller.name];
  added.uid = caller.uid;
  added.pid = caller.pid;
  added.session = caller.session;
  // Silence is counted from here until the first Alive comes.
  added.lastAlive = alarm_.now();
  released_.erase(caller.session);
  // A program back within the window: the supervisor has started it again.
  // After a lockout shown, only the lockout shown again closes the window.
  const auto window = windows_.find(caller.session);
  // When the lost client had shown a lockout, the window runs on through this registration;
  // setLockout(true) has to close it before it is due.
  if (window != windows_.end() && !window->second.lockoutShown) {
    windows_.erase(window);
    rearm();
  }
  // Taken out before changed(), so that the snapshot then read no longer calls the session
  // missing.
  abandoned_.erase(caller.session);
  changed();
  note("registered " + caller.name + " (process " + std::to_string(caller.pid) + ", user " +
       std::to_string(caller.uid) + ", session " + caller.session + ")");
  return std::nullopt;
}

std::optional<std::string> GuardCore::runStarted(const std::string& name, int slot,
                                                 std::uint32_t keeper) {
  std::optional<std::string> refusal;
  Client* found = client(name, "RunStarted", refusal, slot);
  if (found == nullptr) return refusal;
  // The upper bound keeps the cast to a signed 32-bit number below positive.
  if (keeper <= 1 || keeper > 0x3fffffff) return refuse(name, "no such keeper process");
  std::string why;
  // The new group is adopted before the slot's old run is ended, so a refused keeper leaves that
  // run as it was.
  const std::optional<int> group =
      groups_.adopt(static_cast<std::int32_t>(keeper), found->pid, found->uid, why);
  if (!group) return refuse(name, "keeper " + std::to_string(keeper) + " refused: " + why);
  // A slot runs one program at a time: what is left of an earlier run goes.
  endRun(*found, slot);
  // A new run has no deadline and no title; RunDeadline and RunTitle bring them.
  found->runs[slot] =
      Run{.group = *group, .due = std::nullopt, .started = alarm_.now(), .title = {}};
  found->lastAlive = alarm_.now();
  rearm();
  changed();
  return std::nullopt;
}

// -1 takes the deadline away, and so does a value above kLongestDeadline. Otherwise the run is due
// after the remaining time plus the grace: 600 s left and 30 s of grace, told at 1,000,000 ms,
// give 1,630,000 ms.
std::optional<std::string> GuardCore::runDeadline(const std::string& name, int slot,
                                                  std::int64_t remainingSeconds) {
  std::optional<std::string> refusal;
  Client* found = client(name, "RunDeadline", refusal, slot);
  if (found == nullptr) return refusal;
  if (remainingSeconds < -1) return refuse(name, "a deadline in the past");
  // A run the guard has ended already (or never held): nothing to do.
  const auto run = found->runs.find(slot);
  if (run == found->runs.end()) return std::nullopt;
  // Cleared first, so each call replaces the earlier deadline and never adds to it.
  run->second.due.reset();
  if (remainingSeconds >= 0 && remainingSeconds <= kLongestDeadline) {
    run->second.due = alarm_.now() + std::chrono::seconds(remainingSeconds) + settings_.grace;
  }
  rearm();
  changed();
  return std::nullopt;
}

// Ending a slot that holds no run is no error: endRun() returns at once and the client gets no
// refusal.
std::optional<std::string> GuardCore::runEnded(const std::string& name, int slot) {
  std::optional<std::string> refusal;
  Client* found = client(name, "RunEnded", refusal, slot);
  if (found == nullptr) return refusal;
  endRun(*found, slot);
  rearm();
  changed();
  return std::nullopt;
}

std::optional<std::string> GuardCore::runTitle(const std::string& name, int slot,
                                               const std::string& title) {
  std::optional<std::string> refusal;
  Client* found = client(name, "RunTitle", refusal, slot);
  if (found == nullptr) return refusal;
  // A run the guard has ended already (or never held): nothing to keep.
  const auto run = found->runs.find(slot);
  if (run == found->runs.end()) return std::nullopt;
  std::string shown = displayText(title, kTitleCharacters);
  // Compared after cleaning, so a title sent again, or one differing only in what displayText()
  // drops, tells nobody. No rearm() is needed, as a title moves no deadline.
  if (shown == run->second.title) return std::nullopt;
  run->second.title = std::move(shown);
  changed();
  return std::nullopt;
}

std::optional<std::string> GuardCore::setGuarded(const std::string& name, bool guarded) {
  std::optional<std::string> refusal;
  Client* found = client(name, "SetGuarded", refusal);
  if (found == nullptr) return refusal;
  if (!guarded) {
    const std::optional<SessionInfo> info = logind_.session(found->session);
    // Only a patron's session is held to being guarded; elsewhere a client may switch it off.
    if (info && info->patron) {
      return refuse(name, "SetGuarded(false) in patron session " + found->session);
    }
  }
  // A client not guarded until now may not have been sending beats; without a fresh start it could
  // count as silent at once. Repeating SetGuarded(true) does not renew the time.
  if (guarded && !found->guarded) found->lastAlive = alarm_.now();
  found->guarded = guarded;
  rearm();
  return std::nullopt;
}

std::optional<std::string> GuardCore::setLockout(const std::string& name, bool shown) {
  std::optional<std::string> refusal;
  Client* found = client(name, "SetLockout", refusal);
  if (found == nullptr) return refusal;
  // Everything that follows from a lockout hangs on the change from hidden to shown, so a repeated
  // SetLockout(true) neither ends nor locks the session again.
  const bool newlyShown = shown && !found->lockout;
  if (newlyShown) found->lastAlive = alarm_.now();
  const bool was = found->lockout;
  found->lockout = shown;
  if (was != shown) changed();
  if (newlyShown) {
    // A patron's time is up when the lockout follows a run (one still held,
    // or one ended a moment ago); a lockout shown at the start is no end of
    // time, or every new session would end at once.
    const bool afterRun =
        !found->runs.empty() ||
        (found->lastRunEnded && alarm_.now() - *found->lastRunEnded <= kTimeUpAfterRun);
    const std::optional<SessionInfo> info = logind_.session(found->session);
    // All four conditions must hold. Otherwise the lockout is treated as an ordinary one: it
    // closes a window left by a lost lockout and locks a Wayland session.
    if (settings_.nextPatronOnTimeUp && afterRun && info && info->patron) {
      endSession(found->session, "a patron's time is up (OnTimeUp=next-patron)");
      return std::nullopt;
    }
    const auto window = windows_.find(found->session);
    if (window != windows_.end() && window->second.lockoutShown) {
      note("the lockout is shown again in session " + found->session);
      windows_.erase(window);
    }
    lockWayland(*found);
  }
  rearm();
  return std::nullopt;
}

// Any registered client may ask this, with or without a run; it ends the whole session and not
// just the caller's part.
std::optional<std::string> GuardCore::nextPatron(const std::string& name) {
  std::optional<std::string> refusal;
  Client* found = client(name, "NextPatron", refusal);
  if (found == nullptr) return refusal;
  endSession(found->session, "next patron, asked in the session's Kestrix");
  return std::nullopt;
}

// Ends the runs of every client in the session before logind is asked to end the session itself.
// The clients stay registered until their names leave the bus or the session is removed. endRun()
// erases from `runs`, which is why the loop takes the first entry anew each time instead of
// walking the map.
void GuardCore::endSession(const std::string& id, const std::string& why) {
  for (auto& [name, client] : clients_) {
    if (client.session != id) continue;
    while (!client.runs.empty()) endRun(client, client.runs.begin()->first);
  }
  note(why + ": ending session " + id);
  logind_.terminate(id);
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
  // Only a mark: dropClient() reads it once the name has left the bus and then opens no window.
  found->regularExit = true;
  return std::nullopt;
}

std::optional<std::string> GuardCore::alive(const std::string& name) {
  std::optional<std::string> refusal;
  Client* found = client(name, "Alive", refusal);
  if (found == nullptr) return refusal;
  // Moves the client's missed-beat time on, which rearm() then puts into the alarm.
  found->lastAlive = alarm_.now();
  rearm();
  return std::nullopt;
}

// Doubles from one second: failures 1, 2, 3 and 4 give 1, 2, 4 and 8 s. The shift stops at 6, so
// 64 s is the most before kLongestBackOff is applied.
Millis backOffAfter(int failures) {
  if (failures <= 0) return Millis(0);
  const int shift = failures - 1 < 6 ? failures - 1 : 6;
  const Millis delay{1000LL << shift};
  return delay < kLongestBackOff ? delay : kLongestBackOff;
}

// Admits one check per session at a time. When it returns nothing, credentialChecked() or
// credentialCheckAbandoned() must follow under the same name, or the session stays marked as
// checking and refuses further checks. The back-off belongs to the session, so registering again
// under a new name does not clear it. `wait` may be null and is set only where waiting helps.
std::optional<std::string> GuardCore::credentialCheckStarts(const std::string& name, Millis* wait) {
  std::optional<std::string> refusal;
  Client* caller = client(name, "check credentials", refusal);
  if (!caller) return refusal;
  if (caller->session.empty()) return refuse(name, "a check of credentials outside a session");
  auto found = backOffs_.find(caller->session);
  if (found == backOffs_.end()) {
    if (backOffs_.size() >= kBackOffSessions) {
      // Bounded: the session whose back-off ended longest ago goes first,
      // never one with a check running.
      auto oldest = backOffs_.end();
      for (auto each = backOffs_.begin(); each != backOffs_.end(); ++each) {
        // Without its entry, the outcome of a running check would find nothing to count a failure
        // in.
        if (each->second.checking) continue;
        if (oldest == backOffs_.end() || each->second.notBefore < oldest->second.notBefore) {
          oldest = each;
        }
      }
      // All the entries have a check running, so none can make room.
      if (oldest == backOffs_.end()) return refuse(name, "too many checks of credentials");
      backOffs_.erase(oldest);
    }
    found = backOffs_.emplace(caller->session, BackOff{}).first;
  }
  BackOff& backOff = found->second;
  if (backOff.checking) {
    // How long the running check still takes is not known here, so a flat second is told.
    if (wait != nullptr) *wait = Millis(1000);
    return refuse(name, "a check of credentials of session " + caller->session + " is running");
  }
  const Millis now = alarm_.now();
  if (now < backOff.notBefore) {
    if (wait != nullptr) *wait = backOff.notBefore - now;
    // Rounded so as never to promise too early: 2500 ms gives 3 s, and exactly 2000 ms gives 3 s
    // as well.
    const long long seconds = (backOff.notBefore - now).count() / 1000 + 1;
    return refuse(name, "too many failed logins in session " + caller->session + ": try again in " +
                            std::to_string(seconds) + " s");
  }
  backOff.checking = true;
  // Keeps the session under the caller's name, so the outcome still finds it after the client has
  // been dropped.
  checking_[name] = caller->session;
  return std::nullopt;
}

void GuardCore::credentialChecked(const std::string& name, const std::string& userName,
                                  bool accepted, const std::string& account) {
  const auto session = checking_.find(name);
  if (session == checking_.end()) return;
  // Copied, because the erase below destroys the entry it comes from.
  const std::string id = session->second;
  checking_.erase(session);
  const auto found = backOffs_.find(id);
  if (found == backOffs_.end()) return;  // the session was removed meanwhile
  BackOff& backOff = found->second;
  backOff.checking = false;
  // The typed user name is the patron's text: only printable ASCII of it, and
  // not much, reaches the log.
  std::string shown;
  for (const char c : userName.substr(0, 64)) shown += (c >= 0x20 && c < 0x7f) ? c : '?';
  // This closes the quote and the bracket that both log lines below open before `shown`.
  if (!account.empty())
    shown += "\", account " + account + ")";
  else
    shown += "\")";
  if (accepted) {
    // Forgets the failures as well: the next wrong login starts again at one second.
    backOffs_.erase(found);
    note("administrator login accepted in session " + id + " (user \"" + shown);
    return;
  }
  // The delay stopped growing long before 1000; the limit only keeps the counter from running on.
  if (backOff.failures < 1000) ++backOff.failures;
  const Millis delay = backOffAfter(backOff.failures);
  // Counted from the end of the check, so the time it took does not shorten the wait.
  backOff.notBefore = alarm_.now() + delay;
  note("administrator login failed in session " + id + " (user \"" + shown + ", failure " +
       std::to_string(backOff.failures) + " in a row, next check in " +
       std::to_string(delay.count() / 1000) + " s");
}

// The other way to finish a check: the session may ask again at once, as neither the failures nor
// notBefore change.
void GuardCore::credentialCheckAbandoned(const std::string& name, const std::string& why) {
  const auto session = checking_.find(name);
  if (session == checking_.end()) return;
  const std::string id = session->second;
  checking_.erase(session);
  const auto found = backOffs_.find(id);
  if (found != backOffs_.end()) found->second.checking = false;
  noteRefusal("administrator login in session " + id + " not checked: " + why);
}

// The one place where a run ends. It does nothing for an empty slot and leaves rearm() and
// changed() to the caller. The time it notes lets setLockout() see that a lockout follows a run.
void GuardCore::endRun(Client& client, int slot) {
  const auto run = client.runs.find(slot);
  if (run == client.runs.end()) return;
  // Killed before the erase, as the record holds the group.
  groups_.kill(run->second.group);
  client.runs.erase(run);
  client.lastRunEnded = alarm_.now();
}

// `wentAway` is true when the name has left the bus, and a window may then open to wait for its
// return. It is false when the caller deals with the session itself, as wake() and
// sessionRemoved() do. The alarm is left to the caller.
void GuardCore::dropClient(const std::string& name, bool wentAway) {
  const auto found = clients_.find(name);
  if (found == clients_.end()) return;
  // Taken out of the table first, so the search for others in the session does not find it. `name`
  // is used after the erase, so it must not refer to the table's own key; the callers that walk
  // the table pass copies.
  Client gone = std::move(found->second);
  clients_.erase(found);
  // Its runs end with it, as its run keepers would end them.
  while (!gone.runs.empty()) endRun(gone, gone.runs.begin()->first);
  if (!wentAway) return;
  const std::optional<SessionInfo> info = logind_.session(gone.session);
  if (gone.regularExit) {
    note(name + " has ended regularly");
    // Keeps waitForKestrix() from asking for a new one in this session until a client registers or
    // the session is removed.
    if (info && info->patron) released_[gone.session] = true;
  } else if (gone.guarded || gone.lockout || (info && info->patron)) {
    note(name + " of guarded session " + gone.session + " has gone; waiting for it to come back");
    const bool others = std::any_of(clients_.begin(), clients_.end(), [&](const auto& entry) {
      return entry.second.session == gone.session;
    });
    // Another client of the session makes a window needless, unless the one lost was showing the
    // lockout, which the other may not show.
    if (!others || gone.lockout) {
      // An open window is used again: its time starts afresh, but lockoutShown once set stays set,
      // so a second loss cannot make the window easier to close.
      Window& window = windows_[gone.session];
      window.due = alarm_.now() + settings_.restartWindow;
      window.lockoutShown = window.lockoutShown || gone.lockout;
      window.why = "Kestrix of guarded session " + gone.session + " did not come back";
    }
  }
}

void GuardCore::clientGone(const std::string& name) {
  dropClient(name, true);
  rearm();
}

void GuardCore::waitForKestrix(const std::string& id) {
  // A patron's session must have a registered Kestrix soon after it starts.
  const std::optional<SessionInfo> info = logind_.session(id);
  if (!info || !info->patron || info->state == "closing") return;
  // A window already open keeps its time, so hearing of the same session again does not put off
  // the deadline.
  if (released_.count(id) != 0 || windows_.count(id) != 0) return;
  const bool registered = std::any_of(clients_.begin(), clients_.end(), [&](const auto& entry) {
    return entry.second.session == id;
  });
  if (registered) return;
  windows_[id] = Window{.due = alarm_.now() + settings_.registerWithin,
                        .lockoutShown = false,
                        .why = "no Kestrix registered in patron session " + id};
}

void GuardCore::sessionKnown(const std::string& id) {
  waitForKestrix(id);
  rearm();
  changed();
}

void GuardCore::sessionRemoved(const std::string& id) {
  // What a session left behind (a process that outlived it) is not Kestrix
  // of any later session: its registrations go, and their runs with them.
  std::vector<std::string> names;
  // Names are gathered first, because dropClient() erases from the table being walked.
  for (const auto& [name, client] : clients_) {
    if (client.session == id) names.push_back(name);
  }
  for (const std::string& name : names) dropClient(name, false);
  if (!names.empty()) {
    note("session " + id + " was removed: " + std::to_string(names.size()) +
         " registrations of it dropped");
  }
  windows_.erase(id);
  released_.erase(id);
  // A check still running then finds no back-off when it answers, and its outcome is not counted.
  backOffs_.erase(id);
  rearm();
  abandoned_.erase(id);
  changed();
}

// Gathers the sessions to act on from three causes: an overdue run of a client late with its beat,
// a silent client and an expired window. Each session is acted on once however many causes it has,
// and emplace() keeps the first reason found for the log.
void GuardCore::wake() {
  const Millis now = alarm_.now();
  std::set<std::string> toAct;
  std::map<std::string, std::string> why;
  std::vector<std::string> silent;
  for (auto& [name, client] : clients_) {
    // Gathered before ending any, as endRun() erases from the map being walked.
    std::vector<int> overdue;
    for (const auto& [slot, run] : client.runs) {
      if (run.due && *run.due <= now) overdue.push_back(slot);
    }
    for (const int slot : overdue) {
      note("the run of slot " + std::to_string(slot) + " of " + name +
           " has outlived its deadline: ending it");
      endRun(client, slot);
      // Kestrix still answering shows its own lockout; one that has missed
      // its beat is stopped or hung: the lockout it would have shown comes
      // from the guard.
      if (now - client.lastAlive > kBeatLate) {
        toAct.insert(client.session);
        why.emplace(client.session,
                    "a run of session " + client.session + " outlived its deadline");
      }
    }
    // Dropped only after this loop, since dropClient() would erase the entry the loop stands on.
    if (client.watched() && client.lastAlive + kHeartbeatMissed <= now) silent.push_back(name);
  }
  for (const std::string& name : silent) {
    // Read before dropClient() below takes the record away.
    const std::string session = clients_[name].session;
    std::string line = name;
    line += " of session ";
    line += session;
    line += " has stopped answering: taken as gone";
    note(line);
    // The name may still be on the bus. No window is opened, as the session is acted on in this
    // same wake().
    dropClient(name, false);
    toAct.insert(session);
    why.emplace(session, "Kestrix of session " + session + " stopped answering");
  }
  std::vector<std::string> expired;
  for (const auto& [session, window] : windows_) {
    if (window.due <= now) expired.push_back(session);
  }
  for (const std::string& session : expired) {
    // The reason is read before its window is erased. The erase matters too: actOnSession() opens
    // a new window only where none is left.
    why.emplace(session, windows_[session].why);
    windows_.erase(session);
    toAct.insert(session);
  }
  for (const std::string& session : toAct) actOnSession(session, why[session]);
  rearm();
  changed();
}

// Ends the session's runs, then terminates or locks it as the settings say. Logind is asked again
// here because the session may have gone since its time was set.
void GuardCore::actOnSession(const std::string& id, const std::string& why) {
  // A session that has ended, or is closing, is left alone.
  const std::optional<SessionInfo> info = logind_.session(id);
  if (!info || info->state == "closing") {
    note("session " + id + " has ended; nothing to do");
    return;
  }
  // The session counts as missing from here until a client registers in it or it is removed.
  abandoned_.insert(id);
  for (auto& [name, client] : clients_) {
    if (client.session != id) continue;
    while (!client.runs.empty()) endRun(client, client.runs.begin()->first);
  }
  if (settings_.terminate) {
    note(why + ": terminating the session");
    logind_.terminate(id);
  } else {
    note(why + ": locking the session");
    logind_.lock(id);
  }
  // A patron's session stays watched: its Kestrix must come back.
  if (info->patron && windows_.count(id) == 0) {
    const bool registered = std::any_of(clients_.begin(), clients_.end(), [&](const auto& entry) {
      return entry.second.session == id;
    });
    // When this window runs out as well, wake() comes back here, so a patron's session still
    // without a Kestrix is locked or terminated again after each registerWithin.
    if (!registered) {
      windows_[id] = Window{.due = alarm_.now() + settings_.registerWithin,
                            .lockoutShown = false,
                            .why = "no Kestrix registered in patron session " + id};
    }
  }
}

// Works the next time out from scratch, so a caller need not know whether its change moved it.
// With nothing to wait for, the alarm is given no time at all. Call it after the tables have been
// changed, or the alarm keeps an old time.
void GuardCore::rearm() {
  std::optional<Millis> next;
  const auto sooner = [&next](Millis when) {
    if (!next || when < *next) next = when;
  };
  for (const auto& [name, client] : clients_) {
    for (const auto& [slot, run] : client.runs) {
      if (run.due) sooner(*run.due);
    }
    if (client.watched()) sooner(client.lastAlive + kHeartbeatMissed);
  }
  for (const auto& [session, window] : windows_) sooner(window.due);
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
      // The grace is the guard's own allowance and is taken off again: a run due at 1,630,000 ms
      // with 30 s of grace shows 1,600,000 ms.
      if (run.due) shown.deadline = *run.due - settings_.grace;
      shown.title = run.title;
    }
  }
  // A session can stand in both tables after actOnSession() and is then listed twice, so `missing`
  // tells whether there is one, not how many.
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
