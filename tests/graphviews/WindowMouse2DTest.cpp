// The mouse on the window's 2D graph, through the control's own mouse handling: hover and its
// hint, the drags of the lead-in, the limiter line and the points with the Shift rule, the
// pointer that follows a drag, the rubber band, the right click and the wheel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Graph2DFixture.h"
#include "foundation/LangText.h"
#include "platform/qt/RecordingCanvas.h"
#include "tab/Saturate.h"
#include "tab/TabProbe.h"

namespace {

// The window's control, with what its graph asks of the editing commands and of the window
// written down.
class WatchedTab : public TTabModel {
 public:
  WatchedTab() : TTabModel(kAdvanceCurvesWidth, kAdvanceCurvesHeight, kAdvanceCurvesStyle, 96) {}

  struct Spin {
    int n, shown, col, row;
  };
  std::vector<Spin> spins;
  std::vector<int> increments;
  std::vector<int> commands;
  std::vector<TPoint> warps;
  int popups = 0;
  int selectedAtPopup = 0;

  void SpinStep(int n) override { spins.push_back(Spin{n, SpinShown, SpinCol, SpinRow}); }
  void IncrementSelection(int n) override { increments.push_back(n); }
  void DoCommand(int code) override { commands.push_back(code); }
  void WarpPointer(int x, int y) override { warps.push_back(TPoint{x, y}); }
  void ShowPopupMenu(int, int) override {
    ++popups;
    selectedAtPopup = CurSheet->Sel.Count;
  }
};

class WindowMouse2D : public TabFixture {
 protected:
  void SetUp() override {
    TabFixture::SetUp();
    MakeWindowTab(tab, measure);
    CountChanges(tab);
    Relayout(tab);
  }
  void Move(int x, int y) { tab.SetMousePos(x, y); }
  void Drag(int x0, int y0, int x1, int y1) {
    Move(x0, y0);
    tab.ProcessLButtonDown();
    Move(x1, y1);
  }
  void Release() { tab.ProcessLButtonUp(); }
  int32_t* Cells() { return tab.Sheets[0].Data.Values.get(); }
  // Point i of curve A on the screen.
  TPoint At(int i) const { return TPoint{tab.Graph.PointX[i], tab.Graph.PointY[i]}; }

