#include "platform/linux/program_icon.h"

#include <QIconEngine>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <algorithm>

namespace kestrix::linux_platform {

QImage programIconImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 64.0, size / 64.0);

  // The tile.
  QLinearGradient tile(0, 0, 0, 64);
  tile.setColorAt(0, QColor(58, 123, 213));
  tile.setColorAt(1, QColor(24, 64, 140));
  painter.setPen(Qt::NoPen);
  painter.setBrush(tile);
  painter.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);

  // The stopwatch: crown, button, face.
  painter.setBrush(QColor(235, 240, 248));
  painter.drawRoundedRect(QRectF(28, 7, 8, 7), 2, 2);
  painter.save();
  painter.translate(47, 17);
  painter.rotate(45);
  painter.drawRoundedRect(QRectF(-3, -3, 6, 6), 1.5, 1.5);
  painter.restore();
  painter.setPen(QPen(QColor(235, 240, 248), 4));
  painter.setBrush(Qt::white);
  painter.drawEllipse(QPointF(32, 36), 19, 19);

  // The time used: a wedge from twelve o'clock.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 176, 32));
  QPainterPath used;
  used.moveTo(32, 36);
  used.arcTo(QRectF(17, 21, 30, 30), 90, -110);
  used.closeSubpath();
  painter.drawPath(used);

  // Ticks and the hand.
  painter.setPen(QPen(QColor(24, 64, 140), 2.2, Qt::SolidLine, Qt::RoundCap));
  for (int quarter = 0; quarter < 4; ++quarter) {
    painter.save();
    painter.translate(32, 36);
    painter.rotate(quarter * 90);
    painter.drawLine(QPointF(0, -16), QPointF(0, -13));
    painter.restore();
  }
  painter.setPen(QPen(QColor(24, 64, 140), 3, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(32, 36), QPointF(42, 31));
  painter.setBrush(QColor(24, 64, 140));
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(QPointF(32, 36), 3, 3);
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
