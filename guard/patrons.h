#pragma once

// Which accounts are the patrons' (guard.conf's PatronUsers=): user names
// and @group names, comma separated. Reading the value and matching names
// are standard C++; the lookups by account are in the system's account and
// group databases.

#include <set>
#include <string>
#include <vector>

namespace kestrix::guard {

struct PatronUsers {
  std::set<std::string> users;
  std::set<std::string> groups;  // without the '@'
  bool empty() const { return users.empty() && groups.empty(); }
};

// Reads a PatronUsers= value. A name that cannot be an account's or a
// group's name (empty, or with characters no account name has) is left out
// with one text in `problems`.
PatronUsers parsePatronUsers(const std::string& text, std::vector<std::string>& problems);

// Whether the account named `user`, member of `groups` (its names), is a
// patron's.
bool isPatron(const PatronUsers& patrons, const std::string& user,
              const std::vector<std::string>& groups);

// The same, with the account and its groups looked up in the system's
// databases: by name, or by number. root is never a patron.
bool isPatronAccount(const PatronUsers& patrons, const std::string& user);
bool isPatronUid(const PatronUsers& patrons, unsigned uid);

// Every patron account by name: the users named that exist and the members
// of the groups named.
std::vector<std::string> patronAccounts(const PatronUsers& patrons);

}  // namespace kestrix::guard
