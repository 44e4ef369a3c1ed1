// The windows in every language, through the real widgets on the fake
// platform: every text a person reads is translated (nothing left in English
// but the program's and the programs' names), the patron's picker changes
// the windows at once and the next patron gets the site's language back,
// Arabic mirrors the windows, and every text fits its control and every
// caption its title bar on the fonts the system installs.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/admin_mode.h"
#include "app/kestrix.h"
#include "app/languages.h"
#include "countdown/countdown.h"
#include "gui/renderer.h"
#include "model/text.h"
#include "platform/fake/fake_platform.h"
#include "platform/linux/desktop/translation.h"
#include "tests/gui/gui_test_support.h"

namespace kestrix::test {
namespace {

const char* const kTranslated[] = {"de", "fr", "es", "ar", "zh_CN"};

class LanguageTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    app = std::make_unique<Kestrix>(fake.platform);
    renderer = std::make_unique<gui::Renderer>(*app);
    connection = app->languageChanged.connect(
        [this] { linux_platform::setLanguage(QString::fromStdString(app->language())); });
    app->start();
    QApplication::processEvents();
  }
  void TearDown() override {
    renderer.reset();
    app.reset();
    linux_platform::setLanguage(QStringLiteral("en"));
  }

  QWidget* widget(const Control& control) { return renderer->widgetFor(control); }
  void click(const Control& control) {
    QWidget* w = widget(control);
    ASSERT_NE(w, nullptr) << control.name();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    QApplication::processEvents();
  }
  QString shownText(const Control& control) {
    QWidget* w = widget(control);
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    return {};
  }

  // The windows a patron and an administrator see, built and on show.
  std::vector<Window*> seenWindows() {
    return {&app->frmKestrix,  &app->frmLockout, &app->frmLogin,   &app->frmOptions,
            &app->frmMute,     &app->frmLogs,    &app->frmMessage, &app->frmPolicy,
            &app->frmSecurity, &app->frmAbout,   &app->frmPassword};
  }

  fake::FakePlatform fake;
  std::unique_ptr<Kestrix> app;
  std::unique_ptr<gui::Renderer> renderer;
  int connection = 0;
};

// Texts that stay as they are in every language: names.
bool isName(const Kestrix& app, const std::string& text) {
  if (text == "Kestrix" || text == "Kes" || text == "tr" || text == "ix") return true;
  for (const LanguageName& language : kLanguages) {
    if (language.name == text) return true;
  }
  for (int slot : kSlots) {
    if (text == slotLabel(slot) || text == app.frmKestrix.lblTitle[slot].caption()) return true;
  }
  return text.find_first_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") ==
         std::string::npos;
}

TEST_P(LanguageTest, EveryTextOfTheWindowsIsTranslated) {
  app->pickLanguage(GetParam());
  ASSERT_EQ(linux_platform::currentLanguage(), QString::fromLatin1(GetParam()));
  EnterAdminMode(*app);
  for (Window* window : seenWindows()) {
    ASSERT_NE(renderer->windowWidget(window->name()), nullptr) << window->name();
    if (!window->caption().empty() && !isName(*app, window->caption())) {
      EXPECT_TRUE(linux_platform::hasTranslation(window->caption()))
          << window->name() << ": " << window->caption();
    }
    for (Control* control : window->controls()) {
      std::vector<std::string> texts = {control->caption(), control->toolTip(),
                                        control->accessibleName()};
      if (control->kind() == ControlKind::TextBox) {
        auto* box = static_cast<TextBox*>(control);
        if (box->readOnly()) texts.push_back(box->text());
      }
      for (const std::string& text : texts) {
        if (text.empty() || isName(*app, text)) continue;
        // A read-only box's default texts and what a person typed are data.
        if (control->name().starts_with("txtLogs")) continue;
        EXPECT_TRUE(linux_platform::hasTranslation(text))
            << window->name() << "." << control->name() << ": \"" << text << "\"";
      }
    }
  }
  // And the widgets show the translation.
  const QString start = shownText(app->frmKestrix.FlatBttnStart);
  EXPECT_NE(start, QStringLiteral("start"));
  EXPECT_EQ(start, linux_platform::translatedText("start"));
  EXPECT_EQ(renderer->windowWidget("frmLogin")->windowTitle(),
            linux_platform::translatedText("Admin Login"));
  EXPECT_EQ(shownText(app->frmKestrix.lblTimerCaption[2]),
            linux_platform::translatedText("timer %1")
                .replace(QStringLiteral("%1"), QStringLiteral("II")));
}

