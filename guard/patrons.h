#pragma once

// The patron accounts of guard.conf's PatronUsers=: user names and @group
// names, comma separated. A group counts its members and the accounts whose
// own group it is.

#include <set>
#include <string>
#include <vector>

namespace kestrix::guard {

struct PatronUsers {
  std::set<std::string> users;
  std::set<std::string> groups;
  bool empty() const { return users.empty() && groups.empty(); }
};

// Reads the value of PatronUsers=; an entry that is no account or group
// name (POSIX portable names: letters, digits, '.', '_', '-', a '$' at the
// end, not beginning with '-') is left out with one text in `problems`.
PatronUsers parsePatronUsers(const std::string& value, std::vector<std::string>& problems);

// Whether the account `user` is a patron's (its groups from the group
// database).
bool isPatron(const PatronUsers& patrons, const std::string& user);

// The same for an account by its number (never root).
bool isPatronUid(const PatronUsers& patrons, unsigned uid);

// Every account that is a patron's, by name: the users named and the
// members of the groups named.
std::vector<std::string> patronAccounts(const PatronUsers& patrons);

}  // namespace kestrix::guard
