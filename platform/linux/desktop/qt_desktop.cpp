#include "platform/linux/desktop/qt_desktop.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include "model/text.h"
#include "platform/linux/desktop/desktop_entries.h"
#include "platform/linux/desktop/program_icon.h"
#include "platform/linux/desktop/translation.h"
#include "view/units.h"

// The resources of this library (the help document): a static library's
// resources are registered by hand.
static void registerKestrixResources() {
  Q_INIT_RESOURCE(kestrix_linux);
}

namespace kestrix::linux_platform {

QString fromCoreText(const std::string& text) {
  QString converted = translatedText(text);
  converted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  converted.replace(u'\r', u'\n');
  return converted;
}

QString fileDialogFilter(const QString& name, const QString& pattern) {
  const QString bracketed = u'(' + pattern + u')';
  if (name.trimmed().endsWith(bracketed)) return name.trimmed();
  return name + u' ' + bracketed;
}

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

QString helpPopupText(int topic) {
  if (topic != QtDesktop::kAutoStartTopic) return {};
  return translatedText(
      KX_TR("<b>auto start</b><p>Starts Kestrix by itself whenever this user logs in to the "
            "desktop.</p><p>On Linux, ticking the box writes an autostart entry, "
            "<tt>~/.config/autostart/kestrix.desktop</tt>, that desktops following the XDG rules "
            "(GNOME, KDE Plasma, Xfce, MATE, Cinnamon, LXQt) read at login. Clearing the box turns "
            "the entry off; the file stays, marked hidden.</p><p>The <b>95/98 security</b> options "
            "need auto start.</p>"));
}

namespace {

// A label shown as a popup. A label keeps the keys and clicks it gets for
// its text, so what closes any other popup (Escape, a click outside it,
// which the popup's grab brings here) is answered here.
class HelpPopupLabel : public QLabel {
 public:
  HelpPopupLabel() : QLabel(nullptr, Qt::Popup) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (!rect().contains(event->position().toPoint())) {
      event->accept();
      close();
      return;
    }
    QLabel::mousePressEvent(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Cancel)) {
      event->accept();
      close();
      return;
    }
    QLabel::keyPressEvent(event);
  }
};

QIcon applicationIcon(const QString& icon) {
  QIcon found;
  if (QFileInfo(icon).isAbsolute()) {
    found = QIcon(icon);
  } else if (!icon.isEmpty()) {
    found = QIcon::fromTheme(icon);
  }
  if (found.isNull()) found = QIcon::fromTheme(QStringLiteral("application-x-executable"));
  if (found.isNull()) {
    // An empty picture keeps the names in line with those that have one.
    QPixmap blank(24, 24);
    blank.fill(Qt::transparent);
    found = QIcon(blank);
  }
  return found;
}

// What "Browse..." for a program lists: folders, and the files that may be
// run. (A permission flag in the dialog's own filter hides every entry.)
class ExecutablesAndFolders : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (files == nullptr) return true;
    const QFileInfo entry = files->fileInfo(files->index(row, 0, parent));
    return entry.isDir() || entry.isExecutable();
  }
};

// The program picker: the desktop's applications by name and icon, and a
// "Browse..." button for any executable file.
class ProgramPicker : public QDialog {
 public:
  ProgramPicker(const QString& title, std::vector<DesktopApplication> applications, QWidget* owner)
      : QDialog(owner), applications_(std::move(applications)) {
    setObjectName(QStringLiteral("kestrixProgramPicker"));
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(translatedText(KX_TR("&Installed applications:")), this);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("applications"));
    list_->setIconSize(QSize(24, 24));
    list_->setAccessibleName(translatedText(KX_TR("Installed applications")));
    caption->setBuddy(list_);
    for (std::size_t i = 0; i < applications_.size(); ++i) {
      auto* item =
          new QListWidgetItem(applicationIcon(applications_[i].icon), applications_[i].name, list_);
      item->setData(Qt::UserRole, static_cast<int>(i));
      item->setToolTip(applications_[i].commandLine);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    auto* browse =
        buttons->addButton(translatedText(KX_TR("&Browse...")), QDialogButtonBox::ActionRole);
    browse->setObjectName(QStringLiteral("browse"));
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setEnabled(false);
    layout->addWidget(caption);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(420, 460);

    // Only a selected entry is a choice (the list's focus alone marks one
    // current without selecting it).
    connect(list_, &QListWidget::itemSelectionChanged, this,
            [this] { ok_->setEnabled(!list_->selectedItems().isEmpty()); });
    connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
      list_->setCurrentItem(item);  // selects it: Enter on the focused entry chooses it
      acceptApplication();
    });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { acceptApplication(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(browse, &QPushButton::clicked, this, [this] { browseForProgram(); });
  }

  const std::optional<platform::ProgramChoice>& choice() const { return choice_; }

 private:
  void acceptApplication() {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty()) return;
    const QListWidgetItem* item = selected.front();
    const DesktopApplication& chosen = applications_[item->data(Qt::UserRole).toUInt()];
    choice_ = platform::ProgramChoice{chosen.commandLine.toStdString(), chosen.name.toStdString()};
    accept();
  }

  void browseForProgram() {
    QFileDialog files(this, windowTitle());
    files.setObjectName(QStringLiteral("kestrixBrowseProgram"));
    files.setFileMode(QFileDialog::ExistingFile);
    files.setNameFilter(translatedText(KX_TR("Programs")) + QStringLiteral(" (*)"));
    // Executable files and the folders that lead to them: Qt's own dialog,
    // which takes the filter (a desktop's dialog would list every file).
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    files.setProxyModel(new ExecutablesAndFolders(&files));
    if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty()) return;
    // A path with blanks is quoted, so that the command line starts it.
    choice_ =
        platform::ProgramChoice{quoteArgument(files.selectedFiles().front()).toStdString(), {}};
    accept();
  }

  std::vector<DesktopApplication> applications_;
  QListWidget* list_ = nullptr;
  QPushButton* ok_ = nullptr;
  std::optional<platform::ProgramChoice> choice_;
};

}  // namespace

