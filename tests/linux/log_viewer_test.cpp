// The log viewer on real log files in a temporary home: what a run writes,
// "update" and its count, "clear", a missing file and one that cannot be
// removed, and the view kept across a restart.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <memory>
#include <string>

#include "app/admin_mode.h"
#include "app/kestrix.h"
#include "platform/linux/linux_platform.h"
#include "support.h"

namespace kestrix::linux_test {
namespace {

class LogViewer : public RealProgramTest {
 protected:
  FrmLogs& logs() { return app->frmLogs; }
  QString logFile(int slot) const {
    return home.file(QString::fromStdString("data/Kestrix/" + logFileName(slot)));
  }
  // The buttons of a slot whose log was empty at start come on with its first run.
  void runStarted(int slot) {
    logs().FlatBttnUpdate[slot].setEnabled(true);
    logs().FlatBttnClear[slot].setEnabled(true);
  }
};

TEST_F(LogViewer, UpdateShowsTheFileAndCountsItsLines) {
  start();
  // Lines as the run start writes them, and one far wider than the view.
  platform::Files& files = app->platform.files;
  const std::string path = logFile(2).toStdString();
  const std::string line = "15/12/2026          09:30:00\r\n";
  ASSERT_TRUE(files.append(path, line));
  ASSERT_TRUE(files.append(path, std::string(3000, 'w') + "\r\n"));
  ASSERT_TRUE(files.append(path, line));
  runStarted(2);
  logs().optLogs[2].setValue(true);
  logs().FlatBttnUpdate[2].click();
  EXPECT_EQ(logs().txtLogs[2].text().size(), 2 * line.size() + 3002);
  EXPECT_EQ(logs().lblLineCount[2].caption(), "3");

  // Many more entries than 16 bits count.
  QFile big(logFile(2));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly | QIODevice::Truncate));
  for (int i = 0; i < 70000; ++i) big.write(line.data(), static_cast<qint64>(line.size()));
  big.close();
  logs().FlatBttnUpdate[2].click();
  EXPECT_EQ(logs().lblLineCount[2].caption(), "70000");
  // The view holds the last entries only, whole, after the line that counts
  // the others; what is saved of it at the end is as bounded.
  const std::string& view = logs().txtLogs[2].text();
  const int shown = static_cast<int>(FrmLogs::kLogViewBytes / line.size());
  EXPECT_TRUE(
      view.starts_with("(" + std::to_string(70000 - shown) + " earlier entries are not shown)\r\n"))
      << view.substr(0, 80);
  EXPECT_TRUE(view.ends_with(line));
  EXPECT_LE(view.size(), FrmLogs::kLogViewBytes + 64);
  ExitTimer(*app);
  start();
  EXPECT_EQ(logs().lblLineCount[2].caption(), "70000");
  EXPECT_LE(logs().txtLogs[2].text().size(), FrmLogs::kLogViewBytes + 64);
}

TEST_F(LogViewer, ClearRemovesTheFileAndAMissingFileIsNoError) {
  start();
  const std::string line = "15/12/2026          09:30:00\r\n";
  ASSERT_TRUE(app->platform.files.append(logFile(1).toStdString(), line));
  runStarted(1);
  runStarted(3);
  ModalCloser closer;

  logs().FlatBttnUpdate[1].click();
  EXPECT_EQ(logs().lblLineCount[1].caption(), "1");
  logs().FlatBttnClear[1].click();
  EXPECT_FALSE(QFile::exists(logFile(1)));
  EXPECT_EQ(logs().txtLogs[1].text(), "");
  EXPECT_EQ(logs().lblLineCount[1].caption(), "0");
  EXPECT_FALSE(logs().FlatBttnUpdate[1].enabled());
  EXPECT_FALSE(logs().FlatBttnClear[1].enabled());

  // Slot III never had a log file.
  logs().txtLogs[3].setText("left from before\r\n");
  logs().FlatBttnUpdate[3].click();
  EXPECT_EQ(logs().txtLogs[3].text(), "");
  EXPECT_EQ(logs().lblLineCount[3].caption(), "0");
  runStarted(3);
  logs().FlatBttnClear[3].click();
  EXPECT_EQ(logs().lblLineCount[3].caption(), "0");
  EXPECT_TRUE(closer.seen().empty()) << closer.seen().front().text.toStdString();
}

TEST_F(LogViewer, AFileThatCannotBeRemovedIsReportedAndKept) {
  start();
  const std::string line = "15/12/2026          09:30:00\r\n";
  const QString file = logFile(4);
  ASSERT_TRUE(app->platform.files.append(file.toStdString(), line));
  // A read-only folder keeps its files from anyone but root; for root the
  // file is made immutable where the file system allows it.
  const QString folder = QFileInfo(file).absolutePath();
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  const bool immutable = QProcess::execute(QStringLiteral("chattr"), {"+i", file}) == 0;
  const auto restore = qScopeGuard([&] {
    if (immutable) QProcess::execute(QStringLiteral("chattr"), {"-i", file});
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  });
  {
    const QString probe = folder + "/probe";
    QFile::copy(file, probe);  // fails where the folder is read-only
    if (QFile::exists(probe) && !immutable) {
      QFile::remove(probe);
      GTEST_SKIP() << "nothing here keeps a file from being removed";
    }
    QFile::remove(probe);
  }

  runStarted(4);
  logs().FlatBttnUpdate[4].click();
  ModalCloser closer;
  logs().FlatBttnClear[4].click();
  ASSERT_EQ(closer.seen().size(), 1u);
  EXPECT_EQ(closer.seen()[0].title, QStringLiteral("  Error!"));
  EXPECT_EQ(closer.seen()[0].text,
            QStringLiteral("The log file \"%1\" could not be removed.").arg(file));
  EXPECT_TRUE(QFile::exists(file));
  EXPECT_EQ(logs().lblLineCount[4].caption(), "1");
  EXPECT_TRUE(logs().FlatBttnClear[4].enabled());
}

TEST_F(LogViewer, TheViewAtExitComesBackAtTheNextStart) {
  start();
  const std::string line = "15/12/2026          09:30:00\r\n";
  ASSERT_TRUE(app->platform.files.append(logFile(5).toStdString(), line));
  runStarted(5);
  logs().FlatBttnUpdate[5].click();
  ExitTimer(*app);
  // A line written after the exit shows only after "update".
  ASSERT_TRUE(app->platform.files.append(logFile(5).toStdString(), line));
  app.reset();
  start();
  EXPECT_EQ(logs().txtLogs[5].text(), line);
  EXPECT_EQ(logs().lblLineCount[5].caption(), "1");
  EXPECT_TRUE(logs().FlatBttnUpdate[5].enabled());
  EXPECT_FALSE(logs().FlatBttnUpdate[6].enabled());
  logs().FlatBttnUpdate[5].click();
  EXPECT_EQ(logs().lblLineCount[5].caption(), "2");
}

}  // namespace
}  // namespace kestrix::linux_test
