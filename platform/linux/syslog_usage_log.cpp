#include "platform/linux/syslog_usage_log.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace kestrix::linux_platform {

namespace {

// The longest message part sent; longer texts are cut (at a character's
// start) and end in "...".
constexpr std::size_t kMaxMessage = 1800;

// A value in double quotes: \ and " escaped, control characters (C0, DEL
// and C1, which terminals obey too) as "?".
std::string quotedValue(const std::string& text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) {
      out += '?';
    } else if (c == 0xC2 && i + 1 < text.size() &&
               static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
      out += '?';
      ++i;
    } else {
      if (c == '"' || c == '\\') out += '\\';
      out += static_cast<char>(c);
    }
  }
  return out + '"';
}

// The time stamp of a BSD syslog line, "Dec 15 09:30:00", in local time and
// English month names whatever the locale.
std::string timeStamp() {
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::snprintf(text, sizeof text, "%s %2d %02d:%02d:%02d", kMonths[local.tm_mon % 12],
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

}  // namespace

std::string runStartedMessage(const std::string& slot, const std::string& title,
                              const std::string& commandLine) {
  std::string message = "run started: slot=" + quotedValue(slot) + " title=" + quotedValue(title) +
                        " command=" + quotedValue(commandLine);
  if (message.size() > kMaxMessage) {
    std::size_t cut = kMaxMessage - 3;
    // Not inside a character: UTF-8 continuation bytes are 10xxxxxx.
    while (cut > 0 && (static_cast<unsigned char>(message[cut]) & 0xC0) == 0x80) --cut;
    message.resize(cut);
    message += "...";
  }
  return message;
}

SyslogUsageLog::SyslogUsageLog(std::string socketPath) : socketPath_(std::move(socketPath)) {}

SyslogUsageLog::~SyslogUsageLog() {
  if (socket_ >= 0) ::close(socket_);
}

void SyslogUsageLog::runStarted(const std::string& slot, const std::string& title,
                                const std::string& commandLine) {
  // Facility user (1), severity info (6).
  const std::string line = "<14>" + timeStamp() + " kestrix[" + std::to_string(::getpid()) +
                           "]: " + runStartedMessage(slot, title, commandLine);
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
    socket_ = -1;
    errno = error;
  }
  return false;
}

}  // namespace kestrix::linux_platform
