// The renderer against the fake platform: every control gets the widget of
// its kind, widgets follow the model, and what a person does reaches the
// model through the control's own setters.

#include "gui/renderer.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/admin_mode.h"
#include "app/kestrix.h"
#include "lockdown/security.h"
#include "platform/fake/fake_platform.h"
#include "tests/gui/gui_test_support.h"
#include "view/windows.h"

namespace kestrix::test {
namespace {

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    arrange();
    app = std::make_unique<Kestrix>(fake.platform);
    renderer = std::make_unique<gui::Renderer>(*app);
    app->start();
    QApplication::processEvents();
  }

  // What the platform holds before the program starts.
  virtual void arrange() {}

  void TearDown() override {
    renderer.reset();  // before the core it observes
    app.reset();
  }

  FrmKestrix& main() { return app->frmKestrix; }
  QWidget* window(const Window& w) { return renderer->windowWidget(w.name()); }
  template <class W = QWidget>
  W* widget(const Control& control) {
    return qobject_cast<W*>(renderer->widgetFor(control));
  }
  void click(const Control& control) {
    QWidget* w = renderer->widgetFor(control);
    ASSERT_NE(w, nullptr) << control.name();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
  }

  fake::FakePlatform fake;
  std::unique_ptr<Kestrix> app;
  std::unique_ptr<gui::Renderer> renderer;
};

bool isKind(ControlKind kind, QWidget* w) {
  switch (kind) {
    case ControlKind::CheckBox:
      return qobject_cast<QCheckBox*>(w) != nullptr;
    case ControlKind::OptionButton: {
      auto* radio = qobject_cast<QRadioButton*>(w);
      return radio != nullptr && !radio->autoExclusive();
    }
    case ControlKind::TextBox:
      return qobject_cast<QLineEdit*>(w) != nullptr || qobject_cast<QPlainTextEdit*>(w) != nullptr;
    case ControlKind::Label:
      return qobject_cast<QLabel*>(w) != nullptr;
    case ControlKind::FlatButton: {
      auto* button = qobject_cast<QPushButton*>(w);
      return button != nullptr && button->isFlat();
    }
    case ControlKind::Panel:
    case ControlKind::Frame:
      return qobject_cast<QFrame*>(w) != nullptr;
    case ControlKind::Image:
      return qobject_cast<QLabel*>(w) != nullptr;
    case ControlKind::Gradient:
      return w != nullptr;
    case ControlKind::TickTimer:
      return w == nullptr;
  }
  return false;
}

TEST_F(RendererTest, EveryControlHasAWidgetOfItsKindNamedAndPlacedInItsParent) {
  for (Window* w : app->windows()) {
    if (w->style.hiddenForever) {
      EXPECT_EQ(renderer->windowWidget(w->name()), nullptr) << w->name();
      continue;
    }
    QWidget* top = window(*w);
    ASSERT_NE(top, nullptr) << w->name();
    EXPECT_EQ(top->objectName().toStdString(), w->name());
    for (Control* control : w->controls()) {
      const std::string where = w->name() + "." + control->name();
      QWidget* face = renderer->widgetFor(*control);
      EXPECT_TRUE(isKind(control->kind(), face)) << where;
      if (face == nullptr) continue;
      EXPECT_EQ(face->objectName().toStdString(), control->name()) << where;
      QWidget* parent = control->parent() ? renderer->widgetFor(*control->parent()) : top;
      EXPECT_EQ(face->parentWidget(), parent) << where;
      const std::string expectedName = !control->accessibleName().empty()
                                           ? control->accessibleName()
                                           : view::withLineFeeds(control->caption());
      EXPECT_EQ(face->accessibleName().toStdString(), expectedName) << where;
    }
  }
}

