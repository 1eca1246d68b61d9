// The window's curve table with the preset-0 curves under Qt's keys and mouse: a double click
// and typing into the inline editor reach the image, its 16-character limit, Esc, Enter's walk,
// Backspace, Delete and Insert, "-" on the cell and in the editor, and the sheet and focus keys.
#include <gtest/gtest.h>

#include "tests/mainwindow/CurveTableFixture.h"

namespace {

TColor ColourAt(TTab& tab, int x, int y) {
  const QRgb rgb = tab.OffscreenBitmap.Image().pixel(x, y);
  return static_cast<TColor>(qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16);
}

TEST_F(CurveTable, ADoubleClickEditsTheCellOnTheSelectionColourAndEnterStoresTheTypedValue) {
  // Pixels of the selection colour in cell 2, as the next tick draws it.
  const auto selectionPixels = [&] {
    Ticks(1);
    int n = 0;
    for (int y = EdgeY(0) + 1; y < EdgeY(1); ++y)
      for (int x = EdgeX(2) + 1; x < EdgeX(3); ++x) n += ColourAt(*tab, x, y) == tab->Colors[4];
    return n;
  };
  EXPECT_EQ(selectionPixels(), 0);
  const int depth = UndoDepth();

  DoubleClick(MidX(2), MidY(0));
  ASSERT_TRUE(tab->EditOpen);
  EXPECT_EQ(tab->EditCol, 2);
  EXPECT_EQ(tab->EditRow, 0);
  EXPECT_STREQ(tab->EditText, "10");
  EXPECT_EQ(tab->EditSelStart, 0);
  EXPECT_EQ(tab->EditSelEnd, 2);
  EXPECT_GT(selectionPixels(), 60);

  Type("25");
  EXPECT_STREQ(tab->EditText, "25");
  Key(Qt::Key_Return);
  EXPECT_FALSE(tab->EditOpen);
  EXPECT_EQ(AdvanceByte(2), 25);
  EXPECT_EQ(AdvanceByte(1), 10);
  EXPECT_EQ(UndoDepth(), depth + 1);
}

TEST_F(CurveTable, TheEditorTakesSixteenCharactersAlsoOverASelection) {
  Click(MidX(4), MidY(0));
  Type("1234567890123456");
  ASSERT_TRUE(tab->EditOpen);
  EXPECT_STREQ(tab->EditText, "1234567890123456");
  Type("7");
  EXPECT_STREQ(tab->EditText, "1234567890123456");
  // Shift+Left selects from the editor's collapsed selection at the start, which stays its
  // anchor; a character typed over the selection is refused all the same.
  Key(Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(tab->EditSelStart, 0);
  EXPECT_EQ(tab->EditSelEnd, 15);
  Type("7");
  EXPECT_STREQ(tab->EditText, "1234567890123456");
  // Below the limit the selection is replaced.
  Key(Qt::Key_Backspace);
  EXPECT_STREQ(tab->EditText, "6");
  Type("3");
  EXPECT_STREQ(tab->EditText, "36");
  Key(Qt::Key_Return);
  EXPECT_EQ(AdvanceByte(4), 36);
}

TEST_F(CurveTable, EscClosesTheEditorWithoutStoringThenClearsTheSelection) {
  const ParamImage before = Params();
  Click(MidX(5), MidY(0));
  Type("33");
  ASSERT_TRUE(tab->EditOpen);
  Key(Qt::Key_Escape);
  EXPECT_FALSE(tab->EditOpen);
  EXPECT_EQ(Sel().Count, 1);
  Key(Qt::Key_Escape);
  EXPECT_EQ(Sel().Count, 0);
  // With neither the key is left to the window.
  EXPECT_EQ(tab->TableKey(27), 0);
  Ticks(10);
  EXPECT_EQ(Params(), before);
}

TEST_F(CurveTable, EnterWalksCellRpmPointCellAndRightWrapsToTheFirstCell) {
  Click(MidX(0), MidY(0));
  ASSERT_EQ(Sel().Kind, 1);
  Key(Qt::Key_Return);
  EXPECT_EQ(Sel().Kind, 2);
  EXPECT_EQ(Sel().Box[0], 1);
  Key(Qt::Key_Return);
  EXPECT_EQ(Sel().Kind, 1);
  EXPECT_EQ(Sel().Box[0], 1);
  EXPECT_EQ(Sel().Box[1], 0);
  Key(Qt::Key_Return);
  EXPECT_EQ(Sel().Kind, 2);
  EXPECT_EQ(Sel().Box[0], 2);

  Click(MidX(14), MidY(0));
  Key(Qt::Key_Right);
  EXPECT_EQ(Sel().Kind, 1);
  EXPECT_EQ(Sel().Box[0], 0);
  EXPECT_EQ(Sel().Count, 1);
  EXPECT_TRUE(tab->hasFocus());
}

TEST_F(CurveTable, BackspaceOpensAnEmptyEditorWhoseEnterStoresNothing) {
  const ParamImage before = Params();
  const int depth = UndoDepth();
  Click(MidX(6), MidY(0));
  Key(Qt::Key_Backspace);
  ASSERT_TRUE(tab->EditOpen);
  EXPECT_STREQ(tab->EditText, "");
  Key(Qt::Key_Return);
  EXPECT_FALSE(tab->EditOpen);
  Ticks(10);
  EXPECT_EQ(Params(), before);
  EXPECT_EQ(UndoDepth(), depth);

  // Delete does the same; Insert opens the value with the caret at its end.
  Key(Qt::Key_Delete);
  EXPECT_TRUE(tab->EditOpen);
  EXPECT_STREQ(tab->EditText, "");
  Key(Qt::Key_Escape);
  Key(Qt::Key_Insert);
  ASSERT_TRUE(tab->EditOpen);
  EXPECT_STREQ(tab->EditText, "10");
  EXPECT_EQ(tab->EditCaret, 2);
  Key(Qt::Key_Backspace);
  Type("2");
  EXPECT_STREQ(tab->EditText, "12");
  Key(Qt::Key_Return);
  EXPECT_EQ(AdvanceByte(6), 12);
}

TEST_F(CurveTable, MinusLowersTheCellButIsTypedIntoTheOpenEditor) {
  Click(MidX(3), MidY(0));
  Key(Qt::Key_Minus);
  EXPECT_EQ(Cell(3), 9);
  EXPECT_FALSE(tab->EditOpen);
  Ticks(6);
  EXPECT_EQ(AdvanceByte(3), 9);
  DoubleClick(MidX(3), MidY(0));
  Key(Qt::Key_Minus);
  Type("4");
  EXPECT_STREQ(tab->EditText, "-4");
  EXPECT_EQ(Cell(3), 9);
}

TEST_F(CurveTable, TabSwitchesTheCurvesAndArrowsNeverMoveTheFocus) {
  ASSERT_EQ(tab->CurSheetIndex, 0);
  Key(Qt::Key_Tab);
  EXPECT_EQ(tab->CurSheetIndex, 1);
  Key(Qt::Key_Tab);
  EXPECT_EQ(tab->CurSheetIndex, 0);
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(tab->CurSheetIndex, 1);
  Key(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(tab->CurSheetIndex, 0);
  Key(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(tab->CurSheetIndex, 1);
  Key(Qt::Key_Tab);
  EXPECT_EQ(tab->CurSheetIndex, 0);
  EXPECT_EQ(QApplication::focusWidget(), tab);

  // With A=B the one sheet stays.
  ParamImage same = Params();
  same[22] = 3;
  ShowImage(same);
  tab->setFocus(Qt::OtherFocusReason);
  Key(Qt::Key_Tab);
  EXPECT_EQ(tab->CurSheetIndex, 0);
  EXPECT_EQ(QApplication::focusWidget(), tab);

  Click(MidX(3), MidY(0));
  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
    Key(key);
    EXPECT_EQ(QApplication::focusWidget(), tab) << key;
  }
  // Right to cell 4, Down to its rpm point, Left to the point before, Up to its cell.
  EXPECT_EQ(Sel().Kind, 1);
  EXPECT_EQ(Sel().Box[0], 3);
}

}  // namespace
