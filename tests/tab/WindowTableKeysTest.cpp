// The window's control with the preset-0 curves, driven by Qt's keys and mouse: typing into the
// inline editor, Enter's walk, Esc, Backspace, Delete, Insert, the arrows, sheet switching and
// the focus, and the editor's text selection by mouse and by keys.
#include <gtest/gtest.h>

#include <cstring>

#include "PixelPicture.h"
#include "ShownCurveTab.h"

namespace {

using WindowKeys = ShownWindowTab;

TEST_F(WindowKeys, ADoubleClickEditsTheCellOnTheSelectionColourAndEnterStoresTheTypedValue) {
  const TColor selection = tab->Colors[4];
  const int left = EdgeX(2) + 1;
  const int right = EdgeX(3) - 1;
  const auto selectionPixels = [&] {
    tab->Redraw();
    int n = 0;
    for (int y = EdgeY(0) + 1; y < EdgeY(1); ++y)
      for (int x = left; x <= right; ++x)
        n += ColorOf(tab->OffscreenBitmap.Image().pixel(x, y)) == selection;
    return n;
  };
  EXPECT_EQ(selectionPixels(), 0);

  DoubleClick(MidX(2), MidY(0));
  ASSERT_TRUE(tab->EditOpen);
  EXPECT_EQ(tab->EditCol, 2);
  EXPECT_EQ(tab->EditRow, 0);
  EXPECT_STREQ(tab->EditText, "10");
  EXPECT_EQ(tab->EditSelStart, 0);
  EXPECT_EQ(tab->EditSelEnd, 2);
  // Both characters on the selection colour: 14 x 13 pixels, less what the glyphs cover.
  EXPECT_GT(selectionPixels(), 60);

  Type("25");
  EXPECT_STREQ(tab->EditText, "25");
  Key(Qt::Key_Return);
  EXPECT_FALSE(tab->EditOpen);
  EXPECT_EQ(Cell(2), 25);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Cell(1), 10);
}

TEST_F(WindowKeys, TheEditorTakesSixteenCharactersAlsoOverASelection) {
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
}

TEST_F(WindowKeys, EscClosesTheEditorWithoutStoringThenClearsTheSelection) {
  Click(MidX(5), MidY(0));
  Type("33");
  ASSERT_TRUE(tab->EditOpen);
  Key(Qt::Key_Escape);
  EXPECT_FALSE(tab->EditOpen);
  EXPECT_EQ(Cell(5), 10);
  EXPECT_EQ(Sel().Count, 1);
  Key(Qt::Key_Escape);
  EXPECT_EQ(Sel().Count, 0);
  // With neither the key is left to the window.
  EXPECT_EQ(tab->TableKey(27), 0);
  EXPECT_EQ(changes, 0);
}

