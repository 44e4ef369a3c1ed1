// Start-up and idle figures of the program beside a bare Qt window, on the
// same display, in one run:
//   - time from start to the main window shown (its first show event) and
//     painted (its first paint done), measured here from the fork to the
//     program's report line, and as the program reports it,
//   - peak memory (VmHWM),
//   - processor time used while idle.
// Prints figures and targets; never fails.
//
//   startup_bench KESTRIX BARE_WINDOW [--idle SECONDS] [--starts N]
// KESTRIX_BENCH_IDLE_SECONDS and KESTRIX_BENCH_STARTS give the defaults (30 s, 5).

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// One started program. A pid of -1 means there is no process left to signal or wait for, and an
// errFd of -1 that there is no pipe to read. The output keeps everything read so far, so a later
// search can still find an earlier line.
struct Child {
  pid_t pid = -1;
  int errFd = -1;
  std::string output;
  std::filesystem::path home;
};

std::filesystem::path makeHome() {
  char pattern[] = "/tmp/kestrix-bench-XXXXXX";
  const char* made = mkdtemp(pattern);
  return made ? std::filesystem::path(made) : std::filesystem::temp_directory_path();
}

// Starts the program with its standard error on a pipe, where the report lines arrive, and its
// standard output discarded. If no pipe can be made, the child comes back with pid and errFd still
// -1.
Child spawn(const std::string& program) {
  Child child;
  child.home = makeHome();
  std::filesystem::create_directories(child.home / ".config");
  std::filesystem::create_directories(child.home / ".local/share");
  std::filesystem::create_directories(child.home / "runtime");
  // The XDG rules want the runtime folder open to its owner alone, and programs may complain about
  // or refuse one with wider permissions.
  std::filesystem::permissions(child.home / "runtime", std::filesystem::perms::owner_all);
  int fds[2];
  if (pipe(fds) != 0) return child;
  child.pid = fork();
  if (child.pid == 0) {
    dup2(fds[1], STDERR_FILENO);
    const int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) dup2(devNull, STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    // The variables are set after the fork, so they change the child's environment and leave the
    // bench's own as it was.
    setenv("HOME", child.home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (child.home / ".config").c_str(), 1);
    setenv("XDG_DATA_HOME", (child.home / ".local/share").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (child.home / "runtime").c_str(), 1);
    setenv("KESTRIX_REPORT_SHOWN", "1", 1);
    // The program's own figures, not those of its supervising parent.
    setenv("KESTRIX_SUPERVISOR", "0", 1);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    // Reached only if the exec failed. _exit skips the exit handlers and the stdio buffers copied
    // from the bench, which would otherwise be printed twice.
    _exit(127);
  }
  // The parent must give up its copy of the write end, or the pipe would never report its end
  // after the program has gone.
  close(fds[1]);
  child.errFd = fds[0];
  // Non-blocking, so that drain() can read until the pipe is empty without getting stuck on the
  // last read.
  fcntl(child.errFd, F_SETFL, O_NONBLOCK);
  return child;
}

// Reads what the child wrote so far, waiting up to `wait`.
void drain(Child& child, std::chrono::milliseconds wait) {
  if (child.errFd < 0) return;
  pollfd p{child.errFd, POLLIN, 0};
  if (poll(&p, 1, static_cast<int>(wait.count())) <= 0) return;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(child.errFd, buffer, sizeof buffer);
    // Zero is the end of the pipe; a negative result is normally just an empty pipe. Both end this
    // round, and what was read stays in the output.
    if (n <= 0) break;
    child.output.append(buffer, static_cast<std::size_t>(n));
  }
}

