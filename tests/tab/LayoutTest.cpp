// The control's layout as plain logic: the header, the table's origin and cell size, the tool
// buttons' places, the views and the graph area, the shown range, the hit maps and the spin
// pair.
#include <gtest/gtest.h>

#include <vector>

#include "TabFixtures.h"
#include "TabProbe.h"

namespace {

bool SameRect(const TRect& a, const TRect& b) {
  return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

::testing::AssertionResult RectIs(const TRect& r, int left, int top, int width, int height) {
  if (SameRect(r, TRect{left, top, left + width, top + height}))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << r.Left << ", " << r.Top << ") " << r.Right - r.Left << " x " << r.Bottom - r.Top;
}

// The window's control at 96 dpi, as one table of what its layout gives.
TEST_F(WindowTabTest, TheWindowsLayoutAt96Dpi) {
  EXPECT_EQ(tab.Margin, 10);
  EXPECT_EQ(tab.Margins[0], 10);
  EXPECT_EQ(tab.Margins[1], 36);
  EXPECT_EQ(tab.Margins[2], 27);
  EXPECT_EQ(tab.Margins[3], 27);

  EXPECT_EQ(tab.TableX, 10);
  EXPECT_EQ(tab.TableY, 36);
  EXPECT_EQ(tab.ColHeaderHeight, 36);
  EXPECT_EQ(tab.CellsX, 90);
  EXPECT_EQ(tab.CellsY, 87);
  // Single precision, as the fields are.
  EXPECT_EQ(tab.CellWidth, 984.0f / 15.0f);
  EXPECT_EQ(tab.CellHeight, 36.125f);
  EXPECT_EQ(tab.ShownCols, 15);
  EXPECT_EQ(tab.ShownRows, 1);

  // The cells' left edges, each cell a cell's width wide from its truncated edge; the row ends
  // at 1074, where the add/remove-column pair starts 5 pixels further on.
  const std::vector<int> lefts = {90,  155, 221, 286, 352, 418, 483, 549,
                                  614, 680, 746, 811, 877, 942, 1008};
  for (int c = 0; c < 15; ++c) {
    const TRect& cell = tab.AllRects.CellRects[c];
    EXPECT_EQ(cell.Left, lefts[c]) << "cell " << c;
    EXPECT_EQ(cell.Top, 87);
    EXPECT_EQ(cell.Bottom, 123);
    EXPECT_EQ(cell.Right, static_cast<int>(lefts[c] + tab.CellWidth)) << "cell " << c;
    EXPECT_TRUE(SameRect(tab.VisibleRects.CellRects[c], cell));
    EXPECT_EQ(tab.AllRects.ColRects[c].Left, lefts[c]);
    EXPECT_EQ(tab.AllRects.ColRects[c].Top, 36);
    EXPECT_EQ(tab.AllRects.ColRects[c].Bottom, 72);
  }
  EXPECT_EQ(static_cast<int>(tab.CellsX + 15 * tab.CellWidth), 1074);
  // The Y axis is reduced to its one row: no Y header.
  EXPECT_EQ(tab.AllRects.RowRects[0].Left, kNoRect.Left);

  EXPECT_TRUE(RectIs(tab.Buttons[0].Rect, 951, 5, 24, 24));      // Copy
  EXPECT_TRUE(RectIs(tab.Buttons[1].Rect, 981, 5, 24, 24));      // Copy table
  EXPECT_TRUE(RectIs(tab.Buttons[2].Rect, 1011, 5, 24, 24));     // Paste
  EXPECT_TRUE(RectIs(tab.Buttons[3].Rect, 1051, 5, 12, 12));     // +
  EXPECT_TRUE(RectIs(tab.Buttons[4].Rect, 1051, 18, 12, 11));    // -
  EXPECT_TRUE(RectIs(tab.Buttons[23].Rect, 1079, 80, 15, 15));   // Add column
  EXPECT_TRUE(RectIs(tab.Buttons[24].Rect, 1079, 100, 15, 15));  // Remove column
  EXPECT_EQ(tab.ButtonCount, 30);
  // Monitor Lambda is laid out but never shown; no axis choices, views or positions here.
  EXPECT_TRUE(RectIs(tab.Buttons[25].Rect, 911, 5, 24, 24));
  for (int i : {25, 5, 6, 7, 13, 14, 15, 16, 17, 18, 20, 21, 22})
    EXPECT_EQ(tab.Buttons[i].Visible, 0) << "button " << i;

  EXPECT_EQ(tab.HScroll.Visible, 0);
  EXPECT_EQ(tab.VScroll.Visible, 0);
  EXPECT_EQ(tab.MainView, 1);
  EXPECT_EQ(tab.ViewBits, 3);
  EXPECT_EQ(tab.Graph.MarginLeft, 10);
  EXPECT_EQ(tab.Graph.MarginTop, 128);
  EXPECT_EQ(tab.Width - tab.Graph.MarginRight, 1074);
  EXPECT_EQ(tab.Height - tab.Graph.MarginBottom, 376);
  EXPECT_EQ(tab.Graph.AxisX, &tab.Sheets[0].X);
  EXPECT_EQ(tab.Graph.AxisY, &tab.Sheets[0].Y);
  EXPECT_EQ(tab.Graph.AxisV, &tab.Sheets[0].Data);
  EXPECT_EQ(tab.Graph.Sel, &tab.Sheets[0].Sel);

  tab.PlaceSpin(0, 0);
  EXPECT_EQ(tab.SpinShown, 1);
  EXPECT_TRUE(SameRect(tab.SpinUpRect, TRect{145, 87, 160, 105}));
  EXPECT_TRUE(SameRect(tab.SpinDownRect, TRect{145, 106, 160, 123}));
}

// Two sheets in a 500 x 200 control: the tabs stay beside the buttons while they fit into the
// room left of them (x0 - 10 = 340 pixels), else the buttons move down a line.
TEST_F(TabFixture, TabsThatDoNotFitBesideTheButtonsPushTheTableDown) {
  struct Case {
    const char* label;
    int top;
  };
  // 7 pixels a character, 15 around each label: 2 + 2 x (7 n + 15) against 340.
  for (const Case& c :
       {Case{"###Short##Kurz##Krátký", 36}, Case{"###A sheet of twenty-five chars##x##y", 56}}) {
    TTabModel small(500, 200, 0x11, 96);
    small.TextMeasure = &measure;
    // Axes that offer no choice, so the buttons take 123 pixels: x0 = 500 - 27 - 123.
    for (int i = 0; i < 2; ++i) {
      small.AddSheet(c.label, "RPM", "TP", "", 10, 10, 0);
      small.Sheets[i].X.Kind = 0;
      small.Sheets[i].Y.Kind = 2;
    }
    small.SelectSheet(0);
    EXPECT_EQ(small.Margins[1], c.top) << c.label;
    EXPECT_EQ(small.TableY, c.top);
    EXPECT_EQ(small.Buttons[0].Rect.Top, c.top == 36 ? 5 : 25);
  }
}

TEST_F(TabFixture, HeaderSizesFollowThePixelsPerInchAndTheStyle) {
  struct Case {
    int style;
    int dpi;
    int cellsX;
    int top;
  };
  // Row header 65 (45 with the on/off map) and gap 15 at 96 dpi, scaled by the dpi; the title
  // line of a single sheet, or none.
  for (const Case& c : {Case{0x11, 96, 90, 36}, Case{0x11, 120, 10 + 81 + 18, 36},
                        Case{0x110, 96, 90, 25}, Case{0x10, 96, 90, 10}}) {
    TTabModel one(500, 200, c.style, c.dpi);
    one.TextMeasure = &measure;
    one.AddSheet("Sheet", "RPM", "TP", "", 10, 10, 0);
    one.SelectSheet(0);
    EXPECT_EQ(one.CellsX, c.cellsX) << c.style << " at " << c.dpi;
    EXPECT_EQ(one.TableY, c.top) << c.style;
    EXPECT_EQ(one.ButtonCount, (c.style & 1) ? 30 : 0);
  }
}

// The general control: two axes of kind 1, three views. Its header reserves the axis-choice and
// view buttons, and the table scrolls both ways.
TEST_F(GeneralTabTest, TheGeneralLayoutPlacesChoicesViewsAndBars) {
  // b = 3 x 75 + 3 x 63 + 123 = 537; x0 = 700 - 27 - 537. The two tabs (7 x 10 + 15 pixels
  // each, and 2) do not fit into x0 - 10, so the buttons stand a line lower, at 25.
  const int x0 = 700 - 27 - 537;
  EXPECT_EQ(tab.Margins[1], 56);
  EXPECT_TRUE(RectIs(tab.Buttons[0].Rect, x0, 25, 24, 24));
  EXPECT_TRUE(RectIs(tab.Buttons[13].Rect, x0 + 128, 31, 70, 18));
  EXPECT_TRUE(RectIs(tab.Buttons[14].Rect, x0 + 203, 31, 70, 18));
  EXPECT_TRUE(RectIs(tab.Buttons[15].Rect, x0 + 278, 31, 70, 18));
  EXPECT_STREQ(tab.Buttons[13].Caption, "Only RPM");
  EXPECT_STREQ(tab.Buttons[14].Caption, "Only TP");
  EXPECT_STREQ(tab.Buttons[15].Caption, "RPM and TP");
  EXPECT_EQ(tab.Buttons[15].Down, 1);
  EXPECT_EQ(tab.Buttons[13].Down, 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(RectIs(tab.Buttons[5 + i].Rect, 700 - 27 - 189 + 5 + 63 * i, 25, 58, 24));
    EXPECT_EQ(tab.Buttons[5 + i].Visible, 1);
    EXPECT_EQ(tab.Buttons[5 + i].Kind, 1);
    EXPECT_EQ(tab.Buttons[5 + i].Down, i == 0);
  }

  EXPECT_EQ(tab.ShownCols, 8);
  EXPECT_EQ(tab.ShownRows, 5);
  EXPECT_EQ(tab.HScroll.Visible, 1);
  EXPECT_EQ(tab.VScroll.Visible, 1);
  const int right = static_cast<int>(tab.CellsX + 8 * tab.CellWidth);
  const int bottom = static_cast<int>(tab.CellsY + 5 * tab.CellHeight);
  const int barTop = static_cast<int>(tab.CellsY + 5 * tab.CellHeight + 1);
  const int barLeft = static_cast<int>(tab.CellsX + 8 * tab.CellWidth + 1);
  EXPECT_TRUE(SameRect(tab.HScroll.Rect, TRect{tab.CellsX, barTop, right, barTop + 15}));
  EXPECT_TRUE(SameRect(tab.VScroll.Rect, TRect{barLeft, tab.CellsY, barLeft + 15, bottom}));
  EXPECT_EQ(tab.HScroll.Total, 20);
  EXPECT_EQ(tab.HScroll.Page, 8);
  EXPECT_EQ(tab.VScroll.Total, 12);
  EXPECT_EQ(tab.VScroll.Page, 5);
  // The whole table would not leave room for a companion graph.
  EXPECT_EQ(tab.ViewBits, 1);

  // The full map has every item, the visible map the shown ones.
  EXPECT_EQ(tab.AllRects.Cols, 20);
  EXPECT_EQ(tab.AllRects.Rows, 12);
  EXPECT_NE(tab.AllRects.ColRects[12].Left, kNoRect.Left);
  EXPECT_EQ(tab.VisibleRects.ColRects[12].Left, kNoRect.Left);
  EXPECT_EQ(tab.VisibleRects.CellRects[4 * kMaxCols + 7].Left,
            tab.AllRects.CellRects[4 * kMaxCols + 7].Left);
  EXPECT_EQ(tab.VisibleRects.CellRects[5 * kMaxCols + 7].Left, kNoRect.Left);
  EXPECT_EQ(tab.AllRects.RowRects[2].Left, tab.TableX);
  EXPECT_EQ(tab.AllRects.RowBarRects[2].Left, tab.TableX + tab.RowHeaderWidth);
  EXPECT_EQ(tab.AllRects.RowBarRects[2].Right, tab.CellsX);
  EXPECT_EQ(tab.AllRects.ColBarRects[2].Top, tab.TableY + tab.ColHeaderHeight);
  EXPECT_EQ(tab.AllRects.ColBarRects[2].Bottom, tab.CellsY);
}

// Scrolled: the first shown index is held so that the shown range stays inside the points,
// and the maps and bars follow it.
TEST_F(GeneralTabTest, TheShownRangeFollowsTheScrollPosition) {
  CSheet& s = tab.Sheets[0];
  s.X.First = 30;
  s.Y.First = -4;
  tab.UpdateVisibleRange();
  EXPECT_EQ(s.X.First, 12);
  EXPECT_EQ(s.Y.First, 0);
  EXPECT_EQ(tab.HScroll.Position, 12);
  EXPECT_EQ(tab.AllRects.CellRects[12].Left, tab.CellsX);
  EXPECT_EQ(tab.AllRects.CellRects[0].Left, static_cast<int>(-12 * tab.CellWidth + tab.CellsX));
  EXPECT_EQ(tab.VisibleRects.CellRects[0].Left, kNoRect.Left);

  // A spin pair on a column scrolled out of view is not placed.
  tab.PlaceSpin(3, -1);
  EXPECT_EQ(tab.SpinShown, 0);
  tab.PlaceSpin(13, -1);
  EXPECT_EQ(tab.SpinShown, 1);
  EXPECT_EQ(tab.SpinUpRect.Left, static_cast<int>(tab.CellsX + 2 * tab.CellWidth - 10));
  EXPECT_EQ(tab.SpinUpRect.Top, tab.TableY);
  tab.PlaceSpin(-1, 7);
  EXPECT_EQ(tab.SpinShown, 0);
  tab.PlaceSpin(-1, 2);
  EXPECT_EQ(tab.SpinShown, 1);
  EXPECT_EQ(tab.SpinUpRect.Left, tab.TableX + tab.RowHeaderWidth);
  EXPECT_EQ(tab.SpinUpRect.Top, static_cast<int>(tab.CellsY + 2 * tab.CellHeight));
  tab.PlaceSpin(3, 2);
  EXPECT_EQ(tab.SpinShown, 0);
  tab.PlaceSpin(19, 4);
  EXPECT_EQ(tab.SpinShown, 1);
  EXPECT_EQ(tab.SpinCol, 19);
  EXPECT_EQ(tab.SpinRow, 4);
}

TEST_F(GeneralTabTest, AReducedAxisTakesTheIndexItsModeAsksFor) {
  CAxe& y = tab.Sheets[0].Y;
  y.Single = 1;
  struct Case {
    int mode;
    int index;
  };
  for (const Case& c : {Case{-1, 0}, Case{-2, 11}, Case{-3, 6}, Case{4, 4}, Case{40, 11}}) {
    y.SingleMode = c.mode;
    tab.UpdateVisibleRange();
    EXPECT_EQ(y.SingleIndex, c.index) << c.mode;
    EXPECT_EQ(tab.ShownRows, 1);
    EXPECT_EQ(tab.VScroll.Visible, 0);
    // Its one row of cells stands at the top of the cells.
    EXPECT_EQ(tab.AllRects.CellRects[c.index * kMaxCols].Top, tab.CellsY);
    EXPECT_EQ(tab.AllRects.RowRects[c.index].Left, kNoRect.Left);
  }
}

// A fresh model with one sheet of its own, laid out by selecting it.
struct ViewCase {
  int style;
  int width, height;
  int cols, rows;
  int xSingle, ySingle;
  int request;
  int mainView;
  int viewBits;
};

TEST_F(TabFixture, TheCompanionGraphGoesBelowBesideOrNowhere) {
  const std::vector<ViewCase> cases = {
      // One row of cells and height to spare: below.
      {0x11, 700, 400, 15, 10, 0, 1, 0, 1, 3},
      // A full-height table with more than 100 pixels for each column on the right.
      {0x11, 1400, 200, 2, 3, 0, 0, 0, 1, 3},
      // Neither.
      {0x11, 700, 200, 15, 10, 0, 0, 0, 1, 1},
      // An axis of one point that is not reduced: computed without dividing by nothing.
      {0x11, 700, 400, 5, 1, 0, 0, 0, 1, 3},
      // Views: 2D asked for without 2D or 3D styles ends at the table, or nowhere.
      {0x11, 700, 400, 5, 5, 0, 0, 2, 1, 1 | 0},
      {0x01, 700, 400, 5, 5, 0, 0, 2, 0, 0},
      {0x31, 700, 400, 5, 5, 0, 0, 2, 2, 2},
      {0x71, 700, 400, 5, 5, 0, 0, 4, 4, 4},
      // The on/off map lies over the grid.
      {0x2011, 700, 400, 5, 5, 0, 0, 0, 1, 9},
  };
  for (const ViewCase& c : cases) {
    TTabModel one(c.width, c.height, c.style, 96);
    one.TextMeasure = &measure;
    one.VisibleRows = 8;
    one.AddSheet("Sheet", "RPM", "TP", "", c.cols, c.rows, 0);
    one.Sheets[0].X.Single = c.xSingle;
    one.Sheets[0].Y.Single = c.ySingle;
    one.SelectSheet(0);
    if (c.request) one.SetView(c.request);
    SCOPED_TRACE(::testing::Message() << "style " << c.style << ", " << c.cols << " x " << c.rows
                                      << ", request " << c.request);
    EXPECT_EQ(one.MainView, c.mainView);
    EXPECT_EQ(one.ViewBits & 0xF, c.viewBits);
    if (c.request) {
      EXPECT_NE(one.RepaintFlags & 2, 0u);
    }
  }
}

TEST_F(TabFixture, WhereTheCompanionGraphGoes) {
  // Below the one row of cells: from the content's left edge, under the table.
  TTabModel below(700, 400, 0x11, 96);
  below.TextMeasure = &measure;
  below.AddSheet("Sheet", "RPM", "TP", "", 15, 1, 0);
  below.Sheets[0].Y.Single = 1;
  below.SelectSheet(0);
  EXPECT_EQ(below.Graph.MarginLeft, 10);
  EXPECT_EQ(below.Graph.MarginTop, static_cast<int>(below.CellHeight + below.CellsY + 5));
  EXPECT_EQ(below.Graph.MarginRight, 27);
  EXPECT_EQ(below.Graph.MarginBottom, 27);

  // Beside a table of two columns: from the table's right edge down from the content's top.
  TTabModel beside(1400, 200, 0x11, 96);
  beside.TextMeasure = &measure;
  beside.VisibleRows = 3;
  beside.AddSheet("Sheet", "RPM", "TP", "", 2, 3, 0);
  beside.SelectSheet(0);
  EXPECT_EQ(beside.Graph.MarginLeft, static_cast<int>(2 * beside.CellWidth + beside.CellsX + 5));
  EXPECT_EQ(beside.Graph.MarginTop, 36);

  // The 3D view puts its preset buttons in the graph's corner, over the content area.
  TTabModel solid(700, 400, 0x71, 96);
  solid.TextMeasure = &measure;
  solid.AddSheet("Sheet", "RPM", "TP", "", 5, 5, 0);
  solid.SelectSheet(0);
  solid.SetView(4);
  EXPECT_EQ(solid.Graph.MarginLeft, 10);
  EXPECT_EQ(solid.Graph.MarginTop, solid.Margins[1]);
  EXPECT_TRUE(RectIs(solid.Buttons[16].Rect, 10, solid.Margins[1], 45, 16));
  EXPECT_TRUE(RectIs(solid.Buttons[17].Rect, 60, solid.Margins[1], 35, 16));
  EXPECT_TRUE(RectIs(solid.Buttons[18].Rect, 100, solid.Margins[1], 35, 16));
  EXPECT_EQ(solid.Buttons[16].Visible, 1);
  EXPECT_EQ(solid.Buttons[7].Down, 1);
  EXPECT_EQ(solid.Buttons[5].Down, 0);
  solid.SetView(1);
  EXPECT_EQ(solid.Buttons[16].Visible, 0);
  EXPECT_EQ(solid.Buttons[5].Down, 1);
}

// Recomputing the views asks for no relayout; a request does.
TEST_F(WindowTabTest, OnlyARequestAsksForARelayout) {
  tab.RepaintFlags = 0;
  tab.SetView(0);
  EXPECT_EQ(tab.RepaintFlags, 0u);
  tab.SetView(1);
  EXPECT_EQ(tab.RepaintFlags, 2u);
}

TEST_F(WindowTabTest, TheColumnButtonsGreyAtTheEndsOfTheCount) {
  CAxe& x = tab.Sheets[0].X;
  EXPECT_EQ(tab.Buttons[23].Visible, 0x90);  // 15 points: the most
  EXPECT_EQ(tab.Buttons[24].Visible, 0x10);
  x.Count = 1;
  tab.LayoutHeader();
  EXPECT_EQ(tab.Buttons[23].Visible, 0x10);
  EXPECT_EQ(tab.Buttons[24].Visible, 0x90);
  x.Count = 7;
  tab.LayoutHeader();
  EXPECT_EQ(tab.Buttons[23].Visible, 0x10);
  EXPECT_EQ(tab.Buttons[24].Visible, 0x10);
  // The pair stays right of where the fifteen columns end.
  EXPECT_EQ(tab.Buttons[23].Rect.Left, 1079);
  EXPECT_EQ(tab.ShownCols, 7);
}

}  // namespace