// Every caption fits its title bar, and every label's, button's and box's
// text its control, on the fonts the system installs for the language.
TEST_P(LanguageTest, EveryTextFitsItsControlAndEveryCaptionItsTitleBar) {
  app->pickLanguage(GetParam());
  EnterAdminMode(*app);
  QFont title = QApplication::font();
  title.setBold(true);
  title.setPointSizeF(std::max(title.pointSizeF(), 10.0));
  const QFontMetrics titleMetrics(title);
  constexpr int kIconAndFrame = 64;
  for (Window* window : seenWindows()) {
    QWidget* top = renderer->windowWidget(window->name());
    ASSERT_NE(top, nullptr);
    if (window->style.titleBar && !window->style.locksScreen) {
      const int needed = titleMetrics.horizontalAdvance(top->windowTitle());
      EXPECT_LE(needed + kIconAndFrame, window->width() / 15)
          << window->name() << ": " << top->windowTitle().toStdString();
    }
    for (Control* control : window->controls()) {
      QWidget* w = widget(*control);
      const QString text = shownText(*control);
      // Hidden controls (a counter, a parked slot's panel) are measured with
      // their twins on show.
      if (w == nullptr || text.isEmpty() || !control->visible() || w->width() <= 1) continue;
      // What no language changes (names, figures) is the English layout's.
      if (text == QString::fromStdString(control->caption())) continue;
      if (control->kind() != ControlKind::Label && control->kind() != ControlKind::FlatButton &&
          control->kind() != ControlKind::CheckBox &&
          control->kind() != ControlKind::OptionButton) {
        continue;
      }
      const QFontMetrics metrics(w->font());
      int widest = 0;
      for (const QString& line : text.split(u'\n')) {
        widest = std::max(widest, metrics.horizontalAdvance(QString(line).remove(u'&')));
      }
      int room = w->width();
      if (qobject_cast<QCheckBox*>(w) != nullptr || qobject_cast<QRadioButton*>(w) != nullptr) {
        QStyleOptionButton option;
        option.initFrom(w);
        room -= w->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, w).left();
      }
      const int lines = static_cast<int>(text.split(u'\n').size());
      EXPECT_LE(widest, room) << window->name() << "." << control->name() << ": "
                              << text.toStdString();
      EXPECT_LE(lines * metrics.lineSpacing(), w->height() + metrics.leading() + 2)
          << window->name() << "." << control->name() << ": " << text.toStdString();
    }
  }
}

// The options window's play message, in each of its cases, is a whole text
// with its translation: the renderer finds it, not just its sentences.
TEST_P(LanguageTest, EveryPlayMessageIsTranslatedWhole) {
  app->pickLanguage(GetParam());
  EnterAdminMode(*app);
  const struct {
    const char* path;
    bool exists;
    int devices;
  } cases[] = {{"", false, 1},
               {"", false, 0},
               {"/sounds/missing.wav", false, 1},
               {"/sounds/missing.wav", false, 0},
               {"/sounds/broken.wav", true, 0},
               {"/sounds/broken.wav", true, 1}};
  for (const auto& c : cases) {
    fake.sound.devices = c.devices;
    if (c.exists) fake.files.files[c.path] = "RIFF";
    fake.desktop.messages.clear();
    app->frmOptions.txtWav[2].setText(c.path);
    app->frmOptions.FlatBttnPlay[2].click();
    ASSERT_EQ(fake.desktop.messages.size(), 1u) << c.path;
    const std::string& text = fake.desktop.messages[0].text;
    EXPECT_TRUE(linux_platform::hasTranslation(text)) << GetParam() << ": " << text;
  }
}

// A failed save names its reason, itself a pattern: both are translated.
TEST(Translation, AFailedSaveIsTranslatedWithItsReason) {
  ASSERT_EQ(linux_platform::setLanguage(QStringLiteral("zh_CN")), QStringLiteral("zh_CN"));
  const std::string reason = fillText(KX_TR("The settings file \"%1\" could not be saved: %2."),
                                      {"/home/a/kestrix.ini", "No space left on device"});
  const std::string text = fillText(KX_TR("The settings could not be saved.\r\n%1\r\nThe settings "
                                          "saved before are kept unchanged."),
                                    {reason});
  EXPECT_EQ(
      linux_platform::translatedText(text),
      QStringLiteral("无法保存设置。\r\n无法保存设置文件“/home/a/kestrix.ini”：No space left on "
                     "device。\r\n之前保存的设置保持不变。"));
  linux_platform::setLanguage(QStringLiteral("en"));
}

