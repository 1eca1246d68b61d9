// The window's control with the preset-0 curves under Qt's mouse: the spin pair held, clicked,
// left and turned by the wheel, "+" in steps that merge, the corner marks with their preview
// and hint, the fill handle, the cursors, the data title box and the right button.
#include <gtest/gtest.h>

#include <QMenu>
#include <string>
#include <vector>

#include "PixelPicture.h"
#include "RecordedCalls.h"
#include "ShownCurveTab.h"
#include "foundation/LangText.h"
#include "platform/qt/RecordingCanvas.h"
#include "tab/HeaderButtons.h"

namespace {

constexpr TColor kPreview = 0x00AAAA;  // RGB(170, 170, 0)
constexpr TColor kAllSelected = 0x808080;

class WindowMouse : public ShownWindowTab {
 protected:
  // The spin pair beside cell `col`: the mouse comes over the cell, then onto a button.
  int SpinUpX(int col) const { return EdgeX(col + 1) - 5; }
  int SpinUpY() const { return EdgeY(0) + 4; }
  int SpinDownY() const { return EdgeY(1) - 4; }
  void OverSpinUp(int col) {
    Move(MidX(col), MidY(0));
    ASSERT_TRUE(tab->SpinShown);
    ASSERT_EQ(tab->SpinCol, col);
    Move(SpinUpX(col), SpinUpY());
    ASSERT_EQ(tab->SpinHover, 1);
  }
  void SelectCells(int first, int last) {
    DragFromTo(MidX(first), MidY(0), MidX(last), MidY(0));
    ASSERT_EQ(Sel().Count, last - first + 1);
  }
  void RightClick(int x, int y) {
    Click(x, y, Qt::RightButton);
    if (tab->PopupMenu->isVisible()) tab->PopupMenu->close();
  }
  std::vector<TCanvasCall> Texts(const std::string& text) {
    canvas.Calls.clear();
    tab->PaintPicture(canvas);
    return TextsOf(canvas, text);
  }
  TColor At(int x, int y) {
    tab->Redraw();
    return ColorOf(tab->OffscreenBitmap.Image().pixel(x, y));
  }

