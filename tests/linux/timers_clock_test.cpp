/*
 * Checks the repeating timers, the long time format and the clock that gives date and time as
 * text. The timer tests run the event loop until callbacks have fired and count the timers still
 * running after a stop. The format tests pass locale formats through longTimeWithoutZone() and
 * compare the result, or write a time with it and read it back. The clock test then uses that same
 * function to parse the clock's own text.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QThread>
#include <QTime>

#include "platform/linux/time/locale_clock.h"
#include "platform/linux/time/qt_timers.h"
#include "support.h"

namespace kestrix::linux_test {
namespace {

using linux_platform::LocaleClock;
using linux_platform::longTimeWithoutZone;
using linux_platform::QtTimers;

TEST(QtTimers, RepeatUntilStoppedOnTheUserInterfaceThread) {
  QtTimers timers;
  int fired = 0;
  // Once false it stays false, so a single call on another thread is enough to fail the test.
  bool onUiThread = true;
  const auto id = timers.start(10ms, [&] {
    ++fired;
    onUiThread = onUiThread && QThread::currentThread() == qApp->thread();
  });
  EXPECT_NE(id, 0);
  ASSERT_TRUE(waitUntil([&] { return fired >= 3; }));
  EXPECT_TRUE(onUiThread);

  timers.stop(id);
  const int atStop = fired;
  // Ten intervals of 10 ms: a timer that was still running would have fired again by now.
  runEventLoop(100ms);
  EXPECT_EQ(fired, atStop);
  EXPECT_EQ(timers.runningCount(), 0u);
}

// With intervals of an hour no callback fires here, so only the calls to start and stop can change
// the count.
TEST(QtTimers, StopIsIdempotentAndIgnoresUnknownIds) {
  QtTimers timers;
  const auto first = timers.start(1h, [] {});
  const auto second = timers.start(1h, [] {});
  EXPECT_NE(first, second);
  timers.stop(first);
  timers.stop(first);
  timers.stop(12345);
  timers.stop(0);
  EXPECT_EQ(timers.runningCount(), 1u);
  timers.stop(second);
  EXPECT_EQ(timers.runningCount(), 0u);
}

TEST(QtTimers, ACallbackMayStopItselfAndStartAnother) {
  QtTimers timers;
  int selfFired = 0;
  int nextFired = 0;
  // Captured by reference and assigned when start() returns. The callback runs later, from the
  // event loop, and so reads the real id.
  QtTimers::Id self = 0;
  self = timers.start(5ms, [&] {
    ++selfFired;
    timers.stop(self);
    timers.stop(self);
    // The callback still uses its captures after stopping its own timer, so it has to stay alive
    // until it returns.
    timers.start(5ms, [&] { ++nextFired; });
  });
  ASSERT_TRUE(waitUntil([&] { return nextFired >= 2; }));
  EXPECT_EQ(selfFired, 1);
}

TEST(LongTimeFormat, DropsTheZoneAndKeepsSeconds) {
  // The first text is the format a locale gives. A zone goes together with its brackets or blank,
  // a "t" inside quotes is plain text and stays, and missing seconds are added after the minutes:
  // "h:mm AP" becomes "h:mm:ss AP".
  const struct {
    const char* locale;
    const char* expected;
  } cases[] = {
      {"HH:mm:ss t", "HH:mm:ss"},
      {"h:mm:ss AP t", "h:mm:ss AP"},
      {"h:mm:ss\u202fAP t", "h:mm:ss\u202fAP"},
      {"HH:mm:ss (t)", "HH:mm:ss"},
      {"t HH:mm:ss", "HH:mm:ss"},
      {"HH:mm:ss tttt", "HH:mm:ss"},
      {"HH 'h' mm 'min' ss 's' t", "HH 'h' mm 'min' ss 's'"},
      {"'it''s' HH:mm:ss", "'it''s' HH:mm:ss"},
      {"HH:mm", "HH:mm:ss"},
      {"h:mm AP", "h:mm:ss AP"},
      {"HH:mm:ss", "HH:mm:ss"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(longTimeWithoutZone(QString::fromUtf8(c.locale)), QString::fromUtf8(c.expected))
        << c.locale;
  }
}

TEST(LongTimeFormat, EveryLocaleStillReadsBackWithSeconds) {
  // The seconds are not zero, so a format that lost them would read back as 13:04:00 and fail.
  const QTime time(13, 4, 5);
  for (const char* name :
       {"C",     "en_US", "en_GB", "de_DE", "fr_FR", "fr_CA", "es_ES", "it_IT", "pt_BR", "ru_RU",
        "ja_JP", "zh_CN", "ko_KR", "ar_EG", "fa_IR", "hi_IN", "he_IL", "tr_TR", "fi_FI", "sv_SE"}) {
    const QLocale locale(QString::fromLatin1(name));
    const QString format = longTimeWithoutZone(locale.timeFormat(QLocale::LongFormat));
    QString fields = format;
    // Quoted text is taken out first, because a "t" inside it is a letter to print and not a zone.
    fields.remove(QRegularExpression(QStringLiteral("'[^']*'")));
    EXPECT_FALSE(fields.contains(u't')) << name << ": " << format.toStdString();
    const QString text = locale.toString(time, format);
    EXPECT_EQ(locale.toTime(text, format), time)
        << name << ": \"" << text.toStdString() << "\" with " << format.toStdString();
  }
}

TEST(LocaleClock, GivesTheSystemLocaleTexts) {
  LocaleClock clock;
  const QLocale locale = QLocale::system();
  // The expected date is taken before and after the call, so the test also holds when midnight
  // passes in between.
  const QString before = locale.toString(QDate::currentDate(), QLocale::ShortFormat);
  const QString date = QString::fromStdString(clock.shortDate());
  const QString after = locale.toString(QDate::currentDate(), QLocale::ShortFormat);
  EXPECT_TRUE(date == before || date == after) << date.toStdString();

  const QString format = longTimeWithoutZone(locale.timeFormat(QLocale::LongFormat));
  const QString time = QString::fromStdString(clock.longTime());
  // The time moves on between two calls, so the text is only required to parse in the expected
  // format.
  EXPECT_TRUE(locale.toTime(time, format).isValid()) << time.toStdString();
  EXPECT_FALSE(time.contains(QStringLiteral("UTC"))) << time.toStdString();
}

}  // namespace
}  // namespace kestrix::linux_test
