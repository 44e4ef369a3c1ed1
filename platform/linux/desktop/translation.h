#pragma once

// The program's languages on Qt: the core's English source texts (see
// model/text.h) are translated here, through Qt's translator and the
// compiled translations carried in the program (":/i18n/kestrix_<code>.qm",
// made by lrelease from translations/*.ts at build time).

#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace kestrix::linux_platform {

struct Language {
  QString code;  // "en", "de", "fr", "es", "ar", "zh_CN"
  QString name;  // in the language itself
};

// Every language the program speaks, English first.
const std::vector<Language>& languages();

// The language of the desktop's locale that the program speaks (the first
// of the desktop's languages it knows), else English.
QString desktopLanguage();

// Makes `code` the language of every text drawn from now on ("" is the
// desktop's); an unknown code is English. Sets the layout direction (right
// to left for Arabic) and tells the listeners. Returns the code in force.
QString setLanguage(const QString& code);
QString currentLanguage();

// Called after every change of language, until removed by the number returned.
int onLanguageChanged(std::function<void()> listener);
void removeLanguageListener(int id);

// `english` in the current language: its own translation, else the
// translation of the pattern it fills (its parts translated in turn), else
// line by line and sentence by sentence; else as it is.
QString translatedText(const std::string& english);
// Whether the language in force has a translation for `english` (whole,
// through a pattern, or every line and sentence of it).
bool hasTranslation(const std::string& english);
QString translatedText(const char* english);

}  // namespace kestrix::linux_platform
