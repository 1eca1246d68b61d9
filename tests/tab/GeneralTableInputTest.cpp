// The general control (8 x 5 of 20 x 12 cells, both axes in full) under Qt's mouse and keys:
// rubber bands over cells, points and bars with their autoscroll, the select-all box, the
// corner cell's titles, block moves and fills from the frame, the scroll bars and the
// navigation keys.
#include <gtest/gtest.h>

#include "ShownCurveTab.h"

namespace {

class GeneralInput : public ShownGeneralTab {
 protected:
  int RowHeaderX() const { return tab->TableX + tab->RowHeaderWidth / 2; }
  int ColBarY() const { return (tab->TableY + tab->ColHeaderHeight + tab->CellsY) / 2; }
  int RowBarX() const { return (tab->TableX + tab->RowHeaderWidth + tab->CellsX) / 2; }
  int RightOfCells() const { return EdgeX(tab->ShownCols); }
  int BelowCells() const { return EdgeY(tab->ShownRows); }
  void ExpectBox(int left, int top, int right, int bottom) {
    EXPECT_EQ(Sel().Box[0], left);
    EXPECT_EQ(Sel().Box[1], top);
    EXPECT_EQ(Sel().Box[2], right);
    EXPECT_EQ(Sel().Box[3], bottom);
  }
};

TEST_F(GeneralInput, RubberBandsSelectCellsPointsAndBars) {
  DragFromTo(MidX(1), MidY(1), MidX(3), MidY(2));
  EXPECT_EQ(Sel().Kind, 1);
  EXPECT_EQ(Sel().Count, 6);
  ExpectBox(1, 1, 3, 2);
  EXPECT_EQ(Sel().BandKind, 0);

  DragFromTo(MidX(2), HeaderY(), MidX(4), HeaderY());
  EXPECT_EQ(Sel().Kind, 2);
  EXPECT_EQ(Sel().Count, 3);
  ExpectBox(2, -1, 4, -1);

  DragFromTo(RowHeaderX(), MidY(3), RowHeaderX(), MidY(1));
  EXPECT_EQ(Sel().Kind, 4);
  ExpectBox(-1, 1, -1, 3);

  // The bars take whole columns and rows of cells, shown or not.
  DragFromTo(MidX(1), ColBarY(), MidX(2), ColBarY());
  EXPECT_EQ(Sel().Kind, 1);
  EXPECT_EQ(Sel().Count, 2 * kGeneralTabRows);
  ExpectBox(1, 0, 2, kGeneralTabRows - 1);
  DragFromTo(RowBarX(), MidY(0), RowBarX(), MidY(1));
  EXPECT_EQ(Sel().Count, 2 * kGeneralTabCols);
  ExpectBox(0, 0, kGeneralTabCols - 1, 1);

  // Ctrl adds a band to the selection, Shift extends it from its anchor.
  DragFromTo(MidX(0), MidY(0), MidX(0), MidY(0));
  modifiers = Qt::ControlModifier;
  DragFromTo(MidX(2), MidY(2), MidX(2), MidY(2));
  modifiers = Qt::NoModifier;
  EXPECT_EQ(Sel().Count, 2);
  EXPECT_EQ(Sel().IsRect, 0);
}

TEST_F(GeneralInput, ABandPastTheRightEdgeScrollsAndTakesTheNewColumns) {
  Move(MidX(6), MidY(1));
  Press(MidX(6), MidY(1));
  // 20 pixels past the cells: a column every 8 ticks.
  Drag(RightOfCells() + 20, MidY(1));
  EXPECT_EQ(CurrentSheet().X.First, 0);
  ExpectBox(6, 1, 7, 1);
  Ticks(16);
  EXPECT_EQ(CurrentSheet().X.First, 2);
  ExpectBox(6, 1, 9, 1);
  Release(RightOfCells() + 20, MidY(1));
  EXPECT_EQ(Sel().Count, 4);
  Ticks(16);
  EXPECT_EQ(CurrentSheet().X.First, 2);
}

TEST_F(GeneralInput, ABandOfRowsPastTheBottomScrollsOnlyDownward) {
  Move(RowHeaderX(), MidY(3));
  Press(RowHeaderX(), MidY(3));
  // 95 pixels below and left of the cells: a row every tick, no column for a band of rows.
  Drag(RowHeaderX(), BelowCells() + 95);
  Ticks(3);
  EXPECT_EQ(CurrentSheet().Y.First, 3);
  EXPECT_EQ(CurrentSheet().X.First, 0);
  Release(RowHeaderX(), BelowCells() + 95);
  EXPECT_EQ(Sel().Kind, 4);
  ExpectBox(-1, 3, -1, 7);
}

TEST_F(GeneralInput, TheSelectAllBoxTogglesEveryCellAndTheRightButtonSelectsThem) {
  const int x = (tab->TableX + tab->RowHeaderWidth + tab->CellsX) / 2;
  const int y = (tab->TableY + tab->ColHeaderHeight + tab->CellsY) / 2 + 2;
  Click(x, y);
  EXPECT_EQ(Sel().Count, kGeneralTabCols * kGeneralTabRows);
  EXPECT_EQ(Sel().IsRect, 1);
  Click(x, y);
  EXPECT_EQ(Sel().Count, 0);
  RightClick(x, y);
  EXPECT_EQ(Sel().Count, kGeneralTabCols * kGeneralTabRows);
  RightClick(x, y);
  EXPECT_EQ(Sel().Count, kGeneralTabCols * kGeneralTabRows);
}

TEST_F(GeneralInput, TheCornerCellIsCutIntoItsTitlesAlongTheDiagonal) {
  // 50 x (23 - 10) = 65 x (66 - 56): on the diagonal, the Y title.
  Click(23, 66);
  EXPECT_EQ(Sel().Kind, 4);
  EXPECT_EQ(Sel().Count, kGeneralTabRows);
  Click(24, 66);
  EXPECT_EQ(Sel().Kind, 2);
  EXPECT_EQ(Sel().Count, kGeneralTabCols);
  RightClick(23, 100);
  EXPECT_EQ(Sel().Kind, 4);
}

TEST_F(GeneralInput, ABlockMovedByItsEdgeIsPushedBackInsideAndKeepsItsSize) {
  DragFromTo(MidX(3), MidY(1), MidX(4), MidY(2));
  // Onto its top edge, and four columns left and two rows up: past the table's corner.
  const int x = MidX(3);
  const int y = EdgeY(1);
  Move(x, y);
  ASSERT_EQ(tab->HoverSizeAll, 1);
  EXPECT_EQ(tab->cursor().shape(), Qt::SizeAllCursor);
  Press(x, y);
  ASSERT_EQ(tab->DragMode, 2);
  const int toX = x - static_cast<int>(4 * tab->CellWidth) - 1;
  const int toY = y - static_cast<int>(2 * tab->CellHeight) - 1;
  Drag(toX, toY);
  EXPECT_EQ(tab->DragRect[0], 0);
  EXPECT_EQ(tab->DragRect[1], 0);
  EXPECT_EQ(tab->DragRect[2], 1);
  EXPECT_EQ(tab->DragRect[3], 1);
  Release(toX, toY);
  EXPECT_EQ(tab->DragMode, 0);
  ExpectBox(0, 0, 1, 1);
  EXPECT_EQ(Sel().Count, 4);
  EXPECT_EQ(Cell(0, 0), GeneralTabCell(0, 3, 1));
  EXPECT_EQ(Cell(1, 1), GeneralTabCell(0, 4, 2));
  // The cells it came from keep their values.
  EXPECT_EQ(Cell(3, 1), GeneralTabCell(0, 3, 1));
}

TEST_F(GeneralInput, AFillDraggedBackPastTheFirstColumnFlipsTheBlock) {
  Cell(3, 1) = 20;
  Cell(4, 1) = 25;
  DragFromTo(MidX(3), MidY(1), MidX(4), MidY(1));
  // Onto the fill handle from below its cell, and four columns back.
  const int x = EdgeX(5) + 2;
  const int y = EdgeY(2) + 3;
  Move(x, y);
  ASSERT_EQ(tab->HoverCross, 1);
  Press(x, y);
  ASSERT_EQ(tab->DragMode, 1);
  const int toX = x - static_cast<int>(4 * tab->CellWidth) - 1;
  Drag(toX, y);
  EXPECT_EQ(tab->DragRect[0], 0);
  EXPECT_EQ(tab->DragRect[2], 3);
  Release(toX, y);
  ExpectBox(0, 1, 3, 1);
  EXPECT_EQ(Cell(0, 1), 5);
  EXPECT_EQ(Cell(1, 1), 10);
  EXPECT_EQ(Cell(2, 1), 15);
  EXPECT_EQ(Cell(3, 1), 20);
  EXPECT_EQ(Cell(4, 1), 25);
}

TEST_F(GeneralInput, PageKeysHomeAndEndGoToTheirEndsAndShiftExtends) {
  Click(MidX(3), MidY(2));
  Key(Qt::Key_PageUp);
  ExpectBox(3, 0, 3, 0);
  Key(Qt::Key_PageDown);
  ExpectBox(3, 11, 3, 11);
  EXPECT_EQ(CurrentSheet().Y.First, 7);
  Key(Qt::Key_Home);
  ExpectBox(0, 11, 0, 11);
  Key(Qt::Key_End);
  ExpectBox(19, 11, 19, 11);
  EXPECT_EQ(CurrentSheet().X.First, 12);
  Key(Qt::Key_PageUp, Qt::ShiftModifier);
  ExpectBox(19, 0, 19, 11);
  EXPECT_EQ(Sel().Count, kGeneralTabRows);
  Key(Qt::Key_Home, Qt::ShiftModifier);
  EXPECT_EQ(Sel().Count, kGeneralTabCols * kGeneralTabRows);
  // Left from a row's first cell reaches its Y point.
  Click(MidX(0), MidY(0));
  Key(Qt::Key_Left);
  EXPECT_EQ(Sel().Kind, 4);
}

TEST_F(GeneralInput, TheScrollBarsTakeTheMouseAndMoveTheTable) {
  const TRect bar = tab->HScroll.Rect;
  const int y = (bar.Top + bar.Bottom) / 2;
  // The right arrow steps one column.
  Click(bar.Right - 5, y);
  EXPECT_EQ(CurrentSheet().X.First, 1);
  EXPECT_EQ(tab->HScroll.Position, 1);
  // The thumb, over 132 to 353 at position 1, dragged to the far end.
  const int thumb = 240;
  Move(thumb, y);
  Press(thumb, y);
  ASSERT_TRUE(tab->HScroll.Dragging);
  Drag(bar.Right, y);
  EXPECT_EQ(CurrentSheet().X.First, kGeneralTabCols - tab->ShownCols);
  Release(bar.Right, y);
  EXPECT_FALSE(tab->HScroll.Dragging);
  // The vertical bar's lower arrow.
  const TRect vbar = tab->VScroll.Rect;
  Click((vbar.Left + vbar.Right) / 2, vbar.Bottom - 5);
  EXPECT_EQ(CurrentSheet().Y.First, 1);
}

TEST_F(GeneralInput, ADoubleClickOnAnItemOfAFixedAxisOpensNoEditor) {
  CurrentSheet().X.Editable = 0;
  DoubleClick(MidX(2), HeaderY());
  EXPECT_FALSE(tab->EditOpen);
  DoubleClick(MidX(2), MidY(1));
  ASSERT_TRUE(tab->EditOpen);
  EXPECT_STREQ(tab->EditText, "13");
  // Typing on a fixed axis's point opens nothing either.
  Key(Qt::Key_Escape);
  Click(MidX(2), HeaderY());
  Type("5");
  EXPECT_FALSE(tab->EditOpen);
  EXPECT_EQ(CurrentSheet().X.Values[2], 30);
}

TEST_F(GeneralInput, TheSpinPairStandsBesideTheHoveredItemAndLeavesDuringABand) {
  Move(MidX(2), MidY(1));
  EXPECT_TRUE(tab->SpinShown);
  EXPECT_EQ(tab->SpinCol, 2);
  EXPECT_EQ(tab->SpinRow, 1);
  Move(RowHeaderX(), MidY(3));
  EXPECT_EQ(tab->SpinCol, -1);
  EXPECT_EQ(tab->SpinRow, 3);
  Press(RowHeaderX(), MidY(3));
  EXPECT_FALSE(tab->SpinShown);
  Release(RowHeaderX(), MidY(3));
  // A double click on the down button presses it again: two steps.
  Move(tab->SpinDownRect.Left + 2, tab->SpinDownRect.Bottom - 2);
  ASSERT_EQ(tab->SpinHover, 2);
  DoubleClick(tab->SpinDownRect.Left + 2, tab->SpinDownRect.Bottom - 2);
  EXPECT_EQ(CurrentSheet().Y.Values[3], 25);
}

}  // namespace
