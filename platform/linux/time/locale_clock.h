#pragma once

#include <QString>

#include "platform/platform.h"

namespace kestrix::linux_platform {

// The system locale's short date and long time, the time without any
// time-zone name and always with seconds.
class LocaleClock : public platform::Clock {
 public:
  std::string shortDate() override;
  std::string longTime() override;
};

// A locale's long time format with its time-zone fields (t, tt, ...) taken
// out, brackets left empty by that removed, and seconds added when missing.
QString longTimeWithoutZone(const QString& localeFormat);

}  // namespace kestrix::linux_platform