// A text made of several sentences, some filled patterns, is translated
// sentence by sentence: a pattern's part is never a sentence.
TEST(Translation, SentencesOfAMessageAreTranslatedEachWhole) {
  ASSERT_EQ(linux_platform::setLanguage(QStringLiteral("zh_CN")), QStringLiteral("zh_CN"));
  const std::string text =
      std::string(KX_TR("The settings file is incomplete.")) + " " +
      fillText(KX_TR("%1 of the %2 settings saved in it are lost and back at their defaults; "
                     "every other setting was kept."),
               {"54", "55"}) +
      "\r\n" + fillText(KX_TR("The damaged file is kept as \"%1\"."), {"/tmp/a. b.ini"});
  EXPECT_EQ(linux_platform::translatedText(text),
            QStringLiteral("设置文件不完整。 其中保存的 55 项设置中有 54 项丢失，已恢复为默认值；"
                           "其他设置均已保留。\r\n损坏的文件已保存为“/tmp/a. b.ini”。"));
  const std::string hours = fillText(KX_TR("%1 hrs"), {fillText(KX_TR("timer %1"), {"II"})});
  EXPECT_EQ(hours, "timer II hrs");
  EXPECT_EQ(linux_platform::translatedText(hours), QStringLiteral("计时器 II 小时"));
  linux_platform::setLanguage(QStringLiteral("en"));
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest, ::testing::ValuesIn(kTranslated),
                         [](const auto& info) { return std::string(info.param); });

class PickerTest : public LanguageTest {};

TEST_F(PickerTest, ThePatronsPickChangesTheWindowsAtOnceAndTheNextPatronGetsTheSitesBack) {
  EXPECT_EQ(shownText(app->frmKestrix.FlatBttnStart), QStringLiteral("start"));
  // Each language is named in itself.
  EXPECT_EQ(shownText(app->frmKestrix.FlatBttnLanguage[1]), QStringLiteral("Deutsch"));
  EXPECT_EQ(shownText(app->frmKestrix.FlatBttnLanguage[4]), QStringLiteral("العربية"));

  click(app->frmKestrix.FlatBttnLanguage[1]);
  EXPECT_EQ(app->language(), "de");
  EXPECT_EQ(shownText(app->frmKestrix.FlatBttnStart), QStringLiteral("starten"));
  EXPECT_TRUE(app->frmKestrix.FlatBttnLanguage[1].font().bold);
  // The names of the languages stay each in its own.
  EXPECT_EQ(shownText(app->frmKestrix.FlatBttnLanguage[2]), QStringLiteral("Français"));

  // The lockout ends the patron's session: the site's language (the desktop's) is back.
  app->frmLockout.lockAfterRun();
  QApplication::processEvents();
  EXPECT_EQ(app->language(), "");
  EXPECT_EQ(shownText(app->frmLockout.lblHeading), QStringLiteral("Lockout Screen"));
}

TEST_F(PickerTest, TheSitesLanguageIsTheAdministratorsStoredChoiceAndCountsForEveryPatron) {
  EnterAdminMode(*app);
  EXPECT_EQ(shownText(app->frmKestrix.FlatBttnSiteLanguage), QStringLiteral("desktop"));
  click(app->frmKestrix.FlatBttnSiteLanguage);  // English
  click(app->frmKestrix.FlatBttnSiteLanguage);  // Deutsch
  EXPECT_EQ(app->frmKestrix.txtSiteLanguage.text(), "de");
  EXPECT_EQ(fake.settings.read("TextSettings", "txtSiteLanguageText").value_or(""), "de");
  EXPECT_EQ(shownText(app->frmKestrix.FlatBttnSiteLanguage), QStringLiteral("Deutsch"));
  EXPECT_EQ(shownText(app->frmKestrix.FlatBttnStart), QStringLiteral("starten"));

  click(app->frmKestrix.FlatBttnLanguage[2]);  // a patron reads French
  EXPECT_EQ(shownText(app->frmKestrix.FlatBttnStart), QStringLiteral("démarrer"));
  app->frmLockout.lockAfterRun();
  QApplication::processEvents();
  EXPECT_EQ(app->language(), "de");
  EXPECT_EQ(shownText(app->frmLockout.lblHeading), QStringLiteral("Sperrbildschirm"));
}

