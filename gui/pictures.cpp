#include "gui/pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace kestrix::gui {

namespace {

const QColor kNavy(20, 45, 110);
const QColor kRust(181, 86, 42);
const QColor kActiveArrow(0, 0, 128);
const QColor kGreyArrow(192, 192, 192);
const QColor kGreyArrowEdge(160, 160, 160);

// A kestrel seen from below, wings spread: fits the rectangle `r`.
QPainterPath kestrelPath(const QRectF& r) {
  const auto at = [&r](double x, double y) {
    return QPointF(r.left() + x * r.width(), r.top() + y * r.height());
  };
  QPainterPath path;
  path.moveTo(at(0.50, 0.30));                                   // head
  path.cubicTo(at(0.40, 0.10), at(0.20, 0.05), at(0.00, 0.25));  // left wing, leading edge
  path.cubicTo(at(0.18, 0.32), at(0.32, 0.42), at(0.42, 0.50));  // left wing, trailing edge
  path.lineTo(at(0.44, 0.95));                                   // tail
  path.lineTo(at(0.56, 0.95));
  path.lineTo(at(0.58, 0.50));
  path.cubicTo(at(0.68, 0.42), at(0.82, 0.32), at(1.00, 0.25));  // right wing, trailing edge
  path.cubicTo(at(0.80, 0.05), at(0.60, 0.10), at(0.50, 0.30));  // right wing, leading edge
  path.closeSubpath();
  return path;
}

// A clock face with its hands at ten past ten.
void drawClock(QPainter& p, const QRectF& r, const QColor& ring) {
  p.setPen(QPen(ring, std::max(1.0, r.width() / 12)));
  p.setBrush(Qt::white);
  p.drawEllipse(r.adjusted(1, 1, -1, -1));
  const QPointF centre = r.center();
  const double radius = r.width() / 2;
  p.setPen(QPen(ring, std::max(1.0, r.width() / 16), Qt::SolidLine, Qt::RoundCap));
  for (int hour = 0; hour < 12; hour += 3) {
    const double angle = hour * M_PI / 6;
    p.drawPoint(centre + QPointF(std::sin(angle), -std::cos(angle)) * radius * 0.72);
  }
  const auto hand = [&](double minutes, double length) {
    const double angle = minutes / 60 * 2 * M_PI;
    p.drawLine(centre, centre + QPointF(std::sin(angle), -std::cos(angle)) * radius * length);
  };
  hand(50, 0.45);  // hour hand near ten
  hand(10, 0.65);  // minute hand at two
}

void paintMark(QPainter& p, const QRectF& r) {
  const double side = std::min(r.width(), r.height());
  const QRectF square(r.left(), r.top() + (r.height() - side) / 2, side, side);
  drawClock(p, square.adjusted(side * 0.18, side * 0.22, -side * 0.02, 0), kNavy);
  p.setPen(Qt::NoPen);
  p.setBrush(kRust);
  p.drawPath(kestrelPath(QRectF(square.left(), square.top(), side * 0.62, side * 0.46)));
}

void paintLogo(QPainter& p, const QSize& size) {
  const double h = size.height();
  paintMark(p, QRectF(0, 0, h, h));
  QFont font;
  font.setFamilies({"Nimbus Sans", "Liberation Sans", "DejaVu Sans"});
  font.setBold(true);
  font.setPixelSize(std::max(8, static_cast<int>(h * 0.72)));
  p.setFont(font);
  p.setPen(kNavy);
  const QRectF text(h + h * 0.25, 0, size.width() - h * 1.25, h);
  p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, "Kestrix");
  // A thin rust rule under the name, as long as the name.
  const double nameWidth =
      std::min(text.width(), p.fontMetrics().horizontalAdvance("Kestrix") * 1.0);
  p.fillRect(QRectF(text.left(), h - std::max(1.0, h / 14), nameWidth, std::max(1.0, h / 14)),
             kRust);
}

