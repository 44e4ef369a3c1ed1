/*
 * Formats the current date and time by the system locale. longTime() passes the locale's long
 * format through longTimeWithoutZone(), which splits it into fields and literals, drops the zone
 * fields, tidies the blanks and adds seconds where none are shown. Working on parts keeps letters
 * inside quoted text from being taken for fields.
 */
#include "platform/linux/time/locale_clock.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace kestrix::linux_platform {

namespace {

// Splits a Qt date-time format into fields and literal runs; quoted text
// ('...', with '' for a quote) is a literal and kept as written.
struct FormatPart {
  QString text;
  bool literal;
};

// The texts of the parts joined in order give the format back unchanged, which
// longTimeWithoutZone() depends on. A field is a run of one letter: "HH:mm 'Uhr'" becomes HH, ":",
// mm, a blank and 'Uhr'. "AP" becomes two fields, which joining puts together again.
QList<FormatPart> splitFormat(const QString& format) {
  QList<FormatPart> parts;
  const auto isField = [](QChar c) { return QStringLiteral("hHmsztAapPdMy").contains(c); };
  qsizetype i = 0;
  while (i < format.size()) {
    const QChar c = format[i];
    if (c == u'\'') {
      qsizetype end = i + 1;
      while (end < format.size()) {
        if (format[end] == u'\'') {
          // A doubled quote belongs to the text and does not end it. Without a closing quote the
          // literal runs to the end of the format.
          if (end + 1 < format.size() && format[end + 1] == u'\'') {
            end += 2;
            continue;
          }
          break;
        }
        ++end;
      }
      parts.append({format.mid(i, end + 1 - i), true});
      i = end + 1;
    } else if (isField(c)) {
      qsizetype end = i;
      while (end < format.size() && format[end] == c) ++end;
      parts.append({format.mid(i, end - i), false});
      i = end;
    } else {
      qsizetype end = i;
      while (end < format.size() && format[end] != u'\'' && !isField(format[end])) ++end;
      parts.append({format.mid(i, end - i), true});
      i = end;
    }
  }
  return parts;
}

}  // namespace

QString longTimeWithoutZone(const QString& localeFormat) {
  QList<FormatPart> parts = splitFormat(localeFormat);
  parts.removeIf(
      [](const FormatPart& part) { return !part.literal && part.text.startsWith(u't'); });

  QString format;
  for (const FormatPart& part : parts) format += part.text;
  // "HH:mm:ss (t)" leaves "()" behind, "HH:mm:ss t" a blank. Other
  // blanks (a narrow no-break space before AM/PM) stay as they are.
  for (const char* empty : {"()", "[]", "( )", "[ ]"}) format.remove(QString::fromLatin1(empty));
  // A zone field in the middle leaves two blanks: "h:mm:ss t AP" has become "h:mm:ss  AP".
  while (format.contains(QStringLiteral("  ")))
    format.replace(QStringLiteral("  "), QStringLiteral(" "));
  while (format.startsWith(u' ')) format.remove(0, 1);
  while (format.endsWith(u' ')) format.chop(1);

  bool hasSeconds = false;
  // Split again because `format` has changed; an s in quoted text does not count as seconds.
  for (const FormatPart& part : splitFormat(format)) {
    if (!part.literal && part.text.startsWith(u's')) hasSeconds = true;
  }
  if (!hasSeconds) {
    // Seconds go right after the minutes.
    const QList<FormatPart> again = splitFormat(format);
    QString withSeconds;
    bool added = false;
    for (const FormatPart& part : again) {
      withSeconds += part.text;
      // Only the first minutes field counts: "h:mm AP" becomes "h:mm:ss AP".
      if (!added && !part.literal && part.text.startsWith(u'm')) {
        withSeconds += QStringLiteral(":ss");
        added = true;
      }
    }
    // A format without minutes gets the seconds at its end.
    if (!added) withSeconds += QStringLiteral(":ss");
    format = withSeconds;
  }
  return format;
}

std::string LocaleClock::shortDate() {
  const QLocale locale = QLocale::system();
  return locale.toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

std::string LocaleClock::longTime() {
  const QLocale locale = QLocale::system();
  const QString format = longTimeWithoutZone(locale.timeFormat(QLocale::LongFormat));
  return locale.toString(QTime::currentTime(), format).toStdString();
}

}  // namespace kestrix::linux_platform
