#pragma once

// The start-up report the benchmark reads: with KESTRIX_REPORT_SHOWN set,
// a program prints how long after its start its main window was shown (its
// first show event) and painted (its first paint done).

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace kestrix::gui {

// Milliseconds since the kernel started this process (its start time is
// kept in clock ticks since boot), or -1 when it cannot be read.
inline long long millisecondsSinceProcessStart() {
  std::ifstream statFile("/proc/self/stat");
  std::string stat;
  if (!std::getline(statFile, stat)) return -1;
  const auto nameEnd = stat.rfind(')');
  if (nameEnd == std::string::npos) return -1;
  // Fields after the name start with the third (the state); the start time is the 22nd.
  std::istringstream fields(stat.substr(nameEnd + 2));
  std::string field;
  for (int i = 3; i < 22; ++i) fields >> field;
  unsigned long long startTicks = 0;
  if (!(fields >> startTicks)) return -1;
  timespec now{};
  if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
  const long ticksPerSecond = sysconf(_SC_CLK_TCK);
  if (ticksPerSecond <= 0) return -1;
  const long long nowMs = static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
  return nowMs - static_cast<long long>(startTicks * 1000 /
                                        static_cast<unsigned long long>(ticksPerSecond));
}

inline bool startupReportWanted() {
  return std::getenv("KESTRIX_REPORT_SHOWN") != nullptr;
}

inline void reportMainWindow(const char* program, const char* what) {
  std::fprintf(stderr, "%s: main window %s after %lld ms\n", program, what,
               millisecondsSinceProcessStart());
  std::fflush(stderr);
}

}  // namespace kestrix::gui
