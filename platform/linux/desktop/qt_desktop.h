#pragma once

#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QString>
#include <QSystemTrayIcon>
#include <QTextBrowser>
#include <functional>
#include <memory>

#include "platform/platform.h"

namespace kestrix::linux_platform {

// The desktop through Qt Widgets: message boxes, the file dialog, the help
// viewer and its popup, the notification-area icon, popup menus.
class QtDesktop : public platform::Desktop {
 public:
  using WindowResolver = std::function<QWidget*(const std::string& windowName)>;

  QtDesktop();
  ~QtDesktop() override;

  void setWindowResolver(WindowResolver resolver) { resolver_ = std::move(resolver); }

  void messageBox(const std::string& text, const std::string& title,
                  platform::MessageIcon icon) override;
  std::optional<std::string> openFileDialog(const std::string& title, const std::string& filterName,
                                            const std::string& pattern) override;
  std::optional<platform::ProgramChoice> chooseProgram(const std::string& title) override;
  std::optional<std::string> chooseSound(const std::string& title) override;
  void showHelp() override;
  void showHelpPopup(int topic) override;
  // Quietly does nothing where the desktop has no notification area.
  void addTrayIcon(const std::string& tip, std::function<void(int mouseMessage)> onMouse) override;
  void removeTrayIcon() override;
  std::optional<int> popupMenu(const std::vector<std::string>& items) override;
  void setForeground(const std::string& windowName) override;
  platform::ScreenSize screenSize() override;
  // The desktop's font size against Qt's own default of 9 points, times its
  // logical dots per inch against 96.
  double textScale() override;
  // Every monitor Qt knows and, on X11, the whole root window (a Xinerama
  // desktop may reach past the monitors Qt was told of).
  platform::DesktopArea desktopArea() override;
  void onScreensChanged(std::function<void()> changed) override;

  QTextBrowser* helpViewer() const { return help_; }
  QLabel* helpPopup() const { return popup_; }
  QSystemTrayIcon* trayIcon() const { return tray_.get(); }

  static constexpr const char* kHelpDocument = "qrc:/kestrix/help/kestrix-help.html";
  static constexpr int kAutoStartTopic = 800;

 private:
  WindowResolver resolver_;
  QPointer<QTextBrowser> help_;
  QPointer<QLabel> popup_;
  std::unique_ptr<QSystemTrayIcon> tray_;
  std::function<void()> screensChanged_;
  std::unique_ptr<QObject> screenWatch_;
  bool screensChangePending_ = false;
  void watchScreen(QScreen* screen);
  void tellScreensChanged();
};

// "Wav Files (*.wav)" for ("Wav Files", "*.wav"); a name that already ends
// with its pattern in brackets is taken as it is.
QString fileDialogFilter(const QString& name, const QString& pattern);

// The mouse message a click on the notification-area icon stands for.
std::optional<int> trayMouseMessage(QSystemTrayIcon::ActivationReason reason);

// The short text of a help popup topic; empty for an unknown topic.
QString helpPopupText(int topic);

// Text from the core: CR LF line ends become the toolkit's line breaks.
QString fromCoreText(const std::string& text);

}  // namespace kestrix::linux_platform
