// Where the table's mouse targets lie, as pure functions of a layout: the selection frame and
// its hover zones, the corner triangles, the caret under the mouse, the select-all and title
// areas and the target of a block drag.
#include "tab/TableInputGeometry.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The general control's table: headers from (10, 56), a header row of 50, cells of
// 72.875 x 50.4 from (90, 121), 8 x 5 of 20 x 12 shown.
TTablePlace General() {
  TTablePlace t;
  t.TableX = 10;
  t.TableY = 56;
  t.RowHeaderWidth = 65;
  t.ColHeaderHeight = 50;
  t.CellsX = 90;
  t.CellsY = 121;
  t.CellWidth = 72.875f;
  t.CellHeight = 50.4f;
  t.ShownCols = 8;
  t.ShownRows = 5;
  t.X = TTableAxisPlace{0, 0, 0, 20};
  t.Y = TTableAxisPlace{0, 0, 0, 12};
  return t;
}

// The window's curves: one row, reduced to its only index, under a header row of 36.
TTablePlace Curves() {
  TTablePlace t;
  t.TableX = 10;
  t.TableY = 36;
  t.RowHeaderWidth = 65;
  t.ColHeaderHeight = 36;
  t.CellsX = 90;
  t.CellsY = 87;
  t.CellWidth = 65.6f;
  t.CellHeight = 36.125f;
  t.ShownCols = 15;
  t.ShownRows = 1;
  t.X = TTableAxisPlace{0, 0, 0, 15};
  t.Y = TTableAxisPlace{0, 1, 0, 1};
  return t;
}

using Box = std::array<int, 4>;

TFrameEdges Frame(const TTablePlace& t, Box box) {
  return SelectionFrame(t, box.data());
}

void ExpectFrame(const TFrameEdges& f, int left, int top, int right, int bottom) {
  EXPECT_EQ(f.Left, left);
  EXPECT_EQ(f.Top, top);
  EXPECT_EQ(f.Right, right);
  EXPECT_EQ(f.Bottom, bottom);
}

TEST(TableInputGeometry, TheFrameStandsAroundTheBoxesItemsTruncated) {
  const TTablePlace g = General();
  ExpectFrame(Frame(g, {2, 1, 3, 2}), 235, 171, 381, 272);
  // X points span the header row, Y points the header column.
  ExpectFrame(Frame(g, {2, -1, 3, -1}), 235, 56, 381, 106);
  ExpectFrame(Frame(g, {-1, 1, -1, 2}), 10, 171, 75, 272);
  // Scrolled by two columns, unclipped to the left.
  TTablePlace scrolled = g;
  scrolled.X.First = 2;
  ExpectFrame(Frame(scrolled, {1, 1, 3, 1}), 17, 171, 235, 221);
  // A reduced axis shows its index first: the frame stands there while it takes it in.
  const TTablePlace c = Curves();
  ExpectFrame(Frame(c, {3, 0, 4, 0}), 286, 87, 418, 123);
  TTablePlace xSingle = g;
  xSingle.X = TTableAxisPlace{0, 1, 6, 20};
  ExpectFrame(Frame(xSingle, {5, 1, 7, 1}), 90, 171, 162, 221);
}

TEST(TableInputGeometry, TheFramesEdgesAndFillHandleUnderTheMouse) {
  const TTablePlace g = General();
  const Box box{2, 1, 3, 2};  // 235, 171 to 381, 272
  struct Case {
    int x;
    int y;
    int sizeAll;
    int cross;
  };
  const Case cases[] = {
      {300, 171, 1, 0},                                      // top
      {300, 173, 1, 0}, {300, 174, 0, 0},                    // inside
      {233, 200, 2, 0},                                      // left, 2 outside
      {232, 200, 0, 0}, {383, 200, 4, 0},                    // right
      {300, 270, 8, 0},                                      // bottom
      {235, 171, 2, 0},                                      // top-left: the left edge wins
      {381, 171, 4, 0},                                      // top-right: the right edge
      {235, 272, 8, 0},                                      // bottom-left: the bottom edge
      {381, 272, 0, 1},                                      // the fill handle clears the edges
      {386, 277, 0, 1}, {387, 272, 0, 0}, {233, 169, 2, 0},  // the edges reach 2 beyond the corners
      {233, 168, 0, 0},
  };
  for (const Case& c : cases) {
    const TFrameHover hover = FrameHoverAt(g, box.data(), 1, c.x, c.y);
    EXPECT_EQ(hover.SizeAll, c.sizeAll) << c.x << "," << c.y;
    EXPECT_EQ(hover.Cross, c.cross) << c.x << "," << c.y;
  }
  // Not editable, no box, outside the shown cells by more than 2: nothing.
  EXPECT_EQ(FrameHoverAt(g, box.data(), 0, 300, 171).SizeAll, 0);
  EXPECT_EQ(FrameHoverAt(g, Box{-2, -2, -2, -2}.data(), 1, 10, 56).SizeAll, 0);
  const Box lastRow{1, 4, 2, 4};  // bottom at 373, the cells end at 373
  EXPECT_EQ(FrameHoverAt(g, lastRow.data(), 1, 300, 375).SizeAll, 8);
  EXPECT_EQ(FrameHoverAt(g, lastRow.data(), 1, 300, 376).SizeAll, 0);
  EXPECT_EQ(FrameHoverAt(g, lastRow.data(), 1, 308, 376).Cross, 0);
  // X points have the header row for their area: their bottom edge lies at its foot.
  const Box points{2, -1, 3, -1};
  EXPECT_EQ(FrameHoverAt(g, points.data(), 1, 300, 106).SizeAll, 8);
  EXPECT_EQ(FrameHoverAt(g, points.data(), 1, 381, 106).Cross, 1);
  EXPECT_EQ(FrameHoverAt(g, points.data(), 1, 381, 111).Cross, 0);
  // Y points the header column.
  const Box rows{-1, 1, -1, 2};
  EXPECT_EQ(FrameHoverAt(g, rows.data(), 1, 8, 200).SizeAll, 2);
  EXPECT_EQ(FrameHoverAt(g, rows.data(), 1, 7, 200).SizeAll, 0);
}

