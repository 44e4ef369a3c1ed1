// The yardstick for start-up figures: a bare Qt Widgets window of the main
// window's size, built with the same flags and reporting its first show the
// same way as the program.

#include <QApplication>
#include <QShowEvent>
#include <QWidget>

#include "gui/startup_report.h"

namespace {

class BareWindow : public QWidget {
 protected:
  void showEvent(QShowEvent* event) override {
    QWidget::showEvent(event);
    if (!reported_ && kestrix::gui::startupReportWanted()) {
      reported_ = true;
      kestrix::gui::reportMainWindowShown("bare_window");
    }
  }

 private:
  bool reported_ = false;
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
