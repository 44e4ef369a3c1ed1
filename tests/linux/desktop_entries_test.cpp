// The desktop's applications from their desktop entries, and the program
// and sound pickers built on them, on a small fixture folder.

#include "platform/linux/desktop/desktop_entries.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <future>

#include "platform/linux/desktop/qt_desktop.h"
#include "support.h"

namespace kestrix::linux_test {
namespace {

using linux_platform::commandLineFromExec;
using linux_platform::DesktopApplication;
using linux_platform::installedApplications;
using linux_platform::quoteArgument;

// Root of the entry files the tests read; the macro must be a string literal, as QStringLiteral
// takes nothing else. The reading functions get these folders as arguments, while the picker tests
// reach them through the XDG variables. A picker blocks until its dialog closes, so those tests
// act from a ModalCloser callback and look at the result afterwards.
const QString kFixtures = QStringLiteral(KESTRIX_FIXTURE_DIR);
// The order matters: the user's folder comes first and wins when both hold an entry with the same
// ID.
const QStringList kFolders{kFixtures + QStringLiteral("/home/applications"),
                           kFixtures + QStringLiteral("/system/applications")};

TEST(DesktopEntries, ExecBecomesACommandLineThatSplitsIntoTheProgramsArguments) {
  // A field code standing alone vanishes with its argument, while one inside an argument leaves
  // the rest, so --open=%f gives --open=. A doubled percent sign becomes one, and the unknown %z
  // stays. Touching pieces join: "a", b and " c" make the single argument ab c. An open quote, or
  // nothing left to run, gives no command line.
  const struct {
    const char* exec;
    std::optional<QStringList> arguments;  // as QProcess::splitCommand gives them back
  } cases[] = {
      {"gedit %U", QStringList{"gedit"}},
      {"vlc --started-from-file %F %i %c %k", QStringList{"vlc", "--started-from-file"}},
      {"tool --rate 100%% %u", QStringList{"tool", "--rate", "100%"}},
      {"tool --open=%f --keep", QStringList{"tool", "--open=", "--keep"}},
      {"tool %d %D %n %N %v %m", QStringList{"tool"}},
      {"tool %z", QStringList{"tool", "%z"}},
      {R"("/opt/My App/run" --x)", QStringList{"/opt/My App/run", "--x"}},
      {R"(sh -c "echo \"hi\" \$HOME \`x\` \\")",
       QStringList{"sh", "-c", R"(echo "hi" $HOME `x` \)"}},
      {R"(tool "a"b" c")", QStringList{"tool", "ab c"}},
      {"  spaced\targs  ", QStringList{"spaced", "args"}},
      {R"("unterminated --flag)", std::nullopt},
      {"%U", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto line = commandLineFromExec(QString::fromUtf8(c.exec));
    ASSERT_EQ(line.has_value(), c.arguments.has_value()) << c.exec;
    if (line) {
      // Compared after splitting, because several ways of quoting are equally right and only the
      // arguments count.
      EXPECT_EQ(QProcess::splitCommand(*line), *c.arguments)
          << c.exec << " -> " << line->toStdString();
    }
  }
}

TEST(DesktopEntries, QuotedArgumentsComeBackWhole) {
  // splitCommand reads three quotes in a row as one literal quote, so the argument with three
  // quotes between x and y needs nine of them to come back whole.
  for (const char* argument : {"plain", "with blank", "\"", "a\"b", "\"start", "end\"", "tab\there",
                               "x\"\"\"y", "/home/me/My Programs/run it"}) {
    const QString quoted = quoteArgument(QString::fromUtf8(argument));
    EXPECT_EQ(QProcess::splitCommand(quoted), QStringList{QString::fromUtf8(argument)})
        << argument << " -> " << quoted.toStdString();
  }
  // The exact text matters here: a plain word gains no quotes, and one with a blank gets a single
  // pair.
  EXPECT_EQ(quoteArgument(QStringLiteral("plain")), QStringLiteral("plain"));
  EXPECT_EQ(quoteArgument(QStringLiteral("my prog")), QStringLiteral("\"my prog\""));
}

QStringList namesOf(const std::vector<DesktopApplication>& applications) {
  QStringList names;
  for (const auto& a : applications) names << a.name;
  return names;
}

TEST(DesktopEntries, TheMenuOffersApplicationsOnlyAndEarlierFoldersWin) {
  // An empty locale selects the untranslated names, so the result does not depend on the machine's
  // language.
  const auto applications = installedApplications(kFolders, {});
  // Not offered: NoDisplay, a Link, no Exec, an open quote, a missing TryExec,
  // and "Shadowed", deleted by the user's own Hidden entry of the same ID.
  ASSERT_EQ(namesOf(applications),
            (QStringList{"Fixture Editor", "Fixture Viewer", "Grouped", "percent tool"}));
  // The assertion on the four names above is what keeps the indexes 0 to 3 in range.
  const DesktopApplication& editor = applications[0];
  EXPECT_EQ(editor.id, QStringLiteral("editor.desktop"));
  EXPECT_EQ(editor.icon, QStringLiteral("accessories-text-editor"));
  EXPECT_EQ(editor.commandLine, QStringLiteral("fixture-editor --new-window"));
  const DesktopApplication& viewer = applications[1];
  EXPECT_EQ(viewer.id, QStringLiteral("kde-viewer.desktop"));
  EXPECT_EQ(viewer.icon, QStringLiteral("/opt/Fixture Viewer/viewer.png"));
  // Split before comparing, since the blanks in the path and the quotes in the title must both
  // survive the quoting.
  EXPECT_EQ(QProcess::splitCommand(viewer.commandLine),
            (QStringList{"/opt/Fixture Viewer/bin/viewer", "--title", "A \"quoted\" title"}));
  EXPECT_EQ(applications[2].commandLine, QStringLiteral("grouped")) << "its own group only";
  EXPECT_EQ(applications[3].commandLine, QStringLiteral("percent-tool --rate 100%"));

  // Missing folders give nothing, and no failure.
  EXPECT_TRUE(installedApplications({kFixtures + QStringLiteral("/none")}, {}).empty());
}

// A pipe or a folder named like an entry is passed over; listing never
// waits on it (run apart, so a wait would fail the test, not hang it).
TEST(DesktopEntries, APipeOrAFolderAmongTheEntriesIsPassedOver) {
  TempHome home;
  const QString folder = home.file("applications");
  ASSERT_TRUE(QDir().mkpath(folder + "/folder.desktop"));
  // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody does
  // here.
  ASSERT_EQ(::mkfifo((folder + "/pipe.desktop").toLocal8Bit().constData(), 0600), 0);
  QFile entry(folder + "/plain.desktop");
  ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
  entry.write("[Desktop Entry]\nType=Application\nName=Plain\nExec=plain\n");
  entry.close();
  // The destructor of a future from std::async waits for its thread, so a stuck listing must be
  // released before the test may leave.
  auto listed = std::async(std::launch::async, [&] { return installedApplications({folder}, {}); });
  if (listed.wait_for(30s) != std::future_status::ready) {
    // Let it go before failing: open the pipe's writing end.
    const int writer =
        ::open((folder + "/pipe.desktop").toLocal8Bit().constData(), O_WRONLY | O_NONBLOCK);
    listed.wait();
    if (writer >= 0) ::close(writer);
    FAIL() << "listing waited on the pipe";
  }
  // The one proper entry is still found, so the odd ones did not end the listing early.
  EXPECT_EQ(namesOf(listed.get()), QStringList{"Plain"});
}

TEST(DesktopEntries, TheNameIsTakenInTheUsersLanguage) {
  // The lookup goes from the exact locale to the more general one: de_DE finds no text of its own
  // and takes de, de_AT@euro takes de_AT, and fr_FR ends at the untranslated name.
  const struct {
    const char* locale;
    const char* name;
  } cases[] = {
      {"", "Fixture Editor"},
      {"de", "Testeditor"},
      {"de_DE", "Testeditor"},
      {"de_AT", "Testeditor (Österreich)"},
      {"de_AT@euro", "Testeditor (Österreich)"},
      {"fr_FR", "Fixture Editor"},
  };
  for (const auto& c : cases) {
    const auto read = linux_platform::readDesktopEntry(
        kFolders[0] + QStringLiteral("/editor.desktop"), QStringLiteral("editor.desktop"),
        QString::fromUtf8(c.locale));
    ASSERT_TRUE(read.application.has_value()) << c.locale;
    EXPECT_EQ(read.application->name, QString::fromUtf8(c.name)) << c.locale;
  }

  TempHome home;
  // LC_ALL outranks LC_MESSAGES, so a value inherited from the machine would hide the one set
  // next.
  home.setEnv("LC_ALL", std::nullopt);
  home.setEnv("LC_MESSAGES", QStringLiteral("de_AT.UTF-8@euro"));
  // The encoding is dropped and the modifier kept, which is the form the keys of an entry use.
  EXPECT_EQ(linux_platform::messagesLocale(), QStringLiteral("de_AT@euro"));
  home.setEnv("LC_MESSAGES", QStringLiteral("C"));
  // The C locale means no translation, expressed as an empty string.
  EXPECT_EQ(linux_platform::messagesLocale(), QString());
}

TEST(DesktopEntries, TheFoldersFollowTheXdgBaseFolders) {
  TempHome home;
  home.setEnv("XDG_DATA_HOME", QStringLiteral("/home/me/data"));
  // One path ends in a slash and the other does not; the result must not contain a doubled slash.
  home.setEnv("XDG_DATA_DIRS", QStringLiteral("/usr/share/:/opt/share"));
  EXPECT_EQ(linux_platform::applicationFolders(),
            (QStringList{"/home/me/data/applications", "/usr/share/applications",
                         "/opt/share/applications"}));
  home.setEnv("XDG_DATA_DIRS", std::nullopt);
  // mid(1) skips the user's own folder, which still comes from XDG_DATA_HOME, and leaves the
  // standard folders used when XDG_DATA_DIRS is unset.
  EXPECT_EQ(linux_platform::applicationFolders().mid(1),
            (QStringList{"/usr/local/share/applications", "/usr/share/applications"}));
}

// The program picker on the fixture's applications.
class ProgramPicker : public ::testing::Test {
 protected:
  // The desktop member already exists when this runs, so the expected lists rely on the variables
  // being read later, when a picker opens. German turns the editor's name into Testeditor, which
  // also moves it to the end of the list.
  void SetUp() override {
    home.setEnv("XDG_DATA_HOME", kFixtures + QStringLiteral("/home"));
    home.setEnv("XDG_DATA_DIRS", kFixtures + QStringLiteral("/system"));
    home.setEnv("LC_ALL", QStringLiteral("de_DE.UTF-8"));
  }

