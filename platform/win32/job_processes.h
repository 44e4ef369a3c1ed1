#pragma once

#include <windows.h>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/platform.h"
#include "platform/win32/message_window.h"

namespace kestrix::win32 {

// Programs started without a shell (CreateProcessW on the command line as
// it stands), each in a job object of its own that holds everything the
// program starts and ends it all when the job is closed. A run ends when
// the job's last process has ended (the job's "no active process" message
// on a completion port, read by one watcher thread) and its exit reaches
// the user-interface thread as a posted message, with the started
// process's own exit code (259 included: the code is read after the end).
// terminate() acts only on runs started here and still going: WM_CLOSE to
// the run's visible top-level windows (its processes are known from the
// job's new-process and exit messages), a grace, then the whole job is
// terminated.
class JobProcesses : public platform::Processes {
 public:
  JobProcesses(MessageWindow& loop, std::chrono::milliseconds grace = std::chrono::seconds(2));
  // Closes every job, which ends every run still going; no exit callback runs.
  ~JobProcesses() override;
  JobProcesses(const JobProcesses&) = delete;
  JobProcesses& operator=(const JobProcesses&) = delete;

  platform::LaunchResult launch(const std::string& commandLine,
                                std::function<void(int exitCode)> onExit) override;
  void terminate(std::int32_t pid) override;

  // A run started here that is still going.
  bool watching(std::int32_t pid) const { return runs_.count(pid) != 0; }
  // The visible top-level windows of a run (none when it is not watched).
  std::vector<HWND> windows(std::int32_t pid) const;

 private:
  struct Run {
    HANDLE job = nullptr;
    HANDLE process = nullptr;
    std::function<void(int)> onExit;
    bool ending = false;  // WM_CLOSE sent, grace running
    platform::Timers::Id grace = 0;
  };

  void watch();
  void runEnded(std::int32_t pid);
  void graceOver(std::int32_t pid);
  void forget(std::int32_t pid);

  MessageWindow& loop_;
  std::chrono::milliseconds grace_;
  HANDLE port_ = nullptr;
  std::map<std::int32_t, Run> runs_;
  // The processes of each run (by the run's pid), kept by the watcher.
  mutable std::mutex membersMutex_;
  std::map<std::int32_t, std::set<DWORD>> members_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  std::thread watcher_;
};

// Why a program could not be started, in words for the person at the desk.
std::string startFailureReason(const std::string& commandLine, DWORD error);

// The visible top-level windows of `processes`.
std::vector<HWND> topLevelWindows(const std::set<DWORD>& processes);

}  // namespace kestrix::win32
