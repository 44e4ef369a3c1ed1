#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

#include "platform/platform.h"

class QProcess;
class QTimer;

namespace kestrix::linux_platform {

// Programs started without a shell, each held by a run keeper of its own
// (kestrix-run, see run_keeper.cpp): the leader of a new session, the
// subreaper of everything the program starts, living as long as any of it
// lives. A run's exit event is the keeper's end, with the program's code.
// terminate() acts only on runs started here and still going: TERM to every
// process of the run, and KILL to whatever is left after the grace.
// The pid handed out is the keeper's.
class ProcessGroups : public QObject, public platform::Processes {
  Q_OBJECT

 public:
  explicit ProcessGroups(std::chrono::milliseconds grace = std::chrono::seconds(2));
  // KILLs every run still going and waits for its keeper; no exit callback runs.
  ~ProcessGroups() override;

  platform::LaunchResult launch(const std::string& commandLine,
                                std::function<void(int exitCode)> onExit) override;
  void terminate(std::int32_t pid) override;

  // A run started here that is still going.
  bool watching(std::int32_t pid) const { return groups_.count(pid) != 0; }

 private:
  struct Group {
    QProcess* process = nullptr;  // the keeper
    std::function<void(int)> onExit;
    bool exited = false;  // the run's end has been delivered
    bool ending = false;  // TERM sent
    QTimer* grace = nullptr;
  };

  void runEnded(std::int32_t pid, QProcess* process);
  void graceOver(std::int32_t pid);
  void forget(std::int32_t pid);

  std::chrono::milliseconds grace_;
  std::map<std::int32_t, Group> groups_;
};

// The command line split by the usual quoting rules: blanks separate,
// "..." groups, and """ is a literal quote inside quotes.
QStringList splitCommandLine(const QString& commandLine);

// The run keeper's executable.
QString runKeeperPath();

// Why `program` (the first word of a command line) could not be started,
// in words for the person at the desk. `qtReason` is what QProcess said.
QString startFailureReason(const QString& program, const QString& qtReason);

}  // namespace kestrix::linux_platform
