#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/platform.h"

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
  // The slot of the watched run; 0 for none.
  int watchedSlot() const { return watchedSlot_; }
  // The times the open run of `slot` took more time.
  int extensionsTaken(int slot) const;
  // Counts one more extension of the open run of `slot` (for its usage
  // record); which one it is (1, 2, ...).
  int takeExtension(int slot);
  // The slot log's line of an extension: the start line's date and time,
  // ten blanks, then what was given ("more time: 10 minutes, 1 of 3").
  std::string extensionLogLine(int minutes, int taken, int times);
  // Appends `line` to the log of `slot`; a failure is said in a box, and
  // the run goes on.
  void appendToLog(int slot, const std::string& line);
  // Tells the guard when the watched run of `slot` must be over: called at
  // its start and whenever its countdown or "remain open" changes. Only a
  // deadline that moves is told again (the countdown running keeps it
  // where it was); a countdown that stands still, or a run that remains
  // open, has none.
  void reportDeadline(int slot);
  // The run of `slot` is being ended now: what its end leaves is the
  // guard's once its grace is over, whatever the countdown does next.
  void runEnding(int slot);

  // Whether slot `slot` may start now.
  bool startCondition(int slot);

  // The log line appended at every start: date, ten blanks, time, CR LF.
  std::string logLine();

  // The run of `slot` has ended as `end`: its record goes to the usage log
  // and the usage file, once; nothing when no run of that slot is open.
  void recordEnd(int slot, platform::RunEnd end);
  // Kestrix is ending: a run still open ends with it.
  void recordKestrixEnd();

 private:
  // Starts the first slot from `from` on whose condition holds.
  void startFrom(int from);
  bool beginRun(int slot);
  void programEnded(int slot, int exitCode);
  void resolveRunEnd(int slot);
  void undoStart(int slot, bool wasRunOnce);

  void openRun(int slot);

  // The run whose end is not recorded yet.
  struct OpenRun {
    int slot = 0;
    platform::RunRecord record;
    std::chrono::nanoseconds started{0};  // on the monotonic clock
  };

  // The deadline last told to the guard for the watched run, in seconds of
  // the monotonic clock (nothing: none), and whether anything was told.
  std::optional<std::int64_t> toldDeadline_;
  bool deadlineTold_ = false;
  bool runEnding_ = false;

  Kestrix& app_;
  std::optional<OpenRun> openRun_;
  int watchedSlot_ = 0;
  unsigned runNumber_ = 0;
};

// The Linux stand-ins for the install folder's files.
std::string logFilePath(Kestrix& app, int slot);

}  // namespace kestrix
