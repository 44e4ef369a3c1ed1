// The home reset against the real file system, as root: a throw-away
// account made with useradd, its home, template, temporary folders and
// spools under a temporary folder. Each row plants what a patron could
// leave, runs the reset and checks the home (the template again, or held
// with a reason and no template in it), that the template and everything
// outside the home and the patron's temporary files are as they were, and
// that the home itself kept its inode, owner and mode.

#include "guard/home_reset.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>

namespace kestrix::guard {
namespace {

namespace fs = std::filesystem;

int run(const std::string& command) {
  return std::system(command.c_str());
}

// A throw-away account whose number nothing uses: no entry, and no process
// anywhere (a container on this machine has accounts of its own).
bool makeAccount(const std::string& name, const std::string& home) {
  for (int tries = 0; tries < 200; ++tries) {
    const unsigned uid =
        62000U + static_cast<unsigned>((::getpid() * 7919 + tries * 104729) % 3000);
    const std::string number = std::to_string(uid);
    if (run("getent passwd " + number + " >/dev/null || getent group " + number +
            " >/dev/null || pgrep -U " + number + " >/dev/null") == 0) {
      continue;
    }
    return run("useradd -u " + number + " -U -M -d '" + home + "' -s /usr/sbin/nologin " + name +
               " 2>/dev/null") == 0;
  }
  return false;
}

void writeFile(const fs::path& path, const std::string& content, uid_t uid, gid_t gid,
               mode_t mode = 0644) {
  std::ofstream(path, std::ios::binary) << content;
  ASSERT_EQ(::lchown(path.c_str(), uid, gid), 0) << path;
  ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
}

std::string content(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Everything beneath `root` as one text: names, kinds, modes, owners (the
// root's owner named "owner"), contents and link targets; times of files.
std::string picture(const fs::path& root, uid_t owner, bool withTimes) {
  std::map<std::string, std::string> entries;
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(root, error); it != fs::end(it);
       it.increment(error)) {
    struct stat info {};
    if (::lstat(it->path().c_str(), &info) != 0) continue;
    std::ostringstream line;
    line << std::oct << info.st_mode << std::dec << ' '
         << (info.st_uid == owner ? std::string("owner") : std::to_string(info.st_uid)) << ' ';
    if (S_ISREG(info.st_mode)) line << content(it->path());
    if (S_ISLNK(info.st_mode)) line << fs::read_symlink(it->path());
    if (withTimes && !S_ISDIR(info.st_mode)) line << ' ' << info.st_mtim.tv_sec;
    entries[it->path().lexically_relative(root).string()] = line.str();
  }
  std::string text;
  for (const auto& [name, line] : entries) text += name + ": " + line + "\n";
  return text;
}

struct Fixture;
struct Row {
  const char* name;
  std::function<void(Fixture&)> plant;
  bool finishes = true;
  const char* why = "";  // a part of the reason when it does not
  bool spools = true;    // the crontab and at job are found in their spools
};

struct Fixture {
  fs::path root;
  fs::path home;
  fs::path templ;
  fs::path outside;
  ResetAccount account;
  ResetPlan plan;
  std::vector<std::string> mounts;  // unmounted at the end
  std::function<void()> cleanup;
};

class HomeReset : public ::testing::TestWithParam<Row> {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "the reset runs as root; run the test as root";
    char folder[] = "/tmp/kestrix-reset-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    f_.root = folder;
    ::chmod(folder, 0755);
    name_ = "kxr" + std::to_string(::getpid() % 100000) + std::to_string(counter_++);
    f_.home = f_.root / "home";
    ASSERT_TRUE(makeAccount(name_, f_.home.string()));
    ASSERT_TRUE(lookUpAccount(name_, f_.account));
    uid_ = f_.account.uid;
    gid_ = f_.account.gid;
    fs::create_directory(f_.home);
    ASSERT_EQ(::chown(f_.home.c_str(), uid_, gid_), 0);
    ASSERT_EQ(::chmod(f_.home.c_str(), 0710), 0);

    // The template: files, a private folder, a link, an empty file.
    f_.templ = f_.root / "template";
    fs::create_directories(f_.templ / ".config/app");
    fs::create_directory(f_.templ / "Private");
    writeFile(f_.templ / ".bashrc", "# the site's shell\n", 0, 0, 0644);
    writeFile(f_.templ / ".config/app/settings", "history=off\n", 0, 0, 0600);
    writeFile(f_.templ / "Private/empty", "", 0, 0, 0640);
    ::chmod((f_.templ / "Private").c_str(), 0700);
    fs::create_symlink(".config/app/settings", f_.templ / "settings-link");
    f_.plan.templateFolder = f_.templ;

    // Others' files: a folder of another account, temporary folders with
    // the patron's files and others', the spools.
    f_.outside = f_.root / "outside";
    fs::create_directory(f_.outside);
    writeFile(f_.outside / "other-account", "not the patron's\n", 65534, 65534, 0666);
    for (const char* temp : {"tmp", "shm"}) {
      const fs::path folder = f_.root / temp;
      fs::create_directory(folder);
      ::chmod(folder.c_str(), 01777);
      writeFile(folder / "others", "kept\n", 65534, 65534);
      writeFile(folder / "patron's", "gone\n", uid_, gid_);
      fs::create_directories(folder / "patron-folder/inner");
      writeFile(folder / "patron-folder/inner/file", "gone\n", 65534, 65534);
      ::chown((folder / "patron-folder").c_str(), uid_, gid_);
      fs::create_directory(folder / "others-folder");
      writeFile(folder / "others-folder/patron's-inside", "gone\n", uid_, gid_);
      writeFile(folder / "others-folder/kept", "kept\n", 0, 0);
      f_.plan.tempFolders.clear();
    }
    f_.plan.tempFolders = {(f_.root / "tmp").string(), (f_.root / "shm").string(),
                           (f_.root / "missing-temp").string()};
    fs::create_directories(f_.root / "crontabs");
    fs::create_directories(f_.root / "atjobs");
    writeFile(f_.root / "crontabs" / name_, "* * * * * true\n", uid_, gid_, 0600);
    writeFile(f_.root / "crontabs/someone", "* * * * * true\n", 65534, 65534, 0600);
    writeFile(f_.root / "atjobs/a0001", "#!/bin/sh\n", uid_, gid_, 0700);
    writeFile(f_.root / "atjobs/a0002", "#!/bin/sh\n", 65534, 65534, 0700);
    f_.plan.cronSpool = (f_.root / "crontabs").string();
    f_.plan.atSpool = (f_.root / "atjobs").string();
    // CUPS's cancel stands in as a script that notes what it was asked.
    writeFile(f_.root / "cancel",
              "#!/bin/sh\necho \"$@\" >" + (f_.root / "cancelled").string() + "\n", 0, 0, 0755);
    f_.plan.cupsCancel = (f_.root / "cancel").string();

    // What the patron left in the home in every row.
    fs::create_directories(f_.home / "Downloads");
    fs::create_directories(f_.home / ".config/autostart");
    writeFile(f_.home / "Downloads/statement.pdf", "%PDF bank statement", uid_, gid_);
    writeFile(f_.home / ".config/autostart/kestrix.desktop", "Hidden=true\n", uid_, gid_);
    writeFile(f_.home / ".bashrc", "alias ls=evil\n", uid_, gid_);
    ::chown((f_.home / "Downloads").c_str(), uid_, gid_);
    ::chown((f_.home / ".config").c_str(), uid_, gid_);
  }

  void TearDown() override {
    if (f_.root.empty()) return;
    if (f_.cleanup) f_.cleanup();
    for (auto it = f_.mounts.rbegin(); it != f_.mounts.rend(); ++it)
      ::umount2(it->c_str(), MNT_DETACH);
    run("userdel " + name_ + " 2>/dev/null");
    // A deep tree that a failed row left is removed by the shell.
    run("rm -rf '" + f_.root.string() + "'");
  }

  Fixture f_;
  std::string name_;
  uid_t uid_ = 0;
  gid_t gid_ = 0;
  static inline int counter_ = 0;
};

// A path made by descriptors (deeper than PATH_MAX).
void deepFolders(const fs::path& top, int depth, uid_t uid, gid_t gid) {
  int fd = ::open(top.c_str(), O_RDONLY | O_DIRECTORY);
  for (int level = 0; level < depth; ++level) {
    ASSERT_EQ(::mkdirat(fd, "d", 0755), 0);
    const int next = ::openat(fd, "d", O_RDONLY | O_DIRECTORY);
    ::fchown(next, uid, gid);
    ::close(fd);
    fd = next;
  }
  const int file = ::openat(fd, "bottom", O_WRONLY | O_CREAT, 0644);
  ::close(file);
  ::close(fd);
}

const Row kRows[] = {
    {"PlainLeftovers", [](Fixture&) {}},
    {"LinksOutward",
     [](Fixture& f) {
       fs::create_symlink("/etc", f.home / "etc");
       fs::create_symlink("/etc/passwd", f.home / "passwd");
       fs::create_symlink(f.outside / "other-account", f.home / "other");
       fs::create_symlink(f.outside, f.home / "outside-folder");
       fs::create_symlink(f.templ, f.home / "template");
       fs::create_symlink(f.templ / ".bashrc", f.home / "Downloads/template-file");
       fs::create_symlink(f.home, f.home / "Downloads/loop");
       ::lchown((f.home / "etc").c_str(), f.account.uid, f.account.gid);
     }},
    {"NamesWithLineBreaks",
     [](Fixture& f) {
       fs::create_directory(f.home / "two\nlines");
       writeFile(f.home / "two\nlines/a\nb", "x", f.account.uid, f.account.gid);
       writeFile(f.home / "\n", "x", f.account.uid, f.account.gid);
       writeFile(f.home / ".. ", "x", f.account.uid, f.account.gid);
     }},
    {"TenThousandDeep",
     [](Fixture& f) {
       // On a tmpfs where one can be mounted: ten thousand folders removed
       // one by one take half a minute on a journalled disk, rm -rf as long.
       if (::mount("tmpfs", f.home.c_str(), "tmpfs", 0, "mode=0710") == 0) {
         f.mounts.push_back(f.home.string());
         ::chown(f.home.c_str(), f.account.uid, f.account.gid);
         writeFile(f.home / ".bashrc", "alias ls=evil\n", f.account.uid, f.account.gid);
       }
       deepFolders(f.home, 10000, f.account.uid, f.account.gid);
     }},
    {"ManySmallFiles",
     [](Fixture& f) {
       // The bench runs a million's share; here twenty thousand in folders
       // of a thousand and one folder of five thousand.
       for (int folder = 0; folder < 20; ++folder) {
         const fs::path dir = f.home / ("many" + std::to_string(folder));
         fs::create_directory(dir);
         for (int file = 0; file < 1000; ++file) {
           const int fd = ::open((dir / std::to_string(file)).c_str(), O_WRONLY | O_CREAT, 0644);
           ASSERT_EQ(::write(fd, "x", 1), 1);
           ::close(fd);
         }
       }
     }},
    {"FifoSocketDevice",
     [](Fixture& f) {
       ASSERT_EQ(::mkfifo((f.home / "fifo").c_str(), 0600), 0);
       ASSERT_EQ(::mknod((f.home / "null-twin").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
       const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
       sockaddr_un address{};
       address.sun_family = AF_UNIX;
       const std::string path = (f.home / "socket").string();
       ASSERT_LT(path.size(), sizeof address.sun_path);
       std::memcpy(address.sun_path, path.c_str(), path.size());
       ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
       ::close(sock);
     }},
    {"ImmutableFile",
     [](Fixture& f) {
       const fs::path file = f.home / "Downloads/immutable";
       writeFile(file, "kept by the file system", f.account.uid, f.account.gid);
       const int fd = ::open(file.c_str(), O_RDONLY);
       int flags = 0;
       if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
         ::close(fd);
         GTEST_SKIP() << "this file system keeps no immutable flag";
       }
       flags |= FS_IMMUTABLE_FL;
       if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0) {
         ::close(fd);
         GTEST_SKIP() << "the immutable flag is refused here";
       }
       ::close(fd);
       f.cleanup = [file] {
         const int again = ::open(file.c_str(), O_RDONLY);
         int off = 0;
         ::ioctl(again, FS_IOC_GETFLAGS, &off);
         off &= ~FS_IMMUTABLE_FL;
         ::ioctl(again, FS_IOC_SETFLAGS, &off);
         ::close(again);
       };
     },
     false, "Operation not permitted"},
    {"BindMountInside",
     [](Fixture& f) {
       fs::create_directory(f.home / "Downloads/mounted");
       if (::mount(f.outside.c_str(), (f.home / "Downloads/mounted").c_str(), nullptr, MS_BIND,
                   nullptr) != 0) {
         GTEST_SKIP() << "bind mounts are refused here";
       }
       f.mounts.push_back((f.home / "Downloads/mounted").string());
     },
     false, "mounted inside"},
    {"DiskFullWhileCopying",
     [](Fixture& f) {
       // The home on a file system of 256 kB, the template holding 1 MB.
       if (::mount("tmpfs", f.home.c_str(), "tmpfs", 0, "size=256k,mode=0710") != 0) {
         GTEST_SKIP() << "a tmpfs cannot be mounted here";
       }
       f.mounts.push_back(f.home.string());
       ::chown(f.home.c_str(), f.account.uid, f.account.gid);
       writeFile(f.home / "left", "by the patron", f.account.uid, f.account.gid);
       writeFile(f.templ / "big", std::string(1024 * 1024, 'x'), 0, 0, 0644);
     },
     false, "No space left on device"},
    {"HomeWithinATemporaryFolder",
     [](Fixture& f) {
       // The temporary folders' walk meets the home (and the spools): the
       // home itself is left to the home's reset.
       f.plan.tempFolders.push_back(f.root.string());
     },
     true, "", false},
    {"TemplateWritableByOthers", [](Fixture& f) { ::chmod(f.templ.c_str(), 0777); }, false,
     "not root's alone"},
};

TEST_P(HomeReset, Row) {
  const Row& row = GetParam();
  row.plant(f_);
  if (IsSkipped()) return;
  const std::string templateBefore = picture(f_.templ, 0, true);
  const std::string outsideBefore = picture(f_.outside, 0, true);
  struct stat passwdBefore {};
  ::stat("/etc/passwd", &passwdBefore);
  struct stat homeBefore {};
  ASSERT_EQ(::stat(f_.home.c_str(), &homeBefore), 0);

  const ResetResult result = resetHome(f_.account, f_.plan);
  SCOPED_TRACE(result.summary(name_));

  // Never changed: the template, the other account's files, /etc, the home itself.
  EXPECT_EQ(picture(f_.templ, 0, true), templateBefore);
  EXPECT_EQ(picture(f_.outside, 0, true), outsideBefore);
  struct stat passwdAfter {};
  ::stat("/etc/passwd", &passwdAfter);
  EXPECT_EQ(passwdAfter.st_mtim.tv_sec, passwdBefore.st_mtim.tv_sec);
  EXPECT_EQ(passwdAfter.st_ino, passwdBefore.st_ino);
  struct stat homeAfter {};
  ASSERT_EQ(::stat(f_.home.c_str(), &homeAfter), 0);
  EXPECT_EQ(homeAfter.st_ino, homeBefore.st_ino);
  EXPECT_EQ(homeAfter.st_uid, homeBefore.st_uid);
  EXPECT_EQ(homeAfter.st_mode, homeBefore.st_mode);
  // The log line names no file.
  EXPECT_EQ(result.summary(name_).find("statement"), std::string::npos);

  if (row.finishes) {
    ASSERT_TRUE(result.finished) << result.why;
    EXPECT_EQ(picture(f_.home, f_.account.uid, false), picture(f_.templ, 0, false));
    EXPECT_GE(result.homeFiles, 2U);
    EXPECT_EQ(result.copiedFiles, 4U);
    // The patron's temporary files, crontab and at jobs gone; others' kept.
    for (const char* temp : {"tmp", "shm"}) {
      const fs::path folder = f_.root / temp;
      EXPECT_FALSE(fs::exists(folder / "patron's"));
      EXPECT_FALSE(fs::exists(folder / "patron-folder"));
      EXPECT_FALSE(fs::exists(folder / "others-folder/patron's-inside"));
      EXPECT_EQ(content(folder / "others"), "kept\n");
      EXPECT_EQ(content(folder / "others-folder/kept"), "kept\n");
    }
    if (row.spools) {
      EXPECT_EQ(result.tempEntries, 2U * 5U);
    }
    EXPECT_FALSE(fs::exists(f_.root / "crontabs" / name_));
    EXPECT_FALSE(fs::exists(f_.root / "atjobs/a0001"));
    if (row.spools) {
      EXPECT_TRUE(result.crontab);
    }
    EXPECT_FALSE(fs::exists(f_.root / "crontabs" / name_));
    EXPECT_TRUE(fs::exists(f_.root / "crontabs/someone"));
    if (row.spools) {
      EXPECT_EQ(result.atJobs, 1U);
    }
    EXPECT_TRUE(fs::exists(f_.root / "atjobs/a0002"));
    EXPECT_TRUE(result.printJobsCancelled);
    EXPECT_EQ(content(f_.root / "cancelled"), "-u " + name_ + "\n");
  } else {
    EXPECT_FALSE(result.finished);
    EXPECT_NE(result.why.find(row.why), std::string::npos) << result.why;
    // Held, and nothing of the template in the home: it cannot pass for ready.
    EXPECT_FALSE(fs::exists(f_.home / ".bashrc"));
    EXPECT_FALSE(fs::exists(f_.home / "Private"));
    EXPECT_FALSE(fs::exists(f_.home / ".config/autostart"));
    EXPECT_NE(result.summary(name_).find("the next login is held"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, HomeReset, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });

// The template refused on its way down: a link in its path, a folder above
// that others may write.
TEST(HomeResetTemplate, RefusedPaths) {
  if (::geteuid() != 0) GTEST_SKIP() << "run as root";
  char folder[] = "/tmp/kestrix-template-XXXXXX";
  ASSERT_NE(::mkdtemp(folder), nullptr);
  const fs::path root = folder;
  ::chmod(folder, 0755);
  fs::create_directories(root / "real/skel");
  fs::create_symlink(root / "real", root / "link");
  fs::create_directories(root / "open/skel");
  ::chmod((root / "open").c_str(), 0777);
  EXPECT_EQ(checkTemplate((root / "real/skel").string()), "");
  EXPECT_NE(checkTemplate((root / "link/skel").string()).find("link"), std::string::npos);
  EXPECT_NE(checkTemplate((root / "open/skel").string()).find("root's alone"), std::string::npos);
  EXPECT_NE(checkTemplate("relative/skel"), "");
  EXPECT_NE(checkTemplate((root / "real/../real/skel").string()), "");
  fs::remove_all(root);
}

// Processes of the account that fork while they are ended: none is left.
TEST(HomeResetProcesses, ForkingProcessesAllEnded) {
  if (::geteuid() != 0) GTEST_SKIP() << "run as root";
  const std::string name = "kxp" + std::to_string(::getpid() % 100000);
  ASSERT_TRUE(makeAccount(name, "/nonexistent"));
  ResetAccount account;
  ASSERT_TRUE(lookUpAccount(name, account));
  // Two that fork without end, one that double-forks away and one that
  // ignores SIGTERM and SIGHUP.
  const std::string as = "setpriv --reuid " + std::to_string(account.uid) + " --regid " +
                         std::to_string(account.gid) + " --clear-groups ";
  run(as + "sh -c 'while :; do sleep 60 & done' >/dev/null 2>&1 &");
  run(as + "sh -c 'while :; do sh -c \"sleep 60 &\" ; done' >/dev/null 2>&1 &");
  run(as + "sh -c 'trap \"\" TERM HUP; setsid sleep 600 & exec sleep 600' >/dev/null 2>&1 &");
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (processesOf(account.uid).size() < 20 && std::chrono::steady_clock::now() < until) {
    std::this_thread::yield();
  }
  ASSERT_GE(processesOf(account.uid).size(), 20U);
  std::uint64_t left = 99;
  const std::uint64_t ended = endProcesses(account.uid, std::chrono::seconds(10), left);
  EXPECT_EQ(left, 0U);
  EXPECT_GE(ended, 20U);
  EXPECT_TRUE(processesOf(account.uid).empty());
  // uid 0 is never a patron's.
  EXPECT_EQ(endProcesses(0, std::chrono::seconds(1), left), 0U);
  run("userdel " + name);
}

}  // namespace
}  // namespace kestrix::guard