QtDesktop::QtDesktop() {
  registerKestrixResources();
  // The windows' icon in the desktop's window lists; drawn when first shown.
  QGuiApplication::setWindowIcon(programIcon());
}

QtDesktop::~QtDesktop() {
  removeTrayIcon();
  delete help_;
  delete popup_;
}

void QtDesktop::messageBox(const std::string& text, const std::string& title,
                           platform::MessageIcon icon) {
  QMessageBox box(
      icon == platform::MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon,
      fromCoreText(title), fromCoreText(text), QMessageBox::Ok, QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setObjectName(QStringLiteral("kestrixMessage"));
  // In front and with the keyboard, whatever window had it: a box is
  // answered before anything else (Return answers it).
  QTimer::singleShot(0, &box, [&box] {
    box.raise();
    box.activateWindow();
  });
  box.exec();
}

std::optional<std::string> QtDesktop::openFileDialog(const std::string& title,
                                                     const std::string& filterName,
                                                     const std::string& pattern) {
  const QString chosen = QFileDialog::getOpenFileName(
      QApplication::activeWindow(), translatedText(title), QString(),
      fileDialogFilter(translatedText(filterName), QString::fromStdString(pattern)));
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.toStdString();
}

std::optional<platform::ProgramChoice> QtDesktop::chooseProgram(const std::string& title) {
  ProgramPicker picker(translatedText(title),
                       installedApplications(applicationFolders(), messagesLocale()),
                       QApplication::activeWindow());
  if (picker.exec() != QDialog::Accepted) return std::nullopt;
  return picker.choice();
}

std::optional<std::string> QtDesktop::chooseSound(const std::string& title) {
  // The files the player reads (libsndfile: WAV, Ogg Vorbis, FLAC).
  return openFileDialog(title, KX_TR("Sound Files"), "*.wav *.ogg *.oga *.flac");
}

void QtDesktop::showHelp() {
  if (help_ == nullptr) {
    help_ = new QTextBrowser;
    help_->setObjectName(QStringLiteral("kestrixHelp"));
    help_->setWindowTitle(translatedText(KX_TR("Kestrix Help")));
    help_->setWindowIcon(programIcon());
    help_->setOpenExternalLinks(true);
    help_->setAttribute(Qt::WA_DeleteOnClose, false);
    help_->resize(720, 620);
  }
  // The help in the language in force, where it is translated.
  QString document = QString::fromLatin1(kHelpDocument);
  const QString translated =
      QStringLiteral(":/kestrix/help/kestrix-help.") + currentLanguage() + QStringLiteral(".html");
  if (QFile::exists(translated)) document = QStringLiteral("qrc") + translated;
  help_->setWindowTitle(translatedText(KX_TR("Kestrix Help")));
  help_->setLayoutDirection(QGuiApplication::layoutDirection());
  if (help_->source() != QUrl(document)) {
    help_->setSource(QUrl(document));
  } else {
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
    // A popup closes by itself at the next click anywhere, and on Escape.
    auto* label = new HelpPopupLabel;
    label->setObjectName(QStringLiteral("kestrixHelpPopup"));
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setMargin(10);
    label->setFixedWidth(380);
    popup_ = label;
  }
  popup_->setText(text);
  popup_->adjustSize();
  popup_->move(QCursor::pos());
  popup_->show();
}

void QtDesktop::addTrayIcon(const std::string& tip, std::function<void(int)> onMouse) {
  removeTrayIcon();
  if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
  tray_ = std::make_unique<QSystemTrayIcon>(programIcon());
  tray_->setToolTip(translatedText(tip));
  QObject::connect(tray_.get(), &QSystemTrayIcon::activated, tray_.get(),
                   [onMouse = std::move(onMouse)](QSystemTrayIcon::ActivationReason reason) {
                     const auto message = trayMouseMessage(reason);
                     if (message && onMouse) onMouse(*message);
                   });
  tray_->show();
}

void QtDesktop::removeTrayIcon() {
  if (tray_ == nullptr) return;
  tray_->hide();
  tray_.reset();
}

std::optional<int> QtDesktop::popupMenu(const std::vector<std::string>& items) {
  QMenu menu;
  menu.setObjectName(QStringLiteral("kestrixPopupMenu"));
  for (std::size_t i = 0; i < items.size(); ++i) {
    menu.addAction(translatedText(items[i]))->setData(static_cast<int>(i));
  }
  const QAction* chosen = menu.exec(QCursor::pos());
  if (chosen == nullptr) return std::nullopt;
  return chosen->data().toInt();
}

void QtDesktop::setForeground(const std::string& windowName) {
  QWidget* widget = resolver_ ? resolver_(windowName) : nullptr;
  if (widget == nullptr) return;
  widget->raise();
  widget->activateWindow();
}

double QtDesktop::textScale() {
  constexpr double kQtDefaultPoints = 9.0;
  constexpr double kDesignedDpi = 96.0;
  double scale = 1.0;
  // The font the desktop gives the application (its settings, a platform
  // theme, QT_FONT_DPI), as Qt reads it.
  const QFont font = QGuiApplication::font();
  if (font.pointSizeF() > 0) scale *= font.pointSizeF() / kQtDefaultPoints;
  if (const QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr) {
    if (screen->logicalDotsPerInch() > 0) scale *= screen->logicalDotsPerInch() / kDesignedDpi;
  }
  return scale;
}

platform::ScreenSize QtDesktop::screenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a screen: the smallest desktop the windows are laid out for.
  const QSize pixels = screen != nullptr ? screen->size() : QSize(1024, 768);
  return {pixels.width() * view::kTwipsPerPixel, pixels.height() * view::kTwipsPerPixel};
}

