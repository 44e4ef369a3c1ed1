// The log viewer's "update" on a long slot log: how long the read of its
// tail takes and how much memory it needs, beside the whole file read at
// once. Prints figures; never fails.

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "admin/frm_logs.h"
#include "platform/linux/files/local_files.h"

namespace {

// The figure is the process's high-water mark, in kilobytes on Linux, and it never falls when
// memory is freed. Only the growth between two calls says anything about the work done in between.
long peakKilobytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

template <typename F>
double millisecondsOf(F&& work) {
  const auto began = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began)
      .count();
}

}  // namespace

int main() {
  const char* megabytesSetting = std::getenv("KESTRIX_BENCH_LOG_MB");
  const long megabytes = megabytesSetting != nullptr ? std::atol(megabytesSetting) : 100;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kestrix-log-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "kestrix.log").string();
  const std::string line = "15/12/2026          09:30:00\r\n";
  {
    // The stream lives in its own block so that it is flushed and closed before the size is taken
    // and the file is read.
    std::ofstream out(path, std::ios::binary);
    std::string block;
    for (int i = 0; i < 4096; ++i) block += line;
    // Only whole blocks are written, so the file is at most the size asked for. The line is 30
    // bytes and a block 122,880, so 100 MB gives 853 blocks, printed as 104.8 MB.
    const long blocks = megabytes * 1024 * 1024 / static_cast<long>(block.size());
    for (long i = 0; i < blocks; ++i) out << block;
  }
  const auto size = std::filesystem::file_size(path);

  kestrix::linux_platform::LocalFiles files;
  const long before = peakKilobytes();
  std::int64_t lines = 0;
  std::size_t shown = 0;
  // The tail has to be read before the whole file: the peak left by the larger read would hide
  // what the tail needed.
  const double tailMs = millisecondsOf([&] {
    const auto tail = files.readTail(path, kestrix::FrmLogs::kLogViewBytes);
    if (tail) {
      lines = tail->lines;
      shown = tail->text.size();
    }
  });
  const long afterTail = peakKilobytes();
  std::size_t whole = 0;
  const double wholeMs = millisecondsOf([&] {
    const auto content = files.readAll(path);
    whole = content ? content->size() : 0;
  });
  const long afterWhole = peakKilobytes();

  std::printf("slot log: %.1f MB, %lld entries\n", static_cast<double>(size) / 1e6,
              static_cast<long long>(lines));
  std::printf("update (bounded tail): %.0f ms, %zu bytes shown, peak memory +%ld kB\n", tailMs,
              shown, afterTail - before);
  // Growth is counted from the peak after the tail read, so memory that read had already claimed
  // is not counted again.
  std::printf("whole file read, for comparison: %.0f ms, %zu bytes, peak memory +%ld kB\n", wholeMs,
              whole, afterWhole - afterTail);
  std::filesystem::remove_all(folder);
  return 0;
}
