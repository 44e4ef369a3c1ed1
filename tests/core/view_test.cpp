/*
 * Checks the rules that turn model windows and controls into what a screen shows: pixel placement,
 * which controls need a face, the accessible name, presence on the desktop and the kind of frame.
 * The model measures in units of 15 to the pixel, while placements come back in whole pixels.
 * Tests set up a window, change its state step by step and ask the view functions again after each
 * change, so the order of statements matters.
 */
#include <gtest/gtest.h>

#include "model/controls.h"
#include "model/window.h"
#include "view/windows.h"

namespace kestrix {
namespace {

// A window of 300 x 200 pixels with a panel at (30, 15) pixels.
class ViewRules : public ::testing::Test {
 protected:
  ViewRules() {
    // setSize takes the height first, unlike the geometry, which runs left, top, width, height.
    window.setSize(200 * 15, 300 * 15);
    panel.setGeometry({450, 225, 1500, 1500});
  }
  Window window{"frmView", "View"};
  // Declared after the window because it is constructed from it.
  Panel panel{window, "pnlArea"};
};

TEST_F(ViewRules, AControlStandsInItsWindowThroughItsPanels) {
  Panel inner(window, "pnlInner", &panel);
  inner.setGeometry({150, 150, 600, 600});
  Label label(window, "lblText", &inner);
  label.setGeometry({75, 30, 300, 150});
  // Offsets add up through both panels: left (450 + 150 + 75) / 15 = 45 and top (225 + 150 + 30) /
  // 15 = 27.
  EXPECT_EQ(view::placeInWindow(label), (view::PixelRect{30 + 10 + 5, 15 + 10 + 2, 20, 10}));
}

TEST_F(ViewRules, OnlyAControlThatCanBeSeenNeedsAFace) {
  struct Case {
    const char* what;
    Rect geometry;
    bool onPanel;
    bool visible;
    bool panelVisible;
    bool needed;
  };
  // Touching an edge from outside counts as out: the pushed label starts at 450 + 4050 = 4500,
  // exactly the window's width. The partly inside one still shows 150 units, or 10 pixels, each
  // way.
  const Case cases[] = {
      {"inside", {0, 0, 300, 300}, false, true, true, true},
      {"hidden", {0, 0, 300, 300}, false, false, true, false},
      {"on a hidden panel", {0, 0, 300, 300}, true, true, false, false},
      {"parked left of the window", {-20000, 0, 300, 300}, false, true, true, false},
      {"partly inside", {-150, -150, 300, 300}, false, true, true, true},
      {"below the window", {0, 200 * 15, 300, 300}, false, true, true, false},
      {"pushed out by its panel", {300 * 15 - 450, 0, 300, 300}, true, true, true, false},
      {"of no size, inside", {150, 150, 0, 0}, false, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Window w{"frmCase", "Case"};
    w.setSize(200 * 15, 300 * 15);
    Panel p(w, "pnlCase");
    p.setGeometry({450, 0, 1500, 1500});
    p.setVisible(c.panelVisible);
    Label label(w, "lblCase", c.onPanel ? &p : nullptr);
    label.setGeometry(c.geometry);
    label.setVisible(c.visible);
    EXPECT_EQ(view::needsFace(label), c.needed);
  }
}

TEST_F(ViewRules, AScreenReaderReadsTheNameThenTheCaptionNeverTheIdentifier) {
  Label label(window, "lblName");
  // With neither name nor caption the result is empty; "lblName" must not leak through.
  EXPECT_EQ(view::accessibleName(label), "");
  label.setCaption("two\r\nlines");
  EXPECT_EQ(view::accessibleName(label), "two\nlines");
  label.setAccessibleName("remaining time");
  EXPECT_EQ(view::accessibleName(label), "remaining time");
  EXPECT_EQ(view::accessibleName(window), "View");
  Window untitled{"frmUntitled", ""};
  EXPECT_EQ(view::accessibleName(untitled), "");
  untitled.setAccessibleName("lockout screen");
  EXPECT_EQ(view::accessibleName(untitled), "lockout screen");
}

TEST_F(ViewRules, AMinimisedOrHiddenWindowIsNotOnTheDesktop) {
  EXPECT_FALSE(view::onDesktop(window));
  window.show();
  EXPECT_TRUE(view::onDesktop(window));
  window.setWindowState(WindowState::Minimized);
  EXPECT_FALSE(view::onDesktop(window));
  window.setWindowState(WindowState::Maximized);
  // Maximising alone brings the window back, without another show().
  EXPECT_TRUE(view::onDesktop(window));
}

TEST_F(ViewRules, TheFrameFollowsTheStyle) {
  WindowStyle style;
  EXPECT_EQ(view::frameKind(style), view::FrameKind::TitleBar);
  style.titleBar = false;
  EXPECT_EQ(view::frameKind(style), view::FrameKind::Bare);
  // titleBar is still false here, so locking the screen takes precedence over the bare frame.
  style.locksScreen = true;
  EXPECT_EQ(view::frameKind(style), view::FrameKind::ScreenLock);
}

}  // namespace
}  // namespace kestrix