TEST_F(RendererTest, WindowsTakeTheirPixelSizeFromTwipsAndFollowTheMode) {
  QWidget* top = window(main());
  EXPECT_TRUE(top->isVisible());
  EXPECT_EQ(top->size(), QSize(320, 158));
  EXPECT_EQ(top->minimumSize(), top->maximumSize()) << "a fixed size";
  EXPECT_TRUE(top->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(top->pos(), QPoint(main().left() / 15, main().top() / 15));

  main().setMode(Mode::Admin);
  EXPECT_EQ(top->size(), QSize(320, 318));
  main().setMode(Mode::User);
  EXPECT_EQ(top->size(), QSize(320, 158));

  main().move(1500, 3000);
  EXPECT_EQ(top->pos(), QPoint(100, 200));

  // A window with a title bar: the outer size is the window's size.
  app->frmLogs.show();
  QWidget* logs = window(app->frmLogs);
  EXPECT_FALSE(logs->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(logs->frameGeometry().size(),
            QSize(app->frmLogs.width() / 15, app->frmLogs.height() / 15));
}

TEST_F(RendererTest, WindowCaptionVisibilityAndOnTopFollowTheModel) {
  QWidget* top = window(main());
  main().setCaption("Timer");
  EXPECT_EQ(top->windowTitle(), "Timer");

  main().setOnTop(true);
  EXPECT_TRUE(top->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(top->isVisible()) << "shown again after the flag changed";
  main().setOnTop(false);
  EXPECT_FALSE(top->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(top->isVisible());

  main().hide();
  EXPECT_FALSE(top->isVisible());
  main().show();
  EXPECT_TRUE(top->isVisible());

  // Minimized: the main window puts itself away.
  main().setWindowState(WindowState::Minimized);
  EXPECT_FALSE(top->isVisible());
  main().setWindowState(WindowState::Normal);
  main().show();
  EXPECT_TRUE(top->isVisible());
}

// A desktop draws the caption in a bold title font beside the window's icon
// and its frame; a caption that does not fit is cut ("Set User... Password").
TEST_F(RendererTest, EveryCaptionFitsItsTitleBar) {
  QFont title = QApplication::font();
  title.setBold(true);
  title.setPointSizeF(std::max(title.pointSizeF(), 10.0));
  const QFontMetrics metrics(title);
  // Pixels beside the caption: the window's icon, the frame and padding.
  constexpr int kIconAndFrame = 64;
  for (Window* w : app->windows()) {
    if (!w->style.titleBar || w->style.hiddenForever || w->style.locksScreen) continue;
    const int needed = metrics.horizontalAdvance(QString::fromStdString(w->caption()));
    EXPECT_LE(needed + kIconAndFrame, w->width() / 15) << w->name() << ": " << w->caption();
  }
}

TEST_F(RendererTest, TheLockoutScreenCoversTheWholeDesktopAndFollowsIt) {
  app->frmLockout.show();
  QWidget* lockout = window(app->frmLockout);
  EXPECT_TRUE(lockout->isVisible());
  // Outside the window manager's care, over every monitor, not one screen.
  EXPECT_TRUE(lockout->windowFlags().testFlag(Qt::X11BypassWindowManagerHint));
  EXPECT_TRUE(lockout->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(lockout->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(lockout->geometry(), QRect(0, 0, 1024, 768));
  EXPECT_EQ(widget<QLabel>(app->frmLockout.lblNotice)->palette().color(QPalette::WindowText),
            QColor(0, 0, 120));

  // A second monitor to the right, the primary one on the left.
  fake.desktop.area = platform::DesktopArea{{0, 0, 27360, 11520}, {0, 0, 15360, 11520}};
  fake.desktop.screensChanged();
  QApplication::processEvents();
  EXPECT_TRUE(lockout->isVisible());
  EXPECT_EQ(lockout->geometry(), QRect(0, 0, 1824, 768));
  EXPECT_NEAR(widget(app->frmLockout.Picture1)->geometry().center().x(), 1024 / 2, 1);
}

TEST_F(RendererTest, ControlPropertiesFollowTheModel) {
  FrmKestrix& m = main();
  const struct {
    const char* what;
    std::function<void()> change;
    std::function<bool()> shows;
  } cases[] = {
      {"hidden", [&] { m.FlatBttnAdmin.setVisible(false); },
       [&] { return widget(m.FlatBttnAdmin)->isHidden(); }},
      {"disabled", [&] { m.FlatBttnStart.setEnabled(false); },
       [&] { return !widget(m.FlatBttnStart)->isEnabled(); }},
      {"tooltip", [&] { m.FlatBttnStart.setToolTip("Starts the timer."); },
       [&] { return widget(m.FlatBttnStart)->toolTip() == "Starts the timer."; }},
      {"caption", [&] { m.FlatBttnStart.setCaption("go"); },
       [&] { return widget<QPushButton>(m.FlatBttnStart)->text() == "go"; }},
      {"accessible name", [&] { m.FlatBttnStart.setAccessibleName("start the timer"); },
       [&] { return widget(m.FlatBttnStart)->accessibleName() == "start the timer"; }},
      {"geometry",
       [&] {
         m.FlatBttnStart.setGeometry({150, 300, 450, 600});
       },
       [&] { return widget(m.FlatBttnStart)->geometry() == QRect(10, 20, 30, 40); }},
      {"check box value", [&] { m.chkAuto.setValue(1); },
       [&] { return widget<QCheckBox>(m.chkAuto)->isChecked(); }},
      {"option value", [&] { m.optTimer[3].setValue(true); },
       [&] {
         return widget<QRadioButton>(m.optTimer[3])->isChecked() &&
                !widget<QRadioButton>(m.optTimer[1])->isChecked();
       }},
      {"text", [&] { m.txtMinutes[1].setText("42"); },
       [&] { return widget<QLineEdit>(m.txtMinutes[1])->text() == "42"; }},
      {"label caption", [&] { m.txtSeconds[1].setText("7"); },
       [&] {
         const QString shown = widget<QLabel>(app->frmClock.lblClock)->text();
         return shown.toStdString() == app->frmClock.lblClock.caption() && shown.endsWith(":07");
       }},
      {"colour and hand cursor", [&] { setSecurityLabelLook(m, true); },
       [&] {
         QWidget* label = widget(m.lblSecurity);
         return label->palette().color(QPalette::WindowText) == QColor(95, 95, 95) &&
                label->cursor().shape() == Qt::PointingHandCursor;
       }},
  };
  for (const auto& c : cases) {
    c.change();
    EXPECT_TRUE(c.shows()) << c.what;
  }
}

TEST_F(RendererTest, PropertiesSetAfterTheWidgetIsBuiltReachIt) {
  FrmKestrix& m = main();
  m.setMode(Mode::Admin);
  TextBox& box = m.txtMinutes[1];
  ASSERT_NE(widget<QLineEdit>(box), nullptr);
  const struct {
    const char* what;
    std::function<void()> change;
    std::function<bool()> shows;
  } cases[] = {
      {"masked", [&] { box.setMasked(true); },
       [&] { return widget<QLineEdit>(box)->echoMode() == QLineEdit::Password; }},
      {"read-only", [&] { box.setReadOnly(true); },
       [&] { return widget<QLineEdit>(box)->isReadOnly(); }},
      {"border", [&] { box.setBordered(false); },
       [&] { return !widget<QLineEdit>(box)->hasFrame(); }},
      {"length limit", [&] { box.setMaxLength(5); },
       [&] { return widget<QLineEdit>(box)->maxLength() == 5; }},
      {"font", [&] { box.setFont({.bold = false, .pointSize = 10}); },
       [&] { return !widget(box)->font().bold() && widget(box)->font().pixelSize() == 13; }},
      {"text colour", [&] { box.setTextColor(rgb(200, 0, 0)); },
       [&] { return widget(box)->palette().color(QPalette::Text) == QColor(200, 0, 0); }},
      {"multi-line", [&] { box.setMultiLine(true); },
       [&] {
         auto* area = widget<QPlainTextEdit>(box);
         return area != nullptr && area->toPlainText().toStdString() == box.text() &&
                area->isVisible();
       }},
      {"panel border", [&] { m.picTimer[1].setBordered(!m.picTimer[1].bordered()); },
       [&] {
         return (widget<QFrame>(m.picTimer[1])->frameStyle() != QFrame::NoFrame) ==
                m.picTimer[1].bordered();
       }},
      {"centred label", [&] { m.lblCounter[1].setCentred(!m.lblCounter[1].centred()); },
       [&] {
         return widget<QLabel>(m.lblCounter[1])->alignment().testFlag(Qt::AlignHCenter) ==
                m.lblCounter[1].centred();
       }},
  };
  for (const auto& c : cases) {
    c.change();
    EXPECT_TRUE(c.shows()) << c.what;
  }
  // The new widget takes typing into the model.
  auto* area = widget<QPlainTextEdit>(box);
  area->setReadOnly(false);
  box.setReadOnly(false);
  area->setPlainText(QStringLiteral("7"));
  EXPECT_EQ(box.text(), "7");
}

TEST_F(RendererTest, FontsComeFromTheControlsFontInPointsOfTwentyTwips) {
  const QFont hours = widget(main().txtHours[1])->font();
  EXPECT_TRUE(hours.bold());
  EXPECT_EQ(hours.pixelSize(), 16);  // 12 points
  EXPECT_TRUE(QFontInfo(hours).fixedPitch());
  EXPECT_TRUE(widget(main().FlatBttnStart)->font().bold());
  EXPECT_FALSE(widget(main().FlatBttnAdmin)->font().bold());
  EXPECT_EQ(widget(main().FlatBttnName1)->font().pixelSize(), 13);  // 10 points
}

TEST_F(RendererTest, ChildrenOfABorderedPanelArePlacedInsideItsBorder) {
  app->frmOptions.chkStartProgram[1].setValue(1);
  auto* panel = widget<QFrame>(main().picPrograms);
  ASSERT_NE(panel, nullptr);
  const int border = panel->frameWidth();
  EXPECT_GT(border, 0);
  EXPECT_EQ(widget(main().chkProgram[1])->pos(), QPoint(90 / 15 + border, 60 / 15 + border));
}

TEST_F(RendererTest, APersonsClicksAndTypingGoThroughTheSetters) {
  FrmKestrix& m = main();
  m.setMode(Mode::Admin);

  // Typing: the limit of two characters holds, the counter follows.
  auto* hours = widget<QLineEdit>(m.txtHours[1]);
  hours->clear();
  m.txtHours[1].setText("");
  QTest::keyClicks(hours, "123");
  EXPECT_EQ(m.txtHours[1].text(), "12");
  EXPECT_EQ(m.lblCounter[1].caption(), "12:00:00");

  // A press in a time box is the box's click: it offers "start" again.
  m.FlatBttnStart.setEnabled(false);
  click(m.txtMinutes[1]);
  EXPECT_TRUE(m.FlatBttnStart.enabled());

  // An option button selects its slot; the others of the group clear.
  click(m.optTimer[2]);
  EXPECT_TRUE(m.optTimer[2].value());
  EXPECT_FALSE(m.optTimer[1].value());
  EXPECT_TRUE(widget(m.picTimer[2])->isVisible());
  EXPECT_FALSE(widget(m.picTimer[1])->isVisible());
  // Clicking the selected one again leaves it selected.
  click(m.optTimer[2]);
  EXPECT_TRUE(m.optTimer[2].value());
  EXPECT_TRUE(widget<QRadioButton>(m.optTimer[2])->isChecked());

  // A check box with its reaction.
  click(m.chkLockout);
  EXPECT_TRUE(m.chkLockout.checked());
  click(m.chkLockout);
  EXPECT_FALSE(m.chkLockout.checked());

  // A label with a click reaction; a flat button.
  click(m.Label2);
  EXPECT_TRUE(app->frmAbout.visible());
  click(app->frmAbout.FlatBttnClose);
  EXPECT_FALSE(app->frmAbout.visible());
  EXPECT_FALSE(window(app->frmAbout)->isVisible());
}

TEST_F(RendererTest, PickingAnEntryWithoutTimeIsRefusedWithAMessage) {
  for (TextBox* box : {&main().txtHours[1], &main().txtMinutes[1], &main().txtSeconds[1]})
    box->setText("");
  app->frmOptions.chkStartProgram[1].setValue(1);
  auto* entry = widget<QCheckBox>(main().chkProgram[1]);
  ASSERT_TRUE(onShow(entry));
  click(main().chkProgram[1]);
  ASSERT_EQ(fake.desktop.messages.size(), 1u);
  EXPECT_EQ(fake.desktop.messages[0].text, "You must enter a time in timer I.");
  EXPECT_EQ(fake.desktop.messages[0].title, "  Error!");
  EXPECT_FALSE(main().chkProgram[1].checked());
  EXPECT_FALSE(entry->isChecked());
}

TEST_F(RendererTest, TypingFiresOneChangePerKeyAndTextSetByTheSystemIsNotCut) {
  TextBox& box = main().txtSeconds[1];
  int changes = 0;
  const auto previous = box.onChange;
  box.onChange = [&] {
    ++changes;
    previous();
  };
  auto* edit = widget<QLineEdit>(box);
  box.setText("");
  changes = 0;
  QTest::keyClicks(edit, "45");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(box.text(), "45");

  changes = 0;
  box.setText("12345");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(edit->text(), "12345") << "the limit is for typing only";
  box.onChange = previous;
}

TEST_F(RendererTest, MultiLineTextKeepsItsLineBreaksInTheModelsForm) {
  FrmMessage& message = app->frmMessage;
  message.txtMessage[1].setText("first line\r\nsecond line\r\n");
  message.open(1);
  auto* area = widget<QPlainTextEdit>(message.txtMessage[1]);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->toPlainText(), "first line\nsecond line\n");
  EXPECT_EQ(window(message)->focusWidget(), area) << "the model's focus";

  area->clear();
  QTest::keyClicks(area, "one");
  QTest::keyClick(area, Qt::Key_Return);
  QTest::keyClicks(area, "two");
  EXPECT_EQ(message.txtMessage[1].text(), "one\r\ntwo");

  message.txtMessage[1].setText("a\r\nb");
  EXPECT_EQ(area->toPlainText(), "a\nb");
}

TEST_F(RendererTest, TheLoginTakesFocusAndHidesThePassword) {
  click(main().FlatBttnAdmin);
  FrmLogin& login = app->frmLogin;
  ASSERT_TRUE(login.visible());
  QWidget* top = window(login);
  EXPECT_TRUE(top->isVisible());
  EXPECT_EQ(top->focusWidget(), widget(login.txtUsername));
  EXPECT_EQ(widget<QLineEdit>(login.txtPassword)->echoMode(), QLineEdit::Password);
  EXPECT_EQ(widget<QLineEdit>(login.txtUsername)->echoMode(), QLineEdit::Normal);
  click(login.FlatBttnClose);
  EXPECT_FALSE(top->isVisible());
}

// The system's credentials: the password window shows them, takes no typing,
// and its "close" stores nothing and says where they are set.
class SystemCredentialsRenderer : public RendererTest {
 protected:
  void arrange() override {
    fake.credentials.system = true;
    fake.credentials.storedUserName = "keeper";
    fake.credentials.storedPassword = "moss";
  }
};

TEST_F(SystemCredentialsRenderer, ThePasswordWindowSaysWhereTheyAreSetAndChangesNothing) {
  click(main().FlatBttnAdmin);
  FrmLogin& login = app->frmLogin;
  ASSERT_TRUE(login.visible());
  EXPECT_TRUE(fake.desktop.messages.empty()) << "no first-entry notice";
  QTest::keyClicks(widget(login.txtUsername), "keeper");
  QTest::keyClicks(widget(login.txtPassword), "moss");
  click(login.FlatBttnEnter);
  ASSERT_TRUE(main().isAdminMode());

  click(main().FlatBttnPassword);
  FrmPassword& password = app->frmPassword;
  ASSERT_TRUE(password.visible());
  auto* user = widget<QLineEdit>(password.txtUsername);
  auto* typed = widget<QLineEdit>(password.txtPassword);
  EXPECT_EQ(user->text(), "keeper");
  EXPECT_FALSE(user->isEnabled());
  EXPECT_FALSE(typed->isEnabled());
  QTest::keyClicks(user, "warden");
  QTest::keyClicks(typed, "pine");
  EXPECT_EQ(password.txtUsername.text(), "keeper");
  EXPECT_EQ(password.txtPassword.text(), "");
  click(password.FlatBttnClose);
  EXPECT_FALSE(window(password)->isVisible());
  EXPECT_TRUE(fake.credentials.saves.empty());
  ASSERT_EQ(fake.desktop.messages.size(), 1u);
  EXPECT_EQ(fake.desktop.messages[0].title, "  Notice!");
  EXPECT_NE(fake.desktop.messages[0].text.find("set by the system\r\n   administrator in\r\n"
                                               "          /etc/kestrix\r\n"),
            std::string::npos);
  EXPECT_NE(fake.desktop.messages[0].text.find("sudo kestrix --set-system-credentials USER"),
            std::string::npos);
}

// While the lockout is up only it and the login take input, whatever
// becomes of the lock's window; the main window under it answers nothing.
// Return that no control takes presses the window's default button: the
// notice panel's "ok", the policy viewer's "ok", the lockout's "admin".
TEST_F(RendererTest, ReturnPressesTheWindowsDefaultButton) {
  // The notice panel on the patron's main window, no run behind it.
  main().show();
  main().picMessage[2].setVisible(true);
  QApplication::processEvents();
  QTest::keyClick(window(main()), Qt::Key_Return);
  EXPECT_FALSE(main().picMessage[2].visible()) << "the notice's \"ok\" closed it";
  // With the panel gone, Return presses nothing: no hidden "ok" answers.
  int oks = 0;
  for (int slot : kSlots) main().FlatBttnOk[slot].clicked.connect([&] { ++oks; });
  QTest::keyClick(window(main()), Qt::Key_Return);
  EXPECT_EQ(oks, 0);

  // The patron's policy viewer: "ok" brings the main window back.
  main().hide();
  app->frmPolicy.showViewer();
  QApplication::processEvents();
  QTest::keyClick(window(app->frmPolicy), Qt::Key_Enter);
  EXPECT_FALSE(app->frmPolicy.visible());
  EXPECT_TRUE(main().visible());

  app->frmLockout.show();
  QApplication::processEvents();
  QTest::keyClick(window(app->frmLockout), Qt::Key_Return);
  EXPECT_TRUE(app->frmLogin.visible()) << "the lockout's \"admin\" opened the login";
}

// The six timers are one stop of the keyboard's Tab: the selected one; the
// arrow keys move the selection (and the time panel with it) round the group.
TEST_F(RendererTest, TheTimersAreOneTabStopAndTheArrowKeysMoveTheSelection) {
  EnterAdminMode(*app);
  QApplication::processEvents();
  QWidget* top = window(main());
  ASSERT_TRUE(main().optTimer[1].value()) << "the first start chose timer I";
  // Every Tab stop of the window, once round.
  const auto timersReached = [&] {
    std::vector<int> reached;
    widget(main().FlatBttnStart)->setFocus();
    for (int i = 0; i < 80; ++i) {
      QTest::keyClick(top->focusWidget(), Qt::Key_Tab);
      for (int slot : kSlots) {
        if (top->focusWidget() == widget(main().optTimer[slot])) reached.push_back(slot);
      }
      if (top->focusWidget() == widget(main().FlatBttnStart)) break;
    }
    return reached;
  };
  EXPECT_EQ(timersReached(), std::vector<int>{1});
  click(main().optTimer[3]);
  EXPECT_EQ(timersReached(), std::vector<int>{3});

  QWidget* third = widget(main().optTimer[3]);
  third->setFocus();
  QTest::keyClick(third, Qt::Key_Down);
  EXPECT_TRUE(main().optTimer[4].value());
  EXPECT_FALSE(main().optTimer[3].value());
  EXPECT_EQ(main().focus(), &main().optTimer[4]);
  EXPECT_EQ(top->focusWidget(), widget(main().optTimer[4]));
  EXPECT_EQ(main().picTimer[4].geometry().left, FrmKestrix::kTimerPanelPlace.left)
      << "timer IV's panel came into place";
  QTest::keyClick(top->focusWidget(), Qt::Key_Right);
  EXPECT_TRUE(main().optTimer[5].value());
  // Round the ends both ways.
  main().optTimer[1].setValue(true);
  widget(main().optTimer[1])->setFocus();
  QTest::keyClick(widget(main().optTimer[1]), Qt::Key_Up);
  EXPECT_TRUE(main().optTimer[6].value());
  EXPECT_EQ(top->focusWidget(), widget(main().optTimer[6]));
  QTest::keyClick(widget(main().optTimer[6]), Qt::Key_Down);
  EXPECT_TRUE(main().optTimer[1].value());
  EXPECT_EQ(timersReached(), std::vector<int>{1});
}

// A title longer than its place in the list, and the policy's title, show on
// one line ending in "…", and are whole in the tip and the accessible name.
TEST_F(RendererTest, ALongTitleEndsInAnEllipsisAndIsWholeInItsTipAndName) {
  const std::string longTitle = "Westbrook Library Public Catalogue Terminal with Extended Search";
  main().show();
  main().picPrograms.setVisible(true);
  main().lblTitle[1].setVisible(true);
  // The ink of a label: its rows and columns that hold text.
  const auto inkBox = [](QWidget* w) {
    const QImage image = w->grab().toImage();
    const QColor ground = image.pixelColor(0, 0);
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (!near(image.pixelColor(x, y), ground, 60)) box |= QRect(x, y, 1, 1);
      }
    }
    return box;
  };
  const struct {
    Label& label;
    std::function<void(const std::string&)> set;
  } cases[] = {
      {main().lblTitle[1], [&](const std::string& title) { main().lblTitle[1].setCaption(title); }},
      {app->frmPolicy.lblPolicyTitle,
       [&](const std::string& title) {
         app->frmPolicy.txtPolicyTitle.setText(title);
         app->frmPolicy.showViewer();
         QApplication::processEvents();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label.name());
    c.set("Web");
    auto* label = widget<QLabel>(c.label);
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->wordWrap());
    EXPECT_EQ(label->toolTip(), "") << "a title that fits needs no tip";
    const QRect shortInk = inkBox(label);

    c.set(longTitle);
    EXPECT_EQ(label->toolTip(), QString::fromStdString(longTitle));
    EXPECT_EQ(label->accessibleName(), QString::fromStdString(longTitle));
    const QRect ink = inkBox(label);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LE(ink.right(), label->width() - 1) << "drawn within the label";
    EXPECT_GT(ink.right(), label->width() * 8 / 10) << "drawn up to its end";
    EXPECT_LE(ink.height(), shortInk.height() + 2) << "on one line";
    // The ellipsis: the last glyph is three dots, ink on one row band only.
    const QImage image = label->grab().toImage();
    const QColor ground = image.pixelColor(0, 0);
    int inkRows = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = ink.right() - 2; x <= ink.right(); ++x) {
        if (!near(image.pixelColor(x, y), ground, 60)) {
          ++inkRows;
          break;
        }
      }
    }
    EXPECT_LE(inkRows, 3) << "the last glyph is a dot, not a letter";
  }
  EXPECT_EQ(window(app->frmPolicy)->windowTitle(), QString::fromStdString(longTitle));
}

// The policy shown at the start stands in front with the keyboard on its
// "ok", not the main window shown after it.
class PolicyAtStart : public RendererTest {
 protected:
  void arrange() override {
    fake.settings.values["ControlSettings/chkPolicyValue"] = "1";
    fake.settings.values["TextSettings/txtPolicyTitleText"] = "House rules";
    fake.settings.values["TextSettings/txtPolicy2Text"] = "Be kind.";
  }
};

TEST_F(PolicyAtStart, ThePolicyTakesTheFocus) {
  FrmPolicy& policy = app->frmPolicy;
  ASSERT_TRUE(policy.visible());
  ASSERT_TRUE(window(main())->isVisible());
  const auto last = std::find_if(fake.events.rbegin(), fake.events.rend(),
                                 [](const auto& e) { return e.starts_with("foreground "); });
  ASSERT_NE(last, fake.events.rend());
  EXPECT_EQ(*last, "foreground frmPolicy") << "after the main window was shown";
  EXPECT_EQ(policy.focus(), &policy.FlatBttnOk);
  EXPECT_EQ(window(policy)->focusWidget(), widget(policy.FlatBttnOk));
  QTest::keyClick(window(policy)->focusWidget(), Qt::Key_Return);
  EXPECT_FALSE(policy.visible());
}

// After "start" the focus leaves "start" (refused while the program runs):
// a notice's "ok" while it shows, else the program's entry.
TEST_F(RendererTest, AfterStartTheFocusRestsOnWhatThePatronCanUse) {
  app->frmOptions.txtProgram[1].setText("catalogue");
  main().txtMinutes[1].setText("30");
  app->frmOptions.chkStartProgram[1].setValue(1);
  main().show();
  QApplication::processEvents();
  QWidget* top = window(main());
  click(main().chkProgram[1]);
  ASSERT_TRUE(main().chkProgram[1].checked());
  QWidget* start = widget(main().FlatBttnStart);
  start->setFocus();
  QTest::keyClick(start, Qt::Key_Space);
  ASSERT_TRUE(main().tickRunning(1)) << "the run started";
  EXPECT_EQ(main().focus(), &main().chkProgram[1]);

  // A notice: the main window comes back with its "ok" in the focus.
  main().setWindowState(WindowState::Normal);
  main().picMessage[1].setVisible(true);
  main().show();
  QApplication::processEvents();
  EXPECT_EQ(main().focus(), &main().FlatBttnOk[1]);
  EXPECT_EQ(top->focusWidget(), widget(main().FlatBttnOk[1]));
  main().picMessage[1].setVisible(false);
  EXPECT_EQ(main().focus(), &main().chkProgram[1]);
  EXPECT_EQ(top->focusWidget(), widget(main().chkProgram[1]));
}

// From the lockout's "admin" the login stands where the lock's panel was;
// nothing of the panel (the logo's edge) shows around it.
TEST_F(RendererTest, TheLoginOverTheLockoutLeavesNothingOfItsPanelAround) {
  FrmLockout& lockout = app->frmLockout;
  lockout.show();
  QApplication::processEvents();
  click(lockout.FlatBttnAdmin2);
  ASSERT_TRUE(app->frmLogin.visible());
  EXPECT_FALSE(lockout.Picture1.visible());
  EXPECT_FALSE(widget(lockout.Picture1)->isVisible());
  click(app->frmLogin.FlatBttnClose);
  EXPECT_TRUE(lockout.Picture1.visible());
  EXPECT_TRUE(widget(lockout.FlatBttnAdmin2)->isVisible());
}

// The administrator area's texts stay clear of the frames around them, and
// its decoration reads as the product's name.
TEST_F(RendererTest, TheAdministratorAreaReadsWhole) {
  EnterAdminMode(*app);
  QApplication::processEvents();
  QWidget* top = window(main());
  constexpr int kClearance = 2;  // pixels between a text and its frame's edge
  std::vector<QRect> frames;
  for (Frame* frame : {&main().fraTimers, &main().fraSecurity, &main().fraButtons}) {
    QWidget* f = widget(*frame);
    frames.emplace_back(f->mapTo(top, QPoint(0, 0)), f->size());
  }
  for (Control* control : main().controls()) {
    QWidget* w = widget(*control);
    if (w == nullptr || !w->isVisible() || control->caption().empty()) continue;
    const QRect place(w->mapTo(top, QPoint(0, 0)), w->size());
    const QFontMetrics metrics(w->font());
    const int advance = metrics.horizontalAdvance(QString::fromStdString(control->caption()));
    int textLeft = place.left();
    if (qobject_cast<QCheckBox*>(w) != nullptr || qobject_cast<QRadioButton*>(w) != nullptr) {
      QStyleOptionButton option;
      option.initFrom(w);
      textLeft += w->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, w).left();
    } else if (control->kind() != ControlKind::Label) {
      continue;
    }
    if (control->kind() == ControlKind::Label && static_cast<const Label*>(control)->centred())
      continue;
    const int textRight = textLeft + advance;
    EXPECT_LE(textRight, place.right() + 1) << control->name() << " fits its control";
    for (const QRect& frame : frames) {
      if (!frame.contains(place.center())) continue;
      EXPECT_LE(textRight, frame.right() - kClearance) << control->name() << " clear of its frame";
    }
  }
  EXPECT_TRUE(main().optTimer[1].value()) << "the heading says timer I";
  EXPECT_EQ(widget<QLabel>(main().lblTimerCaption[1])->text(), "timer I");
  // The decoration: one piece reading the whole name, inside its place.
  auto* name = widget<QPushButton>(main().FlatBttnName1);
  EXPECT_EQ(name->text(), "Kestrix");
  EXPECT_LE(QFontMetrics(name->font()).horizontalAdvance(name->text()), name->width() - 4);
  EXPECT_FALSE(widget(main().FlatBttnName2)->isVisible());
  EXPECT_FALSE(widget(main().FlatBttnName3)->isVisible());
}

