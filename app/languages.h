#pragma once

// The languages the windows speak, and who chooses: the site's language (an
// administrator's option, stored as txtSiteLanguageText: empty is the
// desktop's), which the patron may change for their own session with the
// picker on the main window; the next patron (after the lockout screen, or
// a restart) gets the site's language back.

#include <array>
#include <string_view>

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

}  // namespace kestrix
