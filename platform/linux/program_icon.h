#pragma once

#include <QIcon>

namespace kestrix::linux_platform {

// The program's icon, drawn at every common size: a stopwatch on a blue
// tile. Also used for the windows and the notification area.
QIcon programIcon();

}  // namespace kestrix::linux_platform
