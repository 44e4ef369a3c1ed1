#include "platform/linux/program_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kestrix::linux_platform {

namespace {

QPixmap drawIcon(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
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
  return pixmap;
}

}  // namespace

QIcon programIcon() {
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) icon.addPixmap(drawIcon(size));
  return icon;
}

}  // namespace kestrix::linux_platform
