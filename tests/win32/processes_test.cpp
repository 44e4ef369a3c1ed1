/*
 * Starts the test program in various roles and checks how its runs are watched and ended. A launch
 * gives a pid and takes a callback, which gets the exit code through the message loop, so a test
 * has to process messages before it can see an exit. A run covers the program and its children.
 * Ending it asks the windows to close, waits for a grace period and then terminates what is left.
 * Ready events tell a test when the started program has reached the state it needs.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/win32/files.h"
#include "platform/win32/job_processes.h"
#include "tests/win32/support.h"

namespace kestrix::win32 {
namespace {

using testing::ReadyEvent;
using testing::TemporaryFolder;
using testing::testCommand;
using testing::waitFor;

class JobProcessesTest : public ::testing::Test {
 protected:
  // Handed to processes below, so it has to be declared first; it is then also destroyed after it.
  MessageWindow loop;
  // A short grace of 300 ms keeps the test of a program that ignores the close request quick.
  JobProcesses processes{loop, std::chrono::milliseconds(300)};
  std::optional<int> exitCode;

  // The callback checks that no code is there yet, so a second exit for the same run fails the
  // test.
  platform::LaunchResult launch(const std::wstring& arguments) {
    return processes.launch(testCommand(arguments), [this](int code) {
      EXPECT_FALSE(exitCode.has_value()) << "the exit came twice";
      exitCode = code;
    });
  }
  bool waitForExit() {
    return waitFor([this] { return exitCode.has_value(); });
  }
};

// The code reaches the callback as the program gave it; 259 is the code a
// still-running process reports, and a program that ends with it has ended.
class ExitCodes : public JobProcessesTest, public ::testing::WithParamInterface<int> {};

TEST_P(ExitCodes, ReachTheUserInterfaceThreadAsGiven) {
  const platform::LaunchResult result = launch(L"exit " + std::to_wstring(GetParam()));
  ASSERT_TRUE(result.started) << result.error;
  // Holds even if the program has already ended, since its exit is not delivered until messages
  // are processed.
  EXPECT_TRUE(processes.watching(result.pid));
  ASSERT_TRUE(waitForExit());
  EXPECT_EQ(*exitCode, GetParam());
  EXPECT_FALSE(processes.watching(result.pid));
}

// 259 is the case to keep: code that compared the exit code with "still running" would wait for
// ever on it.
INSTANTIATE_TEST_SUITE_P(JobProcesses, ExitCodes, ::testing::Values(0, 3, 259, 1000));

TEST_F(JobProcessesTest, TheExitArrivesWhileAMessageBoxIsOpen) {
  // The box's own modal loop delivers the exit, whose callback closes the
  // box: MessageBoxW returns only because the exit arrived inside it.
  constexpr const wchar_t* kTitle = L"kestrix test box";
  const platform::LaunchResult result =
      processes.launch(testCommand(L"exit 5"), [this, kTitle](int code) {
        exitCode = code;
        HWND box = ::FindWindowW(nullptr, kTitle);
        EXPECT_NE(box, nullptr);
        ::PostMessageW(box, WM_COMMAND, IDOK, 0);
      });
  // This has to come before the box opens: with no program there would be no exit to close it, and
  // the call would not return.
  ASSERT_TRUE(result.started) << result.error;
  ::MessageBoxW(nullptr, L"waiting for the program", kTitle, MB_OK);
  EXPECT_EQ(exitCode, 5);
}

TEST_F(JobProcessesTest, ARunLastsWhileAChildOfTheProgramLivesAndEndsWithIt) {
  TemporaryFolder folder;
  ReadyEvent ready;
  // The program starts a child, which writes its process id to the file. The ready event keeps the
  // test from reading that file too early.
  const platform::LaunchResult result =
      launch(L"spawn " + ready.name() + L" \"" + folder.file(L"child.txt") + L"\"");
  ASSERT_TRUE(result.started) << result.error;
  ASSERT_TRUE(ready.wait());
  // The program itself ends with 7 once its child is started.
  HANDLE program = ::OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(result.pid));
  ASSERT_NE(program, nullptr);
  ASSERT_TRUE(waitFor([&] { return ::WaitForSingleObject(program, 0) == WAIT_OBJECT_0; }, program));
  ::CloseHandle(program);
  WinFiles files;
  const auto childId = files.readAll(folder.utf8File(L"child.txt"));
  ASSERT_TRUE(childId.has_value());
  // Opened while the child lives, because the handle keeps the process object and lets its end be
  // checked later.
  HANDLE child = ::OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(std::stoul(*childId)));
  ASSERT_NE(child, nullptr);
  // Its child holds the run: no exit yet, and the run is still watched.
  loop.processEvents();
  // Messages have just been processed, so an exit sent when the program alone ended would show
  // here.
  EXPECT_FALSE(exitCode.has_value());
  EXPECT_TRUE(processes.watching(result.pid));

  processes.terminate(result.pid);
  ASSERT_TRUE(waitForExit());
  // The child was ended by force, yet the run reports 7 and not the 1 that a terminated program
  // gives.
  EXPECT_EQ(*exitCode, 7) << "the code is the started program's own";
  EXPECT_EQ(::WaitForSingleObject(child, 0), WAIT_OBJECT_0) << "the child was left running";
  ::CloseHandle(child);
}

TEST_F(JobProcessesTest, EndingARunClosesItsWindowsFirst) {
  // A grace no closing program outlasts: the end must come from WM_CLOSE.
  JobProcesses patient(loop, std::chrono::minutes(10));
  ReadyEvent ready;
  const platform::LaunchResult result =
      patient.launch(testCommand(L"window " + ready.name()), [this](int code) { exitCode = code; });
  ASSERT_TRUE(result.started) << result.error;
  ASSERT_TRUE(ready.wait());
  EXPECT_EQ(patient.windows(result.pid).size(), 1u);
  patient.terminate(result.pid);
  ASSERT_TRUE(waitForExit());
  // Code 0 is the program's own ending; termination would have given 1.
  EXPECT_EQ(*exitCode, 0) << "the window should have closed on WM_CLOSE, not been terminated";
}

// The counterpart of the test above: the close request has no effect, so after 300 ms the job is
// terminated and the code is 1.
TEST_F(JobProcessesTest, AProgramThatIgnoresCloseIsTerminatedAfterTheGrace) {
  ReadyEvent ready;
  const platform::LaunchResult result = launch(L"stubborn " + ready.name());
  ASSERT_TRUE(result.started) << result.error;
  ASSERT_TRUE(ready.wait());
  processes.terminate(result.pid);
  ASSERT_TRUE(waitForExit());
  EXPECT_EQ(*exitCode, 1) << "terminated with the job";
  EXPECT_FALSE(processes.watching(result.pid));
}

TEST_F(JobProcessesTest, OnlyARunStartedHereIsEverEnded) {
  // A process this service did not start (the test program started here
  // directly) is not touched by terminate().
  std::wstring line = L"\"" + testing::testProgram() + L"\" sleep";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION other{};
  // CreateProcessW may write into its command line, so it gets the string's own buffer and not a
  // constant.
  ASSERT_TRUE(::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &startup, &other));
  processes.terminate(static_cast<std::int32_t>(other.dwProcessId));
  loop.processEvents();
  // A wait of zero only asks for the state: a timeout means that the process is still running.
  EXPECT_EQ(::WaitForSingleObject(other.hProcess, 0), WAIT_TIMEOUT);
  ::TerminateProcess(other.hProcess, 0);
  ::CloseHandle(other.hThread);
  ::CloseHandle(other.hProcess);
}

TEST_F(JobProcessesTest, AProgramThatCannotStartIsReportedAndNeverExits) {
  // The quotes keep the path with its blanks together as one program name.
  const platform::LaunchResult missing = processes.launch(
      "\"C:\\no such folder\\missing.exe\" --flag", [this](int code) { exitCode = code; });
  EXPECT_FALSE(missing.started);
  EXPECT_NE(missing.error.find("was not found"), std::string::npos) << missing.error;
  const platform::LaunchResult empty =
      processes.launch("   ", [this](int code) { exitCode = code; });
  EXPECT_FALSE(empty.started);
  EXPECT_FALSE(empty.error.empty());
  // Gives a callback for either failed launch the chance to arrive, so that its absence means
  // something.
  loop.processEvents();
  EXPECT_FALSE(exitCode.has_value());
}

TEST_F(JobProcessesTest, EndingTheServiceEndsTheRunsWithoutCallbacks) {
  // Held in an optional so that the service can be destroyed in the middle of the test while the
  // message loop lives on.
  std::optional<JobProcesses> own(std::in_place, loop, std::chrono::milliseconds(300));
  bool called = false;
  const platform::LaunchResult result =
      own->launch(testCommand(L"sleep"), [&](int) { called = true; });
  ASSERT_TRUE(result.started) << result.error;
  // Opened before the service goes, since afterwards this handle is the test's only way to see the
  // program end.
  HANDLE program = ::OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(result.pid));
  own.reset();
  EXPECT_TRUE(waitFor([&] { return ::WaitForSingleObject(program, 0) == WAIT_OBJECT_0; }, program));
  ::CloseHandle(program);
  loop.processEvents();
  // Messages were processed after the program's end, so a late callback would have been seen.
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace kestrix::win32
