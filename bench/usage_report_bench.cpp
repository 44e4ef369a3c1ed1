// The usage report of a year of a busy machine: 200,000 runs in the usage
// file (KESTRIX_BENCH_RUNS=N for another count), reported by the real
// program as CSV and as HTML. Prints the time and the peak memory of each;
// never fails.
//   usage_report_bench KESTRIX_BINARY

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "usage/usage_file.h"

namespace {

struct Figures {
  double seconds = 0;
  long peakKilobytes = 0;
  int status = -1;
};

// Runs the program to its end; its time and peak memory.
Figures runProgram(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const auto began = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    ::execv(argv[0], argv.data());
    std::_Exit(127);
  }
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  Figures figures;
  figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  figures.peakKilobytes = usage.ru_maxrss;
  figures.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: usage_report_bench KESTRIX_BINARY\n");
    return 0;
  }
  const char* runsSetting = std::getenv("KESTRIX_BENCH_RUNS");
  const long runs = runsSetting != nullptr ? std::atol(runsSetting) : 200000;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("kestrix-usage-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string file = (folder / "usage.csv").string();
  {
    // A year from 2026-01-01, runs of 1 to 60 minutes between 08:00 and
    // 22:00 on six machines, titles of twenty programs.
    std::ofstream out(file, std::ios::binary);
    out << kestrix::usage::usageFileHeader();
    std::mt19937 random(7);
    const std::int64_t yearStart = 1767225600;  // 2026-01-01T00:00:00Z
    const long perDay = std::max(1L, runs / 365);
    for (long i = 0; i < runs; ++i) {
      const std::int64_t day = i / perDay;
      const std::int64_t seconds = 60 + static_cast<std::int64_t>(random() % 3540);
      const std::int64_t start =
          yearStart + day * 86400 + 8 * 3600 + static_cast<std::int64_t>(random() % (14 * 3600));
      kestrix::platform::RunRecord run;
      run.slot = "I";
      run.title = "Program " + std::to_string(random() % 20);
      run.commandLine = "/usr/bin/program --option";
      run.start = {start, 3600};
      run.end = {start + seconds, 3600};
      run.seconds = seconds;
      run.ended = kestrix::platform::RunEnd::TimeRanOut;
      out << kestrix::usage::usageFileLine(run, "ws-" + std::to_string(random() % 6));
    }
  }
  std::printf("usage file: %ld runs, %.1f MB\n", runs,
              static_cast<double>(std::filesystem::file_size(file)) / 1e6);
  for (const char* format : {"csv", "html"}) {
    const std::string output = (folder / (std::string("report.") + format)).string();
    const Figures figures = runProgram(
        {argv[1], "--usage-report", "--file", file, "--format", format, "--output", output});
    std::printf("report as %s: %.2f s, peak memory %.1f MB, exit status %d\n", format,
                figures.seconds, static_cast<double>(figures.peakKilobytes) / 1024.0,
                figures.status);
  }
  std::filesystem::remove_all(folder);
  return 0;
}
