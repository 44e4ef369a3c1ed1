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

}  // namespace kestrix::gui
