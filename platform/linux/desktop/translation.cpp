/*
 * Holds the language in force for the whole process and translates the program's texts with it.
 * setLanguage settles on a listed code, swaps the installed translators, stores the code and then
 * tells the listeners. The text functions hand translateText or its hasTranslation counterpart a
 * lookup into the current translator, so a text fetched earlier keeps its old language until it is
 * fetched again.
 */
#include "platform/linux/desktop/translation.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <optional>

#include "app/languages.h"
#include "model/signal.h"
#include "model/translation.h"

namespace kestrix::linux_platform {

namespace {

struct State {
  std::unique_ptr<QTranslator> translator;
  std::unique_ptr<QTranslator> toolkit;  // Qt's own texts: a message box's button
  QString code = QStringLiteral("en");
  Signal<> changed;
};

// Built on first use and shared by every function here; nothing locks it.
State& state() {
  static State s;
  return s;
}

// The translation of exactly `english` in the language in force.
std::optional<std::string> lookUp(const std::string& english) {
  if (!state().translator || english.empty()) return std::nullopt;
  const QString found = state().translator->translate("Kestrix", english.c_str());
  // An empty result counts as no translation, so the caller gets nullopt instead of a blank text.
  if (found.isEmpty()) return std::nullopt;
  return found.toStdString();
}

// Qt's translator, or none while the language is English.
TranslationLookup lookUpInForce() {
  if (!state().translator) return {};
  return lookUp;
}

}  // namespace

const std::vector<Language>& languages() {
  static const std::vector<Language> list = {
      {QStringLiteral("en"), QStringLiteral("English")},
      {QStringLiteral("de"), QStringLiteral("Deutsch")},
      {QStringLiteral("fr"), QStringLiteral("Français")},
      {QStringLiteral("es"), QStringLiteral("Español")},
      {QStringLiteral("ar"), QStringLiteral("العربية")},
      {QStringLiteral("zh_CN"), QStringLiteral("简体中文")},
  };
  return list;
}

QString desktopLanguage() {
  std::vector<std::string> names;
  for (const QString& wanted : QLocale::system().uiLanguages())
    names.push_back(wanted.toStdString());
  const std::string_view code = desktopLanguageOf(names);
  // Copied by length, since a string_view need not end in a null, and while `names` still lives.
  return QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size()));
}

QString setLanguage(const QString& wanted) {
  State& s = state();
  QString code = wanted.isEmpty() ? desktopLanguage() : wanted;
  bool known = false;
  // The match is exact: "de" is taken, but "de_DE" is not in the list and becomes "en".
  for (const Language& language : languages()) known = known || language.code == code;
  if (!known) code = QStringLiteral("en");
  // Each translator is taken out of the application before it is destroyed, and both go before new
  // ones load, so two languages never mix.
  if (s.translator) {
    QCoreApplication::removeTranslator(s.translator.get());
    s.translator.reset();
  }
  if (s.toolkit) {
    QCoreApplication::removeTranslator(s.toolkit.get());
    s.toolkit.reset();
  }
  if (code != QLatin1String("en")) {
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral(":/i18n/kestrix_") + code + QStringLiteral(".qm"))) {
      QCoreApplication::installTranslator(translator.get());
      s.translator = std::move(translator);
      // Qt's own translations where the system has them (qt6-translations-l10n).
      auto toolkit = std::make_unique<QTranslator>();
      // For "de" this looks for qtbase_de. Failing to find it changes nothing else: the program's
      // own texts stay German.
      if (toolkit->load(QStringLiteral("qtbase_") + code,
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(toolkit.get());
        s.toolkit = std::move(toolkit);
      }
    } else {
      code = QStringLiteral("en");
    }
  }
  s.code = code;
  // The layout direction belongs to the GUI application; without one, or under a plain
  // QCoreApplication, it is left alone.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    QGuiApplication::setLayoutDirection(code == QLatin1String("ar") ? Qt::RightToLeft
                                                                    : Qt::LeftToRight);
  }
  // Comes last, so listeners already see the new code, translator and direction. It fires on every
  // call, even when the language stays the same.
  s.changed.emit();
  return code;
}

QString currentLanguage() {
  return state().code;
}

int onLanguageChanged(std::function<void()> listener) {
  return state().changed.connect(std::move(listener));
}

void removeLanguageListener(int id) {
  state().changed.disconnect(id);
}

QString translatedText(const std::string& english) {
  return QString::fromStdString(translateText(english, lookUpInForce()));
}

bool hasTranslation(const std::string& english) {
  // The outer namespace is spelled out because the plain name would find this one-argument
  // function first.
  return kestrix::hasTranslation(english, lookUpInForce());
}

QString translatedText(const char* english) {
  return translatedText(english == nullptr ? std::string() : std::string(english));
}

}  // namespace kestrix::linux_platform
