// The yardstick for start-up figures: a bare Qt Widgets window of the main
// window's size, built with the same flags and reporting its first show and
// first paint the same way as the program.

#include <QApplication>
#include <QShowEvent>
#include <QTimer>
#include <QWidget>

#include "gui/startup_report.h"

namespace {

class BareWindow : public QWidget {
 protected:
  void showEvent(QShowEvent* event) override {
    QWidget::showEvent(event);
    if (!shown_ && kestrix::gui::startupReportWanted()) {
      shown_ = true;
      kestrix::gui::reportMainWindow("bare_window", "shown");
    }
  }
  void paintEvent(QPaintEvent* event) override {
    QWidget::paintEvent(event);
    if (!painted_ && kestrix::gui::startupReportWanted()) {
      painted_ = true;
      QTimer::singleShot(0, this, [] { kestrix::gui::reportMainWindow("bare_window", "painted"); });
    }
  }

 private:
  bool shown_ = false;
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kestrix"));
  BareWindow window;
  window.setWindowTitle(QStringLiteral("Kestrix"));
  window.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  window.setFixedSize(320, 158);
  window.show();
  return QApplication::exec();
}
