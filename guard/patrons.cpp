#include "guard/patrons.h"

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>

#include <algorithm>
#include <cctype>

namespace kestrix::guard {

namespace {

std::string trimmed(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])) != 0) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])) != 0) --end;
  return text.substr(begin, end - begin);
}

bool accountName(const std::string& name) {
  if (name.empty() || name.size() > 32 || name[0] == '-') return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    const bool plain = std::isalnum(c) != 0 || c == '.' || c == '_' || c == '-';
    if (!plain && !(c == '$' && i + 1 == name.size())) return false;
  }
  return true;
}

}  // namespace

PatronUsers parsePatronUsers(const std::string& value, std::vector<std::string>& problems) {
  PatronUsers patrons;
  std::size_t start = 0;
  while (start <= value.size()) {
    std::size_t comma = value.find(',', start);
    if (comma == std::string::npos) comma = value.size();
    const std::string entry = trimmed(value.substr(start, comma - start));
    start = comma + 1;
    if (entry.empty()) continue;
    const bool group = entry[0] == '@';
    const std::string name = group ? entry.substr(1) : entry;
    if (!accountName(name)) {
      problems.push_back("PatronUsers: \"" + entry + "\" is not a user or @group name");
      continue;
    }
    (group ? patrons.groups : patrons.users).insert(name);
  }
  return patrons;
}

bool isPatron(const PatronUsers& patrons, const std::string& user) {
  if (patrons.users.count(user) != 0) return true;
  if (patrons.groups.empty()) return false;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwnam_r(user.c_str(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
      found == nullptr || found->pw_uid == 0) {
    return false;
  }
  int count = 64;
  std::vector<gid_t> groups(static_cast<std::size_t>(count));
  while (::getgrouplist(user.c_str(), found->pw_gid, groups.data(), &count) < 0) {
    groups.resize(static_cast<std::size_t>(count));
  }
  groups.resize(static_cast<std::size_t>(count));
  for (const gid_t gid : groups) {
    std::vector<char> groupBuffer(65536);
    group groupEntry{};
    group* groupFound = nullptr;
    if (::getgrgid_r(gid, &groupEntry, groupBuffer.data(), groupBuffer.size(), &groupFound) == 0 &&
        groupFound != nullptr && patrons.groups.count(groupFound->gr_name) != 0) {
      return true;
    }
  }
  return false;
}

bool isPatronUid(const PatronUsers& patrons, unsigned uid) {
  if (uid == 0 || patrons.empty()) return false;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(static_cast<uid_t>(uid), &entry, buffer.data(), buffer.size(), &found) != 0 ||
      found == nullptr) {
    return false;
  }
  return isPatron(patrons, found->pw_name);
}

std::vector<std::string> patronAccounts(const PatronUsers& patrons) {
  std::set<std::string> names;
  for (const std::string& user : patrons.users) {
    if (::getpwnam(user.c_str()) != nullptr) names.insert(user);
  }
  if (!patrons.groups.empty()) {
    ::setpwent();
    while (const passwd* entry = ::getpwent()) {
      if (entry->pw_uid != 0 && isPatron(patrons, entry->pw_name)) names.insert(entry->pw_name);
    }
    ::endpwent();
  }
  return {names.begin(), names.end()};
}

}  // namespace kestrix::guard
