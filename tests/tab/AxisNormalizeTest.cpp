// The order of an axis's break points after a change, on the window's engine-speed axis
// (raw 3 to 250, gap 1, 15 points of 10 to 150).
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "TabFixtures.h"

namespace {

class AxisNormalize : public WindowTabTest {
 protected:
  CAxe& x() { return tab.Sheets[0].X; }
  std::vector<int> Points() { return std::vector<int>(x().Values.get(), x().Values.get() + 15); }
  // Points with the values of the preset and nothing moved.
  static std::vector<int> Preset() {
    std::vector<int> v;
    for (int i = 1; i <= 15; ++i) v.push_back(10 * i);
    return v;
  }
  // One point set as an edit sets it, then the check that follows every edit.
  void Move(int point, int value) {
    x().Values[point] = value;
    tab.AfterChange(&tab.Sheets[0], TTabModel::kChangeX);
  }
};

TEST_F(AxisNormalize, TheFixtureStartsInOrder) {
  EXPECT_EQ(Points(), Preset());
  EXPECT_EQ(x().Count, 15);
  EXPECT_EQ(x().MinRaw, 3);
  EXPECT_EQ(x().MaxRaw, 250);
  EXPECT_EQ(x().MinGap, 1);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(x().Saved[i], x().Values[i]);
}

// One point moved: it keeps room for the points below and above it, and pushes its neighbours.
TEST_F(AxisNormalize, OneMovedPointKeepsRoomAndPushesItsNeighbours) {
  struct Case {
    int point;
    int value;
    std::vector<int> expected;
  };
  const std::vector<Case> cases = {
      {0, 1, {3, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150}},
      {2, 250, {10, 20, 238, 239, 240, 241, 242, 243, 244, 245, 246, 247, 248, 249, 250}},
      {14, 300, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 250}},
      {5, 2, {3, 4, 5, 6, 7, 8, 70, 80, 90, 100, 110, 120, 130, 140, 150}},
      {7, 55, {10, 20, 30, 40, 50, 53, 54, 55, 90, 100, 110, 120, 130, 140, 150}},
      {3, 35, {10, 20, 30, 35, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150}},
  };
  for (const Case& c : cases) {
    MakeWindowTab(tab, measure);
    Move(c.point, c.value);
    EXPECT_EQ(Points(), c.expected) << "point " << c.point << " to " << c.value;
  }
}

// A point dragged past its neighbours pushes them ahead by the gap; as it goes back they return
// to where they were.
TEST_F(AxisNormalize, PushedPointsSpringBackWhenTheDraggedPointReturns) {
  Move(5, 75);
  EXPECT_EQ(Points(),
            (std::vector<int>{10, 20, 30, 40, 50, 75, 76, 80, 90, 100, 110, 120, 130, 140, 150}));
  Move(5, 85);
  EXPECT_EQ(Points(),
            (std::vector<int>{10, 20, 30, 40, 50, 85, 86, 87, 90, 100, 110, 120, 130, 140, 150}));
  EXPECT_TRUE(x().Pushed[6] && x().Pushed[7]);
  EXPECT_EQ(x().PushedFrom[6], 70);
  EXPECT_EQ(x().PushedFrom[7], 80);
  EXPECT_EQ(x().LastMoved, 5);
  // Part of the way back: point 7 is home, point 6 still waits for room.
  Move(5, 72);
  EXPECT_EQ(Points(),
            (std::vector<int>{10, 20, 30, 40, 50, 72, 73, 80, 90, 100, 110, 120, 130, 140, 150}));
  EXPECT_FALSE(x().Pushed[7]);
  Move(5, 60);
  EXPECT_EQ(Points(), Preset());
  EXPECT_FALSE(x().Pushed[6]);

  // Downwards the same.
  Move(5, 35);
  EXPECT_EQ(Points(),
            (std::vector<int>{10, 20, 30, 33, 34, 35, 70, 80, 90, 100, 110, 120, 130, 140, 150}));
  Move(5, 60);
  EXPECT_EQ(Points(), Preset());
}

// Changing two points at once (a paste) puts the whole axis in order, and what an earlier drag
// pushed stays where it is.
TEST_F(AxisNormalize, SeveralChangedPointsAreOrderedWithoutSpringBack) {
  x().Values[3] = 100;
  x().Values[4] = 5;
  tab.AfterChange(&tab.Sheets[0], TTabModel::kChangeX);
  EXPECT_EQ(Points(), (std::vector<int>{10, 20, 30, 100, 101, 102, 103, 104, 105, 106, 110, 120,
                                        130, 140, 150}));

  MakeWindowTab(tab, measure);
  Move(5, 85);
  x().Values[0] = 12;
  x().Values[1] = 22;
  tab.AfterChange(&tab.Sheets[0], TTabModel::kChangeX);
  Move(5, 60);
  EXPECT_EQ(Points(),
            (std::vector<int>{12, 22, 30, 40, 50, 60, 86, 87, 90, 100, 110, 120, 130, 140, 150}));

  // Values out of range and out of order all at once, as a re-order asks for.
  for (int i = 0; i < 15; ++i) x().Values[i] = i % 2 ? 400 : -7;
  tab.AfterChange(&tab.Sheets[0], TTabModel::kChangeX | TTabModel::kChangeReorder);
  for (int i = 0; i < 15; ++i) {
    EXPECT_GE(x().Values[i], 3 + i);
    EXPECT_LE(x().Values[i], 250 - (14 - i));
    if (i > 0) {
      EXPECT_GE(x().Values[i], x().Values[i - 1] + 1);
    }
  }
}

// Room for the other points is taken in 64 bits: a gap far too large for the range leaves the
// points at the ends of the 32-bit range instead of wrapping round (the sanitizer build stops on
// any overflow).
TEST_F(AxisNormalize, AHugeGapDoesNotWrapRound) {
  x().MinGap = INT_MAX;
  Move(7, 100);
  EXPECT_EQ(x().Values[7], INT_MIN);
  EXPECT_EQ(x().Values[0], INT_MIN);
  x().MinGap = 1;
  x().MinRaw = INT_MIN;
  x().MaxRaw = INT_MAX;
  for (int i = 0; i < 15; ++i) x().Values[i] = i % 2 ? INT_MIN : INT_MAX;
  tab.AfterChange(&tab.Sheets[0], TTabModel::kChangeX | TTabModel::kChangeReorder);
  EXPECT_EQ(x().Values[14], INT_MAX);
  for (int i = 1; i < 15; ++i) EXPECT_GT(x().Values[i], x().Values[i - 1]);
}

TEST_F(AxisNormalize, CellsAreClampedWithinTheCountsOnly) {
  CSheet& sheet = tab.Sheets[0];
  sheet.Data.Values[3] = 99;
  sheet.Data.Values[14] = -4;
  sheet.Data.Values[15] = 99;            // beyond the 15 columns
  sheet.Data.Values[kMaxCols + 2] = 99;  // beyond the one row
  tab.AfterChange(&sheet, TTabModel::kChangeCells);
  EXPECT_EQ(sheet.Data.Values[3], 60);
  EXPECT_EQ(sheet.Data.Values[14], 0);
  EXPECT_EQ(sheet.Data.Values[15], 99);
  EXPECT_EQ(sheet.Data.Values[kMaxCols + 2], 99);
  // Counts beyond the table stop at its edge.
  sheet.Data.ClampTable(1000, 1000);
  EXPECT_EQ(sheet.Data.Values[kMaxCells - 1], 0);
  EXPECT_EQ(sheet.Data.Values[15], 60);
}

}  // namespace
