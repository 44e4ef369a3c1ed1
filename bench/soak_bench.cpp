// A soak: many consecutive one-second runs of a real program (/bin/sleep)
// through the real Linux platform and the renderer, as a person starts them.
// Prints the program's resident memory and open file descriptors at the
// start, every hundred runs and at the end, and every run that ended late
// (more than 50 ms after its 995 ms tick). Never fails.
//
//   soak_bench [--runs N]     (or KESTRIX_BENCH_SOAK_RUNS; default 1000)

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "gui/program.h"

namespace {

using Clock = std::chrono::steady_clock;

long residentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

long openDescriptors() {
  std::error_code error;
  long count = 0;
  for (std::filesystem::directory_iterator it("/proc/self/fd", error), end; !error && it != end;
       it.increment(error)) {
    ++count;
  }
  return count - 1;  // the iterator's own descriptor
}

struct Sample {
  int runs;
  long residentKiB;
  long descriptors;
};

}  // namespace

int main(int argc, char** argv) {
  const int runs =
      kestrix::bench::countSetting(argc, argv, "--runs", "KESTRIX_BENCH_SOAK_RUNS", 1000, 1);
  if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  kestrix::bench::TemporaryHome home;

  QApplication qt(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  kestrix::gui::Program program;
  kestrix::Kestrix& app = program.app;
  app.start();

  // Slot I: one second of /bin/sleep 5, restarted with its full time after each run.
  kestrix::FrmKestrix& main = app.frmKestrix;
  app.frmOptions.txtProgram[1].setText("/bin/sleep 5");
  app.frmOptions.txtTitle[1].setText("sleep");
  app.frmOptions.chkStartProgram[1].setValue(1);
  app.frmOptions.chkRestart[1].setValue(1);
  main.txtHours[1].setText("0");
  main.txtMinutes[1].setText("0");
  main.txtSeconds[1].setText("1");
  main.chkProgram[1].setValue(1);

  std::vector<Sample> samples;
  std::vector<std::pair<int, double>> late;
  int done = 0;
  bool watching = false;
  Clock::time_point pressed;
  const auto sample = [&] { samples.push_back({done, residentKiB(), openDescriptors()}); };
  std::function<void()> startNext = [&] {
    // The next run starts once the last one's program has ended.
    if (app.timedRun.watching()) {
      QTimer::singleShot(10, startNext);
      return;
    }
    if (done == runs) {
      // quit() would ask the windows to close, and the main window refuses.
      QCoreApplication::exit(0);
      return;
    }
    main.chkProgram[1].setValue(1);
    pressed = Clock::now();
    watching = true;
    main.FlatBttnStart.click();
    if (main.ProcessId == 0 || !app.frmClock.visible()) {
      std::printf("run %d could not be started\n", done + 1);
      QCoreApplication::exit(0);
    }
  };
  app.frmClock.changed.connect([&] {
    if (!watching || app.frmClock.visible()) return;
    watching = false;
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - pressed).count();
    ++done;
    if (ms > 995 + 50) late.emplace_back(done, ms);
    if (done % 100 == 0 || done == runs) sample();
    QTimer::singleShot(0, startNext);
  });

  std::printf("soak: %d consecutive runs of a one-second slot running /bin/sleep 5\n", runs);
  std::fflush(stdout);
  sample();
  QTimer::singleShot(0, startNext);
  QApplication::exec();

  std::printf("%8s %14s %14s\n", "runs", "resident KiB", "open fds");
  for (const Sample& s : samples) {
    std::printf("%8d %14ld %14ld\n", s.runs, s.residentKiB, s.descriptors);
  }
  if (samples.size() >= 2) {
    const Sample& first = samples[1];  // after a hundred runs: caches are warm
    const Sample& last = samples.back();
    std::printf(
        "growth from run %d to run %d: %+ld KiB resident (target < 1024), %+ld fds "
        "(target 0)\n",
        first.runs, last.runs, last.residentKiB - first.residentKiB,
        last.descriptors - first.descriptors);
    std::printf("growth from the start: %+ld KiB resident, %+ld fds\n",
                last.residentKiB - samples[0].residentKiB,
                last.descriptors - samples[0].descriptors);
  }
  std::printf("runs that ended late (over 1045 ms from start to end): %zu of %d\n", late.size(),
              done);
  for (const auto& [run, ms] : late) std::printf("  run %d: %.1f ms\n", run, ms);
  return 0;
}
