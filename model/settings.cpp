/*
 * Loads and saves windows' control values through one fixed table of keys, and works out which
 * saved keys a store has lost. buildTable fills the table once, settingKeys hands it out, and
 * applySettings and saveSettings walk a window's share of it, so both follow the table's order.
 * controlOf checks a control's kind before they cast it, and the encode and decode functions turn
 * values into stored text and back. A stored key holds no window name, so two windows keeping the
 * same property of a like-named control would share one entry.
 */
#include "model/settings.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>

#include "model/controls.h"
#include "model/slots.h"
#include "model/window.h"
#include "platform/platform.h"

namespace kestrix {

namespace {

using enum Property;
// Short names for two kinds. SettingKind::Text stays spelled out below, because the plain name
// Text already means Property::Text here.
constexpr SettingKind CheckValue = SettingKind::CheckValue;
constexpr SettingKind Boolean = SettingKind::Boolean;

// Appends rows to a vector it only refers to, so that vector must outlive the builder. Each call
// returns the builder, and the order of calls becomes the load order.
class TableBuilder {
 public:
  explicit TableBuilder(std::vector<SettingKey>& keys) : keys_(keys) {}

  // The name holds for every key added afterwards, until the next call replaces it.
  TableBuilder& window(std::string name) {
    window_ = std::move(name);
    return *this;
  }
  TableBuilder& add(std::string control, Property property, SettingKind kind) {
    keys_.push_back({window_, std::move(control), property, kind});
    return *this;
  }
  // The key just added is written on its own, when its value changes.
  TableBuilder& writtenAlone() {
    // Marks the last row alone, so an add must come first. After perSlot it would mark only slot
    // VI's key.
    keys_.back().writtenAlone = true;
    return *this;
  }
  // One key per slot, named by the suffix rule.
  TableBuilder& perSlot(std::string_view base, Property property, SettingKind kind) {
    for (int slot : kSlots) add(suffixName(base, slot), property, kind);
    return *this;
  }
  // Several keys per slot, slot by slot.
  TableBuilder& slotBySlot(std::initializer_list<std::string_view> bases, Property property,
                           SettingKind kind) {
    // Slots are the outer loop: txtHours, txtMinutes, txtSeconds, then txtHours2, txtMinutes2 and
    // so on. perSlot instead finishes one base for all slots before the next begins.
    for (int slot : kSlots) {
      for (std::string_view base : bases) add(suffixName(base, slot), property, kind);
    }
    return *this;
  }

