#pragma once

// The program's pictures, drawn in code so that no image file has to ship.

#include <QPixmap>
#include <QSize>
#include <string>

namespace kestrix::gui {

// The picture `name` ("logo", "arrow-up", "arrow-down", "arrow-up-grey",
// "arrow-down-grey", "about-1" ... "about-5") drawn at `size` pixels. An
// unknown name gives a transparent pixmap.
QPixmap drawPicture(const std::string& name, QSize size);

// The kestrel-and-clock mark alone, for the window icon.
QPixmap drawMark(int size);

}  // namespace kestrix::gui
