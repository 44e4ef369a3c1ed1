// The lockout screen covers every monitor, at load and after every change
// of the monitors, with its panel in the middle of the primary one.

#include "tests/core/fixture.h"

namespace kestrix::test {
namespace {

constexpr int kPanelWidth = 4400;
constexpr int kPanelHeight = 2600;

struct CoverCase {
  const char* name;
  platform::DesktopArea desktop;
  Rect window;    // the lockout screen's geometry
  int panelLeft;  // Picture1's place on it
  int panelTop;
};

// Twips: 15 to a pixel.
constexpr platform::ScreenArea kXga{0, 0, 15360, 11520};       // 1024 x 768
constexpr platform::ScreenArea kRight{15360, 0, 12000, 9000};  // 800 x 600 beside it
constexpr platform::ScreenArea kBoth{0, 0, 27360, 11520};
// An 800 x 600 monitor left of and above the primary one: the desktop's
// origin is negative.
constexpr platform::ScreenArea kLeftAbove{-12000, -4500, 12000, 9000};
constexpr platform::ScreenArea kWithLeftAbove{-12000, -4500, 27360, 16020};

const CoverCase kCoverCases[] = {
    // One monitor: the screen's size, the panel centred by whole-twip division.
    {"OneMonitor",
     {kXga, kXga},
     {0, 0, 15360, 11520},
     (15360 - kPanelWidth) / 2,
     (11520 - kPanelHeight) / 2},
    {"OddSizes",
     {{0, 0, 15015, 9015}, {0, 0, 15015, 9015}},
     {0, 0, 15015, 9015},
     (15015 - kPanelWidth) / 2,
     (9015 - kPanelHeight) / 2},
    // Two monitors: both covered, the panel on the primary one.
    {"PrimaryLeft",
     {kBoth, kXga},
     {0, 0, 27360, 11520},
     (15360 - kPanelWidth) / 2,
     (11520 - kPanelHeight) / 2},
    {"PrimaryRight",
     {kBoth, kRight},
     {0, 0, 27360, 11520},
     15360 + (12000 - kPanelWidth) / 2,
     (9000 - kPanelHeight) / 2},
    {"MonitorLeftOfAndAboveThePrimary",
     {kWithLeftAbove, kXga},
     {-12000, -4500, 27360, 16020},
     12000 + (15360 - kPanelWidth) / 2,
     4500 + (11520 - kPanelHeight) / 2},
    {"PrimaryLeftOfAndAboveTheOther",
     {kWithLeftAbove, kLeftAbove},
     {-12000, -4500, 27360, 16020},
     (12000 - kPanelWidth) / 2,
     (9000 - kPanelHeight) / 2},
};

class LockoutCover : public KestrixTest, public ::testing::WithParamInterface<CoverCase> {};

void expectCovers(const FrmLockout& lockout, const CoverCase& row) {
  EXPECT_EQ(lockout.geometry(), row.window);
  EXPECT_EQ(lockout.windowState(), WindowState::Maximized);
  EXPECT_EQ(lockout.ARGradient1.geometry(), (Rect{0, 0, row.window.width, row.window.height}));
  EXPECT_EQ(lockout.Picture1.geometry(),
            (Rect{row.panelLeft, row.panelTop, kPanelWidth, kPanelHeight}));
}

TEST_P(LockoutCover, AtLoad) {
  fake.desktop.area = GetParam().desktop;
  start();
  expectCovers(app->frmLockout, GetParam());
}

TEST_P(LockoutCover, AfterTheMonitorsChange) {
  start();
  ASSERT_TRUE(fake.desktop.screensChanged);
  fake.desktop.area = GetParam().desktop;
  fake.desktop.screensChanged();
  expectCovers(app->frmLockout, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, LockoutCover, ::testing::ValuesIn(kCoverCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LockoutCover, AShownLockoutFollowsAResolutionChangeAndStaysUp) {
  storeControl("chkNTValue", "1");
  start();
  FrmLockout& lockout = app->frmLockout;
  ASSERT_TRUE(lockout.visible());
  fake.desktop.area = platform::DesktopArea{kBoth, kXga};
  fake.desktop.screensChanged();
  EXPECT_TRUE(lockout.visible());
  EXPECT_EQ(lockout.geometry(), (Rect{0, 0, 27360, 11520}));
}

TEST_F(KestrixTest, OnlyTheLockoutLocksTheScreenAndOnlyItsLoginStandsAboveIt) {
  start();
  for (Window* window : app->windows()) {
    SCOPED_TRACE(window->name());
    EXPECT_EQ(window->style.locksScreen, window == &app->frmLockout);
    EXPECT_EQ(window->style.aboveScreenLock, window == &app->frmLogin);
  }
}

}  // namespace
}  // namespace kestrix::test
