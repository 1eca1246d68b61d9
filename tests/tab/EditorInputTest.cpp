// The inline editor's caret and text selection on the window's control, under Qt's keys and
// mouse: the caret keys with and without Shift, a text selection dragged only by a press held on
// the edited text, and a selection with one end only, which counts as none. Characters are 7
// pixels wide here.
#include <gtest/gtest.h>

#include "ShownCurveTab.h"

namespace {

using EditorInput = ShownWindowTab;

TEST_F(EditorInput, TheEditorsCaretAndSelectionByKeys) {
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

TEST_F(EditorInput, TheMouseSelectsTheEditedTextOnlyWhileItsOwnPressIsHeld) {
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

  // A press on the text let go below the table, where the drag had come to: the next press,
  // on the graph, drags no selection either.
  Press(left + 20, MidY(0));
  Drag(500, 300);
  Release(500, 300);
  const int start = tab->EditSelStart;
  const int end = tab->EditSelEnd;
  EXPECT_EQ(end, 2);
  Press(500, 300);
  Drag(left + 2, MidY(0));
  EXPECT_EQ(tab->EditSelStart, start);
  EXPECT_EQ(tab->EditSelEnd, end);
  Release(left + 2, MidY(0));
  Key(Qt::Key_Escape);
}

TEST_F(EditorInput, ASelectionWithOneEndOnlyIsNone) {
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

}  // namespace
