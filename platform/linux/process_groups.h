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

// Programs started without a shell, each the leader of a new session and
// process group, stdin at end of file, output going to this program's own.
// The exit is the QProcess finished event. terminate() acts only on groups
// started here and still watched: TERM to the group, and KILL to whatever
// of it is left after the grace.
class ProcessGroups : public QObject, public platform::Processes {
  Q_OBJECT

 public:
  explicit ProcessGroups(std::chrono::milliseconds grace = std::chrono::seconds(2));
  // KILLs every group still running or being ended; no exit callback runs.
  ~ProcessGroups() override;

  platform::LaunchResult launch(const std::string& commandLine,
                                std::function<void(int exitCode)> onExit) override;
  void terminate(std::int32_t pid) override;

  // A group started here whose leader runs or whose end is in progress.
  bool watching(std::int32_t pid) const { return groups_.count(pid) != 0; }

 private:
  enum class Ending { No, Grace, Killed };
  struct Group {
    QProcess* process = nullptr;
    std::function<void(int)> onExit;
    bool exited = false;  // the leader's exit has been delivered
    Ending ending = Ending::No;
    QTimer* grace = nullptr;  // runs while ending == Grace
  };

  void leaderFinished(std::int32_t pid, QProcess* process);
  void graceOver(std::int32_t pid);
  void forget(std::int32_t pid);

  std::chrono::milliseconds grace_;
  std::map<std::int32_t, Group> groups_;
};

// The command line split by the usual quoting rules: blanks separate,
// "..." groups, and """ is a literal quote inside quotes.
QStringList splitCommandLine(const QString& commandLine);

// Why `program` (the first word of a command line) could not be started,
// in words for the person at the desk. `qtReason` is what QProcess said.
QString startFailureReason(const QString& program, const QString& qtReason);

}  // namespace kestrix::linux_platform
