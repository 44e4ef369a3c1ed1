#pragma once

#include <QIcon>

namespace kestrix::linux_platform {

// The program's one icon: a stopwatch on a blue tile, drawn at each size
// when first shown at it. The windows (the application's icon, set by the
// platform), the help window and the notification area all show it.
QIcon programIcon();

}  // namespace kestrix::linux_platform
