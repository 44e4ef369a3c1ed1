#include "platform/linux/desktop/translation.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <map>
#include <memory>

#include "model/text.h"

namespace kestrix::linux_platform {

namespace {

struct State {
  std::unique_ptr<QTranslator> translator;
  std::unique_ptr<QTranslator> toolkit;  // Qt's own texts: a message box's button
  QString code = QStringLiteral("en");
  std::map<int, std::function<void()>> listeners;
  int nextListener = 1;
};

State& state() {
  static State s;
  return s;
}

QString lookUp(const std::string& id) {
  if (!state().translator || id.empty()) return {};
  const QString found = state().translator->translate("Kestrix", id.c_str());
  return found;
}

QString translateRecursive(const std::string& english, int depth);

// The translation of a text made by fillText, when its pattern has one.
QString throughPatterns(const std::string& english, int depth) {
  for (const std::string& pattern : textPatterns()) {
    const QString translatedPattern = lookUp(pattern);
    if (translatedPattern.isEmpty()) continue;
    std::vector<std::string> args;
    if (!matchPattern(pattern, english, args)) continue;
    // A part is a word, a number or a path, never a sentence of its own: a
    // text of several sentences is translated sentence by sentence instead.
    const bool sentences = std::any_of(args.begin(), args.end(), [](const std::string& arg) {
      if (arg.find("\r\n") != std::string::npos) return true;
      for (std::size_t at = arg.find(". "); at != std::string::npos; at = arg.find(". ", at + 1)) {
        const char next = at + 2 < arg.size() ? arg[at + 2] : '\0';
        if ((next >= 'A' && next <= 'Z') || (next >= '0' && next <= '9')) return true;
      }
      return false;
    });
    if (sentences) continue;
    QString out;
    for (qsizetype i = 0; i < translatedPattern.size(); ++i) {
      const QChar c = translatedPattern[i];
      if (c == u'%' && i + 1 < translatedPattern.size()) {
        const QChar next = translatedPattern[i + 1];
        if (next == u'%') {
          out += u'%';
          ++i;
          continue;
        }
        if (next >= u'1' && next <= u'9') {
          const auto index = static_cast<std::size_t>(next.unicode() - u'1');
          if (index < args.size()) out += translateRecursive(args[index], depth + 1);
          ++i;
          continue;
        }
      }
      out += c;
    }
    return out;
  }
  return {};
}

// Splits at `separator` and translates each piece; empty when no piece has a translation.
QString piecewise(const std::string& english, const std::string& separator, bool keepDot,
                  int depth) {
  if (english.find(separator) == std::string::npos) return {};
  QString out;
  bool any = false;
  std::size_t at = 0;
  while (true) {
    const std::size_t next = english.find(separator, at);
    std::string piece =
        english.substr(at, next == std::string::npos ? std::string::npos : next - at);
    if (keepDot && next != std::string::npos) piece += '.';
    const QString translated = translateRecursive(piece, depth + 1);
    if (translated != QString::fromStdString(piece)) any = true;
    out += translated;
    if (next == std::string::npos) break;
    out += keepDot ? QStringLiteral(" ") : QString::fromStdString(separator);
    at = next + separator.size();
  }
  return any ? out : QString();
}

QString translateRecursive(const std::string& english, int depth) {
  const QString original = QString::fromStdString(english);
  if (!state().translator || english.empty() || depth > 4) return original;
  if (QString whole = lookUp(english); !whole.isEmpty()) return whole;
  if (QString filled = throughPatterns(english, depth); !filled.isEmpty()) return filled;
  if (QString lines = piecewise(english, "\r\n", false, depth); !lines.isEmpty()) return lines;
  if (QString sentences = piecewise(english, ". ", true, depth); !sentences.isEmpty())
    return sentences;
  return original;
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
  for (const QString& wanted : QLocale::system().uiLanguages()) {
    QString name = wanted;
    name.replace(u'-', u'_');
    for (const Language& language : languages()) {
      if (language.code == QLatin1String("zh_CN")) {
        // Simplified Chinese: zh, zh_CN, zh_SG, zh_Hans...
        if (name == QLatin1String("zh") || name.startsWith(QLatin1String("zh_CN")) ||
            name.startsWith(QLatin1String("zh_SG")) || name.startsWith(QLatin1String("zh_Hans"))) {
          return language.code;
        }
        continue;
      }
      if (name == language.code || name.startsWith(language.code + u'_')) return language.code;
    }
  }
  return QStringLiteral("en");
}

QString setLanguage(const QString& wanted) {
  State& s = state();
  QString code = wanted.isEmpty() ? desktopLanguage() : wanted;
  bool known = false;
  for (const Language& language : languages()) known = known || language.code == code;
  if (!known) code = QStringLiteral("en");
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
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    QGuiApplication::setLayoutDirection(code == QLatin1String("ar") ? Qt::RightToLeft
                                                                    : Qt::LeftToRight);
  }
  const auto listeners = s.listeners;
  for (const auto& [id, listener] : listeners) listener();
  return code;
}

QString currentLanguage() {
  return state().code;
}

int onLanguageChanged(std::function<void()> listener) {
  const int id = state().nextListener++;
  state().listeners.emplace(id, std::move(listener));
  return id;
}

void removeLanguageListener(int id) {
  state().listeners.erase(id);
}

QString translatedText(const std::string& english) {
  return translateRecursive(english, 0);
}

bool hasTranslation(const std::string& english) {
  if (!state().translator) return false;
  if (!lookUp(english).isEmpty() || !throughPatterns(english, 0).isEmpty()) return true;
  for (const std::string separator : {"\r\n", ". "}) {
    if (english.find(separator) == std::string::npos) continue;
    std::size_t at = 0;
    while (true) {
      const std::size_t next = english.find(separator, at);
      std::string piece = english.substr(at, next == std::string::npos ? next : next - at);
      if (separator == ". " && next != std::string::npos) piece += '.';
      if (!piece.empty() && !hasTranslation(piece)) return false;
      if (next == std::string::npos) return true;
      at = next + separator.size();
    }
  }
  return false;
}

QString translatedText(const char* english) {
  return translateRecursive(english == nullptr ? std::string() : std::string(english), 0);
}

}  // namespace kestrix::linux_platform
