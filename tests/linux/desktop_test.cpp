/*
 * Drives real Qt widgets to check the desktop services behind QtDesktop, along with the free
 * functions for file filters, tray clicks, translation and the program icon. Message boxes, file
 * dialogs and popup menus hold up their caller until they close, so a ModalCloser or a timer is
 * set up first, acts while the call is running and copies out what is checked afterwards. The help
 * viewer and help popup stay open after their calls return, so they are inspected directly. Window
 * activation comes later than the request for it, so it is waited for.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

#include "platform/linux/desktop/program_icon.h"
#include "platform/linux/desktop/qt_desktop.h"
#include "platform/linux/desktop/translation.h"
#include "support.h"

namespace kestrix::linux_test {
namespace {

using linux_platform::QtDesktop;

TEST(QtDesktop, MessageBoxesShowTheCoresTextTitleAndIcon) {
  QtDesktop desktop;
  // The first row has a CR LF in its text, which must be shown as a single line feed, and two
  // leading blanks in its title, which must be kept.
  const struct {
    const char* text;
    const char* title;
    platform::MessageIcon icon;
    const char* shown;
    int qtIcon;
  } cases[] = {
      {"The program could not be started.\r\nNo such file.", "  Error!",
       platform::MessageIcon::Information, "The program could not be started.\nNo such file.",
       QMessageBox::Information},
      {"Unable to play the sound!", "Kestrix", platform::MessageIcon::None,
       "Unable to play the sound!", QMessageBox::NoIcon},
      {"<b>not bold</b>", "Notice", platform::MessageIcon::None, "<b>not bold</b>",
       QMessageBox::NoIcon},
  };
  for (const auto& c : cases) {
    // Made before messageBox(), which does not return until something closes the box. A new closer
    // for each case keeps seen() down to that one box.
    ModalCloser closer;
    desktop.messageBox(c.text, c.title, c.icon);
    ASSERT_EQ(closer.seen().size(), 1u);
    const SeenDialog& seen = closer.seen().front();
    EXPECT_EQ(seen.className, QStringLiteral("QMessageBox"));
    EXPECT_EQ(seen.title, QString::fromUtf8(c.title));
    EXPECT_EQ(seen.text, QString::fromUtf8(c.shown));
    EXPECT_EQ(seen.icon, c.qtIcon);
  }
}

TEST(QtDesktop, MessageBoxesBelongToTheActiveWindow) {
  QtDesktop desktop;
  QWidget window;
  window.show();
  window.activateWindow();
  // The window system grants activation in its own time. Without this wait the box could open
  // while no window is active, and would then have no owner to compare.
  ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &window; }));
  QWidget* owner = nullptr;
  // The parent is read while the dialog still exists; accept() then closes the dialog, so that
  // messageBox() can return.
  ModalCloser closer([&](QWidget* dialog) {
    owner = dialog->parentWidget();
    static_cast<QDialog*>(dialog)->accept();
  });
  desktop.messageBox("text", "title", platform::MessageIcon::Information);
  EXPECT_EQ(owner, &window);
}

TEST(QtDesktop, TheFileDialogOffersTheFilterAndGivesThePath) {
  TempHome home;
  const QString wanted = writeScript(home.file("programs/browser"), "exit 0");
  QtDesktop desktop;
  QStringList filters;
  QString title;
  {
    // The inner block ends this closer before the cancelling one below is made, so the two never
    // compete for a dialog.
    ModalCloser closer([&](QWidget* dialog) {
      auto* files = qobject_cast<QFileDialog*>(dialog);
      // A failed ASSERT returns from this lambda only, before accept() is reached; the test
      // function itself goes on.
      ASSERT_NE(files, nullptr);
      // Filters and title are copied now, while the dialog is open, and compared after
      // openFileDialog() has returned.
      filters = files->nameFilters();
      title = files->windowTitle();
      // What a person types into the file name box.
      auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      // The object name is that of the line edit inside Qt's own file dialog widget, so the lookup
      // depends on that dialog being used and not a native one.
      ASSERT_NE(name, nullptr);
      name->setText(wanted);
      static_cast<QDialog*>(files)->accept();
    });
    EXPECT_EQ(desktop.openFileDialog("Select Program", "Executable Files", "*"),
              std::optional(wanted.toStdString()));
  }
  EXPECT_EQ(title, QStringLiteral("Select Program"));
  EXPECT_EQ(filters, QStringList{QStringLiteral("Executable Files (*)")});

  // With no callback the closer dismisses the dialog without choosing a file. That must come back
  // as nullopt, which a caller can tell from a path.
  ModalCloser cancel;
  EXPECT_EQ(desktop.openFileDialog("Select Sound", "Wav Files (*.wav)", "*.wav"), std::nullopt);
  ASSERT_EQ(cancel.seen().size(), 1u);
}

TEST(FileDialogFilter, NamesThePatternOnce) {
  const struct {
    const char* name;
    const char* pattern;
    const char* filter;
  } cases[] = {
      {"Executable Files", "*", "Executable Files (*)"},
      {"Wav Files (*.wav)", "*.wav", "Wav Files (*.wav)"},
      {"Sounds", "*.wav *.ogg", "Sounds (*.wav *.ogg)"},
  };
  // The pattern is added in brackets only where the name lacks it: "Sounds" with "*.wav *.ogg"
  // becomes "Sounds (*.wav *.ogg)", while "Wav Files (*.wav)" stays as it is.
  for (const auto& c : cases) {
    EXPECT_EQ(linux_platform::fileDialogFilter(c.name, c.pattern), QString::fromUtf8(c.filter));
  }
}

TEST(QtDesktop, HelpShowsTheAdministratorsDocument) {
  QtDesktop desktop;
  desktop.showHelp();
  QTextBrowser* help = desktop.helpViewer();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->windowTitle(), QStringLiteral("Kestrix Help"));
  // Plain text drops the tags and folds the line breaks of the HTML source, so a topic is found
  // even where markup splits it.
  const QString text = help->toPlainText();
  for (const char* topic : {"usage timer", "The user area", "The administrator area", "Timers",
                            "Notices", "Restart and remain open", "Logs", "Policy", "Mute sound",
                            "auto start", "lockout screen", "NT security", "95/98 security",
                            "no effect on a Linux desktop", "~/.config/Kestrix/Kestrix.ini",
                            "~/.local/share/Kestrix/", "~/.config/autostart/kestrix.desktop"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(topic))) << topic;
  }
  desktop.showHelp();  // once more: the same window
  EXPECT_EQ(desktop.helpViewer(), help);
}

// The help in every language the program speaks: the translated document,
// naming each button and box as the screen names it in that language.
TEST(QtDesktop, HelpIsShownInTheLanguageInForce) {
  const struct {
    const char* code;
    const char* heading;  // the document's title and first heading
    Qt::LayoutDirection direction;
  } cases[] = {
      {"en", "Kestrix Help", Qt::LeftToRight},    {"de", "Kestrix-Hilfe", Qt::LeftToRight},
      {"fr", "Aide de Kestrix", Qt::LeftToRight}, {"es", "Ayuda de Kestrix", Qt::LeftToRight},
      {"ar", "مساعدة Kestrix", Qt::RightToLeft},  {"zh_CN", "Kestrix 帮助", Qt::LeftToRight},
  };
  // What the help tells the administrator to press or tick, by the source
  // texts of the controls.
  const char* const controls[] = {
      "start",         "admin",          "password",      "close admin",
      "options",       "browse",         "program title", "activate",
      "play",          "message",        "preview",       "ok",
      "timer restart", "remain open",    "logs",          "update",
      "clear",         "policy",         "mute sound",    "mute message",
      "clear on exit", "auto start",     "disable keys",  "lockout screen",
      "NT security",   "95/98 security", "default",       "about",
      "help",          "exit timer"};
  // One desktop serves all six languages, so showHelp() has to bring up the new language's
  // document even though help was already shown in another.
  QtDesktop desktop;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // Set before showHelp(). The returned code tells which language is really in force; if it is
    // another, the checks below would compare the wrong texts.
    ASSERT_EQ(linux_platform::setLanguage(QString::fromLatin1(c.code)),
              QString::fromLatin1(c.code));
    desktop.showHelp();
    QTextBrowser* help = desktop.helpViewer();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    const QString heading = QString::fromUtf8(c.heading);
    EXPECT_EQ(help->windowTitle(), linux_platform::translatedText("Kestrix Help"));
    EXPECT_EQ(help->documentTitle(), heading);
    const QString text = help->toPlainText();
    EXPECT_TRUE(text.startsWith(heading)) << text.left(40).toStdString();
    // Ties the help to the translations of the controls: rewording a button in one language, even
    // just its capitals, fails here until that language's help says the same.
    for (const char* control : controls) {
      const QString shown = linux_platform::translatedText(control);
      EXPECT_TRUE(text.contains(shown, Qt::CaseSensitive))
          << control << " is \"" << shown.toStdString() << "\" on the screen";
    }
    EXPECT_EQ(help->layoutDirection(), c.direction);
    // The widget's layout direction and the direction of the first paragraph are separate settings
    // in Qt; Arabic needs both right to left.
    EXPECT_EQ(help->document()->begin().textDirection(), c.direction);
  }
  // The language outlives this desktop object. Without this, later tests in the same process would
  // run in zh_CN, the last case.
  linux_platform::setLanguage(QStringLiteral("en"));
}

// Every anchor and every link of the English help is in each translation, so
// the links between sections (and any link to a section) work in every language.
TEST(QtDesktop, EveryTranslationOfTheHelpHasTheEnglishAnchors) {
  const auto anchors = [](const QString& resource) {
    QFile file(resource);
    // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda returns a
    // list.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << resource.toStdString();
    const QString html = QString::fromUtf8(file.readAll());
    QStringList found;
    // Sees only tags whose first attribute is name or href in double quotes. For example, <a
    // href="#security"> is listed as "href=#security".
    static const QRegularExpression anchor(QStringLiteral("<a (name|href)=\"([^\"]*)\""));
    for (const auto& match : anchor.globalMatch(html)) {
      found << match.captured(1) + QLatin1Char('=') + match.captured(2);
    }
    return found;
  };
  const QStringList english = anchors(QStringLiteral(":/kestrix/help/kestrix-help.html"));
  // Two empty lists would be equal, so these two lines first prove that the pattern finds both
  // anchors and links in the English document.
  ASSERT_TRUE(english.contains(QStringLiteral("name=top")));
  ASSERT_TRUE(english.contains(QStringLiteral("href=#security")));
  for (const char* code : {"de", "fr", "es", "ar", "zh_CN"}) {
    const QString translated =
        QStringLiteral(":/kestrix/help/kestrix-help.%1.html").arg(QLatin1String(code));
    // The lists keep document order and repeats, so a translation with a link moved, doubled or
    // missing fails, not just one with an unknown name.
    EXPECT_EQ(anchors(translated), english) << code;
  }
}

TEST(QtDesktop, TheAutoStartPopupTellsWhatItDoesOnLinux) {
  QtDesktop desktop;
  // A topic without a popup must leave helpPopup() null. It is tried first, while no earlier popup
  // can be mistaken for its result.
  desktop.showHelpPopup(799);
  EXPECT_EQ(desktop.helpPopup(), nullptr);
  // The second round shows that the popup can be opened again after it was closed.
  for (int shown = 0; shown < 2; ++shown) {
    desktop.showHelpPopup(QtDesktop::kAutoStartTopic);
    QLabel* popup = desktop.helpPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->windowFlags().testFlag(Qt::Popup));
    EXPECT_TRUE(popup->text().contains(QStringLiteral("~/.config/autostart/kestrix.desktop")));
    popup->close();
    EXPECT_FALSE(popup->isVisible());
  }
}

TEST(QtDesktop, PopupMenusGiveTheChosenIndex) {
  QtDesktop desktop;
  const struct {
    int choose;  // -1: escape
    std::optional<int> result;
  } cases[] = {{0, 0}, {2, 2}, {-1, std::nullopt}};
  for (const auto& c : cases) {
    QStringList offered;
    QTimer chooser;
    // popupMenu() holds up the test until the menu closes, so the choice is made from this timer,
    // which fires in the event loop the menu runs.
    QObject::connect(&chooser, &QTimer::timeout, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      // The timer may fire before the menu is up; it then does nothing and tries again 30 ms
      // later.
      if (menu == nullptr || !menu->isVisible()) return;
      // Stopped before the key is sent, so that no further tick lists the actions twice or presses
      // a second key.
      chooser.stop();
      for (QAction* action : menu->actions()) offered << action->text();
      // Return triggers the highlighted action: choosing 2 highlights "Third", and the result is
      // 2. For -1 nothing is highlighted and Escape closes the menu, giving nullopt.
      if (c.choose >= 0) menu->setActiveAction(menu->actions().at(c.choose));
      QKeyEvent press(QEvent::KeyPress, c.choose >= 0 ? Qt::Key_Return : Qt::Key_Escape,
                      Qt::NoModifier);
      QApplication::sendEvent(menu, &press);
    });
    chooser.start(30);
    EXPECT_EQ(desktop.popupMenu({"About", "Second", "Third"}), c.result);
    // The extra brackets keep the macro from taking the commas of the braced list as separators
    // between its arguments.
    EXPECT_EQ(offered, (QStringList{"About", "Second", "Third"}));
  }
}

TEST(QtDesktop, ForegroundRaisesTheResolvedWindow) {
  QtDesktop desktop;
  QWidget main;
  QWidget other;
  desktop.setWindowResolver(
      [&](const std::string& name) -> QWidget* { return name == "frmKestrix" ? &main : nullptr; });
  main.show();
  other.show();
  other.activateWindow();
  // The other window must be active first; otherwise main could already be in front and the last
  // check would prove nothing.
  ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &other; }));
  // The resolver gives null for this name, which must be passed over without harm to the call
  // after it.
  desktop.setForeground("frmUnknown");
  desktop.setForeground("frmKestrix");
  EXPECT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &main; }));
}

TEST(QtDesktop, ScreenSizeIsThePrimaryScreenInTwips) {
  QtDesktop desktop;
  const QSize pixels = QGuiApplication::primaryScreen()->size();
  const platform::ScreenSize size = desktop.screenSize();
  // A twip is 1/1440 inch, so at 96 pixels to the inch one pixel is 15 twips: a screen 1920 pixels
  // wide gives 28800.
  EXPECT_EQ(size.width, pixels.width() * 15);
  EXPECT_EQ(size.height, pixels.height() * 15);
}

TEST(TrayIcon, ClicksBecomeTheMouseMessages) {
  const struct {
    QSystemTrayIcon::ActivationReason reason;
    std::optional<int> message;
  } cases[] = {
      {QSystemTrayIcon::Context, platform::kMouseRightButtonUp},
      {QSystemTrayIcon::Trigger, platform::kMouseLeftButtonUp},
      {QSystemTrayIcon::DoubleClick, std::nullopt},
      {QSystemTrayIcon::MiddleClick, std::nullopt},
      {QSystemTrayIcon::Unknown, std::nullopt},
  };
  // Only the context and trigger reasons have a mouse message; the others give nullopt, so that no
  // click is made up for them.
  for (const auto& c : cases) {
    EXPECT_EQ(linux_platform::trayMouseMessage(c.reason), c.message) << c.reason;
  }
}

TEST(TrayIcon, WithoutANotificationAreaNothingHappens) {
  if (QSystemTrayIcon::isSystemTrayAvailable()) GTEST_SKIP() << "this desktop has a tray";
  QtDesktop desktop;
  // The callback holds a token: with no icon to click, nothing keeps it.
  auto token = std::make_shared<int>(0);
  // The lambda holds a second reference to the token. A count of 1 afterwards means that each copy
  // of the callback has been destroyed.
  desktop.addTrayIcon(" Click Right Mouse Button ", [token](int) { ++*token; });
  EXPECT_EQ(desktop.trayIcon(), nullptr);
  EXPECT_EQ(token.use_count(), 1) << "the callback of an icon never shown is kept";
  // Called twice with no icon present: removal must be harmless both when nothing was shown and
  // when repeated.
  desktop.removeTrayIcon();
  desktop.removeTrayIcon();
  EXPECT_EQ(*token, 0);
}

TEST(ProgramIcon, IsDrawnAtTheUsualSizes) {
  const QIcon icon = linux_platform::programIcon();
  EXPECT_FALSE(icon.isNull());
  for (int size : {16, 32, 64, 256}) {
    const QImage image = icon.pixmap(size, size).toImage();
    // QIcon may return a smaller pixmap than the one asked for, so the width shows that the icon
    // really offers this size.
    EXPECT_EQ(image.width(), size);
    // Opaque in the middle, see-through in the corner.
    EXPECT_GT(qAlpha(image.pixel(size / 2, size / 2)), 200) << size;
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size;
  }
}

}  // namespace
}  // namespace kestrix::linux_test