TEST_F(RendererTest, UnderTheLockoutOnlyTheLockAndTheLoginTakeInput) {
  int starts = 0;
  main().FlatBttnStart.clicked.connect([&] { ++starts; });
  main().show();
  app->frmLockout.show();
  click(main().FlatBttnStart);
  QTest::keyClick(window(main()), Qt::Key_Space);
  EXPECT_EQ(starts, 0) << "the main window under the lock took a click";

  click(app->frmLockout.FlatBttnAdmin2);
  ASSERT_TRUE(app->frmLogin.visible());
  QTest::keyClicks(widget(app->frmLogin.txtUsername), QStringLiteral("wicket"));
  EXPECT_EQ(app->frmLogin.txtUsername.text(), "wicket");
  // Return in the password box is "enter".
  QTest::keyClicks(widget(app->frmLogin.txtPassword), QStringLiteral("tundra"));
  QTest::keyClick(widget(app->frmLogin.txtPassword), Qt::Key_Return);
  EXPECT_FALSE(app->frmLockout.visible());

  // Released: the main window answers again.
  click(main().FlatBttnStart);
  EXPECT_EQ(starts, 1);
}

TEST_F(RendererTest, ACaptionlessPagerButtonShowsTheArrowUnderIt) {
  FrmOptions& options = app->frmOptions;
  options.chkStartProgram[1].setValue(1);
  options.chkStartProgram[4].setValue(1);  // page two on show, page one offered
  QWidget* top = window(main());
  const auto centreOf = [&](const Control& c) {
    QWidget* w = widget(c);
    return w->mapTo(top, w->rect().center());
  };
  const QColor activeArrow(0, 0, 128);
  const QColor greyArrow(192, 192, 192);
  EXPECT_TRUE(near(pixelAt(top, centreOf(main().FlatBttnUp)), activeArrow));
  EXPECT_TRUE(near(pixelAt(top, centreOf(main().FlatBttnDown)), greyArrow));

  click(main().FlatBttnUp);
  EXPECT_TRUE(widget(main().picPrograms)->isVisible());
  EXPECT_TRUE(near(pixelAt(top, centreOf(main().FlatBttnUp)), greyArrow));
  EXPECT_TRUE(near(pixelAt(top, centreOf(main().FlatBttnDown)), activeArrow));

  // A disabled pager button ignores the click.
  click(main().FlatBttnUp);
  EXPECT_TRUE(widget(main().picPrograms)->isVisible());
}

