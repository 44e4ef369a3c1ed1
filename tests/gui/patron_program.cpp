// A patron's program for the tests on the accessibility bus: one window with
// a text box that takes the keyboard focus, as an editor or a browser would.
// A screen reader hears the keys typed into it through Qt's bridge.
#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Patron's program"));
  auto* layout = new QVBoxLayout(&window);
  auto* text = new QLineEdit(&window);
  text->setAccessibleName(QStringLiteral("patron's text"));
  layout->addWidget(text);
  window.resize(400, 120);
  window.move(200, 300);
  window.show();
  text->setFocus();
  return QApplication::exec();
}
