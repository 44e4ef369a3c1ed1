// The reset between patrons of a home of 1 GB in 100,000 files (1,000
// folders of 100 files of 10,486 bytes), and of 1,000,000 empty files: the
// time of the home's reset (everything removed, a template of a few files
// copied in) on the disk that holds the temporary folder, or on the folder
// given as KESTRIX_BENCH_RESET_DIR. As root (it makes a throw-away
// account); prints figures only.
//   home_reset_bench [FILES BYTES_EACH]   another size (e.g. 1000000 0)

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "guard/home_reset.h"

namespace fs = std::filesystem;
using kestrix::guard::ResetAccount;
using kestrix::guard::ResetPlan;

namespace {

int run(const std::string& command) {
  return std::system(command.c_str());
}

void measure(const fs::path& root, const ResetAccount& account, long files, long bytes) {
  const fs::path home = account.home;
  fs::create_directories(home);
  ::chown(home.c_str(), account.uid, account.gid);
  const std::vector<char> content(static_cast<std::size_t>(bytes), 'x');
  const auto madeFrom = std::chrono::steady_clock::now();
  for (long i = 0; i < files; ++i) {
    const fs::path folder = home / ("f" + std::to_string(i / 100));
    if (i % 100 == 0) fs::create_directory(folder);
    const int fd = ::open((folder / std::to_string(i)).c_str(), O_WRONLY | O_CREAT, 0644);
    if (fd < 0 || (bytes > 0 && ::write(fd, content.data(), content.size()) != bytes)) {
      std::printf("cannot make the home's files\n");
      return;
    }
    ::close(fd);
  }
  ::sync();
  const double made =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - madeFrom).count();
  ResetPlan plan;
  plan.templateFolder = (root / "template").string();
  plan.tempFolders = {};
  plan.cupsCancel = "";
  const kestrix::guard::ResetResult result = kestrix::guard::resetHome(account, plan);
  std::printf("home of %ld files of %ld bytes (%.2f GB; made in %.1f s): reset in %.2f s%s\n",
              files, bytes, static_cast<double>(files) * static_cast<double>(bytes) / 1e9, made,
              static_cast<double>(result.took.count()) / 1000.0,
              result.finished ? "" : (" NOT FINISHED: " + result.why).c_str());
  std::printf("  %s\n", result.summary(account.name).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (::geteuid() != 0) {
    std::printf("home reset: skipped (it makes a throw-away account: run as root)\n");
    return 0;
  }
  const char* where = std::getenv("KESTRIX_BENCH_RESET_DIR");
  std::string pattern =
      std::string(where != nullptr ? where : "/var/tmp") + "/kestrix-reset-bench-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::printf("home reset: cannot make a folder under %s\n",
                where != nullptr ? where : "/var/tmp");
    return 0;
  }
  const fs::path root = pattern;
  ::chmod(root.c_str(), 0755);
  fs::create_directories(root / "template/.config");
  std::FILE* file = std::fopen((root / "template/.bashrc").c_str(), "w");
  if (file != nullptr) {
    std::fputs("# the site's shell\n", file);
    std::fclose(file);
  }
  const std::string name = "kxbench" + std::to_string(::getpid() % 10000);
  // A number nothing uses (no entry and no process anywhere).
  std::string number;
  for (unsigned uid = 62000U + static_cast<unsigned>(::getpid() % 2000); uid < 65000U; ++uid) {
    number = std::to_string(uid);
    if (run("getent passwd " + number + " >/dev/null || getent group " + number +
            " >/dev/null || pgrep -U " + number + " >/dev/null") != 0) {
      break;
    }
  }
  ResetAccount account;
  if (run("useradd -u " + number + " -U -M -d '" + (root / "home").string() +
          "' -s /usr/sbin/nologin " + name + " 2>/dev/null") != 0 ||
      !kestrix::guard::lookUpAccount(name, account)) {
    std::printf("home reset: cannot make a throw-away account\n");
    fs::remove_all(root);
    return 0;
  }
  if (argc == 3) {
    measure(root, account, std::atol(argv[1]), std::atol(argv[2]));
  } else {
    measure(root, account, 100000, 10486);
    measure(root, account, 1000000, 0);
  }
  run("userdel " + name);
  fs::remove_all(root);
  return 0;
}