  TempHome home;
  linux_platform::QtDesktop desktop;
};

// Finds the list by its object name and gives null when the dialog has none, so callers assert
// before using it.
QListWidget* applicationList(QWidget* dialog) {
  return dialog->findChild<QListWidget*>(QStringLiteral("applications"));
}

TEST_F(ProgramPicker, ChoosingAnApplicationGivesItsCommandLineAndName) {
  QStringList offered;
  bool okBeforeChoice = true;
  // Runs while chooseProgram is still waiting on its dialog. An ASSERT in here ends the callback
  // alone, not the test.
  ModalCloser closer([&](QWidget* dialog) {
    QListWidget* list = applicationList(dialog);
    ASSERT_NE(list, nullptr);
    for (int row = 0; row < list->count(); ++row) offered << list->item(row)->text();
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttons"));
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    // Read before a row is chosen, as choosing one enables the button.
    okBeforeChoice = ok->isEnabled();
    const auto found = list->findItems(QStringLiteral("Testeditor"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    list->setCurrentItem(found.front());
    ok->click();
  });
  const auto choice = desktop.chooseProgram("Select Program");
  ASSERT_EQ(closer.seen().size(), 1u);
  EXPECT_EQ(closer.seen()[0].title, QStringLiteral("Select Program"));
  // Sorted without regard to case: by character codes, percent tool would come after Testeditor.
  EXPECT_EQ(offered, (QStringList{"Fixture Viewer", "Grouped", "percent tool", "Testeditor"}));
  EXPECT_FALSE(okBeforeChoice) << "nothing chosen yet";
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->commandLine, "fixture-editor --new-window");
  EXPECT_EQ(choice->title, "Testeditor");
}

TEST_F(ProgramPicker, EnterOnTheFocusedEntryChoosesIt) {
  ModalCloser closer([&](QWidget* dialog) {
    QListWidget* list = applicationList(dialog);
    ASSERT_NE(list, nullptr);
    list->setFocus();
    // Moved to with the keyboard: current, not yet selected.
    list->selectionModel()->setCurrentIndex(list->model()->index(1, 0),
                                            QItemSelectionModel::NoUpdate);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(list, &enter);
  });
  const auto choice = desktop.chooseProgram("Select Program");
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->title, "Grouped");
  EXPECT_EQ(choice->commandLine, "grouped");
}

TEST_F(ProgramPicker, BrowsingGivesTheExecutablesPathQuotedWhenItHasBlanks) {
  // Blanks in both the folder and the file name, so the path is useless as a command line until it
  // is quoted.
  const QString program = writeScript(home.file(QStringLiteral("My Programs/run it")), "exit 0");
  QString browseTitle;
  ModalCloser closer([&](QWidget* dialog) {
    // The same callback is called for both dialogs. The type tells them apart: the file dialog is
    // the one opened by the browse button.
    if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
      browseTitle = files->windowTitle();
      // fileNameEdit is the object name inside Qt's own file dialog, so this does not work with a
      // native one.
      files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(program);
      // accept is protected in QFileDialog but public in QDialog, hence the cast.
      static_cast<QDialog*>(files)->accept();
      return;
    }
    // The picker: press "Browse..." once this answer has returned.
    auto* browse = dialog->findChild<QPushButton*>(QStringLiteral("browse"));
    ASSERT_NE(browse, nullptr);
    // Clicking directly would open the file dialog from within this callback and hold it until
    // that dialog closed.
    QTimer::singleShot(0, browse, &QPushButton::click);
  });
  const auto choice = desktop.chooseProgram("Select Program");
  EXPECT_EQ(browseTitle, QStringLiteral("Select Program"));
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->commandLine, quoted(program).toStdString());
  EXPECT_EQ(QProcess::splitCommand(QString::fromStdString(choice->commandLine)),
            QStringList{program});
  // A browsed file has no desktop entry to take a name from, so the title stays empty.
  EXPECT_EQ(choice->title, "");
}

