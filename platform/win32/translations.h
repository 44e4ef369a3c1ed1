#pragma once

// The program's languages on Windows: the core's English source texts (see
// model/text.h) translated through the tables made at build time from
// translations/kestrix_<code>.ts (scripts/translation_table.py), the same
// files lrelease compiles for Linux, by the one engine of model/translation.h.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kestrix::win32 {

struct TranslationEntry {
  std::string_view english;
  std::string_view translated;
};

// The entries of a language, sorted by their English text; none for English
// or a language the program does not speak. (Made at build time.)
std::span<const TranslationEntry> translationTable(std::string_view code);

// The translation of exactly `english` in the language `code`, or nothing.
std::optional<std::string> lookUpTranslation(std::string_view code, std::string_view english);

// The language of the desktop's user interface that the program speaks (the
// first of the user's preferred languages it knows), else "en".
std::string desktopLanguage();

// Makes `code` the language of every text drawn from now on ("" is the
// desktop's); an unknown code is English. Tells the listeners. Returns the
// code in force.
std::string setLanguage(const std::string& code);
std::string currentLanguage();
// Whether the language in force is written from right to left (Arabic).
bool rightToLeft();

// Called after every change of language, until removed by the number returned.
int onLanguageChanged(std::function<void()> listener);
void removeLanguageListener(int id);

// `english` in the language in force (see model/translation.h), else as it is.
std::string translatedText(const std::string& english);
// Whether the language in force translates `english` whole.
bool hasTranslation(const std::string& english);

}  // namespace kestrix::win32
