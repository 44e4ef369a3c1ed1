// Odd things in the places of the files Kestrix opens (the slot log, the
// settings file, the credential files), on the real file system: nothing
// blocks, nothing fails open, and what cannot be used is refused so the
// program can say so.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <functional>
#include <future>
#include <iostream>
#include <string>

#include "admin/frm_logs.h"
#include "platform/linux/credentials/sodium_credentials.h"
#include "platform/linux/files/local_files.h"
#include "platform/linux/files/xdg_folders.h"
#include "platform/linux/settings/ini_settings.h"
#include "support.h"

namespace kestrix::linux_test {
namespace {

using linux_platform::IniSettingsStore;
using linux_platform::LocalFiles;
using linux_platform::SodiumCredentials;

constexpr const char* kLine = "15/12/2026          09:30:00\r\n";
// A file a link may point to, outside the program's folders.
constexpr const char* kOutside = "[ControlSettings]\r\nchkNTValue=1\r\n";

// Runs `check`; should it block (a pipe opened without O_NONBLOCK waits for
// its other end) the test fails and the pipe's other ends are opened so it
// can finish.
bool withoutBlocking(const QString& path, const std::function<bool()>& check, double& millis) {
  const auto began = std::chrono::steady_clock::now();
  std::future<bool> result = std::async(std::launch::async, check);
  if (result.wait_for(30s) != std::future_status::ready) {
    ADD_FAILURE() << "blocked on " << qPrintable(path);
    const QByteArray name = path.toLocal8Bit();
    const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
    const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
    result.wait();
    if (reader >= 0) ::close(reader);
    if (writer >= 0) ::close(writer);
  }
  millis =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
  return result.get();
}

class OddFiles : public ::testing::Test {
 public:
  TempHome home;
  linux_platform::XdgFolders folders;
  QString outside = home.file("outside.txt");

  QString slotLog() const { return home.file("data/Kestrix/kestrix.log"); }
  QString settingsFile() const { return IniSettingsStore::defaultFilePath(); }
  QString credentialFile(const char* name) const {
    return home.file("data/Kestrix/security/") + name;
  }

