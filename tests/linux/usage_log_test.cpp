// Run starts in the system log, read back from a private syslog socket.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstring>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "platform/linux/usage/syslog_usage_log.h"

namespace kestrix::linux_test {
namespace {

using linux_platform::SyslogUsageLog;

// A system log of the test's own: a datagram socket bound in a temporary folder.
class PrivateSyslog {
 public:
  // An ASSERT returns from the function it stands in, which must return void, so it cannot be used
  // in a constructor. The work is therefore in open(), which a test can also call again after
  // close().
  PrivateSyslog() { open(); }
  ~PrivateSyslog() { close(); }
  // A copy would share the descriptor, and both objects would close it.
  PrivateSyslog(const PrivateSyslog&) = delete;
  PrivateSyslog& operator=(const PrivateSyslog&) = delete;

  // The same for the object's whole life, so a log given this path finds the socket again after
  // close() and open().
  std::string path() const { return dir_.filePath("log").toStdString(); }

  void open() {
    fd_ = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd_, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address starts as zeros and at most one byte less than the field is copied, so the path
    // always ends with a NUL.
    std::strncpy(address.sun_path, path().c_str(), sizeof address.sun_path - 1);
    ::unlink(path().c_str());
    // Binding creates the socket's file and fails when the path exists, hence the removal just
    // before it.
    ASSERT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0)
        << std::strerror(errno);
  }
  // Resetting the descriptor makes a second call harmless, such as the destructor's after a test
  // has closed the socket itself. The socket's file stays in the folder.
  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  // The next message already there; nothing when none is.
  std::optional<std::string> next() {
    char buffer[8192];
    // One call takes one whole datagram. Without waiting, an empty queue gives -1 and so no
    // message, whereas an empty datagram would give an empty string.
    const ssize_t n = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n < 0) return std::nullopt;
    return std::string(buffer, static_cast<std::size_t>(n));
  }

 private:
  QTemporaryDir dir_;
  int fd_ = -1;
};

// The part after "kestrix[pid]: ", checking what comes before it.
std::string messageOf(const std::string& line) {
  // The day of the month is padded with a blank, so the fifth comes as "Dec  5" with two blanks.
  const std::regex header(R"(^<14>[A-Z][a-z]{2} [ 123]\d \d\d:\d\d:\d\d kestrix\[(\d+)\]: )");
  std::smatch match;
  EXPECT_TRUE(std::regex_search(line, match, header)) << line;
  // The failure is already recorded; returning the whole line lets the caller's comparison show it
  // too.
  if (match.empty()) return line;
  EXPECT_EQ(match[1].str(), std::to_string(::getpid()));
  return match.suffix().str();
}

TEST(SyslogUsageLog, ARunStartArrivesAsOneLineWithItsFields) {
  PrivateSyslog syslog;
  SyslogUsageLog log(syslog.path());
  log.runStarted("II", "Web browser", "firefox --kiosk");
  const std::optional<std::string> line = syslog.next();
  ASSERT_TRUE(line.has_value());
  EXPECT_EQ(messageOf(*line),
            R"(run started: slot="II" title="Web browser" command="firefox --kiosk")");
  // The start arrives as exactly one datagram, with nothing queued behind it.
  EXPECT_EQ(syslog.next(), std::nullopt);
}

TEST(SyslogUsageLog, WithoutAJournalARunsEndIsASyslogLineWithEveryField) {
  PrivateSyslog syslog;
  QTemporaryDir noJournal;
  // The second path lies in an empty folder, so no journal socket answers there and the record has
  // to take the syslog way.
  SyslogUsageLog log(syslog.path(), noJournal.filePath("socket").toStdString());
  // The times are seconds since 1970 with an offset from UTC in seconds: 1797323400 with 3600 is
  // 09:30:00+01:00. The end is 1805 seconds later, which is 30 minutes and 5 seconds, hence
  // 10:00:05.
  const platform::RunRecord run{
      "II", "Web \"kiosk\" = on\nline",  "firefox --kiosk", {1797323400, 3600}, {1797325205, 3600},
      1805, platform::RunEnd::TimeRanOut};
  log.runEnded(run);
  const std::optional<std::string> line = syslog.next();
  ASSERT_TRUE(line.has_value());
  EXPECT_EQ(messageOf(*line),
            R"(run ended: KESTRIX_SLOT="II" KESTRIX_TITLE="Web \"kiosk\" = on?line" )"
            R"(KESTRIX_COMMAND="firefox --kiosk" KESTRIX_START="2026-12-15T09:30:00+01:00" )"
            R"(KESTRIX_END_TIME="2026-12-15T10:00:05+01:00" KESTRIX_SECONDS="1805" )"
            R"(KESTRIX_END="timeout")");
  char host[256] = {};
  ASSERT_EQ(::gethostname(host, sizeof host - 1), 0);
  EXPECT_EQ(log.machineName(), host);
}

