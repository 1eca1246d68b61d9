// The end of a block drag: a selected block extended into the dragged area by continuing its
// edges in straight lines, or moved there; on the window's curves and on the general control.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "HandLayout.h"
#include "TabFixtures.h"

namespace {

constexpr int kExtend = 1;
constexpr int kMove = 2;
constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();
constexpr int32_t kInt32Min = std::numeric_limits<int32_t>::min();

int32_t& Cell(CSheet& sheet, int col, int row) {
  return sheet.Data.Values[col + kMaxCols * row];
}

// Selects the items from (col0, row0) to (col1, row1), drags them onto the target block and
// lets go.
void Drag(TTabModel& tab, int col0, int row0, int col1, int row1, int mode,
          std::vector<int> target) {
  TSel& sel = tab.CurSheet->Sel;
  sel.SelectOne(&tab.AllRects, col0, row0);
  sel.SelectRange(&tab.AllRects, col1, row1);
  for (int i = 0; i < 4; ++i) tab.DragRect[i] = target[i];
  tab.DragMode = mode;
  tab.DragFill();
}

std::vector<int32_t> Row(CSheet& sheet, int row, int cols) {
  std::vector<int32_t> values;
  for (int c = 0; c < cols; ++c) values.push_back(Cell(sheet, c, row));
  return values;
}

std::vector<int> Box(const TSel& sel) {
  return {sel.Box[0], sel.Box[1], sel.Box[2], sel.Box[3]};
}

class WindowDrag : public WindowTabTest {
 protected:
  void SetUp() override {
    WindowTabTest::SetUp();
    LayOutByHand(tab);
  }
  CSheet& curveA = tab.Sheets[0];
};

class GeneralDrag : public GeneralTabTest {
 protected:
  void SetUp() override {
    GeneralTabTest::SetUp();
    LayOutByHand(tab);
  }
  CSheet& sheet = tab.Sheets[0];
};

TEST_F(WindowDrag, TheFillHandleContinuesTheRunOfCells) {
  Cell(curveA, 4, 0) = 12;
  Drag(tab, 3, 0, 4, 0, kExtend, {3, 0, 7, 0});
  EXPECT_EQ(Row(curveA, 0, 9), (std::vector<int32_t>{10, 10, 10, 10, 12, 14, 16, 18, 10}));
  // The target is the new selection, one run of five cells.
  EXPECT_EQ(Box(curveA.Sel), (std::vector<int>{3, 0, 7, 0}));
  EXPECT_EQ(curveA.Sel.Count, 5);
  EXPECT_EQ(curveA.Sel.Kind, 1);
  EXPECT_EQ(curveA.Sel.IsRect, 1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(tab.ChangeCode, 0);
  EXPECT_TRUE(tab.RepaintFlags & 2);

  // Back to the left along the first step; beyond the data range the commit holds it.
  Drag(tab, 4, 0, 5, 0, kExtend, {0, 0, 5, 0});
  EXPECT_EQ(Row(curveA, 0, 6), (std::vector<int32_t>{4, 6, 8, 10, 12, 14}));
  Cell(curveA, 14, 0) = 40;
  Cell(curveA, 13, 0) = 20;
  Drag(tab, 13, 0, 14, 0, kExtend, {10, 0, 14, 0});
  EXPECT_EQ(Row(curveA, 0, 15)[10], 0);
  EXPECT_EQ(Row(curveA, 0, 15)[11], 0);
  EXPECT_EQ(Row(curveA, 0, 15)[12], 0);
}

TEST_F(WindowDrag, RpmPointsContinueTheirStepAndStayInOrder) {
  curveA.X.Values[4] = 42;
  Drag(tab, 3, -1, 4, -1, kExtend, {3, -1, 7, -1});
  const std::vector<int32_t> points(curveA.X.Values.get(), curveA.X.Values.get() + 10);
  EXPECT_EQ(points, (std::vector<int32_t>{10, 20, 30, 40, 42, 44, 46, 48, 90, 100}));
  EXPECT_EQ(curveA.Sel.Kind, 2);
  EXPECT_EQ(Box(curveA.Sel), (std::vector<int>{3, -1, 7, -1}));
}

TEST_F(GeneralDrag, RowPointsContinueTheirStep) {
  sheet.Y.Values[3] = 28;
  Drag(tab, -1, 2, -1, 3, kExtend, {-1, 2, -1, 6});
  const std::vector<int32_t> rows(sheet.Y.Values.get(), sheet.Y.Values.get() + 8);
  EXPECT_EQ(rows, (std::vector<int32_t>{0, 9, 18, 28, 38, 48, 58, 63}));
  EXPECT_EQ(sheet.Sel.Kind, 4);
  EXPECT_EQ(Box(sheet.Sel), (std::vector<int>{-1, 2, -1, 6}));
}

// A 2 x 2 block extended over the area from (3, 2) to (8, 7): every region around it against
// the rule for that region.
TEST_F(GeneralDrag, ABlockExtendsIntoEveryRegionAroundIt) {
  const int L = 5, R = 6, T = 4, B = 5;
  Cell(sheet, L, T) = 30;
  Cell(sheet, R, T) = 33;
  Cell(sheet, L, B) = 32;
  Cell(sheet, R, B) = 37;
  const auto s = [&](int c, int r) { return tab.BlockSnapshot[c + kMaxCols * r]; };
  Drag(tab, L, T, R, B, kExtend, {3, 2, 8, 7});
  struct Case {
    int c, r;
    int32_t expected;
  };
  const Case cases[] = {
      // Left of the block: above, beside, below.
      {3, 2, s(L, T) + (3 - L) * (s(L + 1, T) - s(L, T)) + (2 - T) * (s(L, T + 1) - s(L, T))},
      {3, 5, s(L, 5) + (s(L + 1, 5) - s(L, 5)) * (3 - L)},
      {4, 7, s(L, B) + (s(L + 1, B) - s(L, B)) * (4 - L) + (7 - B) * (s(L, B) - s(L, B - 1))},
      // Within its columns: above, inside, below.
      {6, 3, s(6, T) + (s(6, T + 1) - s(6, T)) * (3 - T)},
      {5, 4, 30},
      {6, 5, 37},
      {5, 7, s(5, B) + (s(5, B) - s(5, B - 1)) * (7 - B)},
      // Right of it: above, beside, below.
      {8, 2, s(R, T) + (8 - R) * (s(R, T) - s(R - 1, T)) + (2 - T) * (s(R, T + 1) - s(R, T))},
      {7, 4, s(R, 4) + (s(R, 4) - s(R - 1, 4)) * (7 - R)},
      {8, 7, s(R, B) + (s(R, B) - s(R - 1, B)) * (8 - R) + (7 - B) * (s(R, B) - s(R, B - 1))},
  };
  for (const Case& c : cases) EXPECT_EQ(Cell(sheet, c.c, c.r), c.expected) << c.c << ", " << c.r;
  // The same numbers worked out by hand.
  EXPECT_EQ(Cell(sheet, 3, 2), 20);
  EXPECT_EQ(Cell(sheet, 8, 7), 55);
  // Outside the target nothing changed.
  EXPECT_EQ(Cell(sheet, 2, 2), GeneralTabCell(0, 2, 2));
  EXPECT_EQ(Cell(sheet, 9, 7), GeneralTabCell(0, 9, 7));
  EXPECT_EQ(Box(sheet.Sel), (std::vector<int>{3, 2, 8, 7}));
  EXPECT_EQ(sheet.Sel.Count, 36);
}

TEST_F(GeneralDrag, ARowOrAColumnOrACellExtendsAlongItself) {
  // One row of three cells, dragged over four rows: each row gets the row continued.
  for (int c = 2; c <= 4; ++c) Cell(sheet, c, 3) = 10 + 2 * (c - 2);
  Drag(tab, 2, 3, 4, 3, kExtend, {1, 1, 6, 4});
  for (int r = 1; r <= 4; ++r)
    EXPECT_EQ(Row(sheet, r, 7),
              (std::vector<int32_t>{GeneralTabCell(0, 0, r), 8, 10, 12, 14, 16, 18}))
        << r;
  // One column of two cells, dragged over three columns.
  Cell(sheet, 10, 6) = 20;
  Cell(sheet, 10, 7) = 25;
  Drag(tab, 10, 6, 10, 7, kExtend, {9, 5, 11, 9});
  for (int c = 9; c <= 11; ++c) {
    EXPECT_EQ(Cell(sheet, c, 5), 15) << c;
    EXPECT_EQ(Cell(sheet, c, 8), 30) << c;
    EXPECT_EQ(Cell(sheet, c, 9), 35) << c;
  }
  // One cell everywhere.
  Cell(sheet, 15, 10) = 44;
  Drag(tab, 15, 10, 15, 10, kExtend, {14, 9, 17, 11});
  for (int r = 9; r <= 11; ++r)
    for (int c = 14; c <= 17; ++c) EXPECT_EQ(Cell(sheet, c, r), 44) << c << ", " << r;
}

// A steep block would run beyond 32 bits within a few columns: the values saturate, and the
// re-validation holds them within the data range.
TEST_F(WindowDrag, ExtrapolationSaturatesBeforeTheDataRangeHoldsIt) {
  struct Case {
    int32_t minRaw, maxRaw;
    int32_t low, high;
  };
  const Case cases[] = {{kInt32Min, kInt32Max, kInt32Min, kInt32Max}, {-100, 100, -100, 100}};
  for (const Case& c : cases) {
    curveA.Data.MinRaw = c.minRaw;
    curveA.Data.MaxRaw = c.maxRaw;
    Cell(curveA, 1, 0) = 2000000000;
    Cell(curveA, 2, 0) = -2000000000;
    Drag(tab, 1, 0, 2, 0, kExtend, {0, 0, 4, 0});
    EXPECT_EQ(Cell(curveA, 0, 0), c.high);
    EXPECT_EQ(Cell(curveA, 3, 0), c.low);
    EXPECT_EQ(Cell(curveA, 4, 0), c.low);
  }
}

TEST_F(GeneralDrag, AMovedBlockIsCopiedAndSelectedWhereItWasDropped) {
  Drag(tab, 2, 1, 3, 2, kMove, {3, 1, 4, 2});
  EXPECT_EQ(Cell(sheet, 3, 1), GeneralTabCell(0, 2, 1));
  EXPECT_EQ(Cell(sheet, 4, 1), GeneralTabCell(0, 3, 1));
  EXPECT_EQ(Cell(sheet, 3, 2), GeneralTabCell(0, 2, 2));
  EXPECT_EQ(Cell(sheet, 4, 2), GeneralTabCell(0, 3, 2));
  // The cells it left keep their values.
  EXPECT_EQ(Cell(sheet, 2, 1), GeneralTabCell(0, 2, 1));
  EXPECT_EQ(Cell(sheet, 2, 2), GeneralTabCell(0, 2, 2));
  EXPECT_EQ(Cell(sheet, 5, 1), GeneralTabCell(0, 5, 1));
  EXPECT_EQ(Box(sheet.Sel), (std::vector<int>{3, 1, 4, 2}));
  EXPECT_EQ(sheet.Sel.Count, 4);
  EXPECT_EQ(sheet.Sel.Kind, 1);
  EXPECT_EQ(changes, 1);

  // X points move the same way; the commit keeps them rising.
  Drag(tab, 5, -1, 6, -1, kMove, {7, -1, 8, -1});
  EXPECT_EQ(sheet.X.Values[7], 60);
  EXPECT_EQ(sheet.X.Values[8], 70);
  for (int i = 1; i < sheet.X.Count; ++i) EXPECT_LT(sheet.X.Values[i - 1], sheet.X.Values[i]);
  EXPECT_EQ(sheet.Sel.Kind, 2);
  EXPECT_EQ(Box(sheet.Sel), (std::vector<int>{7, -1, 8, -1}));
}

TEST_F(WindowDrag, NothingChangesOnAnAxisThatIsNotEditable) {
  curveA.Data.Editable = 0;
  Drag(tab, 3, 0, 4, 0, kExtend, {3, 0, 7, 0});
  EXPECT_EQ(Row(curveA, 0, 8), std::vector<int32_t>(8, 10));
  // The selection stays as it was.
  EXPECT_EQ(Box(curveA.Sel), (std::vector<int>{3, 0, 4, 0}));
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(tab.ChangeCode, 0);
}

TEST_F(WindowDrag, ATargetBeyondTheCurveIsCutToItsPoints) {
  Drag(tab, 13, 0, 14, 0, kMove, {14, 0, 15, 0});
  EXPECT_EQ(Cell(curveA, 14, 0), 10);
  EXPECT_EQ(Cell(curveA, 15, 0), 0);
  EXPECT_EQ(Box(curveA.Sel), (std::vector<int>{14, 0, 14, 0}));
}

}  // namespace