// A mended fault: with a permission flag in the dialog's filter it listed
// nothing at all, in any folder.
TEST_F(ProgramPicker, BrowsingListsFoldersAndExecutableFilesOnly) {
  const QString folder = home.file(QStringLiteral("programs"));
  ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/tools")));
  writeScript(folder + QStringLiteral("/run-me"), "exit 0");
  QFile notes(folder + QStringLiteral("/notes.txt"));
  ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
  notes.close();
  // Readable and writable but not executable: the missing execute permission is what must keep it
  // off the list.
  ASSERT_TRUE(notes.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  QStringList listed;
  bool loaded = false;
  int pickerShown = 0;
  ModalCloser closer([&](QWidget* dialog) {
    if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
      files->setDirectory(folder);
      auto* view = files->findChild<QListView*>(QStringLiteral("listView"));
      // The model that reads the disk, as opposed to view->model(), which supplies what is shown
      // and may filter it.
      auto* all = files->findChild<QFileSystemModel*>();
      if (view != nullptr && all != nullptr) {
        // Every entry of the folder read, whatever the view then shows.
        loaded = waitUntil([&] {
          const QModelIndex read = all->index(folder);
          return all->rowCount(read) == 3 && !all->canFetchMore(read);
        });
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row) {
          listed << view->model()->index(row, 0, root).data().toString();
        }
      }
      files->reject();
      return;
    }
    // Rejecting the file dialog brings the picker back, so the first showing browses and the next
    // one cancels; browsing again would go round without end.
    if (++pickerShown == 1) {
      QTimer::singleShot(0, dialog->findChild<QPushButton*>(QStringLiteral("browse")),
                         &QPushButton::click);
    } else {
      static_cast<QDialog*>(dialog)->reject();
    }
  });
  EXPECT_EQ(desktop.chooseProgram("Select Program"), std::nullopt);
  EXPECT_TRUE(loaded) << "the folder was never read";
  // The order in the view is not under test, so sorting makes the comparison independent of it.
  listed.sort();
  EXPECT_EQ(listed, (QStringList{"run-me", "tools"}));
}

