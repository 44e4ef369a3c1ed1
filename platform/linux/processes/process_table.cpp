/*
 * Takes one snapshot of /proc and answers questions about it from memory. read() walks the numeric
 * directory names, has readEntry() parse each stat line and keeps the entries that parsed. The
 * queries search only these stored entries, so a process that starts or ends later does not show
 * until a new table is read.
 */
#include "platform/linux/processes/process_table.h"

#include <dirent.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace kestrix::linux_platform {

namespace {

// One line of /proc/PID/stat: the name in parentheses may hold anything,
// so the fields are read after its last ')'.
bool readEntry(const char* pidText, ProcessEntry& entry) {
  // A process may end between readdir() and this open; the read then fails and the process is left
  // out of the table.
  std::ifstream statFile(std::string("/proc/") + pidText + "/stat");
  std::string stat;
  if (!std::getline(statFile, stat)) return false;
  // With "7 (a) b) S 1 7 7" the first ')' belongs to the name; reading after the last one gives
  // state S, parent 1, group 7, session 7.
  const auto nameEnd = stat.rfind(')');
  if (nameEnd == std::string::npos) return false;
  std::istringstream fields(stat.substr(nameEnd + 1));
  char state = 0;
  long parent = 0;
  long group = 0;
  long session = 0;
  if (!(fields >> state >> parent >> group >> session)) return false;
  // Fields 7 to 21 lie between the session and the start time (field 22).
  std::string skipped;
  for (int field = 7; field <= 21; ++field) fields >> skipped;
  fields >> entry.startTime;
  entry.parent = static_cast<pid_t>(parent);
  entry.session = static_cast<pid_t>(session);
  entry.ended = state == 'Z' || state == 'X';
  return true;
}

}  // namespace

ProcessTable ProcessTable::read() {
  ProcessTable table;
  DIR* proc = ::opendir("/proc");
  if (proc == nullptr) return table;
  while (const dirent* dirEntry = ::readdir(proc)) {
    char* end = nullptr;
    const long pid = std::strtol(dirEntry->d_name, &end, 10);
    // Names such as "self" convert to 0, and a name with anything after its digits stops short of
    // its end; both are skipped.
    if (pid <= 0 || *end != '\0') continue;
    ProcessEntry entry;
    entry.pid = static_cast<pid_t>(pid);
    if (readEntry(dirEntry->d_name, entry)) table.entries_.push_back(entry);
  }
  ::closedir(proc);
  return table;
}

std::vector<ProcessEntry> ProcessTable::childrenOf(pid_t parent) const {
  std::vector<ProcessEntry> children;
  for (const ProcessEntry& entry : entries_) {
    if (entry.parent == parent) children.push_back(entry);
  }
  return children;
}

// Walks down from the root with a stack instead of recursion. An ended process is left out of the
// result but still pushed, so whatever the snapshot lists below it is found. The root itself is
// not returned.
std::vector<pid_t> ProcessTable::liveDescendantsOf(pid_t root) const {
  std::multimap<pid_t, const ProcessEntry*> children;
  for (const ProcessEntry& entry : entries_) children.emplace(entry.parent, &entry);
  std::vector<pid_t> found;
  std::vector<pid_t> open{root};
  while (!open.empty()) {
    const pid_t parent = open.back();
    open.pop_back();
    const auto [first, last] = children.equal_range(parent);
    for (auto it = first; it != last; ++it) {
      open.push_back(it->second->pid);
      if (!it->second->ended) found.push_back(it->second->pid);
    }
  }
  return found;
}

ProcessEntry ProcessTable::find(pid_t pid) const {
  for (const ProcessEntry& entry : entries_) {
    if (entry.pid == pid) return entry;
  }
  return {};
}

}  // namespace kestrix::linux_platform