TEST_F(RendererTest, LaterControlsLieOnTopOfEarlierOnes) {
  QWidget* arrow = widget(main().picDownArrow);
  QWidget* button = widget(main().FlatBttnDown);
  ASSERT_EQ(arrow->parentWidget(), button->parentWidget());
  const auto& siblings = arrow->parentWidget()->children();
  EXPECT_LT(siblings.indexOf(arrow), siblings.indexOf(button));
}

TEST_F(RendererTest, PicturesAndGradientsAreDrawn) {
  main().picUpArrow.setVisible(true);
  window(main())->grab();  // pictures are drawn when first painted
  EXPECT_EQ(widget<QLabel>(main().imgLogo)->pixmap().size(), QSize(180, 28));
  EXPECT_EQ(widget<QLabel>(main().picUpArrow)->pixmap().size(), QSize(18, 12));

  FrmAbout& about = app->frmAbout;
  about.showBox();
  QWidget* top = window(about);
  about.ARGradient1.setColors(rgb(200, 0, 0), rgb(0, 0, 200));  // red in the low byte
  EXPECT_TRUE(near(pixelAt(top, QPoint(2, 1)), QColor(200, 0, 0), 20));
  EXPECT_TRUE(near(pixelAt(top, QPoint(2, top->height() - 2)), QColor(0, 0, 200), 20));
}

