#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/controls.h"
#include "model/window.h"
#include "platform/fake/fake_platform.h"

namespace kestrix {
namespace {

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
  EXPECT_EQ(log, (std::vector<std::string>{"one", "two"}));
  EXPECT_FALSE(one.value());
  EXPECT_FALSE(two.value());
}

TEST_F(ControlModel, TextBoxFiresChangeOnlyForANewText) {
  TextBox box(window, "txtBox");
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
  EXPECT_EQ(resizes, 2);
  EXPECT_EQ(window.find("chkBox"), &box);
  EXPECT_EQ(window.find("chkNone"), nullptr);
}

}  // namespace
}  // namespace kestrix
