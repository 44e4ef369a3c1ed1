/*
 * Starts command lines as processes, each held in a job object, and follows a run until its last
 * process is gone. launch() ties the job to one completion port; a watcher thread reads that port,
 * keeps the process ids of the runs under a mutex and posts the end of a run to the message loop,
 * where runEnded() hands over the exit code. terminate() asks the run's windows to close, and
 * graceOver() kills the job if the run outlives the grace. The map of runs has no lock, so
 * launch(), terminate() and windows() belong on the message loop's thread.
 */
#include "platform/win32/job_processes.h"

#include <set>
#include <vector>

#include "platform/win32/text.h"

namespace kestrix::win32 {

namespace {

// The completion key that stops the watcher.
constexpr ULONG_PTR kStop = 0;

struct WindowSearch {
  const std::set<DWORD>* processes;
  std::vector<HWND> windows;
};

BOOL CALLBACK collectWindow(HWND window, LPARAM l) {
  auto* search = reinterpret_cast<WindowSearch*>(l);
  DWORD id = 0;
  ::GetWindowThreadProcessId(window, &id);
  // The windows a person could close (not the hidden helper windows every
  // program has), as the task manager's "end task" closes them.
  if (search->processes->count(id) != 0 && ::IsWindowVisible(window)) {
    search->windows.push_back(window);
  }
  // FALSE would end EnumWindows before the remaining windows were seen.
  return TRUE;
}

}  // namespace

std::vector<HWND> topLevelWindows(const std::set<DWORD>& processes) {
  WindowSearch search{&processes, {}};
  // Without processes no window can match, so the walk over the desktop is spared.
  if (processes.empty()) return {};
  ::EnumWindows(&collectWindow, reinterpret_cast<LPARAM>(&search));
  return search.windows;
}

std::string startFailureReason(const std::string& commandLine, DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
      return "The program of \"" + commandLine + "\" was not found.";
    case ERROR_ACCESS_DENIED:
      return "The program of \"" + commandLine + "\" may not be started (access is denied).";
    case ERROR_BAD_EXE_FORMAT:
    case ERROR_EXE_MACHINE_TYPE_MISMATCH:
      return "\"" + commandLine + "\" is not a program Windows can start.";
    default:
      return "The program of \"" + commandLine + "\" could not be started: " + errorText(error) +
             ".";
  }
}

JobProcesses::JobProcesses(MessageWindow& loop, std::chrono::milliseconds grace)
    : loop_(loop),
      grace_(grace),
      port_(::CreateIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, 1)) {
  // Started in the body, when port_, alive_ and the other members that watch() uses are set up.
  watcher_ = std::thread([this] { watch(); });
}

// The order matters: the stop packet ends watch(), the join makes sure nobody reads port_ any
// more, and then the handles are closed. Ends that were already posted to the loop find alive_
// gone and do nothing.
JobProcesses::~JobProcesses() {
  ::PostQueuedCompletionStatus(port_, 0, kStop, nullptr);
  if (watcher_.joinable()) watcher_.join();
  for (auto& [pid, run] : runs_) {
    // A timer left running would call graceOver() on a destroyed object.
    if (run.grace != 0) loop_.stop(run.grace);
    ::CloseHandle(run.process);
    ::CloseHandle(run.job);  // kills what is left of the run
  }
  ::CloseHandle(port_);
}

void JobProcesses::watch() {
  // Weak, so that work still waiting in the loop does not keep alive_ alive and can tell that the
  // object is gone.
  const std::weak_ptr<int> alive = alive_;
  for (;;) {
    DWORD message = 0;
    ULONG_PTR key = 0;
    // For the process messages of a job this is no pointer to a structure: it carries a process
    // id.
    LPOVERLAPPED overlapped = nullptr;
    if (!::GetQueuedCompletionStatus(port_, &message, &key, &overlapped, INFINITE)) continue;
    if (key == kStop) return;
    const auto pid = static_cast<std::int32_t>(key);
    // The processes of each run, from the job's own messages.
    const auto process = static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(overlapped));
    if (message == JOB_OBJECT_MSG_NEW_PROCESS) {
      const std::lock_guard lock(membersMutex_);
      members_[pid].insert(process);
      continue;
    }
    // An ended process leaves the set at once, since Windows may give its id to a stranger whose
    // windows must not be closed.
    if (message == JOB_OBJECT_MSG_EXIT_PROCESS || message == JOB_OBJECT_MSG_ABNORMAL_EXIT_PROCESS) {
      const std::lock_guard lock(membersMutex_);
      const auto found = members_.find(pid);
      if (found != members_.end()) found->second.erase(process);
      continue;
    }
    if (message != JOB_OBJECT_MSG_ACTIVE_PROCESS_ZERO) continue;
    {
      const std::lock_guard lock(membersMutex_);
      members_.erase(pid);
    }
    // runs_ belongs to the loop's thread, so the watcher does not touch it and passes on the pid
    // alone.
    loop_.post([this, alive, pid] {
      if (alive.lock()) runEnded(pid);
    });
  }
}