  static void write(const QString& path, const QByteArray& content) {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(content);
  }
  static QByteArray contentOf(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
  }
  static mode_t typeOf(const QString& path) {
    struct stat status {};
    return ::lstat(path.toLocal8Bit().constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
  }
};

// Each target reports whether it refused what is in the file's place.
struct Target {
  const char* name;
  std::function<QString(OddFiles&)> path;
  std::function<bool(OddFiles&, const QString&)> refused;
};

TEST_F(OddFiles, NothingBlocksNothingFailsOpen) {
  const std::size_t viewBytes = FrmLogs::kLogViewBytes;
  const QByteArray hugeLog = QByteArray(kLine).repeated(80000);  // 2.4 MB
  const Target targets[] = {
      {"slot log: a run's line", [](OddFiles& t) { return t.slotLog(); },
       [](OddFiles& t, const QString& path) {
         const mode_t before = typeOf(path);
         const bool appended = LocalFiles().append(path.toStdString(), kLine);
         // Nothing is written through a link, and nothing else changes.
         EXPECT_EQ(contentOf(t.outside), QByteArray(kOutside));
         EXPECT_EQ(typeOf(path), before);
         return !appended;
       }},
      {"slot log: the viewer's update", [](OddFiles& t) { return t.slotLog(); },
       [viewBytes](OddFiles&, const QString& path) {
         const auto tail = LocalFiles().readTail(path.toStdString(), viewBytes);
         if (tail) {
           EXPECT_LE(tail->text.size(), viewBytes);
           EXPECT_EQ(tail->lines, QFileInfo(path).size() / 30);
         }
         return !tail.has_value();
       }},
      {"settings file", [](OddFiles& t) { return t.settingsFile(); },
       [](OddFiles&, const QString& path) {
         const mode_t before = typeOf(path);
         const QByteArray content = before == S_IFREG ? contentOf(path) : QByteArray();
         IniSettingsStore store;
         const auto damage = store.damage();
         const bool refused = damage && !damage->unreadable.empty();
         if (refused) {
           // Left as it is: never replaced by the defaults.
           store.write("ControlSettings", "chkNTValue", "0");
           EXPECT_FALSE(store.flush());
           EXPECT_EQ(typeOf(path), before);
           if (before == S_IFREG) {
             EXPECT_EQ(contentOf(path), content);
           }
         }
         return refused;
       }},
      {"password file", [](OddFiles& t) { return t.credentialFile("password.txt"); },
       [](OddFiles& t, const QString&) {
         SodiumCredentials credentials(t.folders);
         credentials.load();
         const bool refused = credentials.unreadable().has_value();
         // Refused, the published default admits nobody.
         EXPECT_EQ(credentials.verify("tundra"), !refused);
         EXPECT_EQ(credentials.areDefaults("wicket"), !refused);
         return refused;
       }},
      {"user name file", [](OddFiles& t) { return t.credentialFile("username.txt"); },
       [](OddFiles& t, const QString&) {
         SodiumCredentials credentials(t.folders);
         credentials.load();
         const bool refused = credentials.unreadable().has_value();
         EXPECT_EQ(credentials.verify("tundra"), !refused);
         return refused;
       }},
  };
  const struct Kind {
    const char* name;
    std::function<void(OddFiles&, const QString&)> make;
    bool refusedBy[5];  // per target, in the order above
    bool rootReads = false;
  } kinds[] = {
      {"a pipe",
       [](OddFiles&, const QString& path) {
         ASSERT_EQ(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
       },
       {true, true, true, true, true}},
      {"a folder",
       [](OddFiles&, const QString& path) { QDir().mkpath(path); },
       {true, true, true, true, true}},
      {"no permission",
       [](OddFiles&, const QString& path) {
         write(path, kOutside);
         ::chmod(path.toLocal8Bit().constData(), 0);
       },
       {true, true, true, true, true},
       true},
      {"a link to a file",
       [](OddFiles& t, const QString& path) { ASSERT_TRUE(QFile::link(t.outside, path)); },
       // The settings file may be a link (kept with other configuration).
       {true, true, false, true, true}},
      {"a link to /dev/zero",
       [](OddFiles&, const QString& path) { ASSERT_TRUE(QFile::link("/dev/zero", path)); },
       {true, true, true, true, true}},
      {"an empty file",
       [](OddFiles&, const QString& path) { write(path, ""); },
       // An empty password file is never written: it is damage.
       {false, false, false, true, false}},
      {"a huge file",
       [hugeLog](OddFiles&, const QString& path) { write(path, hugeLog); },
       {false, false, true, true, true}},
  };
  for (const Kind& kind : kinds) {
    for (std::size_t i = 0; i < std::size(targets); ++i) {
      const Target& target = targets[i];
      SCOPED_TRACE(std::string(kind.name) + " as the " + target.name);
      if (kind.rootReads && ::geteuid() == 0) continue;  // root reads every file
      QDir(home.file("data")).removeRecursively();
      QDir(home.file("config")).removeRecursively();
      write(outside, kOutside);
      const QString path = target.path(*this);
      QDir().mkpath(QFileInfo(path).absolutePath());
      kind.make(*this, path);
      double millis = 0;
      const bool refused = withoutBlocking(
          path, [&] { return target.refused(*this, path); }, millis);
      EXPECT_EQ(refused, kind.refusedBy[i]);
      std::cout << "odd files: " << kind.name << " as the " << target.name << ": "
                << (refused ? "refused" : "used") << " in " << millis << " ms\n";
      ::chmod(path.toLocal8Bit().constData(), 0600);
    }
  }
}

}  // namespace
}  // namespace kestrix::linux_test
