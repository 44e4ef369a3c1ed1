/*
 * Translates the toolkit-free picture descriptions of `view` into Qt painter calls. A picture is a
 * list of operations painted in order, so a later one covers an earlier one. Shapes pass through
 * the small converters below, while texts set the painter's font and pen themselves. A rule under
 * a text depends on the text painted last, so the two must keep their order. The painter's pen,
 * brush and font are left changed for the caller.
 */
#include "gui/pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>
#include <type_traits>

namespace kestrix::gui {

namespace {

QColor qColour(const view::Colour& c) {
  return QColor(c.red, c.green, c.blue);
}

QPointF qPoint(const view::Point& p) {
  return QPointF(p.x, p.y);
}

QRectF qRect(const view::Box& b) {
  return QRectF(b.left, b.top, b.width, b.height);
}

// The gradient's ends are heights in the picture's own coordinates, not fractions of the shape:
// from 10 to 30, the colours are mixed half and half at y = 20, and beyond the ends they stay
// constant.
QBrush qBrush(const view::Fill& fill) {
  if (const auto* colour = std::get_if<view::Colour>(&fill)) return QBrush(qColour(*colour));
  if (const auto* gradient = std::get_if<view::VerticalGradient>(&fill)) {
    QLinearGradient linear(0, gradient->from, 0, gradient->to);
    linear.setColorAt(0, qColour(gradient->top));
    linear.setColorAt(1, qColour(gradient->bottom));
    return QBrush(linear);
  }
  return Qt::NoBrush;
}

QPainterPath qPath(const view::Path& path) {
  QPainterPath out;
  for (const auto& element : path.elements) {
    // Move and Line read one point, Cubic reads three (two control points, then the end), Close
    // reads none.
    const auto& p = element.points;
    switch (element.step) {
      case view::Path::Step::Move:
        out.moveTo(qPoint(p[0]));
        break;
      case view::Path::Step::Line:
        out.lineTo(qPoint(p[0]));
        break;
      case view::Path::Step::Cubic:
        out.cubicTo(qPoint(p[0]), qPoint(p[1]), qPoint(p[2]));
        break;
      case view::Path::Step::Close:
        out.closeSubpath();
        break;
    }
  }
  return out;
}

void paintShape(QPainter& p, const view::Shape& shape) {
  if (shape.pen) {
    p.setPen(QPen(qColour(shape.pen->colour), shape.pen->width, Qt::SolidLine,
                  shape.pen->cap == view::Cap::Round ? Qt::RoundCap : Qt::SquareCap));
  } else {
    // The painter keeps the pen of the operation before, which would otherwise outline this shape.
    p.setPen(Qt::NoPen);
  }
  p.setBrush(qBrush(shape.fill));
  std::visit(
      [&p](const auto& g) {
        using G = std::decay_t<decltype(g)>;
        if constexpr (std::is_same_v<G, view::Path>) {
          // An open path is a line: stroked, never filled.
          const bool closed =
              !g.elements.empty() && g.elements.back().step == view::Path::Step::Close;
          // Qt fills an open path as if it were closed, so the brush set above is taken away
          // again. Only the last element decides.
          if (!closed) p.setBrush(Qt::NoBrush);
          p.drawPath(qPath(g));
        } else if constexpr (std::is_same_v<G, view::Ellipse>) {
          p.drawEllipse(qRect(g.bounds));
        } else if constexpr (std::is_same_v<G, view::RoundedBox>) {
          p.drawRoundedRect(qRect(g.bounds), g.radius, g.radius);
        } else {
          // A point has no area: the pen's width and cap alone give its size and form.
          p.drawPoint(qPoint(g.at));
        }
      },
      shape.geometry);
}

Qt::Alignment qAlignment(const view::Text& text) {
  Qt::Alignment a;
  switch (text.horizontal) {
    case view::Align::Start:
      a = Qt::AlignLeft;
      break;
    case view::Align::Centre:
      a = Qt::AlignHCenter;
      break;
    case view::Align::End:
      a = Qt::AlignRight;
      break;
  }
  switch (text.vertical) {
    case view::Align::Start:
      return a | Qt::AlignTop;
    case view::Align::Centre:
      return a | Qt::AlignVCenter;
    case view::Align::End:
      return a | Qt::AlignBottom;
  }
  return a;
}

}  // namespace

void paintPicture(QPainter& p, const view::Picture& picture) {
  const view::Text* lastText = nullptr;
  for (const view::Op& op : picture) {
    if (const auto* shape = std::get_if<view::Shape>(&op)) {
      paintShape(p, *shape);
    } else if (const auto* text = std::get_if<view::Text>(&op)) {
      QFont font;
      QStringList families;
      for (const std::string& family : text->families) families << QString::fromStdString(family);
      font.setFamilies(families);
      font.setBold(text->bold);
      // Qt refuses a pixel size of zero or less.
      font.setPixelSize(std::max(1, text->pixelSize));
      p.setFont(font);
      p.setPen(qColour(text->colour));
      p.drawText(qRect(text->box), qAlignment(*text), QString::fromStdString(text->text));
      lastText = text;
    } else if (const auto* rule = std::get_if<view::RuleUnderText>(&op)) {
      if (lastText == nullptr) continue;
      // The painter still has the last text's font, as shapes and rules leave it alone. A text 80
      // wide in a box of 60 gets a rule of 60.
      const double width =
          std::min(lastText->box.width,
                   p.fontMetrics().horizontalAdvance(QString::fromStdString(lastText->text)) * 1.0);
      p.fillRect(QRectF(lastText->box.left, rule->top, width, rule->height), qColour(rule->colour));
    }
  }
}

QPixmap drawPicture(const std::string& name, QSize size) {
  // An empty pixmap cannot be painted on: 0 by 12 becomes 1 by 12.
  size = size.expandedTo(QSize(1, 1));
  QPixmap pixmap(size);
  // A new pixmap's content is undefined until it is filled.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  paintPicture(p, view::picture(name, size.width(), size.height()));
  return pixmap;
}

}  // namespace kestrix::gui