TEST_F(ProgramPicker, CancellingGivesNothing) {
  {
    ModalCloser closer;  // rejects the picker
    EXPECT_EQ(desktop.chooseProgram("Select Program"), std::nullopt);
    EXPECT_EQ(closer.seen().size(), 1u);
  }
  // Cancelling the browse dialog leaves the picker open; cancelling that gives nothing.
  int asked = 0;
  // Three dialogs in a row: the picker (1) browses, the file dialog (2) is rejected, and the
  // picker shown again (3) is rejected too. A count of 2 would mean that cancelling the browsing
  // had closed the picker as well.
  ModalCloser closer([&](QWidget* dialog) {
    ++asked;
    if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
      files->reject();
    } else if (asked == 1) {
      QTimer::singleShot(0, dialog->findChild<QPushButton*>(QStringLiteral("browse")),
                         &QPushButton::click);
    } else {
      static_cast<QDialog*>(dialog)->reject();
    }
  });
  EXPECT_EQ(desktop.chooseProgram("Select Program"), std::nullopt);
  EXPECT_EQ(asked, 3);
}

TEST_F(ProgramPicker, TheSoundPickerShowsTheFilesThePlayerReads) {
  const QString wanted = home.file(QStringLiteral("sounds/bell.ogg"));
  QDir().mkpath(home.file(QStringLiteral("sounds")));
  // An empty file is enough, since the picker returns a path and the test does not play it. The
  // temporary QFile closes it at the end of the statement.
  QFile(wanted).open(QIODevice::WriteOnly);
  QStringList filters;
  QString title;
  {
    // Lives in its own block so that it is gone before the cancelling closer below is made.
    ModalCloser closer([&](QWidget* dialog) {
      auto* files = qobject_cast<QFileDialog*>(dialog);
      ASSERT_NE(files, nullptr);
      filters = files->nameFilters();
      title = files->windowTitle();
      files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(wanted);
      static_cast<QDialog*>(files)->accept();
    });
    EXPECT_EQ(desktop.chooseSound("Select Sound"), std::optional(wanted.toStdString()));
  }
  EXPECT_EQ(title, QStringLiteral("Select Sound"));
  // A single filter, with no entry for all files.
  EXPECT_EQ(filters, QStringList{QStringLiteral("Sound Files (*.wav *.ogg *.oga *.flac)")});
  ModalCloser cancel;
  // Cancelling gives nullopt, not an empty path.
  EXPECT_EQ(desktop.chooseSound("Select Sound"), std::nullopt);
}

}  // namespace
}  // namespace kestrix::linux_test
