#pragma once

#include <sys/types.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

#include "platform/platform.h"

class QProcess;
class QSocketNotifier;
class QTimer;

namespace kestrix::linux_platform {

// Programs started without a shell, each held by a run keeper of its own
// (kestrix-run, see run_keeper.cpp): the leader of a new session, the
// subreaper of everything the program starts, living as long as any of it
// lives. A run's exit event is the keeper's end, with the program's code.
// terminate() acts only on runs started here and still going: TERM (and
// CONT, for a stopped keeper) to every process of the run, KILL to whatever
// is left after the grace, and, when the keeper does not answer within a
// second grace (it was stopped again, or hangs), KILL to its whole tree.
// The pid handed out is the keeper's.
//
// The run's own program may kill its keeper. This process is a subreaper
// too, so the keeper's orphans come here, not to init: they are adopted by
// their run, which goes on until the last of them has ended (each watched
// through a pidfd, collected here) and is ended with them. An orphan is
// told from this process's own children by its session (the keeper's run
// is in sessions of its own) and its start, no earlier than its keeper's
// (in clock ticks: a child this process started in the keeper's own tick
// would count as the run's; this program starts no other lasting children).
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
  // A process of a run whose keeper has gone, now a child of this process.
  struct Adopted {
    int pidfd = -1;
    QSocketNotifier* notifier = nullptr;
  };
  enum class Ending { No, Term, Kill, KillTree };
  struct Group {
    QProcess* process = nullptr;  // the keeper, while it lives
    std::function<void(int)> onExit;
    bool exited = false;  // the run's end has been delivered
    Ending ending = Ending::No;
    QTimer* grace = nullptr;
    unsigned long long keeperStart = 0;  // when the keeper started, in clock ticks
    pid_t program = 0;                   // the keeper's child: the program itself
    int code = 0;                        // the run's code once the keeper has gone
    std::map<pid_t, Adopted> adopted;
  };

  void keeperEnded(std::int32_t pid, QProcess* process);
  void adoptedEnded(std::int32_t pid, pid_t process);
  // Takes in the keeper's orphans that have come to this process since.
  // Children of this process from a run whose keeper started at `keeperStart` or later.
  std::vector<pid_t> orphansSince(unsigned long long keeperStart) const;
  // KILLs and collects them, and whatever they started, until none is left.
  void endOrphans(unsigned long long keeperStart) const;
  // Returns the processes newly adopted.
  std::vector<pid_t> adoptOrphans(std::int32_t pid, Group& group);
  // Signals every adopted process of the run and everything below it.
  void signalAdopted(const Group& group, int signal) const;
  static void signalTrees(const std::vector<pid_t>& roots, int signal);
  // Newly adopted processes of a run being ended: the same signals.
  static void carryOnEnding(const Group& group, const std::vector<pid_t>& newcomers);
  // A keeper still living or a process adopted by any run.
  bool known(pid_t process) const;
  void startGrace(std::int32_t pid, Group& group);
  void graceOver(std::int32_t pid);
  void deliverEnd(std::int32_t pid);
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
