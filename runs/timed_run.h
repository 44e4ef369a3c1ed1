#pragma once

#include <string>

namespace kestrix {

class Kestrix;

// A timed run: the start button launches the ticked slot's program and the
// run ends when the program's exit event arrives. The steps keep their
// order — start, the end of the run, then the next slot — without a loop
// that waits: the exit event resumes the sequence.
class TimedRun {
 public:
  explicit TimedRun(Kestrix& app) : app_(app) {}

  // The start button's Click.
  void start();

  // A program is being watched.
  bool watching() const { return watchedSlot_ != 0; }
  // Tells the guard when the watched run of `slot` must be over.
  void reportDeadline(int slot);

  // Whether slot `slot` may start now.
  bool startCondition(int slot);

  // The log line appended at every start: date, ten blanks, time, CR LF.
  std::string logLine();

 private:
  // Starts the first slot from `from` on whose condition holds.
  void startFrom(int from);
  bool beginRun(int slot);
  void programEnded(int slot, int exitCode);
  void resolveRunEnd(int slot);
  void undoStart(int slot, bool wasRunOnce);

  Kestrix& app_;
  int watchedSlot_ = 0;
  unsigned runNumber_ = 0;
};

// The Linux stand-ins for the install folder's files.
std::string logFilePath(Kestrix& app, int slot);

}  // namespace kestrix
