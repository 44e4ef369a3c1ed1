#pragma once

// Every stored setting in one table: key, section, kind and load order per
// window. Keys are a control's name followed by its property's name.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrix {

namespace platform {
class SettingsStore;
}
class Window;

inline constexpr std::string_view kTextSettings = "TextSettings";
inline constexpr std::string_view kControlSettings = "ControlSettings";

enum class Property { Text, Value, Visible, Enabled };

enum class SettingKind {
  Text,        // the text as typed; absent reads as the empty text
  CheckValue,  // "0" or "1"; absent or unreadable reads as 0
  Boolean,     // "True" or "False" (or a number); absent or unreadable reads as false
};

struct SettingKey {
  std::string window;   // the window that reads and writes it
  std::string control;  // the control's name
  Property property;
  SettingKind kind;
  // Written on its own as soon as it changes, not only with its window's
  // other keys (and added after files were first saved): its presence does
  // not say the window has saved, nor its absence that something was lost.
  bool writtenAlone = false;

  std::string key() const;
  std::string_view section() const {
    return kind == SettingKind::Text ? kTextSettings : kControlSettings;
  }
};

// All keys, window by window, each window's keys in load order.
const std::vector<SettingKey>& settingKeys();
std::vector<SettingKey> settingKeysOf(std::string_view window);

// Encodings.
std::string encodeCheckValue(int value);
std::string encodeBoolean(bool value);
// A stored value that does not convert reads as the kind's default.
int decodeCheckValue(std::string_view text);
bool decodeBoolean(std::string_view text);

// Applies the window's stored keys in load order. Setting a value fires the
// reaction a person's change would.
void applySettings(Window& window, platform::SettingsStore& store);
// Writes the window's keys (or only those of `control`) from the controls'
// current values and makes them durable; false when the store could not be
// written (it keeps its old content; the store's flushError says why).
bool saveSettings(const Window& window, platform::SettingsStore& store,
                  std::string_view control = {});
// How many of the program's keys the store does not hold.
int missingSettingKeys(platform::SettingsStore& store);

// What the store lost of what was saved. Every save marks the file with the
// number of keys written, so a file holding fewer keys than its mark names
// has lost some (a file cut short, a line damaged); a file written by hand
// has no mark and misses keys rightly. Which keys are lost is told by the
// windows: a save of a window writes all its keys (but a locked one), so a
// window whose keys the file partly holds lost the rest.
struct LostSettings {
  std::vector<std::string_view> savedWindows;  // windows whose keys the user's file holds
  bool marked = false;                         // the file was saved by the program
  int savedKeys = 0;                           // the keys its last save wrote
  int lostKeys = 0;                            // how many of them it lacks now
  std::vector<SettingKey> lost;  // the keys known lost: those of windows it partly holds
};
LostSettings lostSettingKeys(platform::SettingsStore& store);

}  // namespace kestrix
