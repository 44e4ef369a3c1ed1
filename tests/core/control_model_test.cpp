/*
 * Checks how the form controls behave when code sets their values and when a person's input
 * arrives, without a real desktop. The tests attach handlers that append to a log or raise a
 * counter, drive the control through its setters or through input calls such as click, type and
 * arrow, then compare what ran and in what order. Between them they pin one pattern: a reaction
 * runs inside the call that causes it, and a call that changes nothing stays silent. Where time
 * matters, a fake clock stands in for the real one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/controls.h"
#include "model/window.h"
#include "platform/fake/fake_platform.h"

namespace kestrix {
namespace {

// GoogleTest builds a new fixture for each test, so the window and log start fresh. Controls are
// locals of the test body and are destroyed before the window they were built on.
class ControlModel : public ::testing::Test {
 protected:
  Window window{"frmTest", "Test"};
  std::vector<std::string> log;
};

TEST_F(ControlModel, CheckBoxFiresItsClickOnlyWhenTheValueChanges) {
  CheckBox box(window, "chkBox");
  int changes = 0;
  box.changed.connect([&] { ++changes; });
  box.onClick = [&] { log.push_back("click " + std::to_string(box.value())); };
  box.setValue(1);
  box.setValue(1);
  box.setValue(0);
  // The second setValue(1) matches the current value, so three calls give two clicks and two
  // changed signals.
  EXPECT_EQ(log, (std::vector<std::string>{"click 1", "click 0"}));
  EXPECT_EQ(changes, 2);
}

TEST_F(ControlModel, ReactionsRunNestedBeforeTheSetterReturns) {
  CheckBox first(window, "chkFirst");
  CheckBox second(window, "chkSecond");
  first.onClick = [&] {
    log.push_back("first begins");
    second.setValue(first.value());
    log.push_back("first ends");
  };
  second.onClick = [&] { log.push_back("second"); };
  // The second box's handler runs inside the first's. If clicks were queued, the log would read
  // "first begins", "first ends", "second".
  first.setValue(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first begins", "second", "first ends"}));
}

TEST_F(ControlModel, OptionButtonFiresOnlyWhenSelectedAndDeselectsItsGroup) {
  OptionGroup group;
  OptionButton one(window, "optOne", group);
  OptionButton two(window, "optTwo", group);
  one.onClick = [&] { log.push_back("one"); };
  two.onClick = [&] { log.push_back("two"); };
  one.setValue(true);
  two.setValue(true);
  two.setValue(true);
  two.setValue(false);
  // Selecting two clears one without a second "one" entry, and clearing two by hand logs nothing,
  // so the group can end with no selection.
  EXPECT_EQ(log, (std::vector<std::string>{"one", "two"}));
  EXPECT_FALSE(one.value());
  EXPECT_FALSE(two.value());
}

// The group is one Tab stop (the selected button, else the first a person
// can reach); an arrow selects the next reachable button round the ends, as
// a click would, and puts the window's focus there.
TEST_F(ControlModel, AnOptionGroupIsOneTabStopAndArrowsMoveItsSelection) {
  OptionGroup group;
  Panel hidden(window, "picHidden");
  hidden.setVisible(false);
  OptionButton a(window, "optA", group);
  OptionButton b(window, "optB", group);
  // This button is out of reach only through its parent panel; its own visibility is never
  // touched.
  OptionButton c(window, "optC", group, &hidden);
  OptionButton d(window, "optD", group);
  for (OptionButton* button : {&a, &b, &c, &d}) {
    // The pointer is captured by value because the loop variable is gone by the time the handler
    // runs.
    button->onClick = [this, button] { log.push_back(button->name()); };
  }
  EXPECT_EQ(group.tabStop(), &a) << "none selected: the first";
  a.setEnabled(false);
  EXPECT_EQ(group.tabStop(), &b) << "the first a person can reach";
  d.setValue(true);
  EXPECT_EQ(group.tabStop(), &d);
  log.clear();

  const struct {
    OptionButton* from;
    int step;
    OptionButton* to;
  } rows[] = {
      {&b, 1, &d},   // past the hidden one
      {&d, 1, &b},   // round the end, past the disabled one
      {&b, -1, &d},  // backwards round the start
      {&d, -1, &b},  // past the hidden one
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.from->name() + " by " + std::to_string(row.step));
    // In the first row this moves the selection from d back to b and logs b's Click, so the log is
    // cleared before the arrow is tried.
    row.from->setValue(true);
    log.clear();
    EXPECT_EQ(group.arrow(*row.from, row.step), row.to);
    EXPECT_TRUE(row.to->value());
    EXPECT_FALSE(row.from->value());
    EXPECT_EQ(window.focus(), row.to);
    EXPECT_EQ(log, std::vector<std::string>{row.to->name()}) << "its Click ran";
  }
  // Nothing else to reach: the arrow changes nothing.
  b.setEnabled(false);
  log.clear();
  // With a and b disabled and c hidden, only d is left, and the result is null rather than d
  // itself.
  EXPECT_EQ(group.arrow(d, 1), nullptr);
  EXPECT_TRUE(log.empty());
}

TEST_F(ControlModel, TextBoxFiresChangeOnlyForANewText) {
  TextBox box(window, "txtBox");
  // The handler reads the text back, so the log also proves the new text is stored before Change
  // runs.
  box.onChange = [&] { log.push_back(box.text()); };
  box.setText("00");
  box.setText("00");
  box.setText("");
  EXPECT_EQ(log, (std::vector<std::string>{"00", ""}));
}

TEST_F(ControlModel, DisabledFlatButtonIgnoresClicks) {
  FlatButton button(window, "FlatBttnTest");
  button.onClick = [&] { log.push_back("click"); };
  button.setEnabled(false);
  button.click();
  button.setEnabled(true);
  button.click();
  // The click made while disabled is dropped, not held until the button is enabled again.
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(ControlModel, VisibilityAndEnabledStateFireNoReaction) {
  CheckBox box(window, "chkBox");
  box.onClick = [&] { log.push_back("click"); };
  box.setVisible(false);
  box.setEnabled(false);
  EXPECT_TRUE(log.empty());
}

TEST_F(ControlModel, TickTimerSwitchedOnAgainKeepsItsCount) {
  fake::FakeTimers timers;
  TickTimer tick(window, "tmrTest", timers, std::chrono::milliseconds(995));
  int fired = 0;
  tick.onTimer = [&] { ++fired; };
  tick.setEnabled(true);
  timers.advance(std::chrono::milliseconds(600));
  tick.setEnabled(true);  // already on: no restart
  // 600 + 400 = 1000 ms passes the 995 ms interval once. Had the second switch-on restarted the
  // count, only 400 ms would have run and nothing would have fired.
  timers.advance(std::chrono::milliseconds(400));
  EXPECT_EQ(fired, 1);
  tick.setEnabled(false);
  timers.advance(std::chrono::milliseconds(5000));
  EXPECT_EQ(fired, 1);
}

TEST_F(ControlModel, WindowFindsItsControlsAndReportsResizes) {
  CheckBox box(window, "chkBox");
  int resizes = 0;
  window.onResize = [&] { ++resizes; };
  window.setSize(100, 200);
  window.setSize(100, 200);
  window.setWindowState(WindowState::Minimized);
  window.move(10, 10);
  // The new size counts once and the minimise once; the repeated size and the move add nothing.
  EXPECT_EQ(resizes, 2);
  EXPECT_EQ(window.find("chkBox"), &box);
  EXPECT_EQ(window.find("chkNone"), nullptr);
}

// The limit stops a person's typing; it never cuts what the system set.
TEST_F(ControlModel, TypingIsHeldToTheLimitButSystemTextIsNot) {
  struct Case {
    const char* what;
    int limit;
    std::string before;
    std::string typed;
    bool taken;
  };
  const Case cases[] = {
      {"within the limit", 2, "1", "12", true},
      {"one over the limit", 2, "12", "123", false},
      {"no limit", 0, "", std::string(40000, 'x'), true},
      {"characters, not bytes", 2, "", "\xC3\xA9\xC3\xA9", true},
      {"three characters over two", 2, "", "\xC3\xA9\xC3\xA9\xC3\xA9", false},
      {"shortening a longer system text", 2, "12345", "1234", true},
      {"lengthening a longer system text", 2, "12345", "123456", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextBox box(window, "txtBox");
    box.setText(c.before);  // the system's own text: any length
    // The limit comes after the text, and the handler after both, so the setup is neither held to
    // the limit nor counted as a change.
    box.setMaxLength(c.limit);
    int changes = 0;
    box.onChange = [&] { ++changes; };
    // The argument is the whole text after the edit, not the added keystroke. With a limit of 2
    // and "12345" in the box, four characters pass because the text gets shorter, while six are
    // refused and the old text stays.
    EXPECT_EQ(box.type(c.typed), c.taken);
    EXPECT_EQ(box.text(), c.taken ? c.typed : c.before);
    EXPECT_EQ(changes, c.taken ? 1 : 0);
  }
}

TEST_F(ControlModel, TheTypingLimitGrowsWithALongerSystemText) {
  TextBox box(window, "txtBox");
  // Zero means no limit.
  EXPECT_EQ(box.typingLimit(), 0);
  box.setMaxLength(2);
  EXPECT_EQ(box.typingLimit(), 2);
  box.setText("12345");
  // The larger of the set limit and the current length applies: 2 against 5 characters gives 5.
  EXPECT_EQ(box.typingLimit(), 5);
}

// Only a minimise or a restore from the desktop is the window's; a
// maximise a window manager makes on its own is left out.
TEST_F(ControlModel, TheDesktopMayMinimiseAndRestoreAWindowButNotMaximiseIt) {
  struct Case {
    const char* what;
    WindowState before;
    WindowState desktop;
    bool taken;
  };
  const Case cases[] = {
      {"minimised", WindowState::Normal, WindowState::Minimized, true},
      {"full screen minimised", WindowState::Maximized, WindowState::Minimized, true},
      {"restored", WindowState::Minimized, WindowState::Normal, true},
      {"restored to full screen", WindowState::Minimized, WindowState::Maximized, true},
      {"maximised", WindowState::Normal, WindowState::Maximized, false},
      {"made normal", WindowState::Maximized, WindowState::Normal, false},
      {"no change", WindowState::Normal, WindowState::Normal, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Window w{"frmCase", "Case"};
    // Set before the handler is attached, so only the desktop's request can raise the count.
    w.setWindowState(c.before);
    int resizes = 0;
    w.onResize = [&] { ++resizes; };
    // In these rows a request is taken just when one of the two states is Minimized and the other
    // is not. A refused one leaves the state alone and fires no resize.
    EXPECT_EQ(w.desktopSetState(c.desktop), c.taken);
    EXPECT_EQ(w.windowState(), c.taken ? c.desktop : c.before);
    EXPECT_EQ(resizes, c.taken ? 1 : 0);
  }
}

}  // namespace
}  // namespace kestrix
