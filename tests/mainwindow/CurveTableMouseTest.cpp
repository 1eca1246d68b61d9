// The window's curve table with the preset-0 curves under Qt's mouse: the spin pair held,
// clicked, left and turned by the wheel, "+" in steps that merge into one undo step, the corner
// marks with their hint, preview and interpolation, the fill handle, the cursors and the data
// title box. Every edit is read back from the image.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/qt/RecordingCanvas.h"
#include "tab/AdvanceCurves.h"
#include "tab/HeaderButtons.h"
#include "tests/mainwindow/CurveTableFixture.h"

namespace {

constexpr TColor kPreview = 0x00AAAA;  // RGB(170, 170, 0)
constexpr TColor kAllSelected = 0x808080;

class CurveTableMouse : public CurveTable {
 protected:
  // The spin pair beside cell `col`: the mouse comes over the cell, then onto a button.
  int SpinX(int col) const { return EdgeX(col + 1) - 5; }
  int SpinUpY() const { return EdgeY(0) + 4; }
  int SpinDownY() const { return EdgeY(1) - 4; }
  void OverSpinUp(int col) {
    Move(MidX(col), MidY(0));
    ASSERT_TRUE(tab->SpinShown);
    ASSERT_EQ(tab->SpinCol, col);
    Move(SpinX(col), SpinUpY());
    ASSERT_EQ(tab->SpinHover, 1);
  }
  void SelectCells(int first, int last) {
    DragFromTo(MidX(first), MidY(0), MidX(last), MidY(0));
    ASSERT_EQ(Sel().Count, last - first + 1);
  }
  // The texts the control writes in a colour.
  std::vector<std::string> TextsIn(TColor color) {
    canvas.Calls.clear();
    tab->PaintPicture(canvas);
    std::vector<std::string> texts;
    for (const TCanvasCall& call : canvas.Of(TCanvasOp::TextOut))
      if (call.Font.Color == color) texts.push_back(call.Text);
    return texts;
  }
  // The pixel of the control's picture after the next tick has drawn it.
  TColor Shown(int x, int y) {
    Ticks(1);
    const QRgb rgb = tab->OffscreenBitmap.Image().pixel(x, y);
    return static_cast<TColor>(qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16);
  }

