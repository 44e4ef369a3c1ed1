// Every timed run's end: its record to the usage log and one line of the
// usage file, once, with how it ended.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "fixture.h"
#include "usage/usage_file.h"

namespace kestrix::test {
namespace {

using platform::RunEnd;

// One way for a run to end, and what its record must say. The action receives the fixture, the
// window and the fakes as arguments, because the table is built before a fixture exists for it to
// capture.
struct EndCase {
  const char* name;
  const char* seconds;  // the slot's allowance
  // Stored as the slot's remain-open option before the start; the program then outlives its
  // allowance.
  bool remainOpen;
  const char* program;
  // What happens after the start; the run is open then.
  std::function<void(KestrixTest&, FrmKestrix&, fake::FakePlatform&)> act;
  RunEnd expected;
  // The time the record must carry, in whole seconds.
  std::int64_t usedSeconds;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failures instead of
// the struct's raw bytes.
void PrintTo(const EndCase& end, std::ostream* out) {
  *out << end.name;
}

class RunEndRecord : public KestrixTest, public ::testing::WithParamInterface<EndCase> {
 protected:
  std::string usageFile() {
    return fake.files.readAll(app->dataPath(usage::kUsageFileName)).value_or("");
  }
};

// The action ends the run, and a program that is still alive afterwards is then made to exit as
// well. That second ending is what would produce a duplicate record if the first had not closed
// the run.
TEST_P(RunEndRecord, IsRecordedOnceWithHowItEnded) {
  const EndCase& c = GetParam();
  offerSlot(2, "", "", c.seconds, c.program);
  if (c.remainOpen) storeControl("chkRemainOpen2Value", "1");
  fake.processes.unstartable.insert("no-such-program");
  start();
  startRun(2);
  c.act(*this, main(), fake);
  // Whatever comes after (the program's exit event after its time ran out)
  // records nothing more.
  if (main().ProcessId != 0 && fake.processes.alive(main().ProcessId)) {
    fake.processes.exit(main().ProcessId);
  }
  fake.timers.processEvents();

  // Asserted, not expected, because front() below needs an entry to read.
  ASSERT_EQ(fake.usageLog.ends.size(), 1u);
  const platform::RunRecord& record = fake.usageLog.ends.front();
  EXPECT_EQ(record.ended, c.expected);
  EXPECT_EQ(record.slot, "II");
  EXPECT_EQ(record.title, "Program II");
  EXPECT_EQ(record.commandLine, c.program);
  EXPECT_EQ(record.seconds, c.usedSeconds);
  // The fake's wall clock stands still while its timers advance, so the start time still equals
  // the current one here.
  EXPECT_EQ(record.start, fake.clock.wall);
  // Header plus exactly one line: a second record, or one that differs from the usage log's, would
  // break the equality.
  EXPECT_EQ(usageFile(), usage::usageFileHeader() + usage::usageFileLine(record, "ws-12"));
}

// Makes an action that lets the given time pass. The inner lambda copies the seconds, since it is
// called long after this one has returned; 3.5 becomes 3500 ms.
const auto advance = [](double seconds) {
  return [seconds](KestrixTest&, FrmKestrix&, fake::FakePlatform& fake) {
    fake.timers.advance(std::chrono::milliseconds(static_cast<long long>(seconds * 1000)));
  };
};

// Both time-out rows expect 3 s, although one waits 3.5 s and the other 60: the record is made
// when the allowance runs out, not when the program goes. An early close after 12.4 s is recorded
// as 12, and a failed start as 0.
INSTANTIATE_TEST_SUITE_P(
    Ends, RunEndRecord,
    ::testing::Values(
        // Three ticks of 995 ms: the time runs out after 2.985 s.
        EndCase{"TimeRanOut", "3", false, "browser", advance(3.5), RunEnd::TimeRanOut, 3},
        EndCase{"TimeRanOutWithTheProgramLeftOpen", "3", true, "browser", advance(60),
                RunEnd::TimeRanOut, 3},
        EndCase{"ProgramClosedEarly", "30", false, "browser",
                [](KestrixTest&, FrmKestrix& main, fake::FakePlatform& fake) {
                  fake.timers.advance(std::chrono::milliseconds(12400));
                  fake.processes.exit(main.ProcessId);
                  fake.timers.processEvents();
                },
                RunEnd::ProgramClosed, 12},
        EndCase{"CouldNotStart", "30", false, "no-such-program",
                [](KestrixTest&, FrmKestrix&, fake::FakePlatform&) {}, RunEnd::CouldNotStart, 0},
        EndCase{"KestrixClosed", "30", false, "browser",
                [](KestrixTest&, FrmKestrix& main, fake::FakePlatform& fake) {
                  fake.timers.advance(std::chrono::seconds(5));
                  main.queryUnload(CloseReason::Code);
                },
                RunEnd::KestrixEnded, 5},
        EndCase{"EndedByASignal", "30", false, "browser",
                [](KestrixTest&, FrmKestrix& main, fake::FakePlatform& fake) {
                  fake.timers.advance(std::chrono::seconds(7));
                  // For this reason, as for the end of the session, the window's unload steps do
                  // not run. The run must therefore be closed while the request is being answered,
                  // or its record would be lost.
                  main.queryUnload(CloseReason::TaskManager);
                },
                RunEnd::KestrixEnded, 7},
        EndCase{"SessionEnded", "30", false, "browser",
                [](KestrixTest&, FrmKestrix& main, fake::FakePlatform& fake) {
                  fake.timers.advance(std::chrono::seconds(9));
                  main.queryUnload(CloseReason::SystemShutdown);
                },
                RunEnd::KestrixEnded, 9}),
    [](const auto& info) { return std::string(info.param.name); });

class UsageRecordTest : public KestrixTest {};

TEST_F(UsageRecordTest, AClockSetBackDuringARunKeepsTheMeasuredTime) {
  offerSlot(1, "", "1", "0");
  start();
  startRun(1);
  fake.timers.advance(std::chrono::seconds(20));
  // The timers have moved 20 s but the wall clock has not, so after this step the end lies 3600 s
  // before the start. A length taken from the two times would be negative; it has to come from
  // elapsed time.
  fake.clock.wall.seconds -= 3600;  // the clock goes back an hour
  fake.processes.exit(main().ProcessId);
  fake.timers.processEvents();
  ASSERT_EQ(fake.usageLog.ends.size(), 1u);
  const platform::RunRecord& record = fake.usageLog.ends.front();
  EXPECT_EQ(record.seconds, 20);
  EXPECT_EQ(record.end.seconds, record.start.seconds - 3600);
}

TEST_F(UsageRecordTest, EachRunAddsALineAndTheHeaderComesOnce) {
  offerSlot(1, "", "1", "0");
  offerSlot(2, "", "1", "0");
  start();
  for (const int slot : {1, 2}) {
    startRun(slot);
    // Each run is ended before the next begins, as a start during a run is refused.
    fake.processes.exit(main().ProcessId);
    fake.timers.processEvents();
  }
  ASSERT_EQ(fake.usageLog.ends.size(), 2u);
  usage::ReadRuns read;
  usage::readUsageFile(fake.files.readAll(app->dataPath("usage.csv")).value_or(""), read);
  // No skipped line means that the second run was appended as a whole line of its own, without
  // damaging the first.
  EXPECT_TRUE(read.skipped.empty());
  ASSERT_EQ(read.runs.size(), 2u);
  EXPECT_EQ(read.runs[0].slot, "I");
  EXPECT_EQ(read.runs[1].slot, "II");
  EXPECT_EQ(read.runs[1].machine, "ws-12");
}

// The file is a second copy of the record: when it cannot be written, the usage log still gets its
// entry and the run is closed as usual.
TEST_F(UsageRecordTest, AUsageFileThatCannotBeWrittenLeavesTheRunAsItWas) {
  offerSlot(1, "", "1", "0");
  start();
  fake.files.unwritable.insert(app->dataPath("usage.csv"));
  startRun(1);
  fake.processes.exit(main().ProcessId);
  fake.timers.processEvents();
  EXPECT_EQ(fake.usageLog.ends.size(), 1u);
  EXPECT_FALSE(fake.files.exists(app->dataPath("usage.csv")));
  EXPECT_FALSE(app->timedRun.watching());
}

}  // namespace
}  // namespace kestrix::test
