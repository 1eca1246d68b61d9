// The table's scrolling and the keyboard movement of the selection, on the general control (20
// columns of which 8 are shown, 12 rows of which 5 are shown) and on the window's curves (15 of
// 15 columns, the one row of a reduced Y axis).
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "HandLayout.h"
#include "TabFixtures.h"

namespace {

constexpr int kAt = 10000;  // MoveSelection: go to index n by kAt + n

class GeneralNavigation : public GeneralTabTest {
 protected:
  void SetUp() override {
    GeneralTabTest::SetUp();
    LayOutByHand(tab);
  }
  CSheet& sheet = tab.Sheets[0];
};

class WindowNavigation : public WindowTabTest {
 protected:
  void SetUp() override {
    WindowTabTest::SetUp();
    LayOutByHand(tab);
  }
  CSheet& sheet = tab.Sheets[0];
};

TEST_F(GeneralNavigation, ScrollIntoViewScrollsJustFarEnough) {
  ASSERT_EQ(tab.ShownCols, 8);
  tab.ScrollIntoView(12, 0);
  EXPECT_EQ(sheet.X.First, 5);
  EXPECT_EQ(tab.HScroll.Position, 5);
  tab.ScrollIntoView(2, 0);
  EXPECT_EQ(sheet.X.First, 2);
  // Shown already, or a header: nothing moves.
  tab.RepaintFlags = 0;
  tab.ScrollIntoView(9, -1);
  tab.ScrollIntoView(-1, 4);
  EXPECT_EQ(sheet.X.First, 2);
  EXPECT_EQ(sheet.Y.First, 0);
  EXPECT_EQ(tab.RepaintFlags, 0u);
  // Rows likewise.
  tab.ScrollIntoView(19, 11);
  EXPECT_EQ(sheet.X.First, 12);
  EXPECT_EQ(sheet.Y.First, 7);
  EXPECT_EQ(tab.VScroll.Position, 7);
  EXPECT_EQ(tab.RepaintFlags, 1u);
}

TEST_F(GeneralNavigation, ScrollByStaysInsideTheAxes) {
  struct Case {
    int dCols, dRows, firstCol, firstRow;
  };
  const Case cases[] = {{3, 0, 3, 0}, {-10, 2, 0, 2}, {100, 100, 12, 7}, {-1, -3, 11, 4}};
  for (const Case& c : cases) {
    tab.ScrollBy(c.dCols, c.dRows);
    EXPECT_EQ(sheet.X.First, c.firstCol) << c.dCols << " " << c.dRows;
    EXPECT_EQ(sheet.Y.First, c.firstRow) << c.dCols << " " << c.dRows;
    EXPECT_EQ(tab.HScroll.Position, c.firstCol);
    EXPECT_EQ(tab.VScroll.Position, c.firstRow);
  }
  // An axis reduced to one index does not scroll.
  sheet.X.Single = 1;
  tab.ScrollBy(-5, 0);
  EXPECT_EQ(sheet.X.First, 11);
}

TEST_F(GeneralNavigation, AScrollCommitsTheEditorAndHidesTheSpinPair) {
  tab.BeginEdit(3, 2, 1);
  std::snprintf(tab.EditText, sizeof tab.EditText, "%s", "44");
  tab.SpinShown = 1;
  tab.RepaintFlags = 0;
  // Against the left edge nothing moves, and the editor stays open.
  tab.ScrollBy(-1, 0);
  EXPECT_EQ(tab.EditOpen, 1);
  EXPECT_EQ(tab.SpinShown, 1);
  EXPECT_EQ(tab.RepaintFlags, 0u);
  tab.ScrollBy(1, 0);
  EXPECT_EQ(tab.EditOpen, 0);
  EXPECT_EQ(sheet.Data.Values[3 + kMaxCols * 2], 44);
  EXPECT_EQ(tab.SpinShown, 0);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(tab.RepaintFlags & 1);
}

TEST_F(WindowNavigation, FifteenShownColumnsOfFifteenNeverScroll) {
  ASSERT_EQ(tab.ShownCols, kAdvanceCurvePoints);
  tab.ScrollIntoView(14, 0);
  tab.ScrollBy(3, 1);
  EXPECT_EQ(sheet.X.First, 0);
  EXPECT_EQ(sheet.Y.First, 0);
}

// With autoscroll on, the live point's column is scrolled into view as the tick places it.
TEST_F(GeneralNavigation, AutoscrollFollowsTheLiveColumn) {
  int autoscroll = 1;
  tab.AutoscrollFlag = &autoscroll;
  tab.LiveTp = 20;
  struct Case {
    int rpm, liveCol, first;
  };
  const Case cases[] = {{15000, 14, 7}, {12000, 11, 7}, {5000, 4, 4}, {20000, 19, 12}};
  for (const Case& c : cases) {
    tab.LiveRpm = c.rpm;
    for (int i = 0; i < 4; ++i) tab.Tick();
    EXPECT_EQ(sheet.LiveCol, c.liveCol) << c.rpm;
    EXPECT_EQ(sheet.X.First, c.first) << c.rpm;
  }
  autoscroll = 0;
  tab.LiveRpm = 3000;
  for (int i = 0; i < 4; ++i) tab.Tick();
  EXPECT_EQ(sheet.LiveCol, 2);
  EXPECT_EQ(sheet.X.First, 12);
}

TEST_F(WindowNavigation, AutoscrollLeavesTheWholeCurveInView) {
  int autoscroll = 1;
  tab.AutoscrollFlag = &autoscroll;
  for (int rpm : {15000, 3000, 9000, 14000}) {
    tab.LiveRpm = rpm;
    for (int i = 0; i < 4; ++i) tab.Tick();
    EXPECT_EQ(sheet.X.First, 0) << rpm;
  }
  EXPECT_EQ(sheet.LiveCol, 13);
}

TEST_F(GeneralNavigation, TheAnchorIsTheTopLeftOfTheSelection) {
  int col = 0;
  int row = 0;
  EXPECT_EQ(tab.GetSelectionAnchor(&col, &row), 0);
  EXPECT_EQ(col, -2);
  EXPECT_EQ(row, -2);
  sheet.Sel.SelectOne(&tab.AllRects, 6, 4);
  sheet.Sel.SelectRange(&tab.AllRects, 3, 7);
  EXPECT_EQ(tab.GetSelectionAnchor(&col, &row), 1);
  EXPECT_EQ(col, 3);
  EXPECT_EQ(row, 4);
  sheet.Sel.SelectOne(&tab.AllRects, 5, -1);
  tab.GetSelectionAnchor(&col, &row);
  EXPECT_EQ(col, 5);
  EXPECT_EQ(row, -1);
}

struct Move {
  int col, row;  // the one item selected before
  int dCols, dRows;
  int toCol, toRow;
};

// Moves the selection from each case's item and checks where it went.
template <class Tab>
void CheckMoves(Tab& tab, CSheet& sheet, const std::vector<Move>& moves) {
  for (const Move& m : moves) {
    sheet.Sel.SelectOne(&tab.AllRects, m.col, m.row);
    EXPECT_EQ(tab.MoveSelection(m.dCols, m.dRows, 0), 1)
        << "(" << m.col << ", " << m.row << ") by " << m.dCols << ", " << m.dRows;
    EXPECT_EQ(sheet.Sel.Count, 1);
    EXPECT_EQ(sheet.Sel.Box[0], m.toCol)
        << "(" << m.col << ", " << m.row << ") by " << m.dCols << ", " << m.dRows;
    EXPECT_EQ(sheet.Sel.Box[1], m.toRow)
        << "(" << m.col << ", " << m.row << ") by " << m.dCols << ", " << m.dRows;
  }
}

TEST_F(GeneralNavigation, ArrowsWrapThroughTheHeaders) {
  CheckMoves(tab, sheet,
             {
                 {19, 3, 1, 0, -1, 3},   // right off the last column: the row's Y point
                 {-1, 3, -1, 0, 19, 3},  // and back round
                 {0, 3, -1, 0, -1, 3},
                 {-1, 3, 1, 0, 0, 3},
                 {19, -1, 1, 0, 0, -1},   // an X point never steps onto the row header
                 {0, -1, -1, 0, 19, -1},  //
                 {4, 11, 0, 1, 4, -1},    // down off the last row: the column's X point
                 {4, -1, 0, -1, 4, 11},
                 {-1, 0, 0, -1, -1, 11},  // a Y point never steps onto the column header
                 {-1, 11, 0, 1, -1, 0},
                 {4, 2, 1, 1, 5, 3},
                 {4, 2, kAt + 7, 0, 7, 2},  // Home and End, Page Up and Page Down
                 {4, 2, 0, kAt + 11, 4, 11},
                 {4, 2, kAt + 0, kAt + 0, 0, 0},
             });
}

TEST_F(WindowNavigation, ArrowsWrapWithinTheOneRow) {
  CheckMoves(tab, sheet,
             {
                 {14, 0, 1, 0, 0, 0},  // right off the last column: the first cell
                 {0, 0, -1, 0, 14, 0},
                 // Enter walks cell, next rpm point, its cell.
                 {3, 0, 1, 1, 4, -1},
                 {4, -1, 0, 1, 4, 0},
                 {14, -1, 1, 0, 0, -1},
             });
}

TEST_F(GeneralNavigation, AColumnOfOneIndexTogglesWithTheRowHeader) {
  sheet.X.Single = 1;
  sheet.X.SingleIndex = 6;
  CheckMoves(tab, sheet, {{6, 2, 1, 0, -1, 2}, {-1, 2, -1, 0, 6, 2}, {6, 11, 0, 1, 6, 0}});
}

TEST_F(GeneralNavigation, NothingMovesWithoutASelectionOrAStep) {
  tab.RepaintFlags = 0;
  EXPECT_EQ(tab.MoveSelection(1, 0, 0), 0);
  EXPECT_EQ(tab.MoveSelection(kAt + 3, 0, 0), 0);
  EXPECT_EQ(tab.RepaintFlags, 0u);
  EXPECT_EQ(sheet.Sel.Count, 0);
  // Two absolute indexes need no selection to start from.
  EXPECT_EQ(tab.MoveSelection(kAt + 3, kAt + 2, 0), 1);
  EXPECT_EQ(sheet.Sel.Box[0], 3);
  EXPECT_EQ(sheet.Sel.Box[1], 2);
  EXPECT_EQ(tab.RepaintFlags, 1u);
  EXPECT_EQ(tab.MoveSelection(0, 0, 0), 0);
  EXPECT_EQ(tab.MoveSelection(kAt + 3, 0, 0), 0);
}

TEST_F(GeneralNavigation, ShiftExtendsFromTheEndOfTheSelection) {
  sheet.Sel.SelectOne(&tab.AllRects, 2, 2);
  EXPECT_EQ(tab.MoveSelection(1, 1, 1), 1);
  EXPECT_EQ(sheet.Sel.Count, 4);
  EXPECT_EQ(tab.MoveSelection(1, 0, 1), 1);
  EXPECT_EQ(sheet.Sel.Count, 6);
  EXPECT_EQ(sheet.Sel.Box[0], 2);
  EXPECT_EQ(sheet.Sel.Box[1], 2);
  EXPECT_EQ(sheet.Sel.Box[2], 4);
  EXPECT_EQ(sheet.Sel.Box[3], 3);
  // To the last column and row: the table scrolls to the moving end.
  EXPECT_EQ(tab.MoveSelection(kAt + 19, kAt + 11, 1), 1);
  EXPECT_EQ(sheet.Sel.Count, 18 * 10);
  EXPECT_EQ(sheet.X.First, 12);
  EXPECT_EQ(sheet.Y.First, 7);
  // An extension stops at the last point.
  EXPECT_EQ(tab.MoveSelection(1, 1, 1), 0);

  // X points extend along the X header only.
  sheet.Sel.SelectOne(&tab.AllRects, 3, -1);
  EXPECT_EQ(tab.MoveSelection(0, 1, 1), 0);
  EXPECT_EQ(tab.MoveSelection(2, 0, 1), 1);
  EXPECT_EQ(sheet.Sel.Kind, 2);
  EXPECT_EQ(sheet.Sel.Count, 3);
}

TEST_F(GeneralNavigation, TheTableScrollsToTheMovedSelection) {
  sheet.Sel.SelectOne(&tab.AllRects, 4, 2);
  tab.MoveSelection(kAt + 12, 0, 0);
  EXPECT_EQ(sheet.X.First, 5);
  tab.MoveSelection(kAt + 2, 0, 0);
  EXPECT_EQ(sheet.X.First, 2);
  // Wrapping to the row header leaves the columns alone.
  sheet.Sel.SelectOne(&tab.AllRects, 19, 2);
  tab.MoveSelection(1, 0, 0);
  EXPECT_EQ(sheet.X.First, 2);
}

}  // namespace
