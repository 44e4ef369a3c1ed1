#pragma once

#include <QIcon>
#include <QImage>

namespace kestrix::linux_platform {

// The program's one icon: a stopwatch on a blue tile (view/pictures.h), drawn at each size
// when first shown at it. The windows (the application's icon, set by the
// platform), the help window and the notification area all show it.
QIcon programIcon();

// The icon drawn at `size` x `size` pixels; needs no application object, so
// the build draws the installed icon files with it.
QImage programIconImage(int size);

}  // namespace kestrix::linux_platform