// Waits for the report line "main window <what> after N ms"; returns the
// wall time since `started` and the program's own figure.
std::optional<std::pair<double, double>> awaitReport(Child& child, Clock::time_point started,
                                                     const char* what) {
  const std::string marker = std::string("main window ") + what + " after ";
  while (Clock::now() - started < std::chrono::seconds(30)) {
    drain(child, std::chrono::milliseconds(5));
    const auto at = child.output.find(marker);
    // The line counts only once its newline is there, since a read may stop in the middle of the
    // number. From "main window shown after 412 ms" atof takes 412 and stops at the space.
    if (at != std::string::npos && child.output.find('\n', at) != std::string::npos) {
      // This is the moment the bench sees the line. If the shown and painted lines arrive in one
      // read, both get nearly the same wall time, while the reported figures still differ.
      const double wall = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
      const double reported = std::atof(child.output.c_str() + at + marker.size());
      return std::make_pair(wall, reported);
    }
    int status = 0;
    if (waitpid(child.pid, &status, WNOHANG) == child.pid) {
      // waitpid has reaped the process, so its number may be reused. Clearing it keeps stop() from
      // signalling a stranger.
      child.pid = -1;
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// Asks with SIGTERM and polls for up to 5 s (100 times 50 ms), then kills and waits without a
// limit. Either way the process is reaped before its pipe and home folder go.
void stop(Child& child) {
  if (child.pid > 0) {
    kill(child.pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
      int status = 0;
      if (waitpid(child.pid, &status, WNOHANG) == child.pid) {
        child.pid = -1;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (child.pid > 0) {
      kill(child.pid, SIGKILL);
      waitpid(child.pid, nullptr, 0);
      child.pid = -1;
    }
  }
  if (child.errFd >= 0) close(child.errFd);
  child.errFd = -1;
  std::error_code ignored;
  std::filesystem::remove_all(child.home, ignored);
}

// utime + stime in seconds.
double cpuSeconds(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string stat;
  std::getline(file, stat);
  // The program's name stands in parentheses and may itself hold spaces or a closing parenthesis,
  // so the fields are counted from the last one. Two characters further on is field 3, the state.
  const auto nameEnd = stat.rfind(')');
  if (nameEnd == std::string::npos) return 0;
  std::istringstream fields(stat.substr(nameEnd + 2));
  std::string field;
  // Skips fields 3 to 13, which leaves utime (14) and stime (15) as the next two. Both are in
  // clock ticks: at 100 ticks a second, 250 ticks are 2.5 s.
  for (int i = 3; i < 14; ++i) fields >> field;
  unsigned long long utime = 0;
  unsigned long long stime = 0;
  fields >> utime >> stime;
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// VmHWM is given in kB, so 153600 becomes 150.0 MiB. A process that has gone, or a missing line,
// gives 0.
double peakMemoryMiB(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(file, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  }
  return 0;
}

// Takes a copy because it sorts; the caller's list stays in the order of the starts. 412, 398, 405
// gives 405; with 430 added, the middle two are averaged to 408.5. An empty list gives 0.
double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// The results of one program. The four lists grow together, one entry for each start that gave
// both reports, and ok turns false as soon as one report is missing.
struct Figures {
  std::vector<double> wallMs;  // shown
  std::vector<double> reportedMs;
  std::vector<double> paintedWallMs;
  std::vector<double> paintedReportedMs;
  double peakMiB = 0;
  double idleCpuPercent = 0;
  bool ok = true;
};

// The fallback applies only when the variable is unset. A value of 0 or one that is no number
// becomes 1, so the rounds and the idle time are never empty.
int envInt(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::max(1, std::atoi(value)) : fallback;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s KESTRIX BARE_WINDOW [--idle SECONDS] [--starts N]\n", argv[0]);
    return 0;
  }
  // The index 0 for the bare window and 1 for Kestrix holds for figures, idle and cpuBefore too.
  const std::string programs[2] = {argv[2], argv[1]};  // bare first, then Kestrix
  int idleSeconds = envInt("KESTRIX_BENCH_IDLE_SECONDS", 30);
  int starts = envInt("KESTRIX_BENCH_STARTS", 5);
  // Options are read in pairs and override the environment. A last option without a value is
  // ignored.
  for (int i = 3; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--idle") == 0) idleSeconds = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--starts") == 0) starts = std::max(1, std::atoi(argv[i + 1]));
  }
  const char* display = std::getenv("DISPLAY");
  const char* qpa = std::getenv("QT_QPA_PLATFORM");
  std::printf("start-up bench: %d starts each, %d s idle, display %s%s%s\n", starts, idleSeconds,
              display ? display : "(none)", qpa ? ", QT_QPA_PLATFORM=" : "", qpa ? qpa : "");

  Figures figures[2];
  // Starts alternate between the two programs so that both see the same machine.
  for (int round = 0; round < starts; ++round) {
    for (int which = 0; which < 2; ++which) {
      // The clock starts before spawn(), so making the home folder is part of the wall time, for
      // both programs alike.
      const auto started = Clock::now();
      Child child = spawn(programs[which]);
      const auto shown = awaitReport(child, started, "shown");
      const auto painted = shown ? awaitReport(child, started, "painted") : std::nullopt;
      if (shown && painted) {
        figures[which].wallMs.push_back(shown->first);
        figures[which].reportedMs.push_back(shown->second);
        figures[which].paintedWallMs.push_back(painted->first);
        figures[which].paintedReportedMs.push_back(painted->second);
      } else {
        figures[which].ok = false;
        std::printf("  %s: no report within 30 s; its output:\n%s\n", programs[which].c_str(),
                    child.output.c_str());
      }
      stop(child);
    }
  }

  // Both idle side by side.
  Child idle[2];
  for (int which = 0; which < 2; ++which) {
    idle[which] = spawn(programs[which]);
    // The times are not kept here; the wait only makes sure that start-up work is over before the
    // idle time is measured.
    if (!awaitReport(idle[which], Clock::now(), "painted")) figures[which].ok = false;
  }
  std::this_thread::sleep_for(std::chrono::seconds(1));  // settle after the first paint
  double cpuBefore[2];
  for (int which = 0; which < 2; ++which) {
    drain(idle[which], std::chrono::milliseconds(0));
    cpuBefore[which] = idle[which].pid > 0 ? cpuSeconds(idle[which].pid) : 0;
  }
  const auto idleStart = Clock::now();
  while (Clock::now() - idleStart < std::chrono::seconds(idleSeconds)) {
    // The pipes must be emptied throughout, or a program that writes a lot would block on a full
    // one and look idle. The waiting in poll also paces this loop.
    for (Child& child : idle) drain(child, std::chrono::milliseconds(100));
  }
  // The loop can run past the time asked for by a round of waiting, so the percentage uses the
  // time that really passed. 0.03 s of processor time in 30 s is 0.1 %.
  const double idleElapsed = std::chrono::duration<double>(Clock::now() - idleStart).count();
  for (int which = 0; which < 2; ++which) {
    if (idle[which].pid <= 0) continue;
    figures[which].idleCpuPercent =
        (cpuSeconds(idle[which].pid) - cpuBefore[which]) / idleElapsed * 100;
    // Read before stop(), because the /proc entry goes away with the process.
    figures[which].peakMiB = peakMemoryMiB(idle[which].pid);
    stop(idle[which]);
  }

  const Figures& bare = figures[0];
  const Figures& kestrix = figures[1];
  // Gives 0 instead of dividing by zero when the bare window has no figure.
  const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0; };
  std::printf("\n%-34s %12s %12s %8s   %s\n", "", "bare window", "kestrix", "ratio", "target");
  std::printf("%-34s %12.0f %12.0f %7.2fx   <= 1.2x\n", "start to shown, fork to report (ms)",
              median(bare.wallMs), median(kestrix.wallMs),
              ratio(median(kestrix.wallMs), median(bare.wallMs)));
  std::printf("%-34s %12.0f %12.0f %7.2fx   (program's own figure)\n",
              "start to shown, reported (ms)", median(bare.reportedMs), median(kestrix.reportedMs),
              ratio(median(kestrix.reportedMs), median(bare.reportedMs)));
  std::printf("%-34s %12.0f %12.0f %7.2fx   (first paint done)\n",
              "start to painted, fork to report", median(bare.paintedWallMs),
              median(kestrix.paintedWallMs),
              ratio(median(kestrix.paintedWallMs), median(bare.paintedWallMs)));
  std::printf("%-34s %12.1f %12.1f %7.2fx   <= 1.15x\n", "peak memory, VmHWM (MiB)", bare.peakMiB,
              kestrix.peakMiB, ratio(kestrix.peakMiB, bare.peakMiB));
  std::printf("%-34s %11.3f%% %11.3f%% %8s   <= 0.1 %% of a core\n", "idle CPU over the idle time",
              bare.idleCpuPercent, kestrix.idleCpuPercent, "");
  // Processor time is counted in whole ticks, so smaller differences mean nothing: at 100 ticks a
  // second over 30 s, one tick is 0.033 %.
  std::printf("%-34s %12.3f%%  (one clock tick over the idle time)\n",
              "  resolution of the idle CPU",
              100.0 / static_cast<double>(sysconf(_SC_CLK_TCK)) / idleSeconds);
  const auto list = [](const char* what, const std::vector<double>& values) {
    std::printf("%s", what);
    for (double v : values) std::printf(" %.0f", v);
  };
  list("\nshown, fork to report (ms): bare", bare.wallMs);
  list("; kestrix", kestrix.wallMs);
  list("\npainted, fork to report (ms): bare", bare.paintedWallMs);
  list("; kestrix", kestrix.paintedWallMs);
  std::printf("\n");
  if (!bare.ok || !kestrix.ok) std::printf("note: some runs gave no report (see above)\n");
  std::printf(
      "verdict: start %s, memory %s, idle CPU %s\n",
      ratio(median(kestrix.wallMs), median(bare.wallMs)) <= 1.2 ? "within target" : "OVER target",
      ratio(kestrix.peakMiB, bare.peakMiB) <= 1.15 ? "within target" : "OVER target",
      kestrix.idleCpuPercent <= 0.1 ? "within target" : "OVER target");
  return 0;
}