  TRecordingCanvas canvas{kAdvanceCurvesWidth, kAdvanceCurvesHeight};
};

TEST_F(WindowMouse, AHeldSpinButtonStepsFromTheSixteenthTickOnceATick) {
  OverSpinUp(3);
  Press(SpinUpX(3), SpinUpY());
  ASSERT_EQ(tab->SpinUpPressed, 1);
  Ticks(15);
  EXPECT_EQ(Cell(3), 10);
  for (int tick = 16; tick <= 45; ++tick) {
    tab->Tick();
    // The curves' sheets allow no fast repeat: never a step of 10.
    ASSERT_EQ(Cell(3), 10 + tick - 15) << "tick " << tick;
  }
  Release(SpinUpX(3), SpinUpY());
  EXPECT_EQ(Cell(3), 40);
  Ticks(20);
  EXPECT_EQ(Cell(3), 40);
}

TEST_F(WindowMouse, AClickOnASpinButtonStepsOnceAndAPressLeftOffStepsNothing) {
  OverSpinUp(5);
  Press(SpinUpX(5), SpinUpY());
  Release(SpinUpX(5), SpinUpY());
  EXPECT_EQ(Cell(5), 11);
  Move(SpinUpX(5), SpinDownY());
  ASSERT_EQ(tab->SpinHover, 2);
  Press(SpinUpX(5), SpinDownY());
  Release(SpinUpX(5), SpinDownY());
  EXPECT_EQ(Cell(5), 10);

  // Pressed, then the mouse leaves both buttons for the cell and is released there.
  Move(SpinUpX(5), SpinUpY());
  Press(SpinUpX(5), SpinUpY());
  Drag(MidX(5) - 20, MidY(0));
  EXPECT_EQ(tab->SpinUpPressed, 0);
  Release(MidX(5) - 20, MidY(0));
  Ticks(30);
  EXPECT_EQ(Cell(5), 10);
}

TEST_F(WindowMouse, OneWheelNotchStepsTheItemByOneUnlessAButtonIsHeld) {
  Move(MidX(7), MidY(0));
  ASSERT_TRUE(tab->SpinShown);
  EXPECT_TRUE(Wheel(MidX(7), MidY(0), 1));
  EXPECT_EQ(Cell(7), 11);
  Wheel(MidX(7), MidY(0), -1);
  Wheel(MidX(7), MidY(0), -1);
  EXPECT_EQ(Cell(7), 9);
  Wheel(MidX(7), MidY(0), 1, Qt::LeftButton);
  Wheel(MidX(7), MidY(0), 1, Qt::RightButton);
  EXPECT_EQ(Cell(7), 9);
  // Over an rpm point the pair stands beside it: 100 rpm a notch.
  Move(MidX(7), HeaderY());
  ASSERT_EQ(tab->SpinRow, -1);
  Wheel(MidX(7), HeaderY(), 1);
  EXPECT_EQ(Sheet().X.Values[7], 81);
}

TEST_F(WindowMouse, FivePlusStepsInQuickSuccessionAreOneChange) {
  Click(MidX(2), MidY(0));
  tab->UpdateButtonStates(1);
  const TRect plus = tab->Buttons[kButtonPlus].Rect;
  ASSERT_TRUE(tab->Buttons[kButtonPlus].Visible);
  for (int i = 0; i < 5; ++i) {
    if (i == 2) {
      Click((plus.Left + plus.Right) / 2, (plus.Top + plus.Bottom) / 2);
    } else {
      Key(Qt::Key_Plus);
    }
    Ticks(4);
  }
  EXPECT_EQ(Cell(2), 15);
  Ticks(6);
  EXPECT_EQ(changes, 1);

  // On a selected rpm point "+" adds 100 rpm.
  Click(MidX(4), HeaderY());
  ASSERT_EQ(Sel().Kind, 2);
  Key(Qt::Key_Plus);
  EXPECT_EQ(Sheet().X.Values[4], 51);
}

TEST_F(WindowMouse, ACornerMarkHintsAndPreviewsTheInterpolationAndAClickStoresIt) {
  Cell(4) = 30;
  SelectCells(0, 4);
  ASSERT_EQ(Sel().IsRect, 1);
  const int x = EdgeX(0) + 3;
  const int y = EdgeY(0) + 3;
  Move(x, y);
  EXPECT_EQ(tab->HoverInterpolate, 1);
  EXPECT_EQ(tab->Hint, "Interpolation");
  EXPECT_EQ(tab->toolTip(), "Interpolation");
  for (const auto& [text, value] : {std::pair{"15", 15}, {"20", 20}, {"25", 25}}) {
    const std::vector<TCanvasCall> shown = Texts(text);
    ASSERT_EQ(shown.size(), 1u) << text;
    EXPECT_EQ(shown[0].Font.Color, kPreview) << text;
    EXPECT_EQ(Cell(value / 5 - 2), 10);
  }
  LngIndex = 1;
  Move(MidX(2), MidY(0));
  EXPECT_EQ(tab->HoverInterpolate, 0);
  Move(EdgeX(5) - 3, EdgeY(1) - 3);
  EXPECT_EQ(tab->HoverInterpolate, 1);
  EXPECT_EQ(tab->Hint, "Interpolation");

  Press(EdgeX(5) - 3, EdgeY(1) - 3);
  Release(EdgeX(5) - 3, EdgeY(1) - 3);
  EXPECT_EQ(Cell(0), 10);
  EXPECT_EQ(Cell(1), 15);
  EXPECT_EQ(Cell(2), 20);
  EXPECT_EQ(Cell(3), 25);
  EXPECT_EQ(Cell(4), 30);
}

TEST_F(WindowMouse, TheFillHandleDraggedOnContinuesTheSelectedCells) {
  Cell(4) = 12;
  SelectCells(3, 4);
  // Onto the handle from just below the cells, and over to cell 7.
  const int x = EdgeX(5) + 2;
  const int y = EdgeY(1) + 2;
  Move(x, y);
  ASSERT_EQ(tab->HoverCross, 1);
  EXPECT_EQ(tab->cursor().shape(), Qt::CrossCursor);
  Press(x, y);
  ASSERT_EQ(tab->DragMode, 1);
  // Two and a half cells on it still aims at cell 6; three whole cells at cell 7.
  Drag(x + static_cast<int>(2.5f * tab->CellWidth), y);
  EXPECT_EQ(tab->DragRect[2], 6);
  const int to = x + static_cast<int>(3 * tab->CellWidth) + 2;
  Drag(to, y);
  EXPECT_EQ(tab->DragRect[0], 3);
  EXPECT_EQ(tab->DragRect[2], 7);
  Release(to, y);
  EXPECT_EQ(tab->DragMode, 0);
  EXPECT_EQ(Cell(5), 14);
  EXPECT_EQ(Cell(6), 16);
  EXPECT_EQ(Cell(7), 18);
  EXPECT_EQ(Cell(8), 10);
  EXPECT_EQ(Sel().Count, 5);
}

TEST_F(WindowMouse, TheCursorIsTheIBeamOverTheTextThenSizeAllThenTheCross) {
  Click(MidX(3), MidY(0));
  // The frame's left edge beside the cell, then its fill handle.
  Move(EdgeX(3) - 1, MidY(0));
  EXPECT_EQ(tab->HoverSizeAll, 2);
  EXPECT_EQ(tab->cursor().shape(), Qt::SizeAllCursor);
  Move(EdgeX(4) + 2, EdgeY(1) + 2);
  EXPECT_EQ(tab->cursor().shape(), Qt::CrossCursor);
  Move(MidX(8), MidY(0));
  EXPECT_EQ(tab->cursor().shape(), Qt::ArrowCursor);

  // The editor open: inside the edited cell on the frame's edge the I-beam wins.
  DoubleClick(MidX(3), MidY(0));
  ASSERT_TRUE(tab->EditOpen);
  Move(EdgeX(3) + 1, MidY(0));
  EXPECT_EQ(tab->HoverText, 1);
  EXPECT_EQ(tab->HoverSizeAll, 2);
  EXPECT_EQ(tab->cursor().shape(), Qt::IBeamCursor);
  Move(EdgeX(3) - 1, MidY(0));
  EXPECT_EQ(tab->cursor().shape(), Qt::SizeAllCursor);
}

TEST_F(WindowMouse, TheDataTitleBoxSelectsEveryCellAndClearsThemAgain) {
  const int x = tab->TableX + 30;
  const int y = EdgeY(1) - 6;
  const int top = tab->TableY + tab->ColHeaderHeight + 2;
  EXPECT_EQ(At(x, top), tab->Colors[0]);
  Click(x, y);
  EXPECT_EQ(Sel().Kind, 1);
  EXPECT_EQ(Sel().Count, 15);
  // Sunken: its top edge in shadow, its face grey, its title white.
  EXPECT_EQ(At(x, y), kAllSelected);
  EXPECT_EQ(At(x, top), tab->Colors[1]);
  const std::vector<TCanvasCall> title = Texts("Advance");
  ASSERT_EQ(title.size(), 1u);
  EXPECT_EQ(title[0].Font.Color, clWhite);

  Click(x, y);
  EXPECT_EQ(Sel().Count, 0);
  EXPECT_NE(At(x, y), kAllSelected);
  // The right button selects them all, also when they are.
  RightClick(x, y);
  EXPECT_EQ(Sel().Count, 15);
  RightClick(x, y);
  EXPECT_EQ(Sel().Count, 15);
}

TEST_F(WindowMouse, TheRightButtonPicksWhatTheMenuActsOn) {
  SelectCells(2, 5);
  // On a selected cell the selection stays whole.
  RightClick(MidX(3), MidY(0));
  EXPECT_EQ(Sel().Count, 4);
  // An unselected cell becomes the selection alone; so does an rpm point.
  RightClick(MidX(8), MidY(0));
  EXPECT_EQ(Sel().Count, 1);
  EXPECT_EQ(Sel().Box[0], 8);
  RightClick(MidX(9), HeaderY());
  EXPECT_EQ(Sel().Kind, 2);
  EXPECT_EQ(Sel().Box[0], 9);
  // A column bar: its one cell beside the single row.
  RightClick(MidX(11), EdgeY(0) - 7);
  EXPECT_EQ(Sel().Kind, 1);
  EXPECT_EQ(Sel().Count, 1);
  EXPECT_EQ(Sel().Box[0], 11);
  // The RPM title: every rpm point.
  RightClick(tab->TableX + 20, HeaderY());
  EXPECT_EQ(Sel().Kind, 2);
  EXPECT_EQ(Sel().Count, 15);
  // Beside the cells, outside every item: nothing.
  RightClick(EdgeX(15) + 8, MidY(0));
  EXPECT_EQ(Sel().Count, 0);
}

TEST_F(WindowMouse, ALeftPressOnTheRpmTitleSelectsEveryPoint) {
  Click(tab->TableX + 20, HeaderY());
  EXPECT_EQ(Sel().Kind, 2);
  EXPECT_EQ(Sel().Count, 15);
}

}  // namespace
