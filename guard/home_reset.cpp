/*
 * Empties an account's home and fills it again from a template, clears what the account left in
 * temporary folders, the cron and at spools and the print queue, and kills its processes on
 * request. resetHome sets the order: account, home and template are checked first, leftovers
 * elsewhere go next, then the home is emptied, and the template is copied last. Removal and
 * copying work from open directory descriptors and single names, which look() examines before they
 * are acted on. Removed and Copied gather the counts for ResetResult. resetHome signals no
 * process, so endProcesses belongs before it: a running process could still write into the home.
 */
#include "guard/home_reset.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/stat.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

extern char** environ;

namespace kestrix::guard {

namespace {

using Clock = std::chrono::steady_clock;

// A descriptor closed when it goes.
class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  // Ownership moves with the number: the source is left at -1, so its destructor closes nothing
  // and the descriptor is closed once.
  Fd(Fd&& other) noexcept : fd_(other.release()) {}
  Fd& operator=(Fd&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  ~Fd() { reset(); }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  void reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_ = -1;
};

std::string errorText(int error) {
  return std::strerror(error);
}

// An entry as found, without following it.
struct Entry {
  bool exists = false;
  mode_t mode = 0;
  uid_t uid = 0;
  gid_t gid = 0;
  dev_t dev = 0;
  ino_t ino = 0;
  std::uint64_t mount = 0;
  std::uint64_t size = 0;
  // errno of the failed look, saved at once because later calls may overwrite errno. It has a
  // meaning only while `exists` is false.
  int error = 0;
  timespec mtime{};
  timespec atime{};
};

// An empty name examines `dirfd` itself (AT_EMPTY_PATH), which is how callers learn what an
// already opened folder really is. A descriptor of -1 gives exists = false with the error, so an
// unopened folder shows up here too.
Entry look(int dirfd, const char* name) {
  Entry entry;
  struct statx found {};
  const int flags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | (name[0] == '\0' ? AT_EMPTY_PATH : 0);
  if (::statx(dirfd, name, flags, STATX_BASIC_STATS | STATX_MNT_ID, &found) != 0) {
    entry.error = errno;
    return entry;
  }
  entry.exists = true;
  entry.mode = found.stx_mode;
  entry.uid = found.stx_uid;
  entry.gid = found.stx_gid;
  entry.dev = makedev(found.stx_dev_major, found.stx_dev_minor);
  entry.ino = found.stx_ino;
  // 0 means that the kernel did not report a mount number; TreeRemover then compares device
  // numbers alone.
  entry.mount = (found.stx_mask & STATX_MNT_ID) != 0 ? found.stx_mnt_id : 0;
  entry.size = found.stx_size;
  entry.mtime = {.tv_sec = found.stx_mtime.tv_sec, .tv_nsec = found.stx_mtime.tv_nsec};
  entry.atime = {.tv_sec = found.stx_atime.tv_sec, .tv_nsec = found.stx_atime.tv_nsec};
  return entry;
}

Fd openFolder(int dirfd, const char* name) {
  return Fd(::openat(dirfd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
}

// The names in a folder, read once.
bool namesIn(int dirfd, std::vector<std::string>& names, int& error) {
  // Opening "." gives a descriptor with a read position of its own. closedir() closes this one,
  // and the caller's stays open and unmoved.
  const int copy = ::openat(dirfd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (copy < 0) {
    error = errno;
    return false;
  }
  DIR* dir = ::fdopendir(copy);
  if (dir == nullptr) {
    error = errno;
    ::close(copy);
    return false;
  }
  // readdir() returns null both at the end and on an error, and only errno tells them apart, so it
  // has to be 0 beforehand. After an error, `names` still holds what was read until then.
  errno = 0;
  while (const dirent* item = ::readdir(dir)) {
    if (std::strcmp(item->d_name, ".") == 0 || std::strcmp(item->d_name, "..") == 0) continue;
    names.emplace_back(item->d_name);
  }
  error = errno;
  ::closedir(dir);
  return error == 0;
}

struct Removed {
  std::uint64_t files = 0;
  std::uint64_t folders = 0;
  std::uint64_t bytes = 0;
  std::string problem;  // the first one

  // Later problems are dropped, so that the text names the first cause and not what followed from
  // it. Recording one does not stop the removal: the other entries are still tried.
  void fail(const std::string& text) {
    if (problem.empty()) problem = text;
  }
};

// Removes entries beneath an opened folder without leaving its mount. With
// `owner` set, only entries of that user are removed (each with everything
// beneath it) and the rest is searched; otherwise everything is removed.
// Only the current folder's descriptor (and those of the first levels) is
// held; going back up beyond them opens ".." and checks that it is the
// folder that was left.
class TreeRemover {
 public:
  TreeRemover(Removed& removed, std::optional<uid_t> owner) : removed_(removed), owner_(owner) {}
  // A folder left alone with everything in it, wherever it is met (the home
  // itself, met in a temporary folder).
  void leaveAlone(dev_t dev, ino_t ino) {
    keepDev_ = dev;
    keepIno_ = ino;
    keep_ = true;
  }

  // Walks depth first with levels_ as an explicit stack in place of recursion, so a very deep tree
  // cannot exhaust the call stack. The top's device and mount become the border for the whole
  // walk. An invalid `top` fails in look() and is reported as a problem.
  void run(Fd top) {
    const Entry self = look(top.get(), "");
    if (!self.exists) {
      removed_.fail("a folder could not be examined: " + errorText(self.error));
      return;
    }
    dev_ = self.dev;
    mount_ = self.mount;
    if (!push(std::move(top), self, {}, !owner_.has_value())) return;
    while (!levels_.empty()) {
      Level& level = levels_.back();
      if (level.next < level.names.size()) {
        // The name is moved into a local because visit() may push a level, which can reallocate
        // levels_ and leave `level` dangling. For the same reason visit() returns right after its
        // push.
        const std::string name = std::move(level.names[level.next++]);
        visit(level, name);
      } else if (!pop()) {
        return;
      }
    }
  }

 private:
  struct Level {
    // Invalid while the level lies too far above the current one; pop() opens it again before the
    // level becomes current.
    Fd fd;
    dev_t dev = 0;
    ino_t ino = 0;
    std::string name;  // in the folder above
    bool all = false;  // everything beneath is removed, and the folder too
    std::vector<std::string> names;
    std::size_t next = 0;
  };
  static constexpr std::size_t kHeldLevels = 128;

  // Reads all names before the folder joins the stack, so later removals cannot disturb the
  // listing. If that fails nothing is pushed: the folder stays where it is, and the walk goes on
  // with its siblings.
  bool push(Fd fd, const Entry& entry, std::string name, bool all) {
    Level level;
    int error = 0;
    if (!namesIn(fd.get(), level.names, error)) {
      removed_.fail("a folder could not be read: " + errorText(error));
      return false;
    }
    level.fd = std::move(fd);
    level.dev = entry.dev;
    level.ino = entry.ino;
    level.name = std::move(name);
    level.all = all;
    // Keeps the deepest 128 levels open, which bounds the descriptors in use whatever the depth of
    // the tree. With 128 levels on the stack, pushing the next one closes index 0; with 129, it
    // closes index 1.
    if (levels_.size() >= kHeldLevels) levels_[levels_.size() - kHeldLevels].fd.reset();
    levels_.push_back(std::move(level));
    return true;
  }

  void visit(Level& level, const std::string& name) {
    const Entry entry = look(level.fd.get(), name.c_str());
    if (!entry.exists) {
      // An entry that vanished after the listing is no problem, since gone is what was wanted. The
      // later steps treat ENOENT the same way.
      if (entry.error != ENOENT)
        removed_.fail("an entry could not be examined: " + errorText(entry.error));
      return;
    }
    if (keep_ && entry.dev == keepDev_ && entry.ino == keepIno_) return;
    // Once a folder is marked for removal, everything beneath it goes whoever owns it. Example
    // with owner 1001: a folder of user 0 is searched but kept, a file of 1001 in it goes, and a
    // file of 1002 inside a folder of 1001 goes as well.
    const bool remove = level.all || (owner_ && entry.uid == *owner_);
    if (S_ISDIR(entry.mode)) {
      // A bind mount of the same file system has the same device number, so the mount number is
      // compared too where it is known. A mount that was only to be searched is passed over
      // silently; one that should have been removed counts as a problem.
      if (entry.dev != dev_ || (mount_ != 0 && entry.mount != mount_)) {
        if (remove) removed_.fail("a file system is mounted inside (it is not entered)");
        return;
      }
      Fd inner = openFolder(level.fd.get(), name.c_str());
      if (!inner.valid()) {
        if (errno != ENOENT) removed_.fail("a folder could not be opened: " + errorText(errno));
        return;
      }
      // Between look() and the opening, the name may have been given to another folder. Device and
      // inode of the opened descriptor must match what was examined, or the border and owner
      // checks above would have been made for something else.
      const Entry opened = look(inner.get(), "");
      if (!opened.exists || opened.dev != entry.dev || opened.ino != entry.ino) {
        removed_.fail("a folder changed while it was examined");
        return;
      }
      push(std::move(inner), entry, name, remove);
      return;
    }
    if (!remove) return;
    if (::unlinkat(level.fd.get(), name.c_str(), 0) != 0) {
      if (errno != ENOENT) removed_.fail("a file could not be removed: " + errorText(errno));
      return;
    }
    ++removed_.files;
    // Sizes are added per removed name and for regular files alone, so a file with two links in
    // the tree counts twice.
    if (S_ISREG(entry.mode)) removed_.bytes += entry.size;
  }

  // Leaves the finished folder; removes it when everything beneath went.
  bool pop() {
    Level done = std::move(levels_.back());
    levels_.pop_back();
    // The top has no parent on the stack and is not removed, even when everything beneath it is.
    // This keeps the home and the temporary folders themselves in place.
    if (levels_.empty()) return true;
    Level& parent = levels_.back();
    if (!parent.fd.valid()) {
      // The parent was closed by push(), so it is reached through ".." of the finished folder,
      // which must still be open here. If that folder was moved meanwhile, ".." leads elsewhere
      // and the remaining names would be removed from the wrong place; the device and inode check
      // stops the whole walk instead.
      Fd up(::openat(done.fd.get(), "..", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      const Entry found = up.valid() ? look(up.get(), "") : Entry{};
      if (!found.exists || found.dev != parent.dev || found.ino != parent.ino) {
        removed_.fail("a folder was moved while its contents were removed");
        levels_.clear();
        return false;
      }
      parent.fd = std::move(up);
    }
    done.fd.reset();
    if (!done.all) return true;
    if (::unlinkat(parent.fd.get(), done.name.c_str(), AT_REMOVEDIR) != 0) {
      // ENOTEMPTY: something beneath could not be removed, and said so.
      if (errno != ENOENT && errno != ENOTEMPTY) {
        removed_.fail("a folder could not be removed: " + errorText(errno));
      }
      return true;
    }
    ++removed_.folders;
    return true;
  }

  Removed& removed_;
  std::optional<uid_t> owner_;
  bool keep_ = false;
  dev_t keepDev_ = 0;
  ino_t keepIno_ = 0;
  dev_t dev_ = 0;
  std::uint64_t mount_ = 0;
  std::vector<Level> levels_;
};

struct Copied {
  std::uint64_t files = 0;
  std::uint64_t folders = 0;
  std::uint64_t bytes = 0;
};

// The top is depth 0, so folders down to depth 64 are copied and one at depth 65 ends the copy.
// Each level keeps two descriptors open while those beneath it are copied, which this limits as
// well.
constexpr int kDeepestTemplate = 64;

// Copies the template's entries beneath `from` into `to`, owned by the
// account, modes and modification times kept. Devices and sockets are left
// out. Empty when done; otherwise why not.
std::string copyTree(int from, int to, const ResetAccount& account, Copied& copied, int depth) {
  if (depth > kDeepestTemplate) return "the template is nested too deep";
  std::vector<std::string> names;
  int error = 0;
  if (!namesIn(from, names, error)) return "the template could not be read: " + errorText(error);
  for (const std::string& name : names) {
    const char* n = name.c_str();
    const Entry entry = look(from, n);
    if (!entry.exists) return "the template could not be read: " + errorText(entry.error);
    const mode_t mode = entry.mode & 07777;
    const timespec times[2] = {entry.atime, entry.mtime};
    if (S_ISDIR(entry.mode)) {
      // Private until it is filled; the template's mode comes at the end.
      if (::mkdirat(to, n, 0700) != 0) return "a folder could not be made: " + errorText(errno);
      Fd source = openFolder(from, n);
      Fd target = openFolder(to, n);
      if (!source.valid() || !target.valid()) {
        return "a folder could not be opened: " + errorText(errno);
      }
      if (::fchown(target.get(), account.uid, account.gid) != 0) {
        return "a folder could not be given to the account: " + errorText(errno);
      }
      std::string why = copyTree(source.get(), target.get(), account, copied, depth + 1);
      if (!why.empty()) return why;
      // Mode and times are set after the contents, since every entry made inside moves the
      // folder's modification time.
      if (::fchmod(target.get(), mode) != 0 || ::futimens(target.get(), times) != 0) {
        return "a folder's mode could not be set: " + errorText(errno);
      }
      ++copied.folders;
    } else if (S_ISREG(entry.mode)) {
      Fd source(::openat(from, n, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
      if (!source.valid()) return "a template file could not be opened: " + errorText(errno);
      Fd target(
          ::openat(to, n, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600));
      if (!target.valid()) return "a file could not be made: " + errorText(errno);
      if (::fchown(target.get(), account.uid, account.gid) != 0) {
        return "a file could not be given to the account: " + errorText(errno);
      }
      std::array<char, 65536> buffer{};
      for (;;) {
        const ssize_t got = ::read(source.get(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return "a template file could not be read: " + errorText(errno);
        if (got == 0) break;
        ssize_t put = 0;
        // write() may take less than it was given. With 65536 bytes read and 4096 written, `put`
        // is 4096 and the next call writes the remaining 61440 from there.
        while (put < got) {
          const ssize_t wrote =
              ::write(target.get(), buffer.data() + put, static_cast<std::size_t>(got - put));
          if (wrote < 0 && errno == EINTR) continue;
          if (wrote < 0) return "a file could not be written: " + errorText(errno);
          put += wrote;
        }
        copied.bytes += static_cast<std::uint64_t>(got);
      }
      // The mode follows the fchown above because a change of owner can clear the set-user and
      // set-group bits. The times follow the last write, which would otherwise move them.
      if (::fchmod(target.get(), mode) != 0 || ::futimens(target.get(), times) != 0) {
        return "a file's mode could not be set: " + errorText(errno);
      }
      // A write may be accepted and fail only when it reaches the disk; fsync brings such an error
      // out while the copy can still be reported as failed.
      if (::fsync(target.get()) != 0) return "a file could not be written: " + errorText(errno);
      ++copied.files;
    } else if (S_ISLNK(entry.mode)) {
      // readlinkat() adds no terminator. For a link text of 10 bytes the buffer has 12, at most 11
      // are read, and the terminator goes in at index 10.
      std::vector<char> target(entry.size + 2);
      const ssize_t length = ::readlinkat(from, n, target.data(), target.size() - 1);
      if (length < 0) return "a template link could not be read: " + errorText(errno);
      target[static_cast<std::size_t>(length)] = '\0';
      if (::symlinkat(target.data(), to, n) != 0 ||
          ::fchownat(to, n, account.uid, account.gid, AT_SYMLINK_NOFOLLOW) != 0) {
        return "a link could not be made: " + errorText(errno);
      }
      ++copied.files;
    } else if (S_ISFIFO(entry.mode)) {
      if (::mkfifoat(to, n, 0600) != 0 ||
          ::fchownat(to, n, account.uid, account.gid, AT_SYMLINK_NOFOLLOW) != 0 ||
          ::fchmodat(to, n, mode, 0) != 0) {
        return "a pipe could not be made: " + errorText(errno);
      }
      ++copied.files;
    }
  }
  return {};
}

// Whether the folder `inner` is `outer` or lies beneath it, walking up
// through "..".
bool within(int inner, const Entry& outer) {
  Fd current(::openat(inner, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  for (int step = 0; current.valid() && step < 4096; ++step) {
    const Entry here = look(current.get(), "");
    if (!here.exists) return true;  // unknown: taken as the worst
    if (here.dev == outer.dev && here.ino == outer.ino) return true;
    Fd up(::openat(current.get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const Entry above = up.valid() ? look(up.get(), "") : Entry{};
    // The root is its own parent, so the same device and inode above and here mean that the climb
    // has reached the top.
    if (above.exists && above.dev == here.dev && above.ino == here.ino) return false;  // "/"
    current = std::move(up);
  }
  return true;
}

// The user numbers (real, effective, saved) and whether it is a zombie.
bool processUser(int procDir, const char* pid, uid_t uid, bool& zombie) {
  Fd status(::openat(procDir, (std::string(pid) + "/status").c_str(), O_RDONLY | O_CLOEXEC));
  if (!status.valid()) return false;
  std::array<char, 4096> text{};
  const ssize_t got = ::read(status.get(), text.data(), text.size() - 1);
  if (got <= 0) return false;
  const std::string content(text.data(), static_cast<std::size_t>(got));
  zombie = content.find("\nState:\tZ") != std::string::npos;
  const std::size_t at = content.find("\nUid:");
  if (at == std::string::npos) return false;
  // Cuts out the text between "\nUid:" (5 characters) and the end of that line. With `at` 100 and
  // the line's end at 125, it takes 20 characters from 105. The line holds a fourth number, which
  // is not read.
  std::istringstream numbers(content.substr(at + 5, content.find('\n', at + 1) - at - 5));
  long real = -1;
  long effective = -1;
  long saved = -1;
  numbers >> real >> effective >> saved;
  const long wanted = static_cast<long>(uid);
  return real == wanted || effective == wanted || saved == wanted;
}

// Steps of 1024 with one decimal: 1023 gives "1023 bytes", 1536 gives "1.5 kB" and 1048576 gives
// "1.0 MB".
std::string size(std::uint64_t bytes) {
  char text[32];
  if (bytes >= 1024ULL * 1024 * 1024) {
    std::snprintf(text, sizeof text, "%.1f GB",
                  static_cast<double>(bytes) / (1024.0 * 1024 * 1024));
  } else if (bytes >= 1024ULL * 1024) {
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024));
  } else if (bytes >= 1024) {
    std::snprintf(text, sizeof text, "%.1f kB", static_cast<double>(bytes) / 1024.0);
  } else {
    std::snprintf(text, sizeof text, "%llu bytes", static_cast<unsigned long long>(bytes));
  }
  return text;
}

// The crontab is found by its file name, the at jobs by their owner, and both must be regular
// files. A spool folder that cannot be opened is passed over, as where cron or at is not
// installed. Failed removals go to `problems` and do not stop the rest.
void removeCrontabAndAtJobs(const ResetAccount& account, const ResetPlan& plan, ResetResult& result,
                            Removed& problems) {
  Fd cron = openFolder(AT_FDCWD, plan.cronSpool.c_str());
  if (cron.valid()) {
    const Entry entry = look(cron.get(), account.name.c_str());
    if (entry.exists && S_ISREG(entry.mode)) {
      if (::unlinkat(cron.get(), account.name.c_str(), 0) == 0) {
        result.crontab = true;
      } else {
        problems.fail("the crontab could not be removed: " + errorText(errno));
      }
    }
  }
  Fd at = openFolder(AT_FDCWD, plan.atSpool.c_str());
  if (!at.valid()) return;
  std::vector<std::string> names;
  int error = 0;
  namesIn(at.get(), names, error);
  for (const std::string& name : names) {
    const Entry entry = look(at.get(), name.c_str());
    if (!entry.exists || !S_ISREG(entry.mode) || entry.uid != account.uid) continue;
    if (::unlinkat(at.get(), name.c_str(), 0) == 0) {
      ++result.atJobs;
    } else {
      problems.fail("an at job could not be removed: " + errorText(errno));
    }
  }
}

// True only when the program ran and exited with 0. A false result is shown in the summary but
// does not keep the reset from finishing.
bool cancelPrintJobs(const ResetAccount& account, const ResetPlan& plan) {
  if (plan.cupsCancel.empty() || ::access(plan.cupsCancel.c_str(), X_OK) != 0) return false;
  std::string program = plan.cupsCancel;
  std::string option = "-u";
  std::string name = account.name;
  // posix_spawn wants writable argument strings, hence the local copies, which have to outlive the
  // call. No shell is involved, so the account name arrives as one argument whatever it contains.
  char* arguments[] = {program.data(), option.data(), name.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = ::posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  // A signal may interrupt the wait; going on until the child is collected leaves no zombie behind
  // and gives a real exit status.
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

// The counts are listed for an unfinished reset too, so the log shows how far it came. `processes`
// is not set by resetHome; it stays 0 unless the caller fills it in.
std::string ResetResult::summary(const std::string& account) const {
  std::string line = "between patrons, ";
  line += account;
  line += finished ? ": the home is ready"
                   : ": the reset could not finish (" + why + "); the next login is held";
  line += "; " + std::to_string(processes) + " processes ended";
  line += "; removed from the home " + std::to_string(homeFiles) + " files and " +
          std::to_string(homeFolders) + " folders (" + size(homeBytes) + ")";
  line += "; temporary files " + std::to_string(tempEntries) + " (" + size(tempBytes) + ")";
  line += crontab ? "; the crontab" : "; no crontab";
  line += "; " + std::to_string(atJobs) + " at jobs";
  line += printJobsCancelled ? "; print jobs cancelled" : "";
  line += "; from the template " + std::to_string(copiedFiles) + " files and " +
          std::to_string(copiedFolders) + " folders (" + size(copiedBytes) + ")";
  line += "; took " + std::to_string(took.count()) + " ms";
  return line;
}

// `account` is written only on success. The strings in `entry` point into `buffer`, which goes at
// the return, so the home path is copied into a string of its own.
bool lookUpAccount(const std::string& name, ResetAccount& account) {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwnam_r(name.c_str(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
      found == nullptr) {
    return false;
  }
  account.name = name;
  account.uid = found->pw_uid;
  account.gid = found->pw_gid;
  account.home = found->pw_dir != nullptr ? found->pw_dir : "";
  return true;
}

std::vector<pid_t> processesOf(uid_t uid) {
  std::vector<pid_t> found;
  Fd proc = openFolder(AT_FDCWD, "/proc");
  if (!proc.valid()) return found;
  // Only this system's processes: a container's (another PID namespace
  // beneath this one) has accounts of its own that may share the number.
  struct stat own {};
  // The flags are 0 so that the link is followed to the namespace itself; its device and inode
  // identify it and are compared with those of each process below.
  if (::fstatat(proc.get(), "self/ns/pid", &own, 0) != 0) return found;
  std::vector<std::string> names;
  int error = 0;
  namesIn(proc.get(), names, error);
  for (const std::string& name : names) {
    // Process folders are named by digits alone; this leaves out "self", "sys" and the like, and
    // makes the later std::stol valid.
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    bool zombie = false;
    if (!processUser(proc.get(), name.c_str(), uid, zombie) || zombie) continue;
    struct stat space {};
    if (::fstatat(proc.get(), (name + "/ns/pid").c_str(), &space, 0) != 0 ||
        space.st_ino != own.st_ino || space.st_dev != own.st_dev) {
      continue;
    }
    found.push_back(static_cast<pid_t>(std::stol(name)));
  }
  return found;
}

// Each round lists the processes, checks the time and then kills, so a `within` of 0 counts what
// is alive without signalling anything. The result counts distinct numbers over all rounds: 410
// and 411, then 411 and 412, make 3.
std::uint64_t endProcesses(uid_t uid, std::chrono::milliseconds within, std::uint64_t& left) {
  left = 0;
  // Killing root's processes would take down the system, this one included.
  if (uid == 0) return 0;
  std::set<pid_t> seen;
  const Clock::time_point end = Clock::now() + within;
  for (;;) {
    const std::vector<pid_t> alive = processesOf(uid);
    seen.insert(alive.begin(), alive.end());
    if (alive.empty()) break;
    if (Clock::now() >= end) {
      left = alive.size();
      break;
    }
    // Each through a pidfd, once it is known still to be the account's:
    // its number may have gone to another process meanwhile. What forks
    // meanwhile is found in the next round; a killed process forks no more.
    for (const pid_t pid : alive) {
      // The pidfd comes before the user check on purpose. It stays tied to one process, so if that
      // one ends and its number is reused after the check, the signal reaches nobody.
      Fd pidfd(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
      if (!pidfd.valid()) continue;
      Fd proc = openFolder(AT_FDCWD, "/proc");
      bool zombie = false;
      if (proc.valid() && processUser(proc.get(), std::to_string(pid).c_str(), uid, zombie)) {
        ::syscall(SYS_pidfd_send_signal, pidfd.get(), SIGKILL, nullptr, 0);
      }
    }
    // Gives the killed processes time to end before /proc is read again, and keeps the loop from
    // spinning.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return seen.size();
}

// Walks the path from "/" one part at a time, judging each opened folder before it steps into the
// next. For /srv/template it examines "/", then srv, then template; the empty parts of doubled
// slashes and "." are skipped.
std::string checkTemplate(const std::string& folder) {
  if (folder.empty() || folder[0] != '/') return "the template is not a full path";
  // Every folder from "/" down: a folder, root's, writable by root alone.
  Fd current = openFolder(AT_FDCWD, "/");
  std::istringstream parts(folder);
  std::string part;
  for (;;) {
    const Entry entry = look(current.get(), "");
    if (!entry.exists || !S_ISDIR(entry.mode)) return "the template is not a folder";
    // Stays true when no real part follows, which means that `current` is the template itself. The
    // sticky exception below does not apply to it: its own entries are what gets copied.
    bool last = true;
    do {
      if (!std::getline(parts, part, '/')) break;
      last = part.empty() || part == ".";
    } while (last);
    // A sticky folder above it (/tmp) is root's alone as far as the folder
    // beneath is concerned: nobody else may rename or remove that.
    const bool sticky = !last && (entry.mode & S_ISVTX) != 0;
    if (entry.uid != 0 || ((entry.mode & (S_IWGRP | S_IWOTH)) != 0 && !sticky)) {
      return "the template or a folder above it is not root's alone";
    }
    if (last) return {};
    if (part == "..") return "the template's path goes up";
    Fd next = openFolder(current.get(), part.c_str());
    if (!next.valid()) {
      return errno == ELOOP || errno == ENOTDIR
                 ? "the template's path holds a link or a file"
                 : "the template cannot be opened: " + errorText(errno);
    }
    current = std::move(next);
  }
}

ResetResult resetHome(const ResetAccount& account, const ResetPlan& plan) {
  const Clock::time_point start = Clock::now();
  ResetResult result;
  // An empty reason means finished. Every return passes through here, so `finished`, `why` and
  // `took` agree on all paths.
  auto finish = [&](std::string why) {
    result.finished = why.empty();
    result.why = std::move(why);
    result.took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    return result;
  };
  if (account.uid == 0) return finish("the account is root's");
  if (account.home.empty() || account.home[0] != '/') return finish("the account has no home");

  // The home by its path as root sees it; no link at its end, and a folder
  // of the account's own.
  Fd home = openFolder(AT_FDCWD, account.home.c_str());
  if (!home.valid()) return finish("the home cannot be opened: " + errorText(errno));
  // Examined through the descriptor, so owner, device and inode belong to the very folder that is
  // emptied later, whatever happens to the path.
  const Entry homeEntry = look(home.get(), "");
  if (!homeEntry.exists || homeEntry.uid != account.uid) {
    return finish("the home is not the account's");
  }
  // A template that is refused still stops the reset only after the
  // patron's files are gone; one that lies within the home (or holds it)
  // stops it before anything is removed.
  std::string templateProblem = checkTemplate(plan.templateFolder);
  Fd source = openFolder(AT_FDCWD, plan.templateFolder.c_str());
  if (source.valid()) {
    const Entry templateEntry = look(source.get(), "");
    // Both directions matter: a template inside the home would be removed with it, and a home
    // inside the template would be copied into itself.
    if (within(home.get(), templateEntry) || within(source.get(), homeEntry)) {
      return finish("the home and the template lie within each other");
    }
  } else if (templateProblem.empty()) {
    templateProblem = "the template cannot be opened: " + errorText(errno);
  }

  // The account's temporary files, crontab, at jobs and print jobs: gone
  // whether or not the home can be made ready.
  Removed others;
  for (const std::string& folder : plan.tempFolders) {
    Fd temp = openFolder(AT_FDCWD, folder.c_str());
    if (!temp.valid()) continue;
    Removed removed;
    TreeRemover remover(removed, account.uid);
    // Where the home lies in a temporary folder it belongs to the account and would be removed as
    // a folder. It is skipped here and emptied by its own run below.
    remover.leaveAlone(homeEntry.dev, homeEntry.ino);
    remover.run(std::move(temp));
    result.tempEntries += removed.files + removed.folders;
    result.tempBytes += removed.bytes;
    // Kept until the end, so that trouble with a temporary file does not stop the home from being
    // emptied.
    if (!removed.problem.empty()) others.fail("temporary files: " + removed.problem);
  }
  removeCrontabAndAtJobs(account, plan, result, others);
  result.printJobsCancelled = cancelPrintJobs(account, plan);

  Removed removed;
  // run() takes over the descriptor it is given and closes it, so it gets a second one; `home` is
  // still needed for the copying.
  TreeRemover(removed, std::nullopt).run(openFolder(home.get(), "."));
  result.homeFiles = removed.files;
  result.homeFolders = removed.folders;
  result.homeBytes = removed.bytes;
  // The copy needs an empty home, since a leftover with a template's name would make it fail
  // halfway.
  if (!removed.problem.empty()) return finish("the home: " + removed.problem);
  if (!templateProblem.empty()) return finish(templateProblem);

  Copied copied;
  std::string why = copyTree(source.get(), home.get(), account, copied, 0);
  // Taken before `why` is looked at, so that a failed copy also reports how much it had copied.
  result.copiedFiles = copied.files;
  result.copiedFolders = copied.folders;
  result.copiedBytes = copied.bytes;
  if (!why.empty()) {
    // Never half a template: what was copied goes again.
    Removed again;
    TreeRemover(again, std::nullopt).run(openFolder(home.get(), "."));
    return finish("copying the template: " + why);
  }
  // Whatever stayed behind outside the home still makes the reset unfinished, because the next
  // user of the account could come upon it.
  if (!others.problem.empty()) return finish(others.problem);
  return finish({});
}

}  // namespace kestrix::guard
