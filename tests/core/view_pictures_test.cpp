// The pictures' description every renderer paints: each picture stays
// within the size it is asked for, an unknown one is empty, and the icon
// is the same drawing at every size.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "view/pictures.h"

namespace kestrix::view {
namespace {

// Every point that places a shape or a text: path points and controls,
// the corners of boxes.
std::vector<Point> pointsOf(const Op& op) {
  std::vector<Point> points;
  // Two opposite corners are enough for an upright box: if both lie inside the picture, so does
  // the rest of it.
  const auto corners = [&points](const Box& b) {
    points.push_back({b.left, b.top});
    points.push_back({b.left + b.width, b.top + b.height});
  };
  if (const auto* shape = std::get_if<Shape>(&op)) {
    if (const auto* path = std::get_if<Path>(&shape->geometry)) {
      for (const auto& element : path->elements) {
        // The step decides how many entries of element.points carry meaning: three for a cubic
        // (two controls and its end), none for a close, one otherwise. Reading more would test
        // leftover coordinates.
        const int used = element.step == Path::Step::Cubic   ? 3
                         : element.step == Path::Step::Close ? 0
                                                             : 1;
        points.insert(points.end(), element.points, element.points + used);
      }
    } else if (const auto* ellipse = std::get_if<Ellipse>(&shape->geometry)) {
      corners(ellipse->bounds);
    } else if (const auto* rounded = std::get_if<RoundedBox>(&shape->geometry)) {
      corners(rounded->bounds);
    } else {
      // std::get throws when the geometry is not a Dot, so a new kind of geometry needs a branch
      // of its own above; the same holds for a new kind of Op at the end of the outer chain.
      points.push_back(std::get<Dot>(shape->geometry).at);
    }
  } else if (const auto* text = std::get_if<Text>(&op)) {
    corners(text->box);
  } else {
    const auto& rule = std::get<RuleUnderText>(op);
    // The rule has no horizontal extent of its own here, so x is a neutral 0 that passes the
    // bounds check and only top and bottom are really tested.
    points.push_back({0, rule.top});
    points.push_back({0, rule.top + rule.height});
  }
  return points;
}

// Checks the points of each op against the box from (0, 0) to (width, height), edges included. A
// cubic stays within the hull of its ends and controls, so controls inside the box prove the curve
// inside too. Pen width is not added to the outline.
void expectInside(const Picture& picture, int width, int height, const std::string& what) {
  // Absorbs rounding in scaled coordinates, so a point computed a hair past the edge still counts
  // as on it.
  constexpr double kSlack = 1e-9;
  for (std::size_t i = 0; i < picture.size(); ++i) {
    for (const Point& p : pointsOf(picture[i])) {
      EXPECT_TRUE(p.x >= -kSlack && p.x <= width + kSlack && p.y >= -kSlack &&
                  p.y <= height + kSlack)
          << what << " op " << i << " at (" << p.x << ", " << p.y << ") outside " << width << "x"
          << height;
    }
    if (const auto* shape = std::get_if<Shape>(&picture[i]); shape != nullptr && shape->pen) {
      EXPECT_GT(shape->pen->width, 0) << what << " op " << i;
    }
  }
}

// Only a filled shape counts: text, a rule or a shape with nothing but an outline does not make
// this true.
bool paintsSomething(const Picture& picture) {
  return std::any_of(picture.begin(), picture.end(), [](const Op& op) {
    const auto* shape = std::get_if<Shape>(&op);
    return shape != nullptr && !std::holds_alternative<std::monostate>(shape->fill);
  });
}

TEST(ViewPictures, EveryPictureStaysWithinItsSize) {
  struct Size {
    int width;
    int height;
  };
  // The sizes the windows show them at, and others of the same shape: the
  // logo is wide (down to a bare square mark), arrows fit any box, the
  // about box's pictures are square.
  const std::vector<Size> logo{{180, 28}, {180, 27}, {131, 37}, {300, 20}, {40, 40}, {12, 40}};
  const std::vector<Size> arrow{{18, 12}, {40, 12}, {12, 40}, {64, 64}, {3, 2}};
  const std::vector<Size> about{{48, 48}, {64, 64}, {17, 17}, {7, 7}};
  // Pins the number of names, so adding a picture fails here until someone has decided which sizes
  // suit it; a name that is neither the logo nor an arrow falls through to the square sizes below.
  ASSERT_EQ(pictureNames().size(), 10u);
  for (const std::string& name : pictureNames()) {
    const std::vector<Size>& sizes = name == "logo"               ? logo
                                     : name.starts_with("arrow-") ? arrow
                                                                  : about;
    for (const Size& size : sizes) {
      const std::string what =
          name + " at " + std::to_string(size.width) + "x" + std::to_string(size.height);
      const Picture ops = picture(name, size.width, size.height);
      EXPECT_TRUE(paintsSomething(ops)) << what;
      expectInside(ops, size.width, size.height, what);
    }
  }
}

TEST(ViewPictures, UnknownNamesAndEmptySizesGiveNothing) {
  // The size is valid throughout, so only the name can empty the picture. "Logo" and "logo " show
  // that names match exactly, by case and without trimming.
  for (const char* name :
       {"", "Logo", "logo ", "about-0", "about-6", "about-12", "arrow-left", "arrow-up-gray"}) {
    EXPECT_TRUE(picture(name, 64, 64).empty()) << '"' << name << '"';
  }
  // Here the names are known ones, so the empty result comes from the size: zero or negative in
  // either direction is enough.
  EXPECT_TRUE(picture("logo", 0, 28).empty());
  EXPECT_TRUE(picture("about-1", 64, -1).empty());
  EXPECT_TRUE(programIcon(0).empty());
}

TEST(ViewPictures, ArrowsPointTheirWayInTheirColours) {
  const struct {
    const char* name;
    bool up;
    Colour fill;
  } arrows[] = {{"arrow-up", true, {0, 0, 128}},
                {"arrow-down", false, {0, 0, 128}},
                {"arrow-up-grey", true, {192, 192, 192}},
                {"arrow-down-grey", false, {192, 192, 192}}};
  for (const auto& arrow : arrows) {
    // Wider than three to two: the triangle is as high as the box.
    const Picture ops = picture(arrow.name, 40, 12);
    // Must stop the test on failure, because ops[0] is read next.
    ASSERT_EQ(ops.size(), 1u) << arrow.name;
    const auto& shape = std::get<Shape>(ops[0]);
    EXPECT_EQ(std::get<Colour>(shape.fill), arrow.fill) << arrow.name;
    const std::vector<Point> corners = pointsOf(ops[0]);
    // A triangle drawn as a path yields exactly three points, since the closing step adds none.
    ASSERT_EQ(corners.size(), 3u) << arrow.name;
    // The tip is the corner alone at its height, in the middle.
    const auto tip = arrow.up ? std::min_element(corners.begin(), corners.end(),
                                                 [](Point a, Point b) { return a.y < b.y; })
                              : std::max_element(corners.begin(), corners.end(),
                                                 [](Point a, Point b) { return a.y < b.y; });
    EXPECT_DOUBLE_EQ(tip->x, 20) << arrow.name;
    EXPECT_DOUBLE_EQ(tip->y, arrow.up ? 0 : 12) << arrow.name;
  }
}

TEST(ViewPictures, TheLogosRuleFollowsItsName) {
  const Picture ops = picture("logo", 180, 28);
  const auto text = std::find_if(ops.begin(), ops.end(),
                                 [](const Op& op) { return std::holds_alternative<Text>(op); });
  ASSERT_NE(text, ops.end());
  EXPECT_EQ(std::get<Text>(*text).text, "Kestrix");
  // The text may be the last op; without this check the next line would dereference the end
  // iterator.
  ASSERT_NE(text + 1, ops.end());
  const auto* rule = std::get_if<RuleUnderText>(&*(text + 1));
  ASSERT_NE(rule, nullptr) << "the rule comes right after the name it measures";
  // The rule's lower edge lies exactly on the bottom of the 28 pixel high logo.
  EXPECT_DOUBLE_EQ(rule->top + rule->height, 28);
}

// The sizes differ by a factor of 256 / 16 = 16, so each point of the small icon times 16 must
// land on its counterpart in the large one: x = 8 there means x = 128 here. Ops are paired by
// index, which is why the counts are asserted first.
TEST(ViewPictures, TheIconIsOneDrawingAtEverySize) {
  const Picture small = programIcon(16);
  const Picture large = programIcon(256);
  expectInside(small, 16, 16, "icon at 16");
  expectInside(large, 256, 256, "icon at 256");
  ASSERT_TRUE(paintsSomething(small));
  ASSERT_EQ(small.size(), large.size());
  for (std::size_t i = 0; i < small.size(); ++i) {
    const std::vector<Point> a = pointsOf(small[i]);
    const std::vector<Point> b = pointsOf(large[i]);
    ASSERT_EQ(a.size(), b.size()) << "op " << i;
    for (std::size_t j = 0; j < a.size(); ++j) {
      EXPECT_NEAR(a[j].x * 16, b[j].x, 1e-6) << "op " << i << " point " << j;
      EXPECT_NEAR(a[j].y * 16, b[j].y, 1e-6) << "op " << i << " point " << j;
    }
    const auto* s = std::get_if<Shape>(&small[i]);
    const auto* l = std::get_if<Shape>(&large[i]);
    ASSERT_EQ(s != nullptr, l != nullptr);
    if (s != nullptr && s->pen) {
      // Pen widths are not among the points compared above, so their scaling is checked
      // separately; a fixed width would make the outline look thinner on the large icon.
      EXPECT_NEAR(s->pen->width * 16, l->pen->width, 1e-6);
    }
  }
  // The tile: a blue gradient over the whole icon.
  const auto& tile = std::get<Shape>(large.front());
  const auto& gradient = std::get<VerticalGradient>(tile.fill);
  EXPECT_EQ(gradient.top, (Colour{58, 123, 213}));
  EXPECT_EQ(gradient.bottom, (Colour{24, 64, 140}));
  // The gradient ends at the icon's full height, so the lower colour is reached at the bottom
  // edge.
  EXPECT_DOUBLE_EQ(gradient.to, 256);
}

}  // namespace
}  // namespace kestrix::view