TEST(SyslogUsageLog, ATitleCannotForgeALineOrAField) {
  struct Case {
    const char* what;
    std::string title;
    std::string expected;  // the title field as sent
  };
  // The title tries to end its line and begin a second one. With the break turned into "?" and the
  // quotes escaped, all of it stays inside the one title field.
  const std::string forged = "x\nDec 15 09:30:00 kestrix[1]: run started: slot=\"I\"";
  // The NUL case gives its length, 7, because the string would otherwise stop at the NUL. The C1
  // literals are split since a hex escape takes in every hex digit after it, the "f" included.
  // Each C1 character is two bytes but becomes one "?", while U+00A0, just past the range, is
  // kept.
  const std::vector<Case> cases = {
      {"a line break and a forged line", forged,
       R"("x?Dec 15 09:30:00 kestrix[1]: run started: slot=\"I\"")"},
      {"carriage return, tab, NUL", std::string("a\rb\tc\0d", 7), R"("a?b?c?d")"},
      {"a terminal's escape", "\x1b[31mred\x1b[0m", R"("?[31mred?[0m")"},
      {"C1 control characters, U+0080 and U+009F at the range's edges too",
       "a\xc2\x9b"
       "31mb\xc2\x85"
       "c\xc2\x80"
       "d\xc2\x9f"
       "e\xc2\xa0"
       "f",
       "\"a?31mb?c?d?e\xc2\xa0"
       "f\""},
      {"quotes and backslashes", R"(say "hi" \ bye)", R"("say \"hi\" \\ bye")"},
      {"other characters as they are", "Café – 日本 🙂", R"("Café – 日本 🙂")"},
      {"empty", "", R"("")"},
  };
  PrivateSyslog syslog;
  SyslogUsageLog log(syslog.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.runStarted("I", c.title, "browser");
    // Every case takes its message out again, so the next one starts with an empty queue.
    const std::optional<std::string> line = syslog.next();
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->find('\n'), std::string::npos);
    EXPECT_EQ(messageOf(*line),
              R"(run started: slot="I" title=)" + c.expected + R"( command="browser")");
  }
}

TEST(SyslogUsageLog, ALongTitleIsCutAtACharacter) {
  PrivateSyslog syslog;
  SyslogUsageLog log(syslog.path());
  std::string title;
  while (title.size() < 5000) title += "日本";
  log.runStarted("VI", title, "viewer");
  const std::optional<std::string> line = syslog.next();
  ASSERT_TRUE(line.has_value());
  const std::string message = messageOf(*line);
  // The limit applies to the text after the header. The title alone is over 5000 bytes, so the cut
  // falls inside it and the command field is not sent.
  EXPECT_LE(message.size(), 1800u);
  EXPECT_TRUE(message.starts_with(R"(run started: slot="VI" title="日本日本)"));
  ASSERT_TRUE(message.ends_with("..."));
  // Whole characters only: what is left is three-byte characters.
  const std::string kept = message.substr(std::strlen(R"(run started: slot="VI" title=")"));
  // Without the three dots the rest must divide by three; a cut inside a character would leave one
  // or two bytes over.
  EXPECT_EQ((kept.size() - 3) % 3, 0u);
}

TEST(SyslogUsageLog, NoSystemLogLosesTheMessageAndTheNextOneArrivesWhenItIsBack) {
  PrivateSyslog syslog;
  SyslogUsageLog log(syslog.path());
  log.runStarted("I", "first", "a");
  ASSERT_TRUE(syslog.next().has_value());
  // The system log stops: the message is lost, nothing waits or fails.
  syslog.close();
  ::unlink(syslog.path().c_str());
  log.runStarted("I", "lost", "a");
  // It is started again at the same place.
  syslog.open();
  // The same log object has to reach a new socket at the old path, so it cannot depend on a link
  // to the first one.
  log.runStarted("I", "after", "a");
  const std::optional<std::string> line = syslog.next();
  ASSERT_TRUE(line.has_value());
  EXPECT_NE(line->find(R"(title="after")"), std::string::npos) << *line;
}

TEST(SyslogUsageLog, AFullSystemLogNeverHoldsTheProgram) {
  PrivateSyslog syslog;
  SyslogUsageLog log(syslog.path());
  // Far more than a datagram socket queues: a send that waited would hang here.
  for (int i = 0; i < 2000; ++i) log.runStarted("I", "run " + std::to_string(i), "a");
  // The oldest message is still first in the queue: what did not fit was dropped on sending and
  // pushed nothing out.
  const std::optional<std::string> first = syslog.next();
  ASSERT_TRUE(first.has_value());
  EXPECT_NE(first->find(R"(title="run 0")"), std::string::npos);
  // Emptying the queue makes room, so the next message can show that the log still sends after its
  // losses.
  while (syslog.next()) {
  }
  log.runStarted("I", "later", "a");
  const std::optional<std::string> later = syslog.next();
  ASSERT_TRUE(later.has_value());
  EXPECT_NE(later->find(R"(title="later")"), std::string::npos);
}

}  // namespace
}  // namespace kestrix::linux_test
