#include "view/pictures.h"

#include <algorithm>
#include <cmath>

namespace kestrix::view {

Path& Path::moveTo(Point p) {
  elements.push_back({Step::Move, {p, {}, {}}});
  return *this;
}

Path& Path::lineTo(Point p) {
  elements.push_back({Step::Line, {p, {}, {}}});
  return *this;
}

Path& Path::cubicTo(Point c1, Point c2, Point end) {
  elements.push_back({Step::Cubic, {c1, c2, end}});
  return *this;
}

Path& Path::close() {
  elements.push_back({Step::Close, {}});
  return *this;
}

Path Path::polygon(std::initializer_list<Point> corners) {
  Path path;
  bool first = true;
  for (const Point& corner : corners) {
    if (first) {
      path.moveTo(corner);
    } else {
      path.lineTo(corner);
    }
    first = false;
  }
  return path.close();
}

namespace {

constexpr double kPi = 3.14159265358979323846;

constexpr Colour kNavy{20, 45, 110};
constexpr Colour kRust{181, 86, 42};
constexpr Colour kActiveArrow{0, 0, 128};
constexpr Colour kGreyArrow{192, 192, 192};
constexpr Colour kGreyArrowEdge{160, 160, 160};
constexpr Colour kWhite{255, 255, 255};

// Built in place: a Shape moved through the variants trips GCC 12's
// false "may be used uninitialized" warning.
void add(Picture& out, Geometry geometry, std::optional<Pen> pen, Fill fill) {
  auto& shape = std::get<Shape>(out.emplace_back(std::in_place_type<Shape>));
  shape.geometry = std::move(geometry);
  shape.pen = pen;
  shape.fill = fill;
}

Box adjusted(const Box& b, double left, double top, double right, double bottom) {
  return {b.left + left, b.top + top, b.width - left + right, b.height - top + bottom};
}

Point centreOf(const Box& b) {
  return {b.left + b.width / 2, b.top + b.height / 2};
}

Path boxPath(const Box& b) {
  return Path::polygon({{b.left, b.top},
                        {b.left + b.width, b.top},
                        {b.left + b.width, b.top + b.height},
                        {b.left, b.top + b.height}});
}

Path linePath(Point from, Point to) {
  Path path;
  path.moveTo(from).lineTo(to);
  return path;
}

// A kestrel seen from below, wings spread: fits the box `r`.
Path kestrelPath(const Box& r) {
  const auto at = [&r](double x, double y) {
    return Point{r.left + x * r.width, r.top + y * r.height};
  };
  Path path;
  path.moveTo(at(0.50, 0.30));                                   // head
  path.cubicTo(at(0.40, 0.10), at(0.20, 0.05), at(0.00, 0.25));  // left wing, leading edge
  path.cubicTo(at(0.18, 0.32), at(0.32, 0.42), at(0.42, 0.50));  // left wing, trailing edge
  path.lineTo(at(0.44, 0.95));                                   // tail
  path.lineTo(at(0.56, 0.95));
  path.lineTo(at(0.58, 0.50));
  path.cubicTo(at(0.68, 0.42), at(0.82, 0.32), at(1.00, 0.25));  // right wing, trailing edge
  path.cubicTo(at(0.80, 0.05), at(0.60, 0.10), at(0.50, 0.30));  // right wing, leading edge
  path.close();
  return path;
}

// A clock face with its hands at ten past ten.
void addClock(Picture& out, const Box& r, Colour ring) {
  add(out, Ellipse{adjusted(r, 1, 1, -1, -1)}, Pen{ring, std::max(1.0, r.width / 12), Cap::Square},
      kWhite);
  const Point centre = centreOf(r);
  const double radius = r.width / 2;
  const Pen fine{ring, std::max(1.0, r.width / 16), Cap::Round};
  for (int hour = 0; hour < 12; hour += 3) {
    const double angle = hour * kPi / 6;
    add(out,
        Dot{{centre.x + std::sin(angle) * radius * 0.72,
             centre.y - std::cos(angle) * radius * 0.72}},
        fine, {});
  }
  const auto hand = [&](double minutes, double length) {
    const double angle = minutes / 60 * 2 * kPi;
    add(out,
        linePath(centre, {centre.x + std::sin(angle) * radius * length,
                          centre.y - std::cos(angle) * radius * length}),
        fine, {});
  };
  hand(50, 0.45);  // hour hand near ten
  hand(10, 0.65);  // minute hand at two
}

void addMark(Picture& out, const Box& r) {
  const double side = std::min(r.width, r.height);
  const Box square{r.left, r.top + (r.height - side) / 2, side, side};
  addClock(out, adjusted(square, side * 0.18, side * 0.22, -side * 0.02, 0), kNavy);
  add(out, kestrelPath({square.left, square.top, side * 0.62, side * 0.46}), std::nullopt, kRust);
}

void addLogo(Picture& out, double width, double h) {
  // The mark is a square as high as the logo, the name beside it; a logo
  // too narrow for them keeps the mark within its width and shows no name.
  addMark(out, {0, 0, std::min(width, h), h});
  const double nameLeft = std::min(width, h * 1.25);
  const Box text{nameLeft, 0, width - nameLeft, h};
  out.push_back(Text{"Kestrix",
                     text,
                     {"Nimbus Sans", "Liberation Sans", "Arial", "DejaVu Sans"},
                     true,
                     std::max(8, static_cast<int>(h * 0.72)),
                     kNavy,
                     Align::Start,
                     Align::Centre});
  // A thin rust rule under the name, as long as the name.
  const double thickness = std::max(1.0, h / 14);
  out.push_back(RuleUnderText{h - thickness, thickness, kRust});
}

// A solid triangle, three wide to two high (18 x 12 pixels in its place),
// as large as fits, pointing up or down.
void addArrow(Picture& out, double width, double height, bool up, bool active) {
  const double h = std::min(height, width * 2.0 / 3.0);
  const double w = h * 1.5;
  const double left = (width - w) / 2;
  const double top = (height - h) / 2;
  Path triangle = up ? Path::polygon({{left + w / 2, top}, {left + w, top + h}, {left, top + h}})
                     : Path::polygon({{left, top}, {left + w, top}, {left + w / 2, top + h}});
  add(out, std::move(triangle), Pen{active ? kActiveArrow : kGreyArrowEdge, 1},
      active ? kActiveArrow : kGreyArrow);
}

void addTile(Picture& out, const Box& r, Colour top, Colour bottom) {
  add(out, RoundedBox{adjusted(r, 0.5, 0.5, -0.5, -0.5), r.width / 8}, Pen{{90, 90, 90}, 1},
      VerticalGradient{top, bottom, r.top, r.top + r.height});
}

// The about box's five small pictures: a clock, the kestrel, an hourglass,
// a workstation and a book.
void addArt(Picture& out, double width, double height, int which) {
  const Box r{0, 0, width, height};
  const Box inner = adjusted(r, r.width * 0.18, r.height * 0.18, -r.width * 0.18, -r.height * 0.18);
  const Point c = centreOf(inner);
  const double right = inner.left + inner.width;
  const double bottom = inner.top + inner.height;
  switch (which) {
    case 1:
      addTile(out, r, {214, 226, 250}, {150, 175, 225});
      addClock(out, inner, kNavy);
      break;
    case 2:
      addTile(out, r, {250, 236, 214}, {230, 180, 140});
      add(out, kestrelPath(inner), std::nullopt, kRust);
      break;
    case 3:
      addTile(out, r, {255, 248, 220}, {225, 205, 140});
      add(out,
          Path::polygon({{inner.left, inner.top},
                         {right, inner.top},
                         c,
                         {right, bottom},
                         {inner.left, bottom},
                         c}),
          Pen{{110, 80, 30}, 1.5}, Colour{250, 250, 240});
      add(out,
          Path::polygon({{c.x - inner.width * 0.3, bottom},
                         {c.x + inner.width * 0.3, bottom},
                         {c.x, bottom - inner.height * 0.25}}),
          std::nullopt, Colour{210, 160, 60});
      break;
    case 4: {
      addTile(out, r, {225, 240, 225}, {150, 195, 150});
      const Pen edge{{40, 40, 40}, 1.5};
      add(out, boxPath({inner.left, inner.top, inner.width, inner.height * 0.7}), edge,
          Colour{60, 110, 170});
      add(out,
          boxPath({c.x - inner.width * 0.25, bottom - inner.height * 0.12, inner.width * 0.5,
                   inner.height * 0.12}),
          edge, Colour{80, 80, 80});
      break;
    }
    default: {
      addTile(out, r, {240, 225, 240}, {190, 150, 190});
      const Pen edge{{70, 30, 70}, 1.5};
      add(out, boxPath(inner), edge, Colour{120, 40, 60});
      add(out,
          boxPath(adjusted(inner, inner.width * 0.15, inner.height * 0.1, -inner.width * 0.05,
                           -inner.height * 0.1)),
          edge, Colour{250, 245, 230});
      const double spine = inner.left + inner.width * 0.15;
      add(out, linePath({spine, inner.top}, {spine, bottom}), edge, {});
      break;
    }
  }
}

// The same placed by `map` (a point) and `scale` (a length): the icon is
// designed on 64 x 64.
struct Placement {
  double scale = 1;
  Point origin;
  double turn = 0;  // radians, clockwise on screen
  Point operator()(double x, double y) const {
    const double c = std::cos(turn);
    const double s = std::sin(turn);
    return {(origin.x + x * c - y * s) * scale, (origin.y + x * s + y * c) * scale};
  }
};

// A rounded box as curves, so that it can be turned.
Path roundedBoxPath(const Box& b, double radius, const Placement& at) {
  constexpr double k = 0.5522847498;  // a quarter circle's control distance
  const double l = b.left;
  const double t = b.top;
  const double r = b.left + b.width;
  const double d = b.top + b.height;
  const double q = radius * (1 - k);
  Path path;
  path.moveTo(at(l + radius, t)).lineTo(at(r - radius, t));
  path.cubicTo(at(r - q, t), at(r, t + q), at(r, t + radius)).lineTo(at(r, d - radius));
  path.cubicTo(at(r, d - q), at(r - q, d), at(r - radius, d)).lineTo(at(l + radius, d));
  path.cubicTo(at(l + q, d), at(l, d - q), at(l, d - radius)).lineTo(at(l, t + radius));
  path.cubicTo(at(l, t + q), at(l + q, t), at(l + radius, t));
  return path.close();
}

// An arc of the circle round `centre` from `start` degrees through `sweep`
// degrees (counter-clockwise positive, as on a clock's dial with y up), in
// pieces of at most a quarter turn.
void addArc(Path& path, Point centre, double radius, double start, double sweep,
            const Placement& at) {
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / 90)));
  const double step = sweep / pieces * kPi / 180;
  const double k = 4.0 / 3.0 * std::tan(step / 4);
  double a = start * kPi / 180;
  for (int i = 0; i < pieces; ++i) {
    const double b = a + step;
    const auto on = [&](double angle) {
      return Point{centre.x + radius * std::cos(angle), centre.y - radius * std::sin(angle)};
    };
    const Point p0 = on(a);
    const Point p3 = on(b);
    // The derivative of on() at an angle: radius * (-sin, -cos).
    path.cubicTo(at(p0.x - k * radius * std::sin(a), p0.y - k * radius * std::cos(a)),
                 at(p3.x + k * radius * std::sin(b), p3.y + k * radius * std::cos(b)),
                 at(p3.x, p3.y));
    a = b;
  }
}

}  // namespace

