#pragma once

// The program's pictures and its icon, described once for every renderer:
// a short list of shapes and texts in pixel coordinates of the size asked
// for, which the Qt renderer paints with QPainter and the Windows renderer
// with GDI. No image file ships.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kestrix::view {

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool operator==(const Colour&) const = default;
};

struct Point {
  double x = 0;
  double y = 0;
};

struct Box {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

// A fill that runs from `top` at y = `from` to `bottom` at y = `to`; above
// and below it keeps the end colours.
struct VerticalGradient {
  Colour top;
  Colour bottom;
  double from = 0;
  double to = 0;
};

// Nothing, one colour or a vertical gradient.
using Fill = std::variant<std::monostate, Colour, VerticalGradient>;

// How an open line ends: a square half a pen past its end, or a half circle.
enum class Cap { Square, Round };

struct Pen {
  Colour colour;
  double width = 1;
  Cap cap = Cap::Square;
};

// A path of straight and cubic pieces; an open path is only stroked.
struct Path {
  enum class Step { Move, Line, Cubic, Close };
  struct Element {
    Step step = Step::Move;
    Point points[3] = {};  // Move, Line: the end; Cubic: two controls, the end
  };
  std::vector<Element> elements;

  Path& moveTo(Point p);
  Path& lineTo(Point p);
  Path& cubicTo(Point c1, Point c2, Point end);
  Path& close();
  // A closed polygon through `corners`.
  static Path polygon(std::initializer_list<Point> corners);
};

struct Ellipse {
  Box bounds;
};

struct RoundedBox {
  Box bounds;
  double radius = 0;
};

// A dot where the pen touches the paper: a pen-wide square or circle.
struct Dot {
  Point at;
};

using Geometry = std::variant<Path, Ellipse, RoundedBox, Dot>;

// A shape drawn with an outline (`pen`, may be none) and a `fill`.
struct Shape {
  Geometry geometry;
  std::optional<Pen> pen;
  Fill fill;
};

enum class Align { Start, Centre, End };

// One line of text in `box`, in the first of `families` the system has.
struct Text {
  std::string text;
  Box box;
  std::vector<std::string> families;
  bool bold = false;
  int pixelSize = 12;
  Colour colour;
  Align horizontal = Align::Start;
  Align vertical = Align::Centre;
};

// A bar under the text drawn just before it: from that text's box's left,
// as long as the text is wide as drawn (at most the box's width). Only the
// painter knows the width of a text in the font it found.
struct RuleUnderText {
  double top = 0;
  double height = 0;
  Colour colour;
};

using Op = std::variant<Shape, Text, RuleUnderText>;
using Picture = std::vector<Op>;

// The picture `name` ("logo", "arrow-up", "arrow-down", "arrow-up-grey",
// "arrow-down-grey", "about-1" ... "about-5") at `width` x `height` pixels;
// an unknown name or an empty size gives no ops.
Picture picture(std::string_view name, int width, int height);

// Every name picture() knows.
const std::vector<std::string>& pictureNames();

// The program's icon, a stopwatch on a blue tile, at `size` x `size` pixels.
Picture programIcon(int size);

}  // namespace kestrix::view