TEST_F(WindowKeys, EnterWalksCellRpmPointCellAndRightWrapsToTheFirstCell) {
  Click(MidX(0), MidY(0));
  ASSERT_EQ(Sel().Kind, 1);
  Key(Qt::Key_Return);
  EXPECT_EQ(Sel().Kind, 2);
  EXPECT_EQ(Sel().Box[0], 1);
  EXPECT_EQ(Sel().Box[1], -1);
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

TEST_F(WindowKeys, BackspaceOpensAnEmptyEditorWhoseEnterStoresNothing) {
  Click(MidX(6), MidY(0));
  Key(Qt::Key_Backspace);
  ASSERT_TRUE(tab->EditOpen);
  EXPECT_STREQ(tab->EditText, "");
  Key(Qt::Key_Return);
  EXPECT_FALSE(tab->EditOpen);
  EXPECT_EQ(Cell(6), 10);
  Ticks(10);
  EXPECT_EQ(changes, 0);

  // Delete does the same; Insert opens the value with the caret at its end.
  Key(Qt::Key_Delete);
  EXPECT_TRUE(tab->EditOpen);
  EXPECT_STREQ(tab->EditText, "");
  Key(Qt::Key_Escape);
  Key(Qt::Key_Insert);
  ASSERT_TRUE(tab->EditOpen);
  EXPECT_STREQ(tab->EditText, "10");
  EXPECT_EQ(tab->EditCaret, 2);
  Type("5");
  EXPECT_STREQ(tab->EditText, "105");
}

TEST_F(WindowKeys, MinusLowersTheCellButIsTypedIntoTheOpenEditor) {
  Click(MidX(3), MidY(0));
  Key(Qt::Key_Minus);
  EXPECT_EQ(Cell(3), 9);
  EXPECT_FALSE(tab->EditOpen);
  DoubleClick(MidX(3), MidY(0));
  Key(Qt::Key_Minus);
  Type("4");
  EXPECT_STREQ(tab->EditText, "-4");
  EXPECT_EQ(Cell(3), 9);
}

TEST_F(WindowKeys, TheEditorsCaretAndSelectionByKeys) {
  Click(MidX(1), MidY(0));
  Type("1234");
  ASSERT_EQ(tab->EditCaret, 4);
  // The editor opened with a collapsed selection at the start: it anchors Shift's selection.
  Key(Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(tab->EditSelStart, 0);
  EXPECT_EQ(tab->EditSelEnd, 3);
  // A move without Shift drops it; then the caret is the anchor.
  Key(Qt::Key_Left);
  EXPECT_EQ(tab->EditSelStart, -1);
  EXPECT_EQ(tab->EditSelEnd, -1);
  Key(Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(tab->EditCaret, 1);
  EXPECT_EQ(tab->EditSelStart, 2);
  EXPECT_EQ(tab->EditSelEnd, 1);
  Key(Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(tab->EditSelEnd, 0);
  Key(Qt::Key_Delete);
  EXPECT_STREQ(tab->EditText, "34");
  EXPECT_EQ(tab->EditCaret, 0);
  Key(Qt::Key_End);
  EXPECT_EQ(tab->EditCaret, 2);
  Key(Qt::Key_Right);
  EXPECT_EQ(tab->EditCaret, 2);
  Key(Qt::Key_Home);
  Key(Qt::Key_Left);
  EXPECT_EQ(tab->EditCaret, 0);
  Key(Qt::Key_Delete);
  EXPECT_STREQ(tab->EditText, "4");
  Key(Qt::Key_Backspace);
  EXPECT_STREQ(tab->EditText, "4");
  Key(Qt::Key_End, Qt::ShiftModifier);
  EXPECT_EQ(tab->EditSelStart, 0);
  EXPECT_EQ(tab->EditSelEnd, 1);
  Key(Qt::Key_Home);
  EXPECT_EQ(tab->EditSelStart, -1);
  EXPECT_EQ(tab->EditSelEnd, -1);
  Key(Qt::Key_Down);
  EXPECT_FALSE(tab->EditOpen);
  EXPECT_EQ(Cell(1), 4);
}

TEST_F(WindowKeys, TheMouseSelectsTheEditedTextOnlyWhileItsOwnPressIsHeld) {
  DoubleClick(MidX(2), MidY(0));
  Type("7");
  ASSERT_STREQ(tab->EditText, "7");
  // Typing over the selection left none.
  ASSERT_EQ(tab->EditSelStart, -1);
  ASSERT_EQ(tab->EditSelEnd, -1);
  const int editRow = tab->EditRow;

  // A press on the graph below the table, dragged over the edited text, and released.
  Move(500, 300);
  Press(500, 300);
  Drag(MidX(2) - 20, MidY(0));
  Drag(MidX(2) + 20, MidY(0));
  Release(MidX(2) + 20, MidY(0));
  ASSERT_TRUE(tab->EditOpen);
  EXPECT_EQ(tab->EditSelStart, -1);
  EXPECT_EQ(tab->EditSelEnd, -1);
  Key(Qt::Key_Backspace);
  EXPECT_STREQ(tab->EditText, "");
  EXPECT_EQ(tab->EditRow, editRow);
  EXPECT_EQ(tab->EditCol, 2);

  // A press on the text and a drag select from the press to the mouse.
  Type("123");
  const int left = tab->EditTextLeft;
  Move(left + 8, MidY(0));
  Press(left + 8, MidY(0));
  EXPECT_EQ(tab->EditCaret, 1);
  Drag(left + 40, MidY(0));
  EXPECT_EQ(tab->EditSelStart, 1);
  EXPECT_EQ(tab->EditSelEnd, 3);
  // Typing over it while the press is held leaves no selection for the drag to end.
  Type("9");
  EXPECT_STREQ(tab->EditText, "19");
  Drag(left + 2, MidY(0));
  EXPECT_EQ(tab->EditSelStart, -1);
  EXPECT_EQ(tab->EditSelEnd, -1);
  Release(left + 2, MidY(0));
  // Moving without the button selects nothing.
  Move(left + 20, MidY(0));
  EXPECT_EQ(tab->EditSelEnd, -1);
  Key(Qt::Key_Escape);
}

TEST_F(WindowKeys, ASelectionWithOneEndOnlyIsNone) {
  Click(MidX(1), MidY(0));
  Type("123");
  // As a faulty drag would leave it: one end at -1, the other beyond the text.
  tab->EditSelStart = -1;
  tab->EditSelEnd = 5;
  Key(Qt::Key_Backspace);
  EXPECT_STREQ(tab->EditText, "12");
  EXPECT_EQ(tab->EditSelStart, -1);
  EXPECT_EQ(tab->EditSelEnd, -1);
  // Both ends below 0: nothing is deleted below the text.
  tab->EditSelStart = -4;
  tab->EditSelEnd = -2;
  Type("5");
  EXPECT_STREQ(tab->EditText, "125");
  EXPECT_EQ(tab->EditRow, 0);
}

TEST_F(WindowKeys, TabSwitchesSheetsAndArrowsKeepTheFocus) {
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
  EXPECT_TRUE(tab->hasFocus());

  // A=B: the second curve is hidden and Tab stays.
  tab->Sheets[1].Hidden = 1;
  Key(Qt::Key_Tab);
  EXPECT_EQ(tab->CurSheetIndex, 0);
  EXPECT_TRUE(tab->hasFocus());

  Click(MidX(3), MidY(0));
  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
    Key(key);
    EXPECT_TRUE(tab->hasFocus()) << key;
  }
  // Right, then Down to the cell, Left to the X point before, Up to its cell.
  EXPECT_EQ(Sel().Kind, 1);
  EXPECT_EQ(Sel().Box[0], 3);
}

}  // namespace
