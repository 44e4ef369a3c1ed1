/*
 * Reports timed runs to the system log. A start goes out as a syslog datagram; an end is tried as
 * a structured journal entry first and falls back to a datagram. Both kinds of text are bounded,
 * then pass through sendSyslog, which adds priority, time and process id, and send, which keeps
 * one connected socket between calls and reopens it after a failure. Callers learn nothing of a
 * lost message.
 */
#include "platform/linux/usage/syslog_usage_log.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/un.h>
#include <systemd/sd-journal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "usage/usage_journal.h"

namespace kestrix::linux_platform {

namespace {

// The longest message part sent; longer texts are cut (at a character's
// start) and end in "...".
constexpr std::size_t kMaxMessage = 1800;

// The time stamp of a BSD syslog line, "Dec 15 09:30:00", in local time and
// English month names whatever the locale.
std::string timeStamp() {
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  // The day is padded with a blank, not a zero: the fifth gives "Dec  5 09:30:00".
  std::snprintf(text, sizeof text, "%s %2d %02d:%02d:%02d", kMonths[local.tm_mon % 12],
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

// Longer messages are cut (at a character's start) and end in "...".
std::string bounded(std::string message) {
  if (message.size() > kMaxMessage) {
    // Leaves room for the three dots. message[cut] is the first byte dropped; if it continues a
    // character, the cut moves back to that character's start. With a three-byte character at 1796
    // to 1798, cut goes from 1797 to 1796 and the result has 1799 bytes.
    std::size_t cut = kMaxMessage - 3;
    // Not inside a character: UTF-8 continuation bytes are 10xxxxxx.
    while (cut > 0 && (static_cast<unsigned char>(message[cut]) & 0xC0) == 0x80) --cut;
    message.resize(cut);
    message += "...";
  }
  return message;
}

}  // namespace

std::string runStartedMessage(const std::string& slot, const std::string& title,
                              const std::string& commandLine) {
  return bounded("run started: slot=" + usage::syslogQuoted(slot) + " title=" +
                 usage::syslogQuoted(title) + " command=" + usage::syslogQuoted(commandLine));
}

SyslogUsageLog::SyslogUsageLog(std::string socketPath, std::string journalSocketPath)
    : socketPath_(std::move(socketPath)), journalSocketPath_(std::move(journalSocketPath)) {}

SyslogUsageLog::~SyslogUsageLog() {
  if (socket_ >= 0) ::close(socket_);
}

void SyslogUsageLog::runStarted(const std::string& slot, const std::string& title,
                                const std::string& commandLine) {
  sendSyslog(runStartedMessage(slot, title, commandLine));
}

void SyslogUsageLog::runEnded(const platform::RunRecord& run) {
  if (sendJournal(run)) return;
  sendSyslog(bounded(usage::runEndedSyslogMessage(run)));
}

std::string SyslogUsageLog::machineName() {
  char name[256] = {};
  // The last byte is kept out of the call and stays zero, so the name is terminated even if it
  // fills the rest.
  if (::gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

bool SyslogUsageLog::sendJournal(const platform::RunRecord& run) {
  struct stat status {};
  // The path only decides whether the journal is tried; it is not handed to libsystemd. An empty
  // path turns the journal off.
  if (journalSocketPath_.empty() || ::stat(journalSocketPath_.c_str(), &status) != 0 ||
      !S_ISSOCK(status.st_mode)) {
    return false;
  }
  std::vector<std::string> fields = {
      "MESSAGE=" + usage::runEndSentence(run),
      std::string("MESSAGE_ID=") + usage::kRunEndMessageId,
      "PRIORITY=6",
      "SYSLOG_FACILITY=1",
      std::string("SYSLOG_IDENTIFIER=") + usage::kSyslogIdentifier,
  };
  for (const auto& [name, value] : usage::runEndFields(run)) fields.push_back(name + '=' + value);
  std::vector<iovec> parts;
  parts.reserve(fields.size());
  // The parts point into the strings of `fields`, so they are built only once that vector has
  // stopped growing; a later push_back could leave them dangling.
  for (std::string& field : fields) parts.push_back({field.data(), field.size()});
  return ::sd_journal_sendv(parts.data(), static_cast<int>(parts.size())) >= 0;
}

void SyslogUsageLog::sendSyslog(const std::string& message) {
  // Facility user (1), severity info (6).
  const std::string line =
      "<14>" + timeStamp() + " kestrix[" + std::to_string(::getpid()) + "]: " + message;
  if (send(line)) return;
  if (!failureReported_) {
    failureReported_ = true;
    std::fprintf(stderr, "kestrix: the system log (%s) does not take messages: %s\n",
                 socketPath_.c_str(), std::strerror(errno));
  }
}

bool SyslogUsageLog::send(const std::string& message) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The path and its terminating zero must both fit in sun_path.
  if (socketPath_.size() >= sizeof address.sun_path) {
    errno = ENAMETOOLONG;
    return false;
  }
  std::memcpy(address.sun_path, socketPath_.c_str(), socketPath_.size() + 1);
  // Connected again after a failure: the system log may have been restarted.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (socket_ < 0) {
      socket_ = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
      if (socket_ < 0) return false;
      if (::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // close may change errno, which sendSyslog reads for its report, so it is saved around the
        // call.
        const int error = errno;
        ::close(socket_);
        socket_ = -1;
        errno = error;
        return false;
      }
    }
    if (::send(socket_, message.data(), message.size(), MSG_DONTWAIT | MSG_NOSIGNAL) >= 0) {
      return true;
    }
    if (errno == EAGAIN) return false;  // full: the message is lost, the socket kept
    const int error = errno;
    ::close(socket_);
    // Without a socket the second pass connects anew and sends the same message again.
    socket_ = -1;
    errno = error;
  }
  return false;
}

}  // namespace kestrix::linux_platform
