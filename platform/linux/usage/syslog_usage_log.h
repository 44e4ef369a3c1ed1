#pragma once

#include <string>

#include "platform/platform.h"

namespace kestrix::linux_platform {

// Run starts to the system log: a datagram to the local syslog socket
// (/dev/log, which journald or rsyslog serve), as the C library's syslog()
// sends one, facility user, severity info, identity "kestrix" with the
// process id:
//   <14>Dec 15 09:30:00 kestrix[1234]: run started: slot="II" title="Web" command="firefox"
// The values are quoted with \" and \\ escaped; control characters (line
// breaks included) become "?", so a title cannot forge a line of its own.
// A message is sent without waiting: with no system log listening, or one
// that is full, it is lost and standard error says so once.
//
// A run's end goes, where journald runs (its socket is there), as one
// structured journal entry through libsystemd: MESSAGE_ID
// usage::kRunEndMessageId, the KESTRIX_* fields of usage::runEndFields and a
// readable MESSAGE. Elsewhere, or when the journal does not take it, it goes
// as a syslog line "run ended: KESTRIX_SLOT="II" ...".
class SyslogUsageLog : public platform::UsageLog {
 public:
  explicit SyslogUsageLog(std::string socketPath = "/dev/log",
                          std::string journalSocketPath = "/run/systemd/journal/socket");
  ~SyslogUsageLog() override;
  SyslogUsageLog(const SyslogUsageLog&) = delete;
  SyslogUsageLog& operator=(const SyslogUsageLog&) = delete;

  void runStarted(const std::string& slot, const std::string& title,
                  const std::string& commandLine) override;
  void runEnded(const platform::RunRecord& run) override;
  std::string machineName() override;

 private:
  bool send(const std::string& message);
  void sendSyslog(const std::string& message);
  bool sendJournal(const platform::RunRecord& run);

  std::string socketPath_;
  std::string journalSocketPath_;
  int socket_ = -1;
  bool failureReported_ = false;
};

// The message text of a run start (after "kestrix[pid]: ").
std::string runStartedMessage(const std::string& slot, const std::string& title,
                              const std::string& commandLine);

}  // namespace kestrix::linux_platform