  TRecordingCanvas canvas{kAdvanceCurvesWidth, kAdvanceCurvesHeight};
};

TEST_F(CurveTableMouse, AHeldSpinButtonStepsFromTheSixteenthTickOnceATick) {
  ASSERT_EQ(Sheet(0).Flags & kSheetFastSpinCells, 0u);
  OverSpinUp(3);
  Press(SpinX(3), SpinUpY());
  ASSERT_EQ(tab->SpinUpPressed, 1);
  Ticks(15);
  EXPECT_EQ(Cell(3), 10);
  for (int tick = 16; tick <= 45; ++tick) {
    Ticks(1);
    // The curves allow no fast repeat: never a step of 10.
    ASSERT_EQ(Cell(3), 10 + tick - 15) << "tick " << tick;
  }
  Release(SpinX(3), SpinUpY());
  Ticks(20);
  EXPECT_EQ(Cell(3), 40);
  EXPECT_EQ(AdvanceByte(3), 40);
}

TEST_F(CurveTableMouse, AClickOnASpinButtonStepsOnceAndAPressLeftOffStepsNothing) {
  OverSpinUp(5);
  Press(SpinX(5), SpinUpY());
  Release(SpinX(5), SpinUpY());
  EXPECT_EQ(Cell(5), 11);
  Ticks(6);
  EXPECT_EQ(AdvanceByte(5), 11);
  Move(SpinX(5), SpinDownY());
  ASSERT_EQ(tab->SpinHover, 2);
  Press(SpinX(5), SpinDownY());
  Release(SpinX(5), SpinDownY());
  EXPECT_EQ(Cell(5), 10);
  Ticks(6);

  // Pressed, then the mouse leaves both buttons for the cell and is released there.
  const int depth = UndoDepth();
  Move(SpinX(5), SpinUpY());
  Press(SpinX(5), SpinUpY());
  Drag(MidX(5) - 20, MidY(0));
  EXPECT_EQ(tab->SpinUpPressed, 0);
  Release(MidX(5) - 20, MidY(0));
  Ticks(30);
  EXPECT_EQ(Cell(5), 10);
  EXPECT_EQ(AdvanceByte(5), 10);
  EXPECT_EQ(UndoDepth(), depth);
}

TEST_F(CurveTableMouse, OneWheelNotchBesideTheSpinPairStepsByOneUnlessAButtonIsHeld) {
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
  Ticks(6);
  EXPECT_EQ(AdvanceByte(7), 9);
}

TEST_F(CurveTableMouse, FivePlusStepsInQuickSuccessionAddFiveDegreesAsOneUndoStep) {
  Click(MidX(2), MidY(0));
  tab->UpdateButtonStates(1);
  const TTabButton& plus = tab->Buttons[kButtonPlus];
  ASSERT_TRUE(plus.Visible);
  const int depth = UndoDepth();
  // The button, the key and F5 in turn, each within 5 ticks of the last.
  for (int i = 0; i < 5; ++i) {
    if (i == 1) {
      Click((plus.Rect.Left + plus.Rect.Right) / 2, (plus.Rect.Top + plus.Rect.Bottom) / 2);
    } else if (i == 3) {
      QTest::keyClick(tab, Qt::Key_F5);
    } else {
      Key(Qt::Key_Plus);
    }
    Ticks(4);
  }
  EXPECT_EQ(Cell(2), 15);
  Ticks(6);
  EXPECT_EQ(AdvanceByte(2), 15);
  EXPECT_EQ(UndoDepth(), depth + 1);

  // On a selected rpm point "+" adds 100 rpm.
  Click(MidX(4), HeaderY());
  ASSERT_EQ(Sel().Kind, 2);
  Key(Qt::Key_Plus);
  Ticks(6);
  EXPECT_EQ(RpmByte(4), 51);
}

TEST_F(CurveTableMouse, ACornerMarkHintsAndPreviewsTheInterpolationAndAClickStoresIt) {
  Commit(TTabModel::kChangeCells, [](CSheet& s) { s.Data.Values[4] = 30; });
  SelectCells(0, 4);
  ASSERT_EQ(Sel().IsRect, 1);
  Move(EdgeX(0) + 3, EdgeY(0) + 3);
  EXPECT_EQ(tab->HoverInterpolate, 1);
  EXPECT_EQ(tab->toolTip(), "Interpolation");
  EXPECT_EQ(TextsIn(kPreview), (std::vector<std::string>{"15", "20", "25"}));
  for (int col = 1; col <= 3; ++col) EXPECT_EQ(AdvanceByte(col), 10);
  // In German too, at the opposite corner.
  LngIndex = 1;
  Move(MidX(2), MidY(0));
  EXPECT_EQ(tab->HoverInterpolate, 0);
  Move(EdgeX(5) - 3, EdgeY(1) - 3);
  EXPECT_EQ(tab->HoverInterpolate, 1);
  EXPECT_EQ(tab->toolTip(), "Interpolation");

  const int depth = UndoDepth();
  Press(EdgeX(5) - 3, EdgeY(1) - 3);
  Release(EdgeX(5) - 3, EdgeY(1) - 3);
  for (const auto& [col, value] : {std::pair{0, 10}, {1, 15}, {2, 20}, {3, 25}, {4, 30}})
    EXPECT_EQ(AdvanceByte(col), value) << col;
  EXPECT_EQ(UndoDepth(), depth + 1);
}

TEST_F(CurveTableMouse, TheFillHandleDraggedToCellSevenContinuesTheSelectedCells) {
  Commit(TTabModel::kChangeCells, [](CSheet& s) { s.Data.Values[4] = 12; });
  SelectCells(3, 4);
  // Onto the handle from just below the cells; the block grows by whole cells dragged.
  const int x = EdgeX(5) + 2;
  const int y = EdgeY(1) + 2;
  Move(x, y);
  ASSERT_EQ(tab->HoverCross, 1);
  Press(x, y);
  ASSERT_EQ(tab->DragMode, 1);
  Drag(x + static_cast<int>(2.5f * tab->CellWidth), y);
  EXPECT_EQ(tab->DragRect[2], 6);
  const int to = x + static_cast<int>(3 * tab->CellWidth) + 2;
  Drag(to, y);
  EXPECT_EQ(tab->DragRect[0], 3);
  EXPECT_EQ(tab->DragRect[2], 7);
  const int depth = UndoDepth();
  Release(to, y);
  EXPECT_EQ(tab->DragMode, 0);
  for (const auto& [col, value] : {std::pair{4, 12}, {5, 14}, {6, 16}, {7, 18}, {8, 10}})
    EXPECT_EQ(AdvanceByte(col), value) << col;
  EXPECT_EQ(UndoDepth(), depth + 1);
  EXPECT_EQ(Sel().Count, 5);
}

TEST_F(CurveTableMouse, TheCursorIsTheIBeamOverTheTextThenSizeAllThenTheCross) {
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

TEST_F(CurveTableMouse, TheDataTitleBoxSelectsEveryCellAndClearsThemAgain) {
  const int x = tab->TableX + 30;
  const int y = EdgeY(1) - 6;
  const int top = tab->TableY + tab->ColHeaderHeight + 2;
  EXPECT_EQ(Shown(x, top), tab->Colors[0]);
  Click(x, y);
  EXPECT_EQ(Sel().Kind, 1);
  EXPECT_EQ(Sel().Count, 15);
  // Sunken: its top edge in shadow, its face grey, its title white.
  EXPECT_EQ(Shown(x, y), kAllSelected);
  EXPECT_EQ(Shown(x, top), tab->Colors[1]);
  EXPECT_EQ(TextsIn(clWhite), std::vector<std::string>{"Advance"});

  Click(x, y);
  EXPECT_EQ(Sel().Count, 0);
  EXPECT_NE(Shown(x, y), kAllSelected);
  // The right button selects them all, also when they are.
  RightClick(x, y);
  EXPECT_EQ(Sel().Count, 15);
  RightClick(x, y);
  EXPECT_EQ(Sel().Count, 15);
}

}  // namespace