TEST_F(RendererTest, ActivatingAWindowReachesTheModel) {
  FrmClock& clock = app->frmClock;
  int activations = 0;
  const auto reaction = clock.onActivate;
  clock.onActivate = [&] {
    ++activations;
    reaction();
  };
  clock.show();
  QWidget* top = window(clock);
  QWidget* mainWindow = window(main());
  mainWindow->activateWindow();
  ASSERT_TRUE(waitUntil([&] { return mainWindow->isActiveWindow(); }));
  activations = 0;
  top->activateWindow();
  EXPECT_TRUE(waitUntil([&] { return activations > 0; }));
  EXPECT_TRUE(clock.onTop());
  EXPECT_TRUE(waitUntil(
      [&] { return top->windowFlags().testFlag(Qt::WindowStaysOnTopHint) && top->isVisible(); }));
  clock.onActivate = reaction;
}

TEST_F(RendererTest, ClosingAWindowAsksTheModel) {
  QWidget* top = window(main());
  // The close guard refuses the window command.
  EXPECT_FALSE(top->close());
  EXPECT_TRUE(top->isVisible());
  EXPECT_TRUE(main().visible());

  // A window without title bar has no close command.
  app->frmLockout.show();
  window(app->frmLockout)->close();
  EXPECT_TRUE(app->frmLockout.visible());
  EXPECT_TRUE(window(app->frmLockout)->isVisible());

  // Without the guard the main window's close ends the program.
  main().chkAlt.setValue(0);
  top->close();
  EXPECT_FALSE(app->running());
  EXPECT_EQ(fake.session.quits, 1);
  EXPECT_FALSE(top->isVisible());
}

