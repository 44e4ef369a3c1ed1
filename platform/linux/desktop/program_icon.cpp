#include "platform/linux/desktop/program_icon.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <algorithm>

#include "gui/pictures.h"
#include "view/pictures.h"

namespace kestrix::linux_platform {

QImage programIconImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  gui::paintPicture(painter, view::programIcon(size));
  painter.end();
  return image;
}

namespace {

// Draws the icon at the size asked for, when it is asked for: nothing is
// drawn at start, and every size is sharp.
class DrawnIconEngine : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::max(1, std::min(size.width(), size.height()));
    const QString key = QStringLiteral("kestrix-program-icon-%1").arg(side);
    QPixmap drawn;
    if (!QPixmapCache::find(key, &drawn)) {
      drawn = QPixmap::fromImage(programIconImage(side));
      QPixmapCache::insert(key, drawn);
    }
    return drawn;
  }
  // The sizes offered to a window's icon property (which takes every one
  // offered); any other size is drawn when asked for.
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    return {QSize(16, 16), QSize(32, 32), QSize(48, 48)};
  }
  QIconEngine* clone() const override { return new DrawnIconEngine; }
  QString key() const override { return QStringLiteral("kestrix-program-icon"); }
};

}  // namespace

QIcon programIcon() {
  return QIcon(new DrawnIconEngine);
}

}  // namespace kestrix::linux_platform
