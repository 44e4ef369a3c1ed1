#pragma once

// The languages the windows speak, and who chooses: the site's language (an
// administrator's option, stored as txtSiteLanguageText: empty is the
// desktop's), which the patron may change for their own session with the
// picker on the main window; the next patron (after the lockout screen, or
// a restart) gets the site's language back.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kestrix {

struct LanguageName {
  std::string_view code;  // as the translations are named: "de", "zh_CN"
  std::string_view name;  // in the language itself
};

inline constexpr std::array<LanguageName, 6> kLanguages = {{
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"es", "Español"},
    {"ar", "العربية"},
    {"zh_CN", "简体中文"},
}};

// A code of kLanguages, or empty (the desktop's) for anything else.
inline std::string_view knownLanguage(std::string_view code) {
  for (const LanguageName& language : kLanguages) {
    if (language.code == code) return language.code;
  }
  return {};
}

// The language of the desktop: the first of its languages, most wanted
// first, as locale names ("de_DE.UTF-8", "fr-CA", "zh-Hans-CN"), that the
// program speaks; else English. Simplified Chinese is zh, zh_CN, zh_SG and
// zh_Hans; other Chinese is not spoken.
inline std::string_view desktopLanguageOf(const std::vector<std::string>& localeNames) {
  for (std::string name : localeNames) {
    for (char& c : name) {
      if (c == '-') c = '_';
    }
    for (const LanguageName& language : kLanguages) {
      if (language.code == "zh_CN") {
        if (name == "zh" || name.starts_with("zh_CN") || name.starts_with("zh_SG") ||
            name.starts_with("zh_Hans")) {
          return language.code;
        }
        continue;
      }
      if (name == language.code ||
          (name.starts_with(language.code) && name.size() > language.code.size() &&
           (name[language.code.size()] == '_' || name[language.code.size()] == '.'))) {
        return language.code;
      }
    }
  }
  return kLanguages.front().code;
}

}  // namespace kestrix