// The hints ask for no close box; a window manager that draws one anyway
// gets the window's own way out from it.
TEST_F(RendererTest, SecondaryWindowsAskForNoCloseBoxAndTheDesktopsCloseIsTheirOwn) {
  main().setMode(Mode::Admin);
  app->frmMute.chkSound.setValue(1);
  app->frmMute.chkSound3.setValue(1);
  for (Window* w : std::initializer_list<Window*>{&app->frmMute, &app->frmOptions, &app->frmPolicy,
                                                  &app->frmLogs, &app->frmLogin, &app->frmPassword,
                                                  &app->frmMessage, &app->frmSecurity}) {
    w->show();
    QWidget* top = window(*w);
    ASSERT_TRUE(top->isVisible()) << w->name();
    const Qt::WindowFlags flags = top->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint)) << w->name();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << w->name();
    for (Qt::WindowType button : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                  Qt::WindowMaximizeButtonHint, Qt::WindowSystemMenuHint}) {
      EXPECT_FALSE(flags.testFlag(button)) << w->name() << " has button " << button;
    }
    fake.settings.values.clear();

    top->close();
    QApplication::processEvents();

    EXPECT_FALSE(w->visible()) << w->name();
    EXPECT_FALSE(top->isVisible()) << w->name();
    EXPECT_TRUE(w->loaded()) << w->name();
    if (w != &app->frmLogs && w != &app->frmLogin && w != &app->frmPassword) {
      EXPECT_FALSE(fake.settings.values.empty()) << w->name() << ": its close saved its keys";
    }
    EXPECT_TRUE(app->running());
  }
  EXPECT_FALSE(app->frmMute.chkSound.checked()) << "the mute window's own close cleared its flags";
}

