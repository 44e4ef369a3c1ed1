// A watched run with the real Linux platform and the core, no renderer: a
// slot of 60 s running /bin/sleep 120, started as a person would. Prints the
// processor time the program uses while it watches, and when the run ends
// against 60 ticks of 995 ms (59.7 s). Never fails.
//
//   watched_run_bench [--seconds N]     (or KESTRIX_BENCH_RUN_SECONDS; default 60)

#include <signal.h>
#include <time.h>

#include <QApplication>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/kestrix.h"
#include "bench/bench_support.h"
#include "platform/linux/linux_platform.h"

namespace {

// Counts all threads of this process but not its children, so the sleep program's own time stays
// out of the figure.
double processCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
  const int seconds =
      kestrix::bench::countSetting(argc, argv, "--seconds", "KESTRIX_BENCH_RUN_SECONDS", 60, 2);
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Made before the application and the platform, so that they find the temporary folders in the
  // environment, and destroyed after them.
  kestrix::bench::TemporaryHome home;

  QApplication qt(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  // Declared before the app, which is built on it, and so destroyed after it.
  kestrix::linux_platform::LinuxPlatform platform;
  kestrix::Kestrix app(platform.platform());
  app.start();

  // The administrator's set-up: slot I runs /bin/sleep for twice the allowance.
  kestrix::FrmKestrix& main = app.frmKestrix;
  // The program would run for twice the slot's time, so it cannot end by itself before the
  // allowance does.
  app.frmOptions.txtProgram[1].setText("/bin/sleep " + std::to_string(2 * seconds));
  app.frmOptions.txtTitle[1].setText("sleep");
  // Splits the seconds over the three fields: 3725 becomes 1 hour, 2 minutes and 5 seconds.
  main.txtHours[1].setText(std::to_string(seconds / 3600));
  main.txtMinutes[1].setText(std::to_string(seconds / 60 % 60));
  main.txtSeconds[1].setText(std::to_string(seconds % 60));
  app.frmOptions.chkStartProgram[1].setValue(1);
  main.chkProgram[1].setValue(1);

  using Clock = std::chrono::steady_clock;
  Clock::time_point pressed;
  Clock::time_point ended;
  double cpuAtPress = 0;
  double cpuAtEnd = 0;
  bool started = false;
  bool endedInTime = false;
  app.frmClock.changed.connect([&] {
    // The signal can come many times in a run. Only the first change that finds the clock hidden
    // after the start is taken as the end.
    if (!started || endedInTime || app.frmClock.visible()) return;
    ended = Clock::now();
    cpuAtEnd = processCpuSeconds();
    endedInTime = true;
    // Quitting is left to the next turn of the event loop, so the code that sent the signal can
    // finish first.
    QTimer::singleShot(0, [] { QApplication::quit(); });
  });
  // A limit for a run that never ends: the loop stops 30 s after the slot's time, with endedInTime
  // still false.
  QTimer::singleShot(std::chrono::seconds(seconds + 30), [] { QApplication::quit(); });

  std::printf("watched run: a slot of %d s running /bin/sleep %d\n", seconds, 2 * seconds);
  std::fflush(stdout);
  QTimer::singleShot(0, [&] {
    cpuAtPress = processCpuSeconds();
    // Taken before the click, so the run length includes the time needed to start the program.
    pressed = Clock::now();
    started = true;
    main.FlatBttnStart.click();
    if (main.ProcessId == 0) {
      std::printf("the program could not be started\n");
      QApplication::quit();
    }
  });
  QApplication::exec();
  const std::int32_t pid = main.ProcessId;

  if (!endedInTime) {
    std::printf("the run did not end within %d s\n", seconds + 30);
    if (pid != 0) app.platform.processes.terminate(pid);
    return 0;
  }
  const double runSeconds = std::chrono::duration<double>(ended - pressed).count();
  // For 60 s this is 59.7 s, so a run of 59.73 s is 30 ms late and meets the target.
  const double expected = seconds * 0.995;
  const double offMs = (runSeconds - expected) * 1000;
  const double cpuPercent = (cpuAtEnd - cpuAtPress) / runSeconds * 100;
  bool programEnded = false;
  for (int i = 0; i < 100 && !programEnded; ++i) {
    // The main loop has ended, so events are handled here by hand while waiting up to about 5 s
    // for the program to go.
    QApplication::processEvents();
    // Signal 0 sends nothing and only asks whether the process exists. An ended child still counts
    // as existing until it has been reaped.
    programEnded = pid != 0 && kill(pid, 0) != 0 && errno == ESRCH;
    if (!programEnded) QThread::msleep(50);
  }
  std::printf("%-40s %10.3f s   expected %.3f s (%d x 995 ms)\n", "run length, start to end",
              runSeconds, expected, seconds);
  std::printf("%-40s %+10.1f ms  target within 50 ms: %s\n", "end of run against expected", offMs,
              std::abs(offMs) <= 50 ? "met" : "MISSED");
  std::printf("%-40s %10.3f s   %.4f %% of a core, target <= 0.2 %%: %s\n",
              "processor time while watching", cpuAtEnd - cpuAtPress, cpuPercent,
              cpuPercent <= 0.2 ? "met" : "MISSED");
  std::printf("%-40s %10s\n", "the program ended at the end of the run",
              programEnded ? "yes" : "no");
  if (!programEnded && pid != 0) app.platform.processes.terminate(pid);
  return 0;
}
