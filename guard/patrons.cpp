/*
 * Turns the PatronUsers text into two sets of names and decides from them whether an account is a
 * patron's. The lookups by name, by number and over the whole account database all end in
 * isPatronEntry, which tries the user name first and reads the account's groups only when group
 * names were given. No result is kept, so a later question reads the system's databases again.
 * These lookups use the C library's shared result buffers, so they must not run on two threads at
 * once.
 */
#include "guard/patrons.h"

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>

#include <algorithm>
#include <cctype>

#include "guard/conf_text.h"

namespace kestrix::guard {

using conf::trimmed;

namespace {

// The characters of a portable account or group name (and '$' at the end,
// as machine accounts have it).
bool goodName(const std::string& name) {
  if (name.empty() || name.size() > 256 || name[0] == '-') return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    const bool good = std::isalnum(c) != 0 || c == '_' || c == '-' || c == '.' ||
                      (c == '$' && i + 1 == name.size());
    if (!good) return false;
  }
  return true;
}

}  // namespace

PatronUsers parsePatronUsers(const std::string& text, std::vector<std::string>& problems) {
  PatronUsers patrons;
  std::size_t start = 0;
  // With <=, the empty item after a trailing comma is still seen: "a," has size 2, so the second
  // pass starts at 2 and reports an empty name.
  while (start <= text.size()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    const std::string item = trimmed(text.substr(start, comma - start));
    start = comma + 1;
    if (item.empty()) {
      // A wholly blank value is no problem: it gives no patrons and no text.
      if (comma != text.size() || !trimmed(text).empty()) {
        problems.emplace_back("PatronUsers has an empty name");
      }
    } else if (item[0] == '@') {
      const std::string group = item.substr(1);
      if (goodName(group)) {
        patrons.groups.insert(group);
      } else {
        problems.push_back("PatronUsers: \"" + item + "\" is not a group name");
      }
    } else if (goodName(item)) {
      patrons.users.insert(item);
    } else {
      problems.push_back("PatronUsers: \"" + item + "\" is not a user name");
    }
    if (comma == text.size()) break;
  }
  return patrons;
}

bool isPatron(const PatronUsers& patrons, const std::string& user,
              const std::vector<std::string>& groups) {
  if (!user.empty() && patrons.users.count(user) != 0) return true;
  return std::any_of(groups.begin(), groups.end(),
                     [&patrons](const std::string& group) { return patrons.groups.count(group); });
}

namespace {

// The names of the groups of the account `name` (primary group `gid`).
std::vector<std::string> groupNames(const std::string& name, gid_t gid) {
  std::vector<gid_t> gids(64);
  int count = static_cast<int>(gids.size());
  // On a too small buffer getgrouplist fails and leaves the needed number in `count`, so an
  // account in 100 groups takes a second call with room for 100. If that fails too, the account
  // counts as having no groups.
  if (::getgrouplist(name.c_str(), gid, gids.data(), &count) < 0 && count > 64 && count < 65536) {
    gids.resize(static_cast<std::size_t>(count));
    if (::getgrouplist(name.c_str(), gid, gids.data(), &count) < 0) count = 0;
  }
  std::vector<std::string> names;
  for (int i = 0; i < count && i < static_cast<int>(gids.size()); ++i) {
    // The entry lies in a buffer the next getgrgid overwrites, so its name is copied at once. A
    // number without a group entry is skipped.
    if (const group* entry = ::getgrgid(gids[static_cast<std::size_t>(i)])) {
      names.emplace_back(entry->gr_name);
    }
  }
  return names;
}

bool isPatronEntry(const PatronUsers& patrons, const passwd* account) {
  // An account that does not exist and any account numbered 0, whatever its name, stop here,
  // before the sets are consulted.
  if (account == nullptr || account->pw_uid == 0) return false;
  const std::string name = account->pw_name;
  if (patrons.users.count(name) != 0) return true;
  return !patrons.groups.empty() && isPatron(patrons, name, groupNames(name, account->pw_gid));
}

}  // namespace

bool isPatronAccount(const PatronUsers& patrons, const std::string& user) {
  return !patrons.empty() && isPatronEntry(patrons, ::getpwnam(user.c_str()));
}

bool isPatronUid(const PatronUsers& patrons, unsigned uid) {
  return uid != 0 && !patrons.empty() &&
         isPatronEntry(patrons, ::getpwuid(static_cast<uid_t>(uid)));
}

std::vector<std::string> patronAccounts(const PatronUsers& patrons) {
  std::set<std::string> names;
  for (const std::string& user : patrons.users) {
    if (isPatronAccount(patrons, user)) names.insert(user);
  }
  if (!patrons.groups.empty()) {
    ::setpwent();
    // isPatronEntry asks only the group database, so it does not disturb this walk through the
    // accounts. The set drops those already found by user name and sorts the result.
    while (const passwd* entry = ::getpwent()) {
      if (isPatronEntry(patrons, entry)) names.insert(entry->pw_name);
    }
    ::endpwent();
  }
  return {names.begin(), names.end()};
}

}  // namespace kestrix::guard
