#pragma once

#include <QString>

#include "platform/platform.h"

namespace kestrix::linux_platform {

// Auto start as an XDG autostart entry, ~/.config/autostart/kestrix.desktop
// (under $XDG_CONFIG_HOME when set). An empty run value keeps the file but
// takes its effect away (Hidden=true and no command): emptied, not deleted.
class XdgAutoStart : public platform::AutoStart {
 public:
  void setRunValue(const std::string& command) override;

  static QString entryPath();
};

// The desktop entry for a run value (the program's path; empty: off).
QString autoStartEntry(const QString& program);

// One argument of an Exec line, quoted by the desktop entry rules: in
// double quotes, with " ` $ \ escaped, then \ doubled once more as every
// string value's escape, and % doubled so it is no field code.
QString desktopExecArgument(const QString& argument);

}  // namespace kestrix::linux_platform
