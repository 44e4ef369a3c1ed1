/*
 * Carries the core's requests to the desktop through Qt widgets and brings the user's choices
 * back. Text crosses this border as UTF-8 std::string and is turned into QString here; answers
 * return as a string, an item index or a mouse message number, with nullopt where the user chose
 * nothing. The help window, the help popup and the tray icon are made when first needed and kept
 * in members, while message boxes, file dialogs and menus last for one call and block until they
 * are closed. A QApplication must exist before these widgets are made.
 */
#include "platform/linux/qt_desktop.h"

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTextBrowser>

#include "platform/linux/program_icon.h"

// The resources of this library (the help document): a static library's
// resources are registered by hand.
static void registerKestrixResources() {
  // Q_INIT_RESOURCE cannot be used inside a namespace, so this function stands at global scope.
  Q_INIT_RESOURCE(kestrix_linux);
}

namespace kestrix::linux_platform {

QString fromCoreText(const std::string& text) {
  QString converted = QString::fromStdString(text);
  // Pairs go first: the other order would turn one "\r\n" into two line breaks. "a\r\nb\rc"
  // becomes "a\nb\nc".
  converted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  converted.replace(u'\r', u'\n');
  return converted;
}

// Qt takes the pattern from the parentheses: "Text" with "*.txt" gives "Text (*.txt)". A name that
// already ends in "(*.txt)" is trimmed and not given the pattern twice.
QString fileDialogFilter(const QString& name, const QString& pattern) {
  const QString bracketed = u'(' + pattern + u')';
  if (name.trimmed().endsWith(bracketed)) return name.trimmed();
  return name + u' ' + bracketed;
}

// Clicks become the mouse messages the core expects. Double and middle clicks have no counterpart
// here and give nullopt, which addTrayIcon() drops.
std::optional<int> trayMouseMessage(QSystemTrayIcon::ActivationReason reason) {
  switch (reason) {
    case QSystemTrayIcon::Context:
      return platform::kMouseRightButtonUp;
    case QSystemTrayIcon::Trigger:
      return platform::kMouseLeftButtonUp;
    default:
      return std::nullopt;
  }
}

// An empty text means the topic has no popup; showHelpPopup() then shows nothing.
QString helpPopupText(int topic) {
  if (topic != QtDesktop::kAutoStartTopic) return {};
  return QStringLiteral(
      "<b>auto start</b><p>Starts Kestrix by itself whenever this user logs in to the "
      "desktop.</p><p>On Linux, ticking the box writes an autostart entry, "
      "<tt>~/.config/autostart/kestrix.desktop</tt>, that desktops following the XDG rules "
      "(GNOME, KDE Plasma, Xfce, MATE, Cinnamon, LXQt) read at login. Clearing the box turns "
      "the entry off; the file stays, marked hidden.</p><p>The <b>95/98 security</b> options "
      "need auto start.</p>");
}

QtDesktop::QtDesktop() {
  registerKestrixResources();
  // The windows' icon in the desktop's window lists; drawn when first shown.
  QGuiApplication::setWindowIcon(programIcon());
}

// The help window and the popup are made without a parent, so no Qt parent deletes them. Either
// may still be null here, which delete accepts.
QtDesktop::~QtDesktop() {
  removeTrayIcon();
  delete help_;
  delete popup_;
}

void QtDesktop::messageBox(const std::string& text, const std::string& title,
                           platform::MessageIcon icon) {
  QMessageBox box(
      icon == platform::MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon,
      QString::fromStdString(title), fromCoreText(text), QMessageBox::Ok,
      QApplication::activeWindow());
  // Without this Qt guesses the format, and text that looks like markup would be shown as rich
  // text.
  box.setTextFormat(Qt::PlainText);
  box.setObjectName(QStringLiteral("kestrixMessage"));
  box.exec();
}

std::optional<std::string> QtDesktop::openFileDialog(const std::string& title,
                                                     const std::string& filterName,
                                                     const std::string& pattern) {
  const QString chosen = QFileDialog::getOpenFileName(
      QApplication::activeWindow(), QString::fromStdString(title), QString(),
      fileDialogFilter(QString::fromStdString(filterName), QString::fromStdString(pattern)));
  // Qt reports a cancelled dialog as an empty name.
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.toStdString();
}

void QtDesktop::showHelp() {
  if (help_ == nullptr) {
    help_ = new QTextBrowser;
    help_->setObjectName(QStringLiteral("kestrixHelp"));
    help_->setWindowTitle(QStringLiteral("Kestrix Help"));
    help_->setWindowIcon(programIcon());
    help_->setOpenExternalLinks(true);
    // Closing the window just hides it, so help_ stays valid and the next call can show the same
    // window again.
    help_->setAttribute(Qt::WA_DeleteOnClose, false);
    help_->resize(720, 620);
    help_->setSource(QUrl(QString::fromLatin1(kHelpDocument)));
  } else {
    // A reused window may stand on another page; this goes back to the first document.
    help_->home();
  }
  help_->show();
  help_->raise();
  help_->activateWindow();
}

void QtDesktop::showHelpPopup(int topic) {
  const QString text = helpPopupText(topic);
  if (text.isEmpty()) return;
  if (popup_ == nullptr) {
    // A popup closes by itself at the next click anywhere.
    auto* label = new QLabel(nullptr, Qt::Popup);
    label->setObjectName(QStringLiteral("kestrixHelpPopup"));
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setMargin(10);
    label->setFixedWidth(380);
    popup_ = label;
  }
  // The text changes with the topic while the width stays at 380, so the height is worked out
  // again before the label is shown.
  popup_->setText(text);
  popup_->adjustSize();
  popup_->move(QCursor::pos());
  popup_->show();
}

void QtDesktop::addTrayIcon(const std::string& tip, std::function<void(int)> onMouse) {
  // The old icon goes first, so there is at most one; it is gone even when no tray is available
  // for a new one.
  removeTrayIcon();
  if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
  tray_ = std::make_unique<QSystemTrayIcon>(programIcon());
  tray_->setToolTip(QString::fromStdString(tip));
  // The icon is both sender and context, so the connection and the stored callback end with it.
  QObject::connect(tray_.get(), &QSystemTrayIcon::activated, tray_.get(),
                   [onMouse = std::move(onMouse)](QSystemTrayIcon::ActivationReason reason) {
                     const auto message = trayMouseMessage(reason);
                     if (message && onMouse) onMouse(*message);
                   });
  tray_->show();
}

void QtDesktop::removeTrayIcon() {
  // Calling this without an icon is fine: addTrayIcon() and the destructor both rely on it.
  if (tray_ == nullptr) return;
  tray_->hide();
  tray_.reset();
}

// Each action carries its index in the list, so two items with the same text are still told apart.
// The result counts from 0; closing the menu without a choice gives nullopt.
std::optional<int> QtDesktop::popupMenu(const std::vector<std::string>& items) {
  QMenu menu;
  menu.setObjectName(QStringLiteral("kestrixPopupMenu"));
  for (std::size_t i = 0; i < items.size(); ++i) {
    menu.addAction(QString::fromStdString(items[i]))->setData(static_cast<int>(i));
  }
  const QAction* chosen = menu.exec(QCursor::pos());
  if (chosen == nullptr) return std::nullopt;
  return chosen->data().toInt();
}

// The resolver turns the core's window name into a widget. Without a resolver, or for a name it
// gives no widget, nothing happens.
void QtDesktop::setForeground(const std::string& windowName) {
  QWidget* widget = resolver_ ? resolver_(windowName) : nullptr;
  if (widget == nullptr) return;
  widget->raise();
  widget->activateWindow();
}

platform::ScreenSize QtDesktop::screenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a screen: the smallest desktop the windows are laid out for.
  const QSize pixels = screen != nullptr ? screen->size() : QSize(1024, 768);
  // A twip is 1/1440 inch, so a pixel at 96 per inch is 15 of them: 1024 by 768 pixels gives 15360
  // by 11520.
  constexpr int kTwipsPerPixel = 15;
  return {pixels.width() * kTwipsPerPixel, pixels.height() * kTwipsPerPixel};
}

}  // namespace kestrix::linux_platform