const std::vector<std::string>& pictureNames() {
  static const std::vector<std::string> names{
      "logo",    "arrow-up", "arrow-down", "arrow-up-grey", "arrow-down-grey",
      "about-1", "about-2",  "about-3",    "about-4",       "about-5"};
  return names;
}

Picture picture(std::string_view name, int width, int height) {
  Picture out;
  if (width <= 0 || height <= 0) return out;
  const double w = width;
  const double h = height;
  if (name == "logo") {
    addLogo(out, w, h);
  } else if (name == "arrow-up" || name == "arrow-down" || name == "arrow-up-grey" ||
             name == "arrow-down-grey") {
    addArrow(out, w, h, name.starts_with("arrow-up"), !name.ends_with("-grey"));
  } else if (name.starts_with("about-") && name.size() == 7 && name[6] >= '1' && name[6] <= '5') {
    addArt(out, w, h, name[6] - '0');
  }
  return out;
}

Picture programIcon(int size) {
  Picture out;
  if (size <= 0) return out;
  const Placement at{size / 64.0, {}, 0};
  const auto box = [&at](double left, double top, double width, double height) {
    const Point p = at(left, top);
    return Box{p.x, p.y, width * at.scale, height * at.scale};
  };
  constexpr Colour kTileTop{58, 123, 213};
  constexpr Colour kTileBottom{24, 64, 140};
  constexpr Colour kSteel{235, 240, 248};
  constexpr Colour kWedge{255, 176, 32};

  // The tile.
  add(out, RoundedBox{box(2, 2, 60, 60), 12 * at.scale}, std::nullopt,
      VerticalGradient{kTileTop, kTileBottom, 0, 64 * at.scale});

  // The stopwatch: crown, button, face.
  add(out, RoundedBox{box(28, 7, 8, 7), 2 * at.scale}, std::nullopt, kSteel);
  add(out, roundedBoxPath({-3, -3, 6, 6}, 1.5, Placement{at.scale, {47, 17}, kPi / 4}),
      std::nullopt, kSteel);
  add(out, Ellipse{box(32 - 19, 36 - 19, 38, 38)}, Pen{kSteel, 4 * at.scale}, kWhite);

  // The time used: a wedge from twelve o'clock.
  Path used;
  used.moveTo(at(32, 36)).lineTo(at(32, 21));
  addArc(used, {32, 36}, 15, 90, -110, at);
  used.close();
  add(out, std::move(used), std::nullopt, kWedge);

  // Ticks and the hand.
  const Pen tick{kTileBottom, 2.2 * at.scale, Cap::Round};
  for (int quarter = 0; quarter < 4; ++quarter) {
    const Placement turned{at.scale, {32, 36}, quarter * kPi / 2};
    add(out, linePath(turned(0, -16), turned(0, -13)), tick, {});
  }
  add(out, linePath(at(32, 36), at(42, 31)), Pen{kTileBottom, 3 * at.scale, Cap::Round}, {});
  add(out, Ellipse{box(29, 33, 6, 6)}, std::nullopt, kTileBottom);
  return out;
}

}  // namespace kestrix::view
