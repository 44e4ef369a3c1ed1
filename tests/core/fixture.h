#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/admin_mode.h"
#include "app/kestrix.h"
#include "model/settings.h"
#include "platform/fake/fake_platform.h"
#include "tests/common/saved_settings.h"

namespace kestrix::test {

// A whole program on the fake platform. Stored settings go into `fake.settings`
// before `start()`.
class KestrixTest : public ::testing::Test {
 protected:
  fake::FakePlatform fake;
  std::unique_ptr<Kestrix> app;

  // A window's save writes every one of its keys: before the start, each
  // window whose keys are stored gets the rest at their defaults, as a file
  // the program wrote holds them (off: the stored keys stay as they are).
  bool completeSavedWindows = true;

  Kestrix& start(StartOptions options = {}) {
    if (completeSavedWindows) completeStoredWindows();
    app = std::make_unique<Kestrix>(fake.platform);
    app->start(options);
    fake.events.clear();
    for (Window* window : app->windows()) {
      window->changed.connect([this, window, shown = window->visible()]() mutable {
        if (window->visible() == shown) return;
        shown = window->visible();
        fake.events.push_back((shown ? "show " : "hide ") + window->name());
      });
    }
    return *app;
  }

  void completeStoredWindows() {
    test_tables::completeSavedWindows(fake.settings);
    fake.settings.writesSinceFlush = 0;
  }

  // Ticks the slot's entry and presses "start".
  void startRun(int slot) {
    main().chkProgram[slot].setValue(1);
    fake.events.clear();
    main().FlatBttnStart.click();
  }

  // The events that begin with one of `prefixes`, in order.
  std::vector<std::string> eventsLike(std::initializer_list<const char*> prefixes) const {
    std::vector<std::string> found;
    for (const auto& event : fake.events) {
      for (const char* prefix : prefixes) {
        if (event.rfind(prefix, 0) == 0) {
          found.push_back(event);
          break;
        }
      }
    }
    return found;
  }

  FrmKestrix& main() { return app->frmKestrix; }
  FrmOptions& options() { return app->frmOptions; }

  void store(const std::string& section, const std::string& key, const std::string& value) {
    fake.settings.values[section + "/" + key] = value;
  }
  void storeText(const std::string& key, const std::string& value) {
    store("TextSettings", key, value);
  }
  void storeControl(const std::string& key, const std::string& value) {
    store("ControlSettings", key, value);
  }

  // A slot offering `program` for the given time, as an administrator would leave it.
  void offerSlot(int slot, const std::string& hours, const std::string& minutes,
                 const std::string& seconds, const std::string& program = "browser") {
    const std::string s = slotSuffix(slot);
    storeText("txtHours" + s + "Text", hours);
    storeText("txtMinutes" + s + "Text", minutes);
    storeText("txtSeconds" + s + "Text", seconds);
    storeText("txtProgram" + s + "Text", program);
    storeText("txtTitle" + s + "Text", "Program " + slotLabel(slot));
    storeText("txtWav" + s + "Text", "/sounds/" + slotLabel(slot) + ".wav");
    storeControl("chkStartProgram" + s + "Value", "1");
  }

  void advanceSeconds(double seconds) {
    fake.timers.advance(std::chrono::milliseconds(static_cast<long long>(seconds * 1000)));
  }
  void ticks(int count) { fake.timers.advance(std::chrono::milliseconds(995 * count)); }

  bool sawEvent(const std::string& prefix) const {
    for (const auto& event : fake.events) {
      if (event.rfind(prefix, 0) == 0) return true;
    }
    return false;
  }
};

}  // namespace kestrix::test