TEST_F(PickerTest, ALockedSiteLanguageIsShownAndCannotBeChanged) {
  app->frmKestrix.txtSiteLanguage.setText("es");
  app->frmKestrix.txtSiteLanguage.markSetBySystem();
  app->frmKestrix.showLanguage();
  EnterAdminMode(*app);
  EXPECT_FALSE(widget(app->frmKestrix.FlatBttnSiteLanguage)->isEnabled());
  click(app->frmKestrix.FlatBttnSiteLanguage);
  EXPECT_EQ(app->frmKestrix.txtSiteLanguage.text(), "es");
}

TEST_F(PickerTest, ArabicMirrorsEveryWindow) {
  QWidget* start = widget(app->frmKestrix.FlatBttnStart);
  QWidget* top = renderer->windowWidget("frmKestrix");
  const QRect leftToRight = start->geometry();
  EXPECT_FALSE(top->isRightToLeft());

  click(app->frmKestrix.FlatBttnLanguage[4]);
  EXPECT_TRUE(top->isRightToLeft());
  EXPECT_EQ(start->geometry().width(), leftToRight.width());
  EXPECT_EQ(start->geometry().left(), top->width() - leftToRight.right() - 1);
  // A check box draws its box on the right of its text.
  EnterAdminMode(*app);
  EXPECT_TRUE(widget(app->frmKestrix.chkLockout)->isRightToLeft());
  EXPECT_TRUE(renderer->windowWidget("frmLockout") == nullptr ||
              renderer->windowWidget("frmLockout")->isRightToLeft());

  click(app->frmKestrix.FlatBttnLanguage[0]);
  EXPECT_FALSE(top->isRightToLeft());
  EXPECT_EQ(start->geometry(), leftToRight);
}

// Every notice is announced to assistive technology: AT-SPI's role
// "notification", which a screen reader speaks when it shows, with the
// notice's text as its description; no other
// window made active by it (inside the main window the focus goes to the
// notice's "ok"). (The events it sends as it shows need an active
// accessibility bridge, which Qt's offscreen platform has not: see
// atspi_timing_test.py.)
TEST_F(PickerTest, ANoticeIsAnAlertAnnouncedWhenItShows) {
  QWidget* panel = widget(app->frmKestrix.picMessage[1]);
  ASSERT_NE(panel, nullptr);
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(panel);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->role(), QAccessible::Notification);
  EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("notice"));

  QWidget* active = QApplication::activeWindow();
  ShowNotice(*app, 1, kNotice15);
  QApplication::processEvents();
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(QApplication::activeWindow(), active);
  EXPECT_EQ(face->text(QAccessible::Description),
            QStringLiteral("There are 15 minutes remaining!"));
  // The notice lies over the language picker: its "ok" takes the click.
  QWidget* ok = widget(app->frmKestrix.FlatBttnOk[1]);
  QWidget* top = renderer->windowWidget("frmKestrix");
  EXPECT_EQ(top->childAt(ok->mapTo(top, ok->rect().center())), ok);

  // In German the alert's name and its text are German.
  click(app->frmKestrix.FlatBttnLanguage[1]);
  EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Hinweis"));
  auto* text = qobject_cast<QLineEdit*>(widget(app->frmKestrix.txtTimeRemaining[1]));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), QStringLiteral("Noch 15 Minuten Zeit!"));
  EXPECT_EQ(face->text(QAccessible::Description), QStringLiteral("Noch 15 Minuten Zeit!"));
}

// The clock's remaining time is what a screen reader reads of it, at any moment.
TEST_F(PickerTest, TheClocksRemainingTimeIsReadableAtAnyMoment) {
  app->frmClock.show();
  QWidget* clock = widget(app->frmClock.lblClock);
  ASSERT_NE(clock, nullptr);
  for (const Seconds left : {Seconds{3600}, Seconds{65}, Seconds{0}}) {
    app->frmKestrix.showCounter(1, left);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(clock);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Name).toStdString(), formatTime(left));
  }
}

}  // namespace
}  // namespace kestrix::test