 private:
  std::vector<SettingKey>& keys_;
  std::string window_;
};

// Control names given here become part of the stored keys. Renaming one makes its old stored value
// unreachable, and moving a row changes when its value is applied.
std::vector<SettingKey> buildTable() {
  std::vector<SettingKey> keys;
  TableBuilder table(keys);

  table.window("frmKestrix");
  for (const char* box : {"chkAuto", "chkLockout", "chkSecurity", "chkDisableKeys", "chkNT"}) {
    table.add(box, Value, CheckValue);
  }
  table.slotBySlot({"txtHours", "txtMinutes", "txtSeconds"}, Text, SettingKind::Text)
      .add("picPrograms", Visible, Boolean)
      .add("picPrograms2", Visible, Boolean)
      .perSlot("chkProgram", Value, CheckValue)
      .perSlot("chkProgram", Visible, Boolean)
      .perSlot("lblTitle", Visible, Boolean)
      .add("FlatBttnDown", Enabled, Boolean)
      .add("FlatBttnUp", Enabled, Boolean);
  for (const char* arrow : {"picDownArrow", "picDownArrow2", "picUpArrow", "picUpArrow2"}) {
    table.add(arrow, Visible, Boolean);
  }
  // Option buttons keep their Value as a Boolean, not as a CheckValue. controlOf tells the two
  // kinds of control apart by that, so the pairing must hold.
  for (int slot : kSlots) table.add(romanName("optTimer", slot), Value, Boolean);
  // The site's language (empty: the desktop's); newer than the first files.
  table.add("txtSiteLanguage", Text, SettingKind::Text).writtenAlone();

  table.window("frmOptions")
      .perSlot("txtTitle", Text, SettingKind::Text)
      .perSlot("txtWav", Text, SettingKind::Text)
      .perSlot("txtProgram", Text, SettingKind::Text)
      .slotBySlot({"txtHour", "txtMinute", "txtSecond"}, Text, SettingKind::Text)
      .perSlot("chkActivate", Value, CheckValue)
      .perSlot("chkDeactivate", Value, CheckValue);
  for (int slot : kSlots) {
    // Minutes vary fastest: slot II adds Check152, Check302, Check452 and Check602 in a row.
    for (int minutes : {15, 30, 45, 60}) table.add(noticeBoxName(minutes, slot), Value, CheckValue);
  }
  table
      .perSlot("chkRestart", Value, CheckValue)
      // Remain open is kept for every slot, not for slot I alone.
      .perSlot("chkRemainOpen", Value, CheckValue)
      .perSlot("chkStartProgram", Value, CheckValue)
      // Newer than the first files: more time for a patron (its minutes and
      // times before the box that needs them), and the clock's size.
      .slotBySlot({"txtExtendMinutes", "txtExtendTimes"}, Text, SettingKind::Text)
      .perSlot("chkExtend", Value, CheckValue)
      .add("txtClockSize", Text, SettingKind::Text);

  table.window("frmLogs").perSlot("txtLogs", Text, SettingKind::Text);
  table.window("frmMessage").perSlot("txtMessage", Text, SettingKind::Text);

  table.window("frmPolicy")
      .add("txtPolicy", Text, SettingKind::Text)
      .add("txtPolicy2", Text, SettingKind::Text)
      .add("txtPolicyTitle", Text, SettingKind::Text)
      .add("chkPolicy", Value, CheckValue);

  // The level to give back comes first: a saved mute is applied again by its
  // box's reaction.
  table.window("frmMute").add("txtVolume", Text, SettingKind::Text).writtenAlone();
  for (const char* box : {"chkMute", "chkMuteClear", "chkMuteMessage", "chkSound"}) {
    table.add(box, Value, CheckValue);
  }

  table.window("frmSecurity");
  for (const char* box :
       {"chkDisBootKeys", "chkDisDocuments", "chkDisFavorites", "chkDisFind", "chkDisMSDOSMode",
        "chkDisMSDOSPrompt", "chkDisPrograms", "chkDisRegistryTools", "chkDisRun",
        "chkDisSetTaskbar", "chkDisSettings", "chkHideDesktop", "chkHideTaskbar",
        "chkRightClickExplore", "chkRightClickFind", "chkRightClickOpen", "chkClearOnExit"}) {
    table.add(box, Value, CheckValue);
  }
  return keys;
}

std::string_view propertyName(Property property) {
  switch (property) {
    case Text:
      return "Text";
    case Value:
      return "Value";
    case Visible:
      return "Visible";
    case Enabled:
      return "Enabled";
  }
  return {};
}

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Takes the whole text or nothing: " +1 " gives 1, while "1x", "1.0", a blank text and a number
// too large for long long give no value. The plus sign is dropped by hand because from_chars does
// not accept one.
std::optional<long long> parseInteger(std::string_view text) {
  text = trimmed(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Folds only A to Z, so the result does not depend on the locale; other bytes must match exactly.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Finds the key's control and proves its kind, which is what makes the callers' static_casts
// valid. A missing control or a wrong kind means table and window disagree, and throws
// logic_error.
Control& controlOf(const Window& window, const SettingKey& key) {
  Control* control = window.find(key.control);
  if (control == nullptr) {
    throw std::logic_error("window " + window.name() + " has no control " + key.control);
  }
  // Text needs a text box; Value needs a check box or an option button, depending on the key's
  // kind. Visible and Enabled exist on every control, so there the control's own kind is taken as
  // expected and the test below passes.
  const ControlKind expected = key.property == Text     ? ControlKind::TextBox
                               : key.property != Value  ? control->kind()
                               : key.kind == CheckValue ? ControlKind::CheckBox
                                                        : ControlKind::OptionButton;
  if (control->kind() != expected) {
    throw std::logic_error("control " + key.control + " is not of the kind its key stores");
  }
  return *control;
}

}  // namespace

// Slot II's hours box gives "txtHours2Text". One control can have several keys: chkProgram is
// stored as both "chkProgramValue" and "chkProgramVisible".
std::string SettingKey::key() const {
  return control + std::string(propertyName(property));
}

// Built on the first call and kept until the program ends, so views into its strings stay valid;
// lostSettingKeys returns such views.
const std::vector<SettingKey>& settingKeys() {
  static const std::vector<SettingKey> keys = buildTable();
  return keys;
}

// Returns copies in table order, and an empty list for a window the table does not name.
std::vector<SettingKey> settingKeysOf(std::string_view window) {
  std::vector<SettingKey> keys;
  for (const SettingKey& key : settingKeys()) {
    if (key.window == window) keys.push_back(key);
  }
  return keys;
}

std::string encodeCheckValue(int value) {
  return std::to_string(value);
}

std::string encodeBoolean(bool value) {
  return value ? "True" : "False";
}

int decodeCheckValue(std::string_view text) {
  const auto value = parseInteger(text);
  // Only unchecked (0) and checked (1) are values of a check box.
  return value && *value == 1 ? 1 : 0;
}

// The words are tried before the number, in any letter case. " TRUE " and "-1" read as true, "0"
// and "yes" as false.
bool decodeBoolean(std::string_view text) {
  const std::string_view value = trimmed(text);
  if (equalsIgnoringCase(value, "True")) return true;
  if (equalsIgnoringCase(value, "False")) return false;
  const auto number = parseInteger(value);
  return number && *number != 0;
}

void applySettings(Window& window, platform::SettingsStore& store) {
  for (const SettingKey& key : settingKeysOf(window.name())) {
    const std::string section(key.section());
    const std::string stored = store.read(section, key.key()).value_or("");
    // A mismatch throws here, with the window's earlier keys already applied.
    Control& control = controlOf(window, key);
    // A box the system sets shows the system's value and keeps it. Only the
    // boxes a person fills or ticks are marked; the program's own state
    // (what is shown, which timer is picked) just takes the value.
    const bool setBySystem =
        store.locked(section, key.key()) && (key.property == Text || key.kind == CheckValue);
    switch (key.property) {
      case Text:
        static_cast<TextBox&>(control).setText(stored);
        break;
      case Value:
        if (key.kind == CheckValue) {
          static_cast<CheckBox&>(control).setValue(decodeCheckValue(stored));
        } else {
          static_cast<OptionButton&>(control).setValue(decodeBoolean(stored));
        }
        break;
      case Visible:
        control.setVisible(decodeBoolean(stored));
        break;
      case Enabled:
        control.setEnabled(decodeBoolean(stored));
        break;
    }
    if (setBySystem) control.markSetBySystem();
  }
}

bool saveSettings(const Window& window, platform::SettingsStore& store, std::string_view control) {
  for (const SettingKey& key : settingKeysOf(window.name())) {
    // A name can select more than one key: "chkProgram" writes both its Value and its Visible. Up
    // to this line `control` is the parameter; the declaration below hides it for the rest of the
    // loop body.
    if (!control.empty() && key.control != control) continue;
    const Control& control = controlOf(window, key);
    std::string value;
    switch (key.property) {
      case Text:
        value = static_cast<const TextBox&>(control).text();
        break;
      case Value:
        value = key.kind == CheckValue
                    ? encodeCheckValue(static_cast<const CheckBox&>(control).value())
                    : encodeBoolean(static_cast<const OptionButton&>(control).value());
        break;
      case Visible:
        value = encodeBoolean(control.visible());
        break;
      case Enabled:
        value = encodeBoolean(control.enabled());
        break;
    }
    store.write(std::string(key.section()), key.key(), value);
  }
  // One flush follows all the writes, so the result speaks for the whole batch. A name that
  // matches no key writes nothing but still flushes.
  return store.flush();
}

// Counts over the whole table, including the keys written alone, which lostSettingKeys leaves out.
int missingSettingKeys(platform::SettingsStore& store) {
  int missing = 0;
  for (const SettingKey& key : settingKeys()) {
    if (!store.read(std::string(key.section()), key.key())) ++missing;
  }
  return missing;
}

LostSettings lostSettingKeys(platform::SettingsStore& store) {
  LostSettings result;
  // The set keeps each window once and sorts by name, so savedWindows comes out alphabetical, not
  // in table order.
  std::set<std::string_view> saved;
  for (const SettingKey& key : settingKeys()) {
    if (key.writtenAlone) continue;
    if (store.holdsOwn(std::string(key.section()), key.key())) saved.insert(key.window);
  }
  result.savedWindows.assign(saved.begin(), saved.end());
  const std::optional<int> mark = store.savedKeyCount();
  // Without a mark there is nothing to compare with, so only savedWindows is filled in.
  if (!mark) return result;
  result.marked = true;
  result.savedKeys = *mark;
  // A mark of 120 with 117 keys present gives 3 lost. More keys than the mark names counts as none
  // lost, not as a negative number.
  result.lostKeys = std::max(0, *mark - store.ownKeyCount());
  if (result.lostKeys == 0) return result;
  for (const SettingKey& key : settingKeys()) {
    // A window with no key left cannot be told from one never saved, so its keys are not listed.
    // The list can therefore be shorter than lostKeys.
    if (key.writtenAlone || !saved.contains(key.window)) continue;
    // The system's keys are never in the user's file.
    if (store.locked(std::string(key.section()), key.key())) continue;
    if (!store.read(std::string(key.section()), key.key())) result.lost.push_back(key);
  }
  return result;
}

}  // namespace kestrix