TEST_F(RendererTest, AWindowWithAControlBoxDrawsItAndItsCloseCommandDecides) {
  FrmLogs& logs = app->frmLogs;
  logs.style.controlBox = true;
  int asked = 0;
  logs.onCloseCommand = [&] {
    ++asked;
    logs.hide();
    return true;
  };
  logs.show();
  QWidget* top = window(logs);
  EXPECT_TRUE(top->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  top->close();
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(logs.visible());
  EXPECT_FALSE(top->isVisible());
  EXPECT_TRUE(logs.loaded());
  EXPECT_TRUE(app->running());
}

// A screen reader's action on the widget, as assistive technology performs
// it: the call returns at once, and its reaction follows from the event loop.
void startAccessibleAction(QWidget* w, const QString& action) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
  ASSERT_NE(face, nullptr);
  ASSERT_NE(face->actionInterface(), nullptr);
  ASSERT_TRUE(face->actionInterface()->actionNames().contains(action))
      << face->actionInterface()->actionNames().join(u',').toStdString();
  face->actionInterface()->doAction(action);
}
void doAccessibleAction(QWidget* w, const QString& action) {
  startAccessibleAction(w, action);
  QApplication::processEvents();
}

TEST_F(RendererTest, AScreenReadersToggleReachesTheModelAndTheWidgetShowsTheModel) {
  FrmKestrix& m = main();
  m.setMode(Mode::Admin);
  const QString toggle = QAccessibleActionInterface::toggleAction();

  // A check box with a plain reaction: ticked and cleared through the model.
  doAccessibleAction(widget(m.chkLockout), toggle);
  EXPECT_TRUE(m.chkLockout.checked());
  EXPECT_TRUE(widget<QCheckBox>(m.chkLockout)->isChecked());
  doAccessibleAction(widget(m.chkLockout), toggle);
  EXPECT_FALSE(m.chkLockout.checked());
  EXPECT_FALSE(widget<QCheckBox>(m.chkLockout)->isChecked());

  // A program entry whose pick is refused (no time): its reaction runs and
  // the box shows the model's unticked value.
  m.setMode(Mode::User);
  for (TextBox* box : {&m.txtHours[1], &m.txtMinutes[1], &m.txtSeconds[1]}) box->setText("");
  app->frmOptions.chkStartProgram[1].setValue(1);
  auto* entry = widget<QCheckBox>(m.chkProgram[1]);
  ASSERT_TRUE(onShow(entry));
  // The action is answered before its reaction runs, so the message box it
  // opens holds no assistive technology waiting for the answer.
  startAccessibleAction(entry, toggle);
  EXPECT_TRUE(fake.desktop.messages.empty());
  QApplication::processEvents();
  ASSERT_EQ(fake.desktop.messages.size(), 1u);
  EXPECT_EQ(fake.desktop.messages[0].text, "You must enter a time in timer I.");
  EXPECT_FALSE(m.chkProgram[1].checked());
  EXPECT_FALSE(entry->isChecked());

  // With a time the pick is taken.
  m.txtMinutes[1].setText("5");
  doAccessibleAction(entry, toggle);
  EXPECT_TRUE(m.chkProgram[1].checked());
  EXPECT_TRUE(entry->isChecked());

  // An option button selects its slot and clears the group; toggling the
  // selected one leaves it selected.
  m.setMode(Mode::Admin);
  doAccessibleAction(widget(m.optTimer[2]), toggle);
  EXPECT_TRUE(m.optTimer[2].value());
  EXPECT_FALSE(m.optTimer[1].value());
  EXPECT_FALSE(widget<QRadioButton>(m.optTimer[1])->isChecked());
  EXPECT_TRUE(widget(m.picTimer[2])->isVisible());
  doAccessibleAction(widget(m.optTimer[2]), toggle);
  EXPECT_TRUE(m.optTimer[2].value());
  EXPECT_TRUE(widget<QRadioButton>(m.optTimer[2])->isChecked());

  // A text box given a new value by the screen reader.
  QAccessibleInterface* minutes = QAccessible::queryAccessibleInterface(widget(m.txtMinutes[2]));
  ASSERT_NE(minutes, nullptr);
  minutes->setText(QAccessible::Value, QStringLiteral("42"));
  EXPECT_EQ(m.txtMinutes[2].text(), "42");
  EXPECT_EQ(m.lblCounter[2].caption(), "00:42:00");
}

