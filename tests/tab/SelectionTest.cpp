// The selection model: bands, their commit with the rectangle test, direct selections, and the
// hit tests they work on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tab/THitRects.h"
#include "tab/TSel.h"

namespace {

// A table of 8 columns x 5 rows in a 700 x 400 control: cells of 20 x 10 pixels from (100, 60),
// column headers above them (y 30 to 49) with the column bars below those (y 50 to 59), row
// headers left of them (x 40 to 89) with the row bars (x 90 to 99).
class Selection : public ::testing::Test {
 protected:
  void SetUp() override {
    rects.Reset();
    rects.Width = 700;
    rects.Height = 400;
    rects.Cols = 8;
    rects.Rows = 5;
    rects.ColsOn = rects.RowsOn = rects.ColBarsOn = rects.RowBarsOn = rects.CellsOn = 1;
    for (int c = 0; c < 8; ++c) {
      const int left = 100 + 20 * c;
      rects.ColRects[c] = TRect{left, 30, left + 19, 49};
      rects.ColBarRects[c] = TRect{left, 50, left + 19, 59};
      for (int r = 0; r < 5; ++r)
        rects.CellRects[r * kMaxCols + c] = TRect{left, 60 + 10 * r, left + 19, 69 + 10 * r};
    }
    for (int r = 0; r < 5; ++r) {
      rects.RowRects[r] = TRect{40, 60 + 10 * r, 89, 69 + 10 * r};
      rects.RowBarRects[r] = TRect{90, 60 + 10 * r, 99, 69 + 10 * r};
    }
  }
  // The middle of a cell, of a column header (row -1), of a row header (col -1).
  static int X(int col) { return col == -1 ? 60 : 110 + 20 * col; }
  static int Y(int row) { return row == -1 ? 40 : 65 + 10 * row; }

  // A band dragged from one item to another with the keys held, and released.
  void Drag(int col0, int row0, int col1, int row1, int shift = 0, int ctrl = 0) {
    sel.BeginBandAt(&rects, X(col0), Y(row0), shift, ctrl);
    sel.TrackBand(&rects, X(col1), Y(row1), 0);
    sel.Commit(&rects);
  }
  // The cells that are selected, as "col,row" in row order.
  std::vector<std::string> Selected() const {
    std::vector<std::string> cells;
    for (int r = 0; r < kMaxRows; ++r)
      for (int c = 0; c < kMaxCols; ++c)
        if (sel.Flags(c, r) & kSelSelected)
          cells.push_back(std::to_string(c) + "," + std::to_string(r));
    return cells;
  }

