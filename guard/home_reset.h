#pragma once

// Between patrons: a patron account's home made its template again, the
// account's temporary files, crontab, at jobs and print jobs removed, and
// every process of the account ended. Done by the guard as root, over a tree
// the patron controlled: every step is taken under a directory descriptor
// (openat/unlinkat/statx with O_NOFOLLOW, AT_SYMLINK_NOFOLLOW), no link is
// followed, no other file system or mount is entered, every name is acted on
// once, and the home itself (its inode, owner and mode) is left alone.
//
// A reset that cannot finish says why and leaves the home without the
// template (empty or with what could not be removed), never a home that
// looks clean: the guard keeps the account's next login held.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace kestrix::guard {

struct ResetAccount {
  std::string name;
  uid_t uid = 0;
  gid_t gid = 0;
  std::string home;
};

struct ResetPlan {
  std::string templateFolder;  // root-owned, writable by root alone
  // Folders whose entries of the account are removed (the whole tree
  // beneath each, never entering another file system).
  std::vector<std::string> tempFolders{"/tmp", "/var/tmp", "/dev/shm"};
  std::string cronSpool = "/var/spool/cron/crontabs";  // a file named as the account
  std::string atSpool = "/var/spool/cron/atjobs";      // files owned by the account
  std::string cupsCancel = "/usr/bin/cancel";          // run only where it is installed
  // How long the account's processes may take to end.
  std::chrono::milliseconds endProcessesWithin{10000};
};

// Counts and sizes for the system log: never a file's name.
struct ResetResult {
  bool finished = false;
  std::string why;  // when not finished
  std::uint64_t processes = 0;
  std::uint64_t homeFiles = 0;  // everything but folders
  std::uint64_t homeFolders = 0;
  std::uint64_t homeBytes = 0;
  std::uint64_t tempEntries = 0;  // files and folders
  std::uint64_t tempBytes = 0;
  bool crontab = false;
  std::uint64_t atJobs = 0;
  bool printJobsCancelled = false;
  std::uint64_t copiedFiles = 0;  // everything but folders
  std::uint64_t copiedFolders = 0;
  std::uint64_t copiedBytes = 0;
  std::chrono::milliseconds took{0};

  // The one line for the system log.
  std::string summary(const std::string& account) const;
};

// The account's entry in the password database; `found` false when none.
bool lookUpAccount(const std::string& name, ResetAccount& account);

// Ends every process of this system (this PID namespace: a container's
// accounts are its own) whose real, effective or saved user is `uid`, never
// uid 0: SIGKILL through a pidfd once the process is known still to be the
// account's, then /proc checked again, until none is left or `within` has
// passed; what forks meanwhile is found in the next round. Zombies count as
// ended. The number of processes found; `left` says how many remained.
std::uint64_t endProcesses(uid_t uid, std::chrono::milliseconds within, std::uint64_t& left);

// The processes of `uid` in this PID namespace now alive (zombies left out).
std::vector<pid_t> processesOf(uid_t uid);

// The whole reset but the processes (ended by the caller, through logind
// first, then endProcesses).
ResetResult resetHome(const ResetAccount& account, const ResetPlan& plan);

// Checks that the template may be copied from: a folder, not a link, owned
// by root and writable by root alone. Empty when it may; otherwise why not.
std::string checkTemplate(const std::string& folder);

}  // namespace kestrix::guard