TEST_F(RendererTest, TheDesktopMinimisingOrRestoringAWindowRunsTheModelsResizeReaction) {
  FrmKestrix& m = main();
  QWidget* top = window(m);
  ASSERT_TRUE(top->isVisible());
  int resizes = 0;
  const auto reaction = m.onResize;
  m.onResize = [&] {
    ++resizes;
    reaction();
  };

  // A "show desktop" key: the main window's reaction puts it away.
  top->windowHandle()->setWindowState(Qt::WindowMinimized);
  ASSERT_TRUE(waitUntil([&] { return m.windowState() == WindowState::Minimized; }));
  EXPECT_EQ(resizes, 1);
  EXPECT_FALSE(m.visible());
  EXPECT_TRUE(waitUntil([&] { return !top->isVisible(); }));

  // The system brings it back as after a run; no echo reaches the model.
  m.setWindowState(WindowState::Normal);
  m.show();
  QApplication::processEvents();
  EXPECT_EQ(resizes, 2);
  EXPECT_TRUE(top->isVisible());
  EXPECT_FALSE(top->isMinimized());
  EXPECT_EQ(m.windowState(), WindowState::Normal);

  // The program's own minimise runs the reaction once, as before.
  m.setWindowState(WindowState::Minimized);
  QApplication::processEvents();
  EXPECT_EQ(resizes, 3);
  EXPECT_FALSE(top->isVisible());
  m.setWindowState(WindowState::Normal);
  m.show();
  m.onResize = reaction;

  // A secondary window minimised by the desktop stays with the desktop, and
  // its restore reaches the model.
  app->frmOptions.show();
  QWidget* options = window(app->frmOptions);
  options->windowHandle()->setWindowState(Qt::WindowMinimized);
  ASSERT_TRUE(waitUntil([&] { return app->frmOptions.windowState() == WindowState::Minimized; }));
  EXPECT_TRUE(app->frmOptions.visible());
  EXPECT_FALSE(options->isHidden());
  options->windowHandle()->setWindowState(Qt::WindowNoState);
  ASSERT_TRUE(waitUntil([&] { return app->frmOptions.windowState() == WindowState::Normal; }));
  EXPECT_TRUE(options->isVisible());

  // The lockout screen shown over the whole desktop by the renderer: no echo.
  app->frmLockout.show();
  QApplication::processEvents();
  EXPECT_EQ(app->frmLockout.windowState(), WindowState::Maximized);
  EXPECT_TRUE(window(app->frmLockout)->isVisible());
}

}  // namespace
}  // namespace kestrix::test