namespace {

platform::ScreenArea toTwips(const QRect& pixels) {
  return {pixels.x() * view::kTwipsPerPixel, pixels.y() * view::kTwipsPerPixel,
          pixels.width() * view::kTwipsPerPixel, pixels.height() * view::kTwipsPerPixel};
}

// The X root window's size now (the server's first size is in its set-up
// block, a later one only in the window itself); empty off X11.
QSize x11RootSize() {
  const auto* x11 =
      qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 == nullptr || x11->connection() == nullptr) return {};
  xcb_connection_t* connection = x11->connection();
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (screen == nullptr) return {};
  xcb_get_geometry_reply_t* geometry =
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, screen->root), nullptr);
  if (geometry == nullptr) return {};
  const QSize size(geometry->width, geometry->height);
  std::free(geometry);
  return size;
}

}  // namespace

platform::DesktopArea QtDesktop::desktopArea() {
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (primary == nullptr) {
    const platform::ScreenSize size = screenSize();
    const platform::ScreenArea monitor{0, 0, size.width, size.height};
    return {monitor, monitor};
  }
  QRect whole = primary->virtualGeometry();
  const QSize root = x11RootSize();
  if (root.isValid()) whole = whole.united(QRect(QPoint(0, 0), root));
  QRect monitor = primary->geometry();
  monitor.translate(-whole.topLeft());
  whole.moveTo(0, 0);
  return {toTwips(whole), toTwips(monitor)};
}

void QtDesktop::onScreensChanged(std::function<void()> changed) {
  screensChanged_ = std::move(changed);
  if (screenWatch_ || qGuiApp == nullptr) return;
  // The connections end with this desktop, whatever outlives it.
  screenWatch_ = std::make_unique<QObject>();
  QObject* context = screenWatch_.get();
  for (QScreen* screen : QGuiApplication::screens()) watchScreen(screen);
  QObject::connect(qGuiApp, &QGuiApplication::screenAdded, context, [this](QScreen* screen) {
    watchScreen(screen);
    tellScreensChanged();
  });
  QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, context,
                   [this](QScreen*) { tellScreensChanged(); });
  QObject::connect(qGuiApp, &QGuiApplication::primaryScreenChanged, context,
                   [this](QScreen*) { tellScreensChanged(); });
}

void QtDesktop::watchScreen(QScreen* screen) {
  QObject* context = screenWatch_.get();
  QObject::connect(screen, &QScreen::geometryChanged, context,
                   [this](const QRect&) { tellScreensChanged(); });
  QObject::connect(screen, &QScreen::virtualGeometryChanged, context,
                   [this](const QRect&) { tellScreensChanged(); });
}

// A new layout arrives as several signals: the handler runs once, after them.
void QtDesktop::tellScreensChanged() {
  if (screensChangePending_) return;
  screensChangePending_ = true;
  QTimer::singleShot(0, screenWatch_.get(), [this] {
    screensChangePending_ = false;
    if (screensChanged_) screensChanged_();
  });
}

}  // namespace kestrix::linux_platform