TEST(TableInputGeometry, CornerMarksAreTrianglesOfTheCellHeightsLegs) {
  const TTablePlace g = General();
  // Columns 1 to 4 of row 1: from (162, 171) to (453, 220); legs of 50, so that the two
  // triangles of a side meet halfway down it.
  const std::array<int, 4> rect{1, 4, 1, 1};
  struct Case {
    int x;
    int y;
    bool on;
  };
  const Case cases[] = {
      {162, 171, true},  {187, 196, true},  {188, 196, true},  {189, 196, false}, {453, 171, true},
      {427, 196, true},  {426, 196, false}, {162, 220, true},  {453, 220, true},  {300, 195, false},
      {161, 171, false}, {454, 200, false}, {300, 221, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OnCornerMark(g, rect.data(), c.x, c.y), c.on) << c.x << "," << c.y;
  // X points in the header row, Y points in the header column.
  const std::array<int, 4> points{2, 5, -1, -1};
  EXPECT_TRUE(OnCornerMark(g, points.data(), 235, 56));
  EXPECT_TRUE(OnCornerMark(g, points.data(), 526, 105));
  EXPECT_FALSE(OnCornerMark(g, points.data(), 235, 107));
  const std::array<int, 4> rows{-1, -1, 1, 3};
  EXPECT_TRUE(OnCornerMark(g, rows.data(), 74, 171));
  EXPECT_FALSE(OnCornerMark(g, rows.data(), 76, 171));
  // Beside a reduced Y axis the single row's cells are the rectangle's height.
  const TTablePlace c = Curves();
  const std::array<int, 4> curve{0, 4, 0, 0};
  EXPECT_TRUE(OnCornerMark(c, curve.data(), 93, 90));
  EXPECT_TRUE(OnCornerMark(c, curve.data(), 414, 119));
  EXPECT_FALSE(OnCornerMark(c, curve.data(), 250, 105));
}

TEST(TableInputGeometry, TheCaretGoesToTheNearerCharacterBoundary) {
  const int caretX[] = {0, 7, 14, 21};
  struct Case {
    int x;
    int caret;
  };
  for (const Case& c : {Case{99, 0}, Case{100, 0}, Case{102, 0}, Case{103, 1}, Case{109, 1},
                        Case{110, 2}, Case{116, 2}, Case{117, 3}, Case{500, 3}})
    EXPECT_EQ(CaretAtX(caretX, 3, 100, c.x), c.caret) << c.x;
  EXPECT_EQ(CaretAtX(caretX, 0, 100, 150), 0);
}

TEST(TableInputGeometry, TheSelectAllAreaAndTheTitles) {
  const TTablePlace g = General();
  // The select-all box, bounds excluded.
  EXPECT_TRUE(InSelectAllArea(g, 78, 109));
  EXPECT_TRUE(InSelectAllArea(g, 89, 120));
  EXPECT_FALSE(InSelectAllArea(g, 77, 115));
  EXPECT_FALSE(InSelectAllArea(g, 85, 121));
  // The corner cell is cut along its diagonal: 50 x 13 = 65 x 10 belongs to the Y title.
  EXPECT_EQ(TitleAt(g, 23, 66), 2);
  EXPECT_EQ(TitleAt(g, 24, 66), 1);
  EXPECT_EQ(TitleAt(g, 23, 67), 2);
  EXPECT_EQ(TitleAt(g, 80, 60), 1);
  EXPECT_EQ(TitleAt(g, 12, 118), 2);
  EXPECT_EQ(TitleAt(g, 90, 60), 0);
  EXPECT_EQ(TitleAt(g, 10, 60), 0);

  // Beside a reduced Y axis the data title box selects all; the corner is the X title.
  const TTablePlace c = Curves();
  EXPECT_TRUE(InSelectAllArea(c, 11, 75));
  EXPECT_TRUE(InSelectAllArea(c, 89, 122));
  EXPECT_FALSE(InSelectAllArea(c, 11, 74));
  EXPECT_FALSE(InSelectAllArea(c, 50, 123));
  EXPECT_EQ(TitleAt(c, 12, 37), 1);
  EXPECT_EQ(TitleAt(c, 11, 37), 0);
  EXPECT_EQ(TitleAt(c, 50, 72), 0);
  EXPECT_EQ(TitleAt(c, 50, 100), 0);

  // Beside a reduced X axis the data title box stands above the single column.
  TTablePlace x = General();
  x.X = TTableAxisPlace{0, 1, 3, 20};
  EXPECT_TRUE(InSelectAllArea(x, 78, 92));
  EXPECT_TRUE(InSelectAllArea(x, 161, 120));
  EXPECT_FALSE(InSelectAllArea(x, 162, 100));
  EXPECT_FALSE(InSelectAllArea(x, 78, 91));
  EXPECT_EQ(TitleAt(x, 40, 100), 2);
  EXPECT_EQ(TitleAt(x, 40, 80), 0);
}

TEST(TableInputGeometry, ADragFromTheFillHandleExtendsAndFlipsInsideTheTable) {
  struct Case {
    Box box;
    int dc;
    int dr;
    Box target;
  };
  const Case cases[] = {
      {{3, -1, 4, -1}, 3, 0, {3, -1, 7, -1}},
      {{3, -1, 4, -1}, -1, 0, {3, -1, 3, -1}},
      // Back past the first column: the block grows from the other side.
      {{3, -1, 4, -1}, -4, 0, {0, -1, 3, -1}},
      {{3, -1, 4, -1}, -9, 0, {0, -1, 3, -1}},
      {{3, -1, 4, -1}, 30, 2, {3, -1, 19, -1}},
      {{2, 1, 3, 2}, 1, 2, {2, 1, 4, 4}},
      {{2, 1, 3, 2}, 0, -3, {2, 0, 3, 1}},
      {{-1, 3, -1, 4}, 5, 2, {-1, 3, -1, 6}},
      {{-1, 3, -1, 4}, 0, 20, {-1, 3, -1, 11}},
  };
  for (const Case& c : cases) {
    Box target{};
    DragTarget(1, c.box.data(), c.dc, c.dr, 20, 12, target.data());
    EXPECT_EQ(target, c.target) << c.dc << "," << c.dr;
  }
  // The curves' single row stays.
  Box target{};
  DragTarget(1, Box{3, 0, 4, 0}.data(), 2, 2, 15, 1, target.data());
  EXPECT_EQ(target, (Box{3, 0, 6, 0}));
}

TEST(TableInputGeometry, AMovedBlockIsPushedBackInsideKeepingItsSize) {
  struct Case {
    Box box;
    int dc;
    int dr;
    Box target;
  };
  const Case cases[] = {
      {{2, 1, 3, 2}, 1, 1, {3, 2, 4, 3}},      {{2, 1, 3, 2}, -5, 0, {0, 1, 1, 2}},
      {{2, 1, 3, 2}, 20, 0, {18, 1, 19, 2}},   {{2, 1, 3, 2}, -5, 15, {0, 10, 1, 11}},
      {{3, 2, 2, 1}, -1, -4, {1, 0, 2, 1}},    {{2, -1, 5, -1}, 30, 4, {16, -1, 19, -1}},
      {{-1, 3, -1, 5}, 2, -4, {-1, 0, -1, 2}},
  };
  for (const Case& c : cases) {
    Box target{};
    DragTarget(2, c.box.data(), c.dc, c.dr, 20, 12, target.data());
    EXPECT_EQ(target, c.target) << c.dc << "," << c.dr;
  }
}

TEST(TableInputGeometry, ABandPointIsHeldStrictlyInsideTheShownCells) {
  EXPECT_EQ(InsideShownCells(50, 90, 673.0f), 91);
  EXPECT_EQ(InsideShownCells(300, 90, 673.0f), 300);
  EXPECT_EQ(InsideShownCells(671, 90, 673.0f), 671);
  EXPECT_EQ(InsideShownCells(672, 90, 673.0f), 671);
  EXPECT_EQ(InsideShownCells(900, 90, 672.5f), 671);
}

}  // namespace
