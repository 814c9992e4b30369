// Restoring the dialog's saved position without losing it off the screen.

#include <windows.h>
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "Form1Harness.h"
#include "app/win32/WindowPlacement.h"

using win::ScreenPoint;
using win::ScreenRect;
using win::VisiblePosition;

TEST(WindowPlacementTest, KeepsAVisibleTitleBarAndMovesALostOneIntoView) {
  // Right and bottom are exclusive: the first area's last pixel row is 983, and in the pair x =
  // 1920 belongs to the second monitor alone.
  const std::vector<ScreenRect> single{{0, 0, 1280, 984}};  // task bar below
  const std::vector<ScreenRect> pair{{0, 0, 1920, 1040}, {1920, 0, 3200, 1024}};
  const std::vector<ScreenRect> leftOfMain{{-1280, 200, 0, 1224}, {0, 0, 1920, 1040}};
  struct Case {
    const char* label;
    ScreenPoint wanted;
    // A reference, so the vectors above must outlive the table; the empty list in the last row is
    // a temporary that brace initialization keeps alive as long as the array.
    const std::vector<ScreenRect>& areas;
    ScreenPoint expected;
  };
  // A window of 500 x 436 whose title bar is its top 26 pixels.
  const Case cases[] = {
      {"inside", {100, 80}, single, {100, 80}},
      {"partly off the right edge, title bar still reachable", {1200, 500}, single, {1200, 500}},
      {"title bar just inside the top edge", {100, -25}, single, {100, -25}},
      {"title bar just above the top edge", {100, -26}, single, {100, 0}},
      {"below the task bar", {100, 984}, single, {100, 984 - 436}},
      {"on a monitor no longer attached", {1500, 300}, single, {1280 - 500, 300}},
      {"on the second monitor", {2500, 300}, pair, {2500, 300}},
      {"beyond the second monitor", {3300, 1100}, pair, {3200 - 500, 1024 - 436}},
      {"nearest of two monitors", {-900, 100}, leftOfMain, {-900, 200}},
      {"far off in both directions", {INT_MIN, INT_MAX}, single, {0, 984 - 436}},
      {"far off, the other way", {INT_MAX, INT_MIN}, single, {1280 - 500, 0}},
      {"no monitor known", {-9000, -9000}, {}, {-9000, -9000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The title bar alone decides whether the window moves, but a move fits the whole window. At y
    // = -25 one title row still shows and nothing changes; at -26 the title ends at row 0, outside
    // the area, so y becomes 0.
    const ScreenPoint got = VisiblePosition(c.wanted, 500, 436, 26, c.areas);
    EXPECT_EQ(got.X, c.expected.X);
    EXPECT_EQ(got.Y, c.expected.Y);
  }
}

TEST(WindowPlacementTest, WindowLargerThanTheAreaKeepsItsTitleBarOnIt) {
  // Lining up the far edges would give 800 - 900 = -100 and 600 - 700 = -100, hiding the title
  // bar, so the left and top edges take precedence.
  const ScreenPoint got = VisiblePosition({-3000, -3000}, 900, 700, 26, {{0, 0, 800, 600}});
  EXPECT_EQ(got.X, 0);
  EXPECT_EQ(got.Y, 0);
}

TEST(WindowPlacementTest, DialogTakesTheSavedPositionOrTheNearestVisibleOne) {
  Dialog dialog;
  ASSERT_TRUE(dialog.Open());
  int left = 0, top = 0;
  dialog.window.GetPosition(left, top);
  EXPECT_EQ(left, 100) << "the position saved in qv41.dat";
  EXPECT_EQ(top, 80);

  dialog.window.SetPosition(-20000, 50000);
  dialog.window.GetPosition(left, top);
  // SPI_GETWORKAREA reports the primary monitor only, so the expected values hold when that
  // monitor is the nearest to the far point.
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  RECT outer{};
  GetWindowRect(dialog.window.Handle(), &outer);
  EXPECT_EQ(left, work.left);
  EXPECT_EQ(top, work.bottom - (outer.bottom - outer.top));
}
