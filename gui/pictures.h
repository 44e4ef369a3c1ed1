#pragma once

// The program's pictures (described in view/pictures.h) painted with Qt.

#include <QPixmap>
#include <QSize>
#include <string>

#include "view/pictures.h"

class QPainter;

namespace kestrix::gui {

// The picture `name` ("logo", "arrow-up", "arrow-down", "arrow-up-grey",
// "arrow-down-grey", "about-1" ... "about-5") drawn at `size` pixels. An
// unknown name gives a transparent pixmap.
QPixmap drawPicture(const std::string& name, QSize size);

// Paints `picture` with `painter` as it stands (antialiasing is the
// caller's choice).
void paintPicture(QPainter& painter, const view::Picture& picture);

}  // namespace kestrix::gui
