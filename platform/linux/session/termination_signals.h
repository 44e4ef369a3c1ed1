#pragma once

#include <QObject>
#include <csignal>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace kestrix::linux_platform {

// SIGTERM, SIGINT and SIGHUP, caught and handed to the user-interface
// thread through a pipe the signal handler writes to (the only thing it
// does). Until a handler is set the signals keep their usual effect.
class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  TerminationSignals();
  ~TerminationSignals() override;

  void setHandler(std::function<void(int signal)> handler);

  static constexpr int kSignals[] = {SIGHUP, SIGINT, SIGTERM};

 private:
  void install();
  void readPending();

  std::function<void(int)> handler_;
  int pipe_[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier_;
  bool installed_ = false;
};

}  // namespace kestrix::linux_platform
