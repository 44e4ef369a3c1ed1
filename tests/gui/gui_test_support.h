#pragma once

// Small helpers shared by the GUI tests.

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <ostream>

#include "tests/linux/support.h"

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace kestrix::test {

using linux_test::waitUntil;

// The widget is on show: visible, and inside its window's area.
inline bool onShow(const QWidget* widget) {
  if (widget == nullptr || !widget->isVisible()) return false;
  const QWidget* window = widget->window();
  const QRect inWindow(widget->mapTo(window, QPoint(0, 0)), widget->size());
  return window->rect().contains(inWindow);
}

// The colour at a point of a widget as drawn now.
inline QColor pixelAt(QWidget* window, QPoint point) {
  return window->grab().toImage().pixelColor(point);
}

inline bool near(const QColor& a, const QColor& b, int tolerance = 12) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

}  // namespace kestrix::test