// A solid triangle, three wide to two high (18 x 12 pixels in its place),
// as large as fits, pointing up or down.
void paintArrow(QPainter& p, const QSize& size, bool up, bool active) {
  const double h = std::min<double>(size.height(), size.width() * 2.0 / 3.0);
  const double w = h * 1.5;
  const double left = (size.width() - w) / 2;
  const double top = (size.height() - h) / 2;
  QPolygonF triangle;
  if (up) {
    triangle << QPointF(left + w / 2, top) << QPointF(left + w, top + h) << QPointF(left, top + h);
  } else {
    triangle << QPointF(left, top) << QPointF(left + w, top) << QPointF(left + w / 2, top + h);
  }
  p.setPen(QPen(active ? kActiveArrow : kGreyArrowEdge, 1));
  p.setBrush(active ? kActiveArrow : kGreyArrow);
  p.drawPolygon(triangle);
}

void paintTile(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom) {
  QLinearGradient fill(r.topLeft(), r.bottomLeft());
  fill.setColorAt(0, top);
  fill.setColorAt(1, bottom);
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.setBrush(fill);
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), r.width() / 8, r.width() / 8);
}

// The about box's five small pictures: a clock, the kestrel, an hourglass,
// a workstation and a book.
void paintArt(QPainter& p, const QSize& size, int which) {
  const QRectF r(0, 0, size.width(), size.height());
  const QRectF inner =
      r.adjusted(r.width() * 0.18, r.height() * 0.18, -r.width() * 0.18, -r.height() * 0.18);
  switch (which) {
    case 1:
      paintTile(p, r, QColor(214, 226, 250), QColor(150, 175, 225));
      drawClock(p, inner, kNavy);
      break;
    case 2:
      paintTile(p, r, QColor(250, 236, 214), QColor(230, 180, 140));
      p.setPen(Qt::NoPen);
      p.setBrush(kRust);
      p.drawPath(kestrelPath(inner));
      break;
    case 3: {
      paintTile(p, r, QColor(255, 248, 220), QColor(225, 205, 140));
      QPolygonF glass;
      glass << inner.topLeft() << inner.topRight() << inner.center() << inner.bottomRight()
            << inner.bottomLeft() << inner.center();
      p.setPen(QPen(QColor(110, 80, 30), 1.5));
      p.setBrush(QColor(250, 250, 240));
      p.drawPolygon(glass);
      QPolygonF sand;
      const QPointF c = inner.center();
      sand << QPointF(c.x() - inner.width() * 0.3, inner.bottom())
           << QPointF(c.x() + inner.width() * 0.3, inner.bottom())
           << QPointF(c.x(), inner.bottom() - inner.height() * 0.25);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(210, 160, 60));
      p.drawPolygon(sand);
      break;
    }
    case 4: {
      paintTile(p, r, QColor(225, 240, 225), QColor(150, 195, 150));
      const QRectF screen(inner.left(), inner.top(), inner.width(), inner.height() * 0.7);
      p.setPen(QPen(QColor(40, 40, 40), 1.5));
      p.setBrush(QColor(60, 110, 170));
      p.drawRect(screen);
      p.setBrush(QColor(80, 80, 80));
      p.drawRect(QRectF(inner.center().x() - inner.width() * 0.25,
                        inner.bottom() - inner.height() * 0.12, inner.width() * 0.5,
                        inner.height() * 0.12));
      break;
    }
    default: {
      paintTile(p, r, QColor(240, 225, 240), QColor(190, 150, 190));
      p.setPen(QPen(QColor(70, 30, 70), 1.5));
      p.setBrush(QColor(120, 40, 60));
      p.drawRect(inner);
      p.setBrush(QColor(250, 245, 230));
      p.drawRect(inner.adjusted(inner.width() * 0.15, inner.height() * 0.1, -inner.width() * 0.05,
                                -inner.height() * 0.1));
      p.drawLine(QPointF(inner.left() + inner.width() * 0.15, inner.top()),
                 QPointF(inner.left() + inner.width() * 0.15, inner.bottom()));
      break;
    }
  }
}

}  // namespace

QPixmap drawPicture(const std::string& name, QSize size) {
  size = size.expandedTo(QSize(1, 1));
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  if (name == "logo") {
    paintLogo(p, size);
  } else if (name == "arrow-up" || name == "arrow-down" || name == "arrow-up-grey" ||
             name == "arrow-down-grey") {
    paintArrow(p, size, name.starts_with("arrow-up"), !name.ends_with("-grey"));
  } else if (name.starts_with("about-") && name.size() == 7 && name[6] >= '1' && name[6] <= '5') {
    paintArt(p, size, name[6] - '0');
  }
  return pixmap;
}

}  // namespace kestrix::gui
