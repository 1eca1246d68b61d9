/*
 * Checks how cells between given corners are filled, with numbers small enough to redo by hand.
 * The rectangle tests set up a local table whose rows lie kMaxCols apart, fill it in place and
 * read the cells back. The last two tests pass single points and plain numbers, for the clamping
 * and rounding at the ends of the ranges.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "tab/Interpolate.h"
#include "tab/TabLimits.h"

namespace {

using Cells = std::array<int32_t, kMaxCells>;

TEST(InterpolateRect, FollowsThePointValuesAlongX) {
  Cells cells{};
  cells[0] = 10;
  cells[1] = 99;
  cells[2] = 30;
  // 1 000, 2 000 and 4 000 rpm at scale 100: the middle lies a third of the way.
  const int32_t xs[] = {10, 20, 40};
  // The fraction is (20 - 10) / (40 - 10), so 10 + 20 / 3 = 16.67 is stored as 17; the old 99 has
  // no influence.
  InterpolateRect(cells.data(), kMaxCols, xs, nullptr, 0, 0, 2, 0);
  EXPECT_EQ(cells[0], 10);
  EXPECT_EQ(cells[1], 17);
  EXPECT_EQ(cells[2], 30);
}

TEST(InterpolateRect, ByIndexRoundsHalfAwayFromZero) {
  Cells cells{};
  cells[0] = -3;
  cells[1] = 99;
  cells[2] = 0;
  // Without point values the middle lies halfway: -3 + 1.5 = -1.5, stored as -2.
  InterpolateRect(cells.data(), kMaxCols, nullptr, nullptr, 0, 0, 2, 0);
  EXPECT_EQ(cells[1], -2);
}

TEST(InterpolateRect, FillsTheWholeRectangleBilinearly) {
  Cells cells{};
  auto at = [&](int c, int r) -> int32_t& { return cells[c + r * kMaxCols]; };
  at(1, 1) = 0;
  at(3, 1) = 40;
  at(1, 3) = 100;
  at(3, 3) = 140;
  InterpolateRect(cells.data(), kMaxCols, nullptr, nullptr, 1, 1, 3, 3);
  EXPECT_EQ(at(2, 1), 20);
  EXPECT_EQ(at(1, 2), 50);
  EXPECT_EQ(at(2, 2), 70);
  EXPECT_EQ(at(3, 3), 140);
  EXPECT_EQ(at(0, 0), 0);
  EXPECT_EQ(at(4, 2), 0);
}

// One column: tx is 0.5 and both corner terms are the column's own, so it fills along Y only.
TEST(InterpolateRect, ASingleColumnFillsAlongYOnly) {
  Cells cells{};
  cells[4 + 0 * kMaxCols] = 10;
  cells[4 + 1 * kMaxCols] = 77;
  cells[4 + 2 * kMaxCols] = 30;
  cells[5 + 1 * kMaxCols] = 500;
  InterpolateRect(cells.data(), kMaxCols, nullptr, nullptr, 4, 0, 4, 2);
  EXPECT_EQ(cells[4 + 1 * kMaxCols], 20);
  EXPECT_EQ(cells[5 + 1 * kMaxCols], 500);
}

TEST(InterpolateRect, ANegativeIndexChangesNothing) {
  Cells cells{};
  // Squares do not lie on a line, so a fill that ran after all would change them.
  for (int i = 0; i < 5; ++i) cells[i] = i * i;
  const Cells before = cells;
  InterpolateRect(cells.data(), kMaxCols, nullptr, nullptr, -1, 0, 4, 0);
  InterpolateRect(cells.data(), kMaxCols, nullptr, nullptr, 0, -1, 4, 0);
  InterpolateRect(cells.data(), kMaxCols, nullptr, nullptr, 0, 0, -4, 0);
  InterpolateRect(cells.data(), kMaxCols, nullptr, nullptr, 0, 0, 4, -2);
  EXPECT_EQ(cells, before);
}

TEST(InterpolatePoint, ClampsAndHalvesAnEmptySpan) {
  // Left of x0 the x0 side counts.
  EXPECT_EQ(InterpolatePoint(0, 0, 10, 0, 20, 0, 5, 5, 50, 50), 5);
  // Right of x1 the x1 side.
  EXPECT_EQ(InterpolatePoint(99, 0, 10, 0, 20, 0, 5, 5, 50, 50), 50);
  EXPECT_EQ(InterpolatePoint(15, 0, 10, 0, 20, 0, 5, 5, 50, 50), 28);
  // x1 = x0 and y1 = y0: the mean of the four.
  EXPECT_EQ(InterpolatePoint(7, 7, 3, 3, 3, 3, 0, 10, 20, 30), 15);
  // Only the x span is empty, so x counts half while y stays on y0: (-1 - 2) / 2 = -1.5 gives -2.
  EXPECT_EQ(InterpolatePoint(3, 0, 3, 0, 3, 10, -1, -2, -2, -3), -2);
}

TEST(RoundHalfAway, RoundsAwayFromZeroWithinTheRange) {
  EXPECT_EQ(RoundHalfAway(1.5), 2);
  EXPECT_EQ(RoundHalfAway(-1.5), -2);
  EXPECT_EQ(RoundHalfAway(1.49), 1);
  EXPECT_EQ(RoundHalfAway(-0.4), 0);
  // Values beyond 32 bits stop at the nearest limit; converting them directly would be undefined
  // in C++.
  EXPECT_EQ(RoundHalfAway(1e20), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(RoundHalfAway(-1e20), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(RoundHalfAway(std::numeric_limits<double>::quiet_NaN()), 0);
}

}  // namespace