  THitRects rects;
  TSel sel;
};

// Which selections are one rectangle: at least three wide or tall, and nothing outside it.
TEST_F(Selection, OnlyARunOfThreeOrMoreOrABlockIsARectangle) {
  struct Band {
    int col0, row0, col1, row1, ctrl;
  };
  struct Case {
    const char* name;
    std::vector<Band> bands;
    int isRect;
    int count;
    std::vector<int> rect;  // left, right, top, bottom when a rectangle
  };
  const std::vector<Case> cases = {
      {"2 x 2 block", {{0, 0, 1, 1, 0}}, 0, 4, {}},
      {"3 x 1 run", {{1, 2, 3, 2, 0}}, 1, 3, {1, 3, 2, 2}},
      {"1 x 3 run", {{4, 0, 4, 2, 0}}, 1, 3, {4, 4, 0, 2}},
      {"3 x 3 block", {{2, 1, 4, 3, 0}}, 1, 9, {2, 4, 1, 3}},
      {"2 x 5 block to the last row", {{6, 0, 7, 4, 0}}, 1, 10, {6, 7, 0, 4}},
      {"L shape", {{0, 0, 2, 1, 0}, {0, 2, 0, 2, 1}}, 0, 7, {}},
      {"a gap in the first row", {{0, 0, 2, 0, 0}, {4, 0, 4, 0, 1}}, 0, 4, {}},
      {"a cell left of the block", {{1, 0, 3, 1, 0}, {0, 1, 0, 1, 1}}, 0, 7, {}},
      {"a cell below the closed block", {{0, 0, 2, 1, 0}, {1, 3, 1, 3, 1}}, 0, 7, {}},
      {"one cell", {{5, 2, 5, 2, 0}}, 0, 1, {}},
  };
  for (const Case& c : cases) {
    sel.Clear();
    for (const Band& b : c.bands) Drag(b.col0, b.row0, b.col1, b.row1, 0, b.ctrl);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(sel.Kind, 1);
    EXPECT_EQ(sel.BandKind, 0);
    EXPECT_EQ(sel.IsRect, c.isRect);
    EXPECT_EQ(sel.Count, c.count);
    int corners = 0;
    for (int r = 0; r < 5; ++r)
      for (int col = 0; col < 8; ++col) corners += (sel.Flags(col, r) & kSelCorner) != 0;
    if (!c.isRect) {
      EXPECT_EQ(corners, 0);
      continue;
    }
    EXPECT_EQ(std::vector<int>(sel.Rect, sel.Rect + 4), c.rect);
    const int left = c.rect[0], right = c.rect[1], top = c.rect[2], bottom = c.rect[3];
    for (int col : {left, right})
      for (int row : {top, bottom}) EXPECT_EQ(sel.Flags(col, row), kSelSelected | kSelCorner);
    EXPECT_EQ(corners, (left == right ? 1 : 2) * (top == bottom ? 1 : 2));
  }
}

TEST_F(Selection, CtrlAddsShiftExtendsAndNeitherStartsAfresh) {
  Drag(0, 0, 0, 0);
  Drag(3, 3, 3, 3, 0, 1);
  EXPECT_EQ(Selected(), (std::vector<std::string>{"0,0", "3,3"}));
  EXPECT_EQ(sel.Count, 2);

  // Shift: the band runs from the previous anchor, here (0, 0).
  Drag(0, 0, 0, 0);
  Drag(2, 1, 2, 1, 1, 0);
  EXPECT_EQ(Selected(), (std::vector<std::string>{"0,0", "1,0", "2,0", "0,1", "1,1", "2,1"}));
  EXPECT_EQ(sel.IsRect, 1);

  // Neither, and Shift with Ctrl, make a new selection.
  Drag(5, 4, 5, 4);
  EXPECT_EQ(Selected(), (std::vector<std::string>{"5,4"}));
  Drag(6, 4, 6, 4, 1, 1);
  EXPECT_EQ(Selected(), (std::vector<std::string>{"6,4"}));
  EXPECT_EQ(sel.StartCol, 6);
  EXPECT_EQ(sel.StartRow, 4);
}

TEST_F(Selection, CtrlOnAColumnHeaderStartsAColumnSelection) {
  Drag(0, 0, 2, 2);
  Drag(4, -1, 6, -1, 0, 1);
  EXPECT_EQ(sel.Kind, 2);
  EXPECT_TRUE(Selected().empty());
  EXPECT_EQ(sel.Count, 3);
  for (int c = 0; c < 8; ++c) EXPECT_EQ(sel.Flags(c, -1) & kSelSelected, c >= 4 && c <= 6) << c;
  EXPECT_EQ(sel.IsRect, 1);
  EXPECT_EQ(std::vector<int>(sel.Rect, sel.Rect + 4), (std::vector<int>{4, 6, -1, -1}));
  EXPECT_EQ(sel.StartCol, 4);
  EXPECT_EQ(sel.StartRow, -1);

  // Ctrl with another column band adds to it; two runs are no rectangle.
  Drag(0, -1, 0, -1, 0, 1);
  EXPECT_EQ(sel.Count, 4);
  EXPECT_EQ(sel.IsRect, 0);

  // Rows through their headers.
  Drag(-1, 1, -1, 3);
  EXPECT_EQ(sel.Kind, 4);
  EXPECT_EQ(std::vector<int>(sel.Rect, sel.Rect + 4), (std::vector<int>{-1, -1, 1, 3}));
}

TEST_F(Selection, BarsSelectWholeColumnsAndRowsOfCells) {
  sel.BeginBandAt(&rects, X(2), 55, 0, 0);
  EXPECT_EQ(sel.BandKind, 8);
  sel.TrackBand(&rects, X(3), 55, 0);
  EXPECT_EQ(sel.Box[0], 2);
  EXPECT_EQ(sel.Box[1], 0);
  EXPECT_EQ(sel.Box[2], 3);
  EXPECT_EQ(sel.Box[3], 4);
  sel.Commit(&rects);
  EXPECT_EQ(sel.Kind, 1);
  EXPECT_EQ(sel.Count, 10);
  EXPECT_EQ(sel.IsRect, 1);

  sel.BeginBandAt(&rects, 95, Y(4), 0, 0);
  EXPECT_EQ(sel.BandKind, 16);
  sel.Commit(&rects);
  EXPECT_EQ(sel.Count, 8);
  EXPECT_EQ(std::vector<int>(sel.Rect, sel.Rect + 4), (std::vector<int>{0, 7, 4, 4}));

  // Nothing under the point: no band.
  sel.Clear();
  sel.BeginBandAt(&rects, 600, 300, 0, 0);
  EXPECT_EQ(sel.BandKind, 0);
}

TEST_F(Selection, ABandDraggedOutsideIsClampedToTheClientArea) {
  sel.BeginBand(&rects, X(2), Y(2), 0, 0);
  EXPECT_EQ(sel.TrackBand(&rects, 2000, -50, 0), 1);
  EXPECT_EQ(sel.CurX, 699);
  EXPECT_EQ(sel.CurY, 0);
  EXPECT_EQ(std::vector<int>(sel.Box, sel.Box + 4), (std::vector<int>{2, 0, 7, 2}));
  EXPECT_EQ(sel.Count, 18);
  EXPECT_EQ(sel.TrackBand(&rects, -9, 9999, 0), 1);
  EXPECT_EQ(sel.CurX, 0);
  EXPECT_EQ(sel.CurY, 399);
  // The same point again changes nothing; forced, it looks again and finds nothing new.
  EXPECT_EQ(sel.TrackBand(&rects, -9, 9999, 0), 0);
  EXPECT_EQ(sel.TrackBand(&rects, 0, 399, 1), 0);
  // A band of the table's cells only, so the headers stay out.
  EXPECT_EQ(sel.Flags(0, -1), 0);
  EXPECT_EQ(sel.StartCol, 2);
  EXPECT_EQ(sel.StartRow, 2);
}

TEST_F(Selection, FlagsOutsideTheTablesAreZero) {
  sel.SelectRange(&rects, 0, 0);
  sel.ColFlags[0] = sel.RowFlags[0] = 1;
  for (auto [col, row] :
       {std::pair{-1, -1}, {-2, 0}, {0, -2}, {50, 0}, {0, 30}, {50, -1}, {-1, 30}})
    EXPECT_EQ(sel.Flags(col, row), 0) << col << "," << row;
  EXPECT_EQ(sel.Flags(0, -1), 1);
  EXPECT_EQ(sel.Flags(-1, 0), 1);
  EXPECT_EQ(sel.Flags(0, 0), 1);
}

TEST_F(Selection, SelectOneAndSelectRange) {
  sel.SelectOne(&rects, 3, -1);
  EXPECT_EQ(sel.Kind, 2);
  EXPECT_EQ(sel.Count, 1);
  EXPECT_EQ(sel.StartCol, 3);
  EXPECT_EQ(sel.StartRow, -1);
  sel.SelectRange(&rects, 5, 4);
  EXPECT_EQ(sel.Kind, 2);
  EXPECT_EQ(sel.EndRow, -1);
  EXPECT_EQ(std::vector<int>(sel.Rect, sel.Rect + 4), (std::vector<int>{3, 5, -1, -1}));

  sel.SelectOne(&rects, -1, 2);
  sel.SelectRange(&rects, 6, 0);
  EXPECT_EQ(sel.Kind, 4);
  EXPECT_EQ(sel.EndCol, -1);
  EXPECT_EQ(sel.Count, 3);

  sel.SelectOne(&rects, 4, 1);
  EXPECT_EQ(Selected(), (std::vector<std::string>{"4,1"}));
  EXPECT_EQ(sel.StartCol, 4);
  EXPECT_EQ(sel.StartRow, 1);
  // From a cell, a header end counts as the first item.
  sel.SelectRange(&rects, -1, 3);
  EXPECT_EQ(sel.EndCol, 0);
  EXPECT_EQ(sel.Count, 15);
  EXPECT_EQ(std::vector<int>(sel.Rect, sel.Rect + 4), (std::vector<int>{0, 4, 1, 3}));
  EXPECT_EQ(std::vector<int>(sel.Box, sel.Box + 4), (std::vector<int>{0, 1, 4, 3}));
}

TEST_F(Selection, EdgeFlagsMarkTheRectanglesCorners) {
  Drag(1, 1, 3, 3);
  ASSERT_EQ(sel.IsRect, 1);
  EXPECT_EQ(sel.EdgeFlags(1, 1, 0, 0), 0x1);
  EXPECT_EQ(sel.EdgeFlags(3, 1, 0, 0), 0x2);
  EXPECT_EQ(sel.EdgeFlags(1, 3, 0, 0), 0x4);
  EXPECT_EQ(sel.EdgeFlags(3, 3, 0, 0), 0x8);
  EXPECT_EQ(sel.EdgeFlags(2, 2, 0, 0), 0);
  // With a reduced axis a whole side is the edge.
  EXPECT_EQ(sel.EdgeFlags(1, 2, 0, 1), 0x5);
  EXPECT_EQ(sel.EdgeFlags(3, 0, 0, 1), 0xA);
  EXPECT_EQ(sel.EdgeFlags(2, 1, 1, 0), 0x3);
  EXPECT_EQ(sel.EdgeFlags(0, 3, 1, 0), 0xC);

  Drag(2, 1, 2, 3);
  EXPECT_EQ(sel.EdgeFlags(2, 1, 0, 0), 0x3);
  EXPECT_EQ(sel.EdgeFlags(2, 3, 0, 0), 0xC);

  Drag(4, -1, 7, -1);
  EXPECT_EQ(sel.EdgeFlags(4, -1, 0, 0), 0x5);
  EXPECT_EQ(sel.EdgeFlags(7, -1, 0, 0), 0xA);
  EXPECT_EQ(sel.EdgeFlags(4, 0, 0, 0), 0);
  Drag(-1, 0, -1, 4);
  EXPECT_EQ(sel.EdgeFlags(-1, 0, 0, 0), 0x3);
  EXPECT_EQ(sel.EdgeFlags(-1, 4, 0, 0), 0xC);

  Drag(0, 0, 1, 1);
  EXPECT_EQ(sel.EdgeFlags(0, 0, 0, 0), 0);
}

TEST_F(Selection, HitTests) {
  // Of two cells that share an edge, the later column wins.
  rects.CellRects[1].Right = rects.CellRects[2].Left;
  EXPECT_EQ(rects.HitKinds(rects.CellRects[2].Left, Y(0)), 1);
  EXPECT_EQ(rects.HoverCol, 2);
  EXPECT_EQ(rects.HoverRow, 0);
  // Edges belong to the rectangle.
  EXPECT_EQ(rects.HitKinds(100, 30), 2);
  EXPECT_EQ(rects.HoverCol, 0);
  EXPECT_EQ(rects.HitKinds(89, 99), 4);
  EXPECT_EQ(rects.HoverRow, 3);
  EXPECT_EQ(rects.HitKinds(X(5), 55), 8);
  EXPECT_EQ(rects.HitKinds(95, Y(1)), 16);
  EXPECT_EQ(rects.HitKinds(20, 20), 0);
  // A family switched off is not found; nor are items beyond the counts.
  rects.CellsOn = 0;
  EXPECT_EQ(rects.HitKinds(X(0), Y(0)), 0);
  rects.CellsOn = 1;
  rects.Cols = 4;
  EXPECT_EQ(rects.HitKinds(X(5), Y(0)), 0);
  rects.Cols = 8;

  int col = 0;
  int row = 0;
  EXPECT_EQ(rects.HitCell(X(6), Y(3), &col, &row), 1);
  EXPECT_EQ(col, 6);
  EXPECT_EQ(row, 3);
  EXPECT_EQ(rects.HitCell(X(6), Y(-1), &col, &row), 2);
  EXPECT_EQ(row, -1);
  EXPECT_EQ(rects.HitCell(X(-1), Y(4), &col, &row), 4);
  EXPECT_EQ(col, -1);
  EXPECT_EQ(row, 4);
  // Bars are not looked at.
  EXPECT_EQ(rects.HitCell(X(6), 55, &col, &row), 0);
  EXPECT_EQ(col, -2);
  EXPECT_EQ(row, -2);

  rects.Reset();
  EXPECT_EQ(rects.Cols, 0);
  EXPECT_EQ(rects.CellsOn, 0);
  EXPECT_EQ(rects.Width, 700);
  EXPECT_EQ(rects.CellRects[kMaxCells - 1].Left, 65535);
  EXPECT_EQ(rects.RowBarRects[0].Bottom, 65535);
}

}  // namespace
