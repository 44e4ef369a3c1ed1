#pragma once

// Settings as the program leaves them: a window's save writes every one of
// its keys, so a store a test fills by hand gets, for each window it holds
// a key of, the window's other keys at the values an absent key reads as.
// Without them the program reads the window as cut short and says so.

#include <set>
#include <string>

#include "model/settings.h"
#include "platform/platform.h"

namespace kestrix::test_tables {

inline void completeSavedWindows(platform::SettingsStore& store) {
  std::set<std::string> saved;
  for (const SettingKey& key : settingKeys()) {
    if (!key.writtenAlone && store.holdsOwn(std::string(key.section()), key.key())) {
      saved.insert(key.window);
    }
  }
  for (const SettingKey& key : settingKeys()) {
    const std::string section(key.section());
    if (key.writtenAlone || !saved.contains(key.window) || store.locked(section, key.key()) ||
        store.holdsOwn(section, key.key())) {
      continue;
    }
    store.write(section, key.key(),
                key.kind == SettingKind::Text         ? std::string()
                : key.kind == SettingKind::CheckValue ? encodeCheckValue(0)
                                                      : encodeBoolean(false));
  }
}

}  // namespace kestrix::test_tables