platform::LaunchResult JobProcesses::launch(const std::string& commandLine,
                                            std::function<void(int exitCode)> onExit) {
  platform::LaunchResult result;
  // A copy of its own, because CreateProcessW may write into the command line it is given.
  std::wstring line = wide(commandLine);
  if (line.find_first_not_of(L" \t") == std::wstring::npos) {
    result.error = "The command line is empty.";
    return result;
  }
  HANDLE job = ::CreateJobObjectW(nullptr, nullptr);
  if (job == nullptr) {
    result.error = startFailureReason(commandLine, ::GetLastError());
    return result;
  }
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  ::SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process{};
  // Suspended until it is in the job, so nothing it starts escapes.
  if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE,
                        CREATE_SUSPENDED | CREATE_UNICODE_ENVIRONMENT, nullptr, nullptr, &startup,
                        &process)) {
    result.error = startFailureReason(commandLine, ::GetLastError());
    ::CloseHandle(job);
    return result;
  }
  const auto pid = static_cast<std::int32_t>(process.dwProcessId);
  JOBOBJECT_ASSOCIATE_COMPLETION_PORT port{};
  // The pid comes back as the key of each message of this job. A started process does not have pid
  // 0, so the key cannot be taken for kStop.
  port.CompletionKey = reinterpret_cast<PVOID>(static_cast<ULONG_PTR>(process.dwProcessId));
  port.CompletionPort = port_;
  // The port is tied to the job before the process joins it, so the message for the first process
  // reaches the watcher too.
  if (!::SetInformationJobObject(job, JobObjectAssociateCompletionPortInformation, &port,
                                 sizeof port) ||
      !::AssignProcessToJobObject(job, process.hProcess)) {
    // Read before the cleanup, whose calls may change the last error. The process is still
    // suspended, so it is ended without having run.
    const DWORD error = ::GetLastError();
    ::TerminateProcess(process.hProcess, 1);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    ::CloseHandle(job);
    result.error = "The program of \"" + commandLine +
                   "\" could not be held for its run: " + errorText(error) + ".";
    return result;
  }
  // The process handle stays open for the length of the run: it gives the exit code at the end and
  // keeps Windows from reusing the pid, which is the key of runs_ and members_.
  runs_[pid] = Run{job, process.hProcess, std::move(onExit), false, 0};
  ::ResumeThread(process.hThread);
  ::CloseHandle(process.hThread);
  result.started = true;
  result.pid = pid;
  return result;
}

void JobProcesses::runEnded(std::int32_t pid) {
  const auto found = runs_.find(pid);
  if (found == runs_.end()) return;
  DWORD code = 0;
  ::GetExitCodeProcess(found->second.process, &code);
  // The callback is taken out and the run forgotten before the call, so onExit sees watching(pid)
  // as false and may launch the next program.
  std::function<void(int)> onExit = std::move(found->second.onExit);
  forget(pid);
  if (onExit) onExit(static_cast<int>(code));
}

std::vector<HWND> JobProcesses::windows(std::int32_t pid) const {
  if (runs_.count(pid) == 0) return {};
  std::set<DWORD> processes;
  {
    const std::lock_guard lock(membersMutex_);
    const auto found = members_.find(pid);
    // Copied, so the lock is not held while the desktop's windows are walked.
    if (found != members_.end()) processes = found->second;
  }
  return topLevelWindows(processes);
}

// A second call during the grace does nothing: it neither repeats WM_CLOSE nor extends the time.
void JobProcesses::terminate(std::int32_t pid) {
  const auto found = runs_.find(pid);
  if (found == runs_.end() || found->second.ending) return;
  Run& run = found->second;
  run.ending = true;
  // Posted, not sent, so a program that hangs cannot block this thread.
  for (HWND window : windows(pid)) ::PostMessageW(window, WM_CLOSE, 0, 0);
  run.grace = loop_.start(grace_, [this, pid] { graceOver(pid); });
}

void JobProcesses::graceOver(std::int32_t pid) {
  const auto found = runs_.find(pid);
  if (found == runs_.end()) return;
  // Timers repeat, so this one is stopped at its first firing. The 0 tells forget() that there is
  // no timer left; real ids start at 1.
  loop_.stop(found->second.grace);
  found->second.grace = 0;
  // The exit arrives through the job's message like any other end.
  ::TerminateJobObject(found->second.job, 1);
}

void JobProcesses::forget(std::int32_t pid) {
  const auto found = runs_.find(pid);
  if (found == runs_.end()) return;
  if (found->second.grace != 0) loop_.stop(found->second.grace);
  ::CloseHandle(found->second.process);
  ::CloseHandle(found->second.job);
  runs_.erase(found);
}

}  // namespace kestrix::win32
