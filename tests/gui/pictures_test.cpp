// The pictures as the Qt renderer paints them: something where a picture
// is, nothing for an unknown one, and the painter's own parts (gradient
// fills, the rule measured under the logo's name) as the description means.
#include "gui/pictures.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <cstdlib>
#include <string>

#include "view/pictures.h"

namespace kestrix::gui {
namespace {

bool near(QColor a, QColor b, int tolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

int opaquePixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
  }
  return count;
}

TEST(QtPictures, EveryPictureIsPaintedAndAnUnknownOneIsClear) {
  for (const std::string& name : view::pictureNames()) {
    for (const QSize size : {QSize(180, 28), QSize(18, 12), QSize(64, 64)}) {
      const QImage image = drawPicture(name, size).toImage();
      EXPECT_EQ(image.size(), size) << name;
      EXPECT_GT(opaquePixels(image), size.width() * size.height() / 20)
          << name << " " << size.width();
    }
  }
  const QImage unknown = drawPicture("about-9", QSize(64, 64)).toImage();
  EXPECT_EQ(unknown.size(), QSize(64, 64));
  EXPECT_EQ(opaquePixels(unknown), 0);
  EXPECT_EQ(drawPicture("logo", QSize(0, 0)).size(), QSize(1, 1));
}

TEST(QtPictures, TheRuleUnderTheLogosNameIsAsLongAsTheName) {
  const QImage image = drawPicture("logo", QSize(300, 28)).toImage();
  const QColor rust(181, 86, 42);
  int first = -1;
  int last = -1;
  for (int x = 0; x < image.width(); ++x) {
    if (near(image.pixelColor(x, 27), rust, 40) && qAlpha(image.pixel(x, 27)) > 200) {
      if (first < 0) first = x;
      last = x;
    }
  }
  ASSERT_GE(first, 0) << "no rule under the name";
  // The name starts a quarter of the height past the square mark.
  EXPECT_NEAR(first, 28 * 1.25, 1.5);
  QFont font;
  font.setFamilies({"Nimbus Sans", "Liberation Sans", "Arial", "DejaVu Sans"});
  font.setBold(true);
  font.setPixelSize(static_cast<int>(28 * 0.72));
  EXPECT_NEAR(last - first + 1, QFontMetrics(font).horizontalAdvance("Kestrix"), 2);
}

TEST(QtPictures, GradientsRunFromTopToBottom) {
  // The about box's clock tile: light blue at the top, deeper at the bottom.
  const QImage image = drawPicture("about-1", QSize(64, 64)).toImage();
  EXPECT_TRUE(near(image.pixelColor(32, 3), QColor(214, 226, 250), 12))
      << qPrintable(image.pixelColor(32, 3).name());
  EXPECT_TRUE(near(image.pixelColor(32, 61), QColor(150, 175, 225), 12))
      << qPrintable(image.pixelColor(32, 61).name());
  // The rounded corner lets what is behind through.
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
}

}  // namespace
}  // namespace kestrix::gui