  static inline Qt::KeyboardModifiers& keys = HeldModifiers::keys;
  HeldModifiers held_;
  WatchedTab tab;
};

TEST_F(WindowMouse2D, HoveringTheLeadInShowsTheBaseAdvance) {
  Move(56, 211);
  EXPECT_EQ(tab.Graph.Hovered, -1);
  EXPECT_STREQ(tab.Graph.HintText, "Base advance = 10 °");
  EXPECT_EQ(tab.Hint, "Base advance = 10 °");
  EXPECT_EQ(tab.ShowHint, 1);
  // Away from every item the hint goes.
  Move(600, 300);
  EXPECT_EQ(tab.Graph.Hovered, -100);
  EXPECT_STREQ(tab.Graph.HintText, "");
  EXPECT_EQ(tab.ShowHint, 0);
}

TEST_F(WindowMouse2D, DraggingTheLeadInSetsTheBaseAdvanceAsOneChange) {
  Move(56, 211);
  tab.ProcessLButtonDown();
  EXPECT_EQ(tab.Graph.Dragging, 1);
  EXPECT_EQ(tab.Hint, "Dragging:Base advance = 10 °");
  EXPECT_EQ(tab.ChangeCode, TTabModel::CHANGE_BEGIN);
  Move(56, 181);  // 30 pixels up: 2 degrees
  EXPECT_EQ(tab.BaseAdvance, 12);
  EXPECT_EQ(tab.Hint, "Dragging:Base advance = 12 °");
  Move(56, 170);
  EXPECT_EQ(tab.BaseAdvance, 13);
  EXPECT_EQ(changes, 0);
  Release();
  EXPECT_EQ(tab.Graph.Dragging, 0);
  EXPECT_EQ(tab.BaseAdvance, 13);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(tab.ChangeCode, 0);
  EXPECT_EQ(tab.Hint, "Base advance = 13 °");
}

TEST_F(WindowMouse2D, TheDragPrefixInEachLanguage) {
  LngIndex = 1;
  Drag(56, 211, 56, 181);
  EXPECT_EQ(tab.Hint, "Ziehen:Base vorrücken = 12 °");
  Release();
  LngIndex = 2;
  Drag(56, 181, 56, 166);
  EXPECT_EQ(tab.Hint, "Tažení: Základní předstih = 13 °");
}

// A change still pending under another merge key is committed first; the drag is a change of
// its own.
TEST_F(WindowMouse2D, ADragAfterAPendingEditIsAChangeOfItsOwn) {
  tab.NoteChange(TTabModel::kChangeCells, 0x140001);
  EXPECT_EQ(changes, 0);
  Drag(56, 211, 56, 181);
  EXPECT_EQ(changes, 1);
  Release();
  EXPECT_EQ(changes, 2);
}

TEST_F(WindowMouse2D, TheLimiterLineMovesInStepsOf100Rpm) {
  Move(996, 150);
  EXPECT_EQ(tab.Graph.Hovered, -2);
  EXPECT_EQ(tab.Hint, "Limiter = 15 000");
  tab.ProcessLButtonDown();
  Move(1002, 150);
  EXPECT_EQ(tab.LimiterRpm, 15100);
  Move(1009, 150);
  EXPECT_EQ(tab.LimiterRpm, 15200);
  EXPECT_EQ(tab.Hint, "Dragging:Limiter = 15 200");
  Move(990, 150);
  EXPECT_EQ(tab.LimiterRpm, 14900);
  Release();
  EXPECT_EQ(changes, 1);
}

TEST_F(WindowMouse2D, TheStartLimiterLineIsCaughtWhereNoPointIs) {
  const int x = 55 + 627;  // 10,000 rpm
  Move(x + 4, 300);
  EXPECT_EQ(tab.Graph.Hovered, -3);
  EXPECT_EQ(tab.Hint, "Start limiter = 10 000");
  Move(x + 5, 300);
  EXPECT_EQ(tab.Graph.Hovered, -100);
}

// 148 pixels at 14.8 pixels a degree; the rpm of the point stays. The value axis then shows
// 0 to 25 degrees, and the pointer is put where the point now stands.
TEST_F(WindowMouse2D, OneMoveOf148PixelsRaisesAPointByTenDegrees) {
  Drag(117, 210, 117, 62);
  EXPECT_EQ(Cells()[0], 20);
  EXPECT_EQ(tab.Sheets[0].X.Values[0], 10);
  for (int i = 1; i < kAdvanceCurvePoints; ++i) EXPECT_EQ(Cells()[i], 10) << i;
  EXPECT_EQ(tab.Hint, "Dragging:RPM = 1 000; Advance = 20 °");
  EXPECT_EQ(tab.Graph.AxisV->ShownMax, 25);
  EXPECT_DOUBLE_EQ(tab.Graph.PxPerV, 222.0 / 25);
  ASSERT_EQ(tab.warps.size(), 1u);
  EXPECT_EQ(tab.warps[0].X, 117);
  EXPECT_EQ(tab.warps[0].Y, 180);  // trunc(358 - 20 x 8.88)
  EXPECT_EQ(tab.MouseY, 180);
  EXPECT_EQ(tab.SkipMouseMove, 1);
  EXPECT_NE(tab.RepaintFlags & 2, 0u);
  // The move the jump causes changes nothing; the next real one goes on from there.
  Move(117, 180);
  EXPECT_EQ(Cells()[0], 20);
  Move(117, 171);
  EXPECT_EQ(Cells()[0], 21);
  Release();
  EXPECT_EQ(changes, 1);
}

TEST_F(WindowMouse2D, ShiftMovesTheWholeCurveAsOneChange) {
  keys = Qt::ShiftModifier;
  const TPoint p = At(3);
  Drag(p.X, p.Y, p.X, p.Y - 30);
  for (int i = 0; i < kAdvanceCurvePoints; ++i) EXPECT_EQ(Cells()[i], 12) << i;
  Release();
  EXPECT_EQ(changes, 1);
}

// The grabbed point is held at the top of the value axis; the others get only the change it
// really made.
TEST_F(WindowMouse2D, ThePointsThatFollowGetOnlyTheChangeTheGrabbedOneMade) {
  Cells()[5] = 55;
  Relayout(tab);
  keys = Qt::ShiftModifier;
  const TPoint p = At(5);
  Drag(p.X, p.Y, p.X, p.Y - 100);
  EXPECT_EQ(Cells()[5], 60);
  EXPECT_EQ(Cells()[0], 15);
  EXPECT_EQ(Cells()[14], 15);
}

TEST_F(WindowMouse2D, PointsWithBothAxesFixedStay) {
  tab.Sheets[0].X.Editable = 0;
  tab.Sheets[0].Data.Editable = 0;
  Drag(117, 210, 117, 62);
  EXPECT_EQ(tab.Graph.Dragging, 0);
  EXPECT_EQ(Cells()[0], 10);
  EXPECT_EQ(tab.ChangeCode, 0);
}

TEST_F(WindowMouse2D, WithinFivePixelsOfTwoPointsTheFirstWins) {
  CSheet& sheet = tab.Sheets[0];
  sheet.X.Values[0] = 20;
  sheet.X.Values[1] = 21;
  Relayout(tab);
  const int x0 = At(0).X;
  ASSERT_EQ(At(1).X - x0, 6);
  Move(x0 + 3, 210);
  EXPECT_EQ(tab.Graph.Hovered, 0);
  Move(x0 + 4, 210);
  EXPECT_EQ(tab.Graph.Hovered, 1);
}

TEST_F(WindowMouse2D, ARubberBandSelectsThePointsItTouches) {
  Move(600, 300);
  tab.ProcessLButtonDown();
  TSel& sel = tab.Sheets[0].Sel;
  EXPECT_EQ(sel.BandKind, 1 | kBandInGraph);
  Move(1000, 150);
  EXPECT_EQ(sel.CurX, 1000);
  tab.RepaintFlags = 0;
  Move(1070, 150);  // held inside the plot
  EXPECT_EQ(sel.CurX, 1058);
  Release();
  EXPECT_EQ(sel.BandKind, 0);
  EXPECT_EQ(sel.Kind, 1);
  // Points 8 (x 620) to 14 (x 996).
  EXPECT_EQ(sel.Count, 7);
  EXPECT_EQ(sel.CellFlags[7] & kSelSelected, 0);
  EXPECT_NE(sel.CellFlags[8] & kSelSelected, 0);
  EXPECT_NE(sel.CellFlags[14] & kSelSelected, 0);
  // The band starts inside the plot wherever the press is.
  Move(20, 370);
  tab.ProcessLButtonDown();
  EXPECT_EQ(sel.AnchorX, 56);
  EXPECT_EQ(sel.AnchorY, 357);
  Release();
}

TEST_F(WindowMouse2D, AClickOnACornerOfARectangleInterpolates) {
  TSel& sel = tab.Sheets[0].Sel;
  sel.StartCol = 2;
  sel.StartRow = 0;
  sel.SelectRange(&tab.Graph.HitRects, 6, 0);
  ASSERT_EQ(sel.IsRect, 1);
  const TPoint corner = At(6);
  Move(corner.X, corner.Y);
  EXPECT_EQ(tab.Graph.Hovered, -100);
  EXPECT_EQ(tab.HoverInterpolate, 1);
  EXPECT_EQ(tab.Hint, "Interpolation");
  tab.ProcessLButtonDown();
  EXPECT_EQ(tab.commands, std::vector<int>{101});
  EXPECT_EQ(tab.Graph.Dragging, 0);
}

// While the mouse rests on a corner the points stand where the interpolation would put them.
TEST_F(WindowMouse2D, ThePreviewOfAnInterpolation) {
  Cells()[6] = 30;
  Relayout(tab);
  TSel& sel = tab.Sheets[0].Sel;
  sel.StartCol = 2;
  sel.StartRow = 0;
  sel.SelectRange(&tab.Graph.HitRects, 6, 0);
  const TPoint corner = At(6);
  Move(corner.X, corner.Y);
  TRecordingCanvas canvas(kAdvanceCurvesWidth, kAdvanceCurvesHeight);
  tab.Paint2D(canvas);
  // Point 4 lies halfway: 20 degrees, filled as a changed value.
  const int y4 = SaturateTrunc(358 - 20 * tab.Graph.PxPerV);
  int changed = 0;
  for (const TCanvasCall& call : canvas.Of(TCanvasOp::RoundRect))
    changed += call.Brush.Color == 0x00FFFF && call.Pen.Color == tab.Sheets[0].SelColor &&
               call.Points[0].X == At(4).X - 3 && call.Points[0].Y == y4 - 3;
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(Cells()[4], 10);
}

TEST_F(WindowMouse2D, ARightClickSelectsTheUnselectedPointBeforeTheMenu) {
  TSel& sel = tab.Sheets[0].Sel;
  const TPoint p = At(2);
  Move(p.X, p.Y);
  tab.ProcessRButtonDown();
  EXPECT_EQ(tab.popups, 1);
  EXPECT_EQ(tab.selectedAtPopup, 1);
  EXPECT_EQ(sel.Kind, 1);
  EXPECT_NE(sel.CellFlags[2] & kSelSelected, 0);
  // On a selected point the selection stays; over nothing it goes.
  sel.CellFlags[3] |= kSelSelected;
  sel.Count = 2;
  tab.ProcessRButtonDown();
  EXPECT_EQ(sel.Count, 2);
  Move(600, 300);
  tab.ProcessRButtonDown();
  EXPECT_EQ(sel.Count, 0);
  EXPECT_EQ(tab.popups, 3);
}

TEST_F(WindowMouse2D, TheWheelStepsTheHoveredPointOrTheSelection) {
  const TPoint p = At(4);
  Move(p.X, p.Y);
  tab.SpinCol = 7;
  tab.SpinRow = -1;
  EXPECT_EQ(tab.Wheel2D(1), 1);
  ASSERT_EQ(tab.spins.size(), 1u);
  EXPECT_EQ(tab.spins[0].n, 1);
  EXPECT_EQ(tab.spins[0].shown, 1);
  EXPECT_EQ(tab.spins[0].col, 4);
  EXPECT_EQ(tab.spins[0].row, 0);
  // The spin pair is where it was.
  EXPECT_EQ(tab.SpinShown, 0);
  EXPECT_EQ(tab.SpinCol, 7);
  EXPECT_EQ(tab.SpinRow, -1);

  // A selected point steps the selection.
  TSel& sel = tab.Sheets[0].Sel;
  sel.SelectOne(&tab.Graph.HitRects, 4, 0);
  tab.ProcessMouseWheel(-120);
  EXPECT_EQ(tab.increments, std::vector<int>{-1});

  // Over the empty plot: a cell selection steps, a column selection is left to the table.
  Move(600, 300);
  EXPECT_EQ(tab.Wheel2D(1), 1);
  EXPECT_EQ(tab.increments.size(), 2u);
  sel.SelectOne(&tab.Graph.HitRects, 4, -1);
  ASSERT_EQ(sel.Kind, 2);
  EXPECT_EQ(tab.Wheel2D(1), 0);
  EXPECT_EQ(tab.increments.size(), 2u);
  // Nothing while a drag is under way.
  tab.Graph.Dragging = 1;
  EXPECT_EQ(tab.Wheel2D(1), 0);
  tab.Graph.Dragging = 0;
}

TEST_F(WindowMouse2D, HoverMarksFollowShift) {
  const auto squares = [&] {
    TRecordingCanvas canvas(kAdvanceCurvesWidth, kAdvanceCurvesHeight);
    tab.Paint2D(canvas);
    int n = 0;
    for (const TCanvasCall& call : canvas.Of(TCanvasOp::Rectangle))
      n += call.Brush.Style == TBrushStyle::Clear && call.Pen.Color == tab.Sheets[0].CurveColor &&
           call.Points[1].X - call.Points[0].X == 10;
    return n;
  };
  const TPoint p = At(4);
  Move(p.X, p.Y);
  EXPECT_EQ(squares(), 1);
  tab.Shift = 1;
  EXPECT_EQ(squares(), kAdvanceCurvePoints);
  tab.Shift = 0;
  Move(56, 211);
  EXPECT_EQ(squares(), 1);
}

}  // namespace

namespace {

// With the editing commands: the wheel over a point steps its advance by one degree.
TEST_F(Window2DTest, TheWheelStepsAPointByOneDegree) {
  int32_t* cells = tab.Sheets[0].Data.Values.get();
  tab.SetMousePos(tab.Graph.PointX[4], tab.Graph.PointY[4]);
  tab.ProcessMouseWheel(120);
  EXPECT_EQ(cells[4], 11);
  EXPECT_EQ(cells[3], 10);
  EXPECT_EQ(tab.SpinShown, 0);
  // A selected point steps the selection: here both selected points.
  TSel& sel = tab.Sheets[0].Sel;
  sel.StartCol = 4;
  sel.StartRow = 0;
  sel.SelectRange(&tab.Graph.HitRects, 5, 0);
  tab.ProcessMouseWheel(-120);
  EXPECT_EQ(cells[4], 10);
  EXPECT_EQ(cells[5], 9);
  EXPECT_EQ(cells[6], 10);
}

}  // namespace
