/*
 * Keeps the code of the language in force and translates English texts through that language's
 * sorted table. Setting a language resolves the wanted code, stores it and then signals the
 * listeners. Text requests build a lookup for the stored code and pass it to the core's
 * translation functions. Code and signal share one function-local object, created on first use.
 */
#include "platform/win32/translations.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "app/languages.h"
#include "model/signal.h"
#include "model/translation.h"
#include "platform/win32/text.h"

namespace kestrix::win32 {

namespace {

struct State {
  std::string code = "en";
  Signal<> changed;
};

State& state() {
  static State s;
  return s;
}

// The user's preferred languages, most wanted first ("de-DE", "zh-Hans-CN").
std::vector<std::string> preferredLanguages() {
  std::vector<std::string> names;
  ULONG count = 0;
  ULONG size = 0;
  if (::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) && size > 0) {
    std::wstring list(size, L'\0');
    if (::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, list.data(), &size)) {
      // The list is a run of zero-terminated names closed by an empty one, so each step skips a
      // name and its terminator.
      for (const wchar_t* at = list.c_str(); *at != L'\0'; at += wcslen(at) + 1) {
        names.push_back(utf8(at));
      }
    }
  }
  // Without a preferred list, the single user interface language stands in; the result can still
  // be empty if that fails too.
  if (names.empty()) {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    if (::LCIDToLocaleName(MAKELCID(::GetUserDefaultUILanguage(), SORT_DEFAULT), name,
                           LOCALE_NAME_MAX_LENGTH, 0) > 0) {
      names.push_back(utf8(name));
    }
  }
  return names;
}

TranslationLookup lookUpInForce() {
  const std::string code = state().code;
  if (translationTable(code).empty()) return {};
  // The code is captured by value, so a lookup already handed out keeps its language when the
  // setting changes.
  return [code](const std::string& english) { return lookUpTranslation(code, english); };
}

}  // namespace

std::optional<std::string> lookUpTranslation(std::string_view code, std::string_view english) {
  const std::span<const TranslationEntry> table = translationTable(code);
  // The binary search needs the table in the byte order of string_view's `<`. It yields the first
  // entry not below `english`, hence the equality test; an empty translation counts as none.
  const auto found = std::lower_bound(
      table.begin(), table.end(), english,
      [](const TranslationEntry& entry, std::string_view text) { return entry.english < text; });
  if (found == table.end() || found->english != english || found->translated.empty()) {
    return std::nullopt;
  }
  return std::string(found->translated);
}

std::string desktopLanguage() {
  return std::string(desktopLanguageOf(preferredLanguages()));
}

std::string setLanguage(const std::string& wanted) {
  State& s = state();
  std::string code = wanted.empty() ? desktopLanguage() : wanted;
  if (knownLanguage(code).empty()) code = "en";
  // Stored before the signal, so listeners that ask for the language get the new one. The signal
  // goes out even when the code is unchanged.
  s.code = code;
  s.changed.emit();
  return code;
}

std::string currentLanguage() {
  return state().code;
}

bool rightToLeft() {
  return state().code == "ar";
}

int onLanguageChanged(std::function<void()> listener) {
  return state().changed.connect(std::move(listener));
}

void removeLanguageListener(int id) {
  state().changed.disconnect(id);
}

std::string translatedText(const std::string& english) {
  return translateText(english, lookUpInForce());
}

bool hasTranslation(const std::string& english) {
  // Qualified because the one-argument function of this namespace hides the core's function of the
  // same name.
  return kestrix::hasTranslation(english, lookUpInForce());
}

}  // namespace kestrix::win32
