// Where the table's mouse targets lie, as pure functions of a layout: the selection frame and
// its hover zones, the corner triangles, the caret under the mouse, the select-all and title
// areas and the target of a block drag.
#include "tab/TableInputGeometry.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The general control's table: headers from (10, 56), a header row of 50, cells of
// 72.875 x 50.4 from (90, 121), 8 x 5 of 20 x 12 shown.
constexpr TTablePlace kGeneral{.TableX = 10,
                               .TableY = 56,
                               .RowHeaderWidth = 65,
                               .ColHeaderHeight = 50,
                               .CellsX = 90,
                               .CellsY = 121,
                               .CellWidth = 72.875f,
                               .CellHeight = 50.4f,
                               .ShownCols = 8,
                               .ShownRows = 5,
                               .X = {.Count = 20},
                               .Y = {.Count = 12}};

// The window's curves: 15 columns over one row, reduced to its only index, under a header row
// of 36; the same headers otherwise.
constexpr TTablePlace Curves() {
  TTablePlace t = kGeneral;
  t.TableY = 36;
  t.ColHeaderHeight = 36;
  t.CellsY = 87;
  t.CellWidth = 65.6f;
  t.CellHeight = 36.125f;
  t.ShownCols = 15;
  t.ShownRows = 1;
  t.X = {.Count = 15};
  t.Y = {.Single = 1, .Count = 1};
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
  const TTablePlace g = kGeneral;
  ExpectFrame(Frame(g, {2, 1, 3, 2}), 235, 171, 381, 272);
  // X points span the header row, Y points the header column.
  ExpectFrame(Frame(g, {2, -1, 3, -1}), 235, 56, 381, 106);
  ExpectFrame(Frame(g, {-1, 1, -1, 2}), 10, 171, 75, 272);
  // Scrolled by two columns, unclipped to the left.
  TTablePlace scrolled = kGeneral;
  scrolled.X.First = 2;
  ExpectFrame(Frame(scrolled, {1, 1, 3, 1}), 17, 171, 235, 221);
  // A reduced axis shows its index first: the frame stands there while it takes it in.
  const TTablePlace c = Curves();
  ExpectFrame(Frame(c, {3, 0, 4, 0}), 286, 87, 418, 123);
  TTablePlace xSingle = kGeneral;
  xSingle.X = TTableAxisPlace{0, 1, 6, 20};
  ExpectFrame(Frame(xSingle, {5, 1, 7, 1}), 90, 171, 162, 221);
}

TEST(TableInputGeometry, TheFramesEdgesAndFillHandleUnderTheMouse) {
  const TTablePlace g = kGeneral;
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
  const TTablePlace g = kGeneral;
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
  const TTablePlace curves = Curves();
  TTablePlace xSingle = kGeneral;
  xSingle.X = TTableAxisPlace{0, 1, 3, 20};
  struct Case {
    const TTablePlace& place;
    int x;
    int y;
    bool all;
    int title;
  };
  const Case cases[] = {
      // The select-all box, bounds excluded.
      {kGeneral, 78, 109, true, 4},
      {kGeneral, 89, 120, true, 4},
      {kGeneral, 77, 115, false, 4},
      {kGeneral, 85, 121, false, 0},
      // The corner cell is cut along its diagonal: 50 x 13 = 65 x 10 belongs to the Y title.
      {kGeneral, 23, 66, false, 4},
      {kGeneral, 24, 66, false, 2},
      {kGeneral, 23, 67, false, 4},
      {kGeneral, 80, 60, false, 2},
      {kGeneral, 90, 60, false, 0},
      {kGeneral, 10, 60, false, 0},
      // Beside a reduced Y axis the data title box selects all; the corner is the X title.
      {curves, 11, 75, true, 0},
      {curves, 89, 122, true, 0},
      {curves, 11, 74, false, 0},
      {curves, 50, 123, false, 0},
      {curves, 12, 37, false, 2},
      {curves, 11, 37, false, 0},
      {curves, 50, 72, false, 0},
      // Beside a reduced X axis the data title box stands above the single column, the Y
      // title beside it.
      {xSingle, 78, 92, true, 0},
      {xSingle, 161, 120, true, 0},
      {xSingle, 162, 100, false, 0},
      {xSingle, 78, 91, false, 0},
      {xSingle, 40, 100, false, 4},
      {xSingle, 40, 80, false, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InSelectAllArea(c.place, c.x, c.y), c.all) << c.x << "," << c.y;
    EXPECT_EQ(TitleAt(c.place, c.x, c.y), c.title) << c.x << "," << c.y;
  }
}

// Mode 1 extends from the fill handle, mode 2 moves by an edge; the table has 20 x 12 points,
// the curves 15 x 1.
TEST(TableInputGeometry, ADragAimsInsideTheTableExtendingFlippedOrMovedWhole) {
  struct Case {
    int mode;
    Box box;
    int dc;
    int dr;
    Box target;
    int rows = 12;
  };
  const Case cases[] = {
      {1, {3, -1, 4, -1}, 3, 0, {3, -1, 7, -1}},
      {1, {3, -1, 4, -1}, -1, 0, {3, -1, 3, -1}},
      // Back past the first column: the block grows from the other side.
      {1, {3, -1, 4, -1}, -4, 0, {0, -1, 3, -1}},
      {1, {3, -1, 4, -1}, -9, 0, {0, -1, 3, -1}},
      {1, {3, -1, 4, -1}, 30, 2, {3, -1, 19, -1}},
      {1, {2, 1, 3, 2}, 1, 2, {2, 1, 4, 4}},
      {1, {2, 1, 3, 2}, 0, -3, {2, 0, 3, 1}},
      {1, {-1, 3, -1, 4}, 5, 2, {-1, 3, -1, 6}},
      {1, {-1, 3, -1, 4}, 0, 20, {-1, 3, -1, 11}},
      {1, {3, 0, 4, 0}, 2, 2, {3, 0, 6, 0}, 1},
      // A moved block is pushed back inside and keeps its size.
      {2, {2, 1, 3, 2}, 1, 1, {3, 2, 4, 3}},
      {2, {2, 1, 3, 2}, -5, 0, {0, 1, 1, 2}},
      {2, {2, 1, 3, 2}, 20, 0, {18, 1, 19, 2}},
      {2, {2, 1, 3, 2}, -5, 15, {0, 10, 1, 11}},
      {2, {3, 2, 2, 1}, -1, -4, {1, 0, 2, 1}},
      {2, {2, -1, 5, -1}, 30, 4, {16, -1, 19, -1}},
      {2, {-1, 3, -1, 5}, 2, -4, {-1, 0, -1, 2}},
  };
  for (const Case& c : cases) {
    Box target{};
    DragTarget(c.mode, c.box.data(), c.dc, c.dr, 20, c.rows, target.data());
    EXPECT_EQ(target, c.target) << c.mode << ": " << c.dc << "," << c.dr;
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
