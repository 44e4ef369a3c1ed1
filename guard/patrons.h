#pragma once

// Which accounts are the patrons' (guard.conf's PatronUsers=): user names
// and @group names, comma separated. Standard C++ only: the names of an
// account and of its groups are looked up by the caller.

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

}  // namespace kestrix::guard
