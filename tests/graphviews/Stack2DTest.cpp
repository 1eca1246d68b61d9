// Stacked curves of a general sheet (20 columns x 12 rows): the layout for several curves, the
// Shift and Ctrl rules of a drag, the names and labels, and the room the screen positions have.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "Graph2DFixture.h"
#include "foundation/LangText.h"
#include "graphviews/Graph2DParts.h"
#include "platform/qt/RecordingCanvas.h"
#include "support/TestPrompts.h"
#include "tab/Saturate.h"

namespace {

class Stack2D : public GeneralTabTest {
 protected:
  void SetUp() override {
    GeneralTabTest::SetUp();
    // The 2D view as the main view: the graph takes the whole area below the header.
    tab.SetView(2);
    Relayout(tab);
  }
  int32_t Cell(int col, int row) const { return tab.Sheets[0].Data.Values[col + kMaxCols * row]; }
  // The drag of point p of curve c by dy pixels.
  void DragPoint(int curve, int point, int dy) {
    const int slot = PointSlot(curve, point);
    const int x = tab.Graph.PointX[slot];
    const int y = tab.Graph.PointY[slot];
    tab.SetMousePos(x, y);
    ASSERT_EQ(tab.Graph.Hovered, slot);
    ASSERT_EQ(tab.MouseDown2D(), 1);
    tab.MouseX = x;
    tab.MouseY = y + dy;
    tab.MouseMove2D();
    tab.MouseUp2D();
  }
};

TEST_F(Stack2D, SeveralCurvesLieOnTopOfEachOther) {
  const TTabGraph& g = tab.Graph;
  EXPECT_EQ(g.Mode2D, 3);
  EXPECT_EQ(g.CurveCount, kGeneralTabRows);
  // 15 pixels narrower than one curve would be: the value labels stand on the right.
  EXPECT_EQ(g.PlotWidth, 700 - 10 - 27 - 45 - 30);
  // Rows rise by 1: one range step of 5 between two curves.
  EXPECT_EQ(g.StackOffset, 5);
  // Curve 0 lies on top, raised by 11 offsets.
  const int y = SaturateTrunc(g.PlotBottom - (Cell(3, 0) - g.AxisV->ShownMin + 11 * 5) * g.PxPerV);
  EXPECT_EQ(g.PointY[PointSlot(0, 3)], y);
  EXPECT_GT(g.PointY[PointSlot(11, 3)], g.PointY[PointSlot(0, 3)]);
  EXPECT_EQ(g.ValueTop, 11 * g.StackOffset + g.FirstCurveTop);
}

TEST_F(Stack2D, TheNearestCurveIsHighlighted) {
  const int slot = PointSlot(7, 4);
  tab.SetMousePos(tab.Graph.PointX[slot] + 20, tab.Graph.PointY[slot]);
  EXPECT_EQ(tab.Graph.SelectedCurve, 7);
  EXPECT_EQ(tab.Graph.Hovered, -100);
  tab.SetMousePos(tab.Graph.PointX[slot] + 2, tab.Graph.PointY[slot] - 2);
  EXPECT_EQ(tab.Graph.Hovered, slot);
  EXPECT_STREQ(tab.Graph.HintText, "TP = 63 %; RPM = 5 000 rpm; Advance = 21 °");
}

TEST_F(Stack2D, WhoMovesWithAGrabbedPoint) {
  const auto count = [&](int c, int p, int shift, int ctrl) {
    return MovingPoints(tab, c, p, shift, ctrl).count();
  };
  EXPECT_EQ(count(2, 5, 0, 0), 1u);
  EXPECT_EQ(count(2, 5, 1, 0), static_cast<size_t>(kGeneralTabCols));
  EXPECT_EQ(count(2, 5, 0, 1), static_cast<size_t>(kGeneralTabRows));
  EXPECT_EQ(count(2, 5, 1, 1), static_cast<size_t>(kGeneralTabCols * kGeneralTabRows));
  // A selected point takes every selected point along, and their curves or columns.
  TSel& sel = tab.Sheets[0].Sel;
  sel.CellFlags[5 + kMaxCols * 2] |= kSelSelected;
  sel.CellFlags[9 + kMaxCols * 6] |= kSelSelected;
  EXPECT_EQ(count(2, 5, 0, 0), 2u);
  EXPECT_EQ(count(2, 5, 1, 0), 2u * kGeneralTabCols);
  EXPECT_EQ(count(2, 5, 0, 1), 2u * kGeneralTabRows);
  // An unselected point moves alone, whatever is selected.
  EXPECT_EQ(count(3, 5, 0, 0), 1u);
}

TEST_F(Stack2D, CtrlMovesTheColumnOfEveryCurve) {
  tab.Ctrl = 1;
  const int dy = -SaturateTrunc(3 * tab.Graph.PxPerV);
  DragPoint(4, 6, dy);
  for (int r = 0; r < kGeneralTabRows; ++r) EXPECT_EQ(Cell(6, r), GeneralTabCell(0, 6, r) + 3) << r;
  EXPECT_EQ(Cell(7, 4), GeneralTabCell(0, 7, 4));
  EXPECT_EQ(changes, 1);
}

TEST_F(Stack2D, ShiftMovesTheCurveAcrossAndUp) {
  tab.Shift = 1;
  const int dy = -SaturateTrunc(2 * tab.Graph.PxPerV);
  DragPoint(4, 6, dy);
  for (int c = 0; c < kGeneralTabCols; ++c) EXPECT_EQ(Cell(c, 4), GeneralTabCell(0, c, 4) + 2) << c;
  EXPECT_EQ(Cell(6, 5), GeneralTabCell(0, 6, 5));
}

// A point dragged sideways takes its X value along; with Shift the other columns of the curve
// move by the same amount.
TEST_F(Stack2D, APointDraggedSidewaysMovesItsColumn) {
  CSheet& sheet = tab.Sheets[0];
  const int slot = PointSlot(4, 6);
  const int x = tab.Graph.PointX[slot];
  const int y = tab.Graph.PointY[slot];
  tab.SetMousePos(x, y);
  tab.MouseDown2D();
  tab.MouseX = x + SaturateTrunc(4 * tab.Graph.PxPerH + 1);
  tab.MouseMove2D();
  EXPECT_EQ(sheet.X.Values[6], 74);
  EXPECT_EQ(sheet.X.Values[5], 60);
  EXPECT_EQ(sheet.X.Values[7], 80);
  EXPECT_EQ(Cell(6, 4), GeneralTabCell(0, 6, 4));
  tab.MouseUp2D();
}

TEST_F(Stack2D, NamesLeftAndValueLabelsRight) {
  TRecordingCanvas canvas(kGeneralTabWidth, kGeneralTabHeight);
  tab.Paint2D(canvas);
  const TTabGraph& g = tab.Graph;
  int names = 0;
  int values = 0;
  for (const TCanvasCall& call : canvas.Of(TCanvasOp::TextOut)) {
    const int right = call.Points[0].X + canvas.TextWidth(call.Text);
    if (call.Text.ends_with(" %") && right == g.PlotLeft - 5) ++names;
    if (call.Text.ends_with("°")) {
      EXPECT_EQ(call.Points[0].X, g.PlotLeft + g.PlotWidth + 5) << call.Text;
      ++values;
    }
  }
  EXPECT_EQ(names, kGeneralTabRows);
  EXPECT_GT(values, 1);
}

// A sheet whose graphs swap its axes draws its 50 columns as curves of 30 points each.
TEST_F(GeneralTabTest, FiftyCurvesOfThirtyPointsHaveTheirPlaces) {
  const int i = tab.AddSheet("S", "X", "Y", "V", kMaxCols, kMaxRows, kSheetSwapped);
  tab.SetAxes(i, 0x1, "X", "", 0, 1000, 1.0, 1, nullptr, 1, 1, 1, kMaxCols, 1, 0, 1, -1, 0x1,
              clWhite, nullptr);
  tab.SetAxes(i, 0x2, "Y", "", 0, 1000, 1.0, 1, nullptr, 1, 1, 1, kMaxRows, 1, 0, 1, -1, 0x1,
              clWhite, nullptr);
  CSheet& sheet = tab.Sheets[i];
  for (int c = 0; c < kMaxCols; ++c) sheet.X.Values[c] = 2 * c;
  for (int r = 0; r < kMaxRows; ++r) sheet.Y.Values[r] = 3 * r;
  sheet.Data.Values[49 + kMaxCols * 29] = 80;
  tab.SelectSheet(i);
  tab.SetView(2);
  Relayout(tab);
  const TTabGraph& g = tab.Graph;
  ASSERT_EQ(g.CurveCount, kMaxCols);
  EXPECT_EQ(g.AxisH, &sheet.Y);
  const int slot = PointSlot(49, 29);
  EXPECT_EQ(slot, kGraphPointSlots - 21);
  EXPECT_EQ(g.PointY[slot], SaturateTrunc(g.PlotBottom - (80 - g.AxisV->ShownMin) * g.PxPerV));
  EXPECT_EQ(g.HitRects.CellRects[49 + kMaxCols * 29].Top, g.PointY[slot] - 2);
  // Painted and hovered without leaving the arrays.
  TRecordingCanvas canvas(kGeneralTabWidth, kGeneralTabHeight);
  tab.Paint2D(canvas);
  tab.SetMousePos(g.PointX[slot], g.PointY[slot]);
  EXPECT_GE(g.Hovered, 0);
  EXPECT_LT(g.Hovered, kGraphPointSlots);
}

// The reference positions are written only as far as the owner's arrays reach.
TEST_F(WindowTabTest, ReferencePositionsStayInsideTheOwnersArrays) {
  constexpr int kRoom = 20;
  constexpr int kUntouched = -12345;
  tab.Graph.RefX = std::make_unique<int[]>(kRoom);
  tab.Graph.RefY = std::make_unique<int[]>(kRoom);
  for (int i = 0; i < kRoom; ++i) tab.Graph.RefX[i] = tab.Graph.RefY[i] = kUntouched;
  tab.Graph.RefSize = 5;
  Relayout(tab);
  EXPECT_NE(tab.Graph.RefX[4], kUntouched);
  for (int i = 5; i < kRoom; ++i) EXPECT_EQ(tab.Graph.RefX[i], kUntouched) << i;
  TRecordingCanvas canvas(kAdvanceCurvesWidth, kAdvanceCurvesHeight);
  tab.Paint2D(canvas);
  for (const TCanvasCall& call : canvas.Of(TCanvasOp::Polyline)) {
    if (call.Pen.Color != tab.Sheets[0].OtherColor) continue;
    EXPECT_EQ(call.Points.size(), 2u + 5u + 1u);
  }
}

// Three labels of 255 characters: the hint is cut at its 400 bytes, and never inside a
// character.
TEST_F(Stack2D, TheHintIsCutToItsRoom) {
  CSheet& sheet = tab.Sheets[0];
  for (CAxe* axis : {&sheet.Y, &sheet.Data}) {
    std::memset(axis->Label, 'x', 255);
    axis->Label[255] = '\0';
  }
  // Two-byte characters, so that the cut falls inside one.
  std::string wide;
  for (int i = 0; i < 127; ++i) wide += "ä";
  std::memcpy(sheet.X.Label, wide.c_str(), wide.size() + 1);
  const int slot = PointSlot(2, 2);
  tab.SetMousePos(tab.Graph.PointX[slot], tab.Graph.PointY[slot]);
  const std::string hint = tab.Graph.HintText;
  // 255 + " = 18 %; " + 67 characters of two bytes: the 68th did not fit whole.
  EXPECT_EQ(hint.size(), 255u + 9u + 134u);
  EXPECT_EQ(hint.substr(0, 264), std::string(255, 'x') + " = 18 %; ");
  EXPECT_EQ(QString::fromUtf8(hint.c_str()).toUtf8().toStdString(), hint);
}

TEST_F(Stack2D, ThePercentModeWritesItsValuesInPercent) {
  CSheet& sheet = tab.Sheets[0];
  sheet.Flags |= kSheetPercent;
  sheet.BaseAtGrid = std::make_unique<int32_t[]>(kMaxCells);
  sheet.PercentShown = 1;
  for (int r = 0; r < kGeneralTabRows; ++r)
    for (int c = 0; c < kGeneralTabCols; ++c) sheet.Data.Values[c + kMaxCols * r] = 100 + c;
  Relayout(tab);
  TRecordingCanvas canvas(kGeneralTabWidth, kGeneralTabHeight);
  tab.Paint2D(canvas);
  int percent = 0;
  for (const TCanvasCall& call : canvas.Of(TCanvasOp::TextOut))
    percent += call.Text.ends_with("%") &&
               call.Points[0].X == tab.Graph.PlotLeft + tab.Graph.PlotWidth + 5;
  EXPECT_GT(percent, 1);
  const int slot = PointSlot(0, 3);
  tab.SetMousePos(tab.Graph.PointX[slot], tab.Graph.PointY[slot]);
  EXPECT_TRUE(std::string(tab.Graph.HintText).ends_with("Advance = 103 %")) << tab.Graph.HintText;
}

}  // namespace

namespace {

// Curves named by the points of a named X axis, drawn over the temperature of a swapped sheet:
// their names in the current language, the live temperature lines and each curve's live row.
class NamedCurves : public TabFixture {
 protected:
  void SetUp() override {
    TabFixture::SetUp();
    const int i =
        tab.AddSheet("S", "Sensor", "Temperature", "Correction", 3, 4, kSheetSwapped | kSheetLive);
    tab.SetAxes(i, 0x1, "X", "", 0, 99999, 1.0, 1, nullptr, 0, 0, 1, 3, 1, 0, 1, -1, 0x1, clWhite,
                nullptr);
    tab.SetAxes(i, 0x2, "TW", "°C", 0, 120, 1.0, 1, nullptr, 1, 1, 1, 4, 1, 0, 1, -1, 0x1, clWhite,
                nullptr);
    CSheet& sheet = tab.Sheets[i];
    sheet.X.StringViews = names;
    sheet.X.Parts[0] = coolant;
    sheet.X.Parts[1] = air;
    sheet.X.Values[0] = 11000;
    sheet.X.Values[1] = 12001;
    sheet.X.Values[2] = 9;  // names nothing
    for (int r = 0; r < 4; ++r) sheet.Y.Values[r] = 30 * r;
    sheet.NamedLiveRows[0] = 2;
    sheet.NamedLiveRows[1] = 1;
    tab.SelectSheet(i);
    tab.LiveTw = 60;
    tab.LiveTa = 30;
    tab.SetView(2);
    Relayout(tab);
  }
  TRecordingCanvas Painted() {
    TRecordingCanvas canvas(500, 300);
    tab.Paint2D(canvas);
    return canvas;
  }

  TTabModel tab{500, 300, 0x31, 96};
  char names[8] = "names";
  char coolant[48] = "###Coolant##Kühlmittel##Chladicí kapalina";
  char air[48] = "###Inlet Air##Ansaugluft##Nasávaný vzduch";
};

TEST_F(NamedCurves, NamesInTheCurrentLanguage) {
  ASSERT_EQ(tab.Graph.CurveCount, 3);
  std::vector<std::string> texts;
  for (const TCanvasCall& call : Painted().Of(TCanvasOp::TextOut)) texts.push_back(call.Text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Coolant"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Inlet Air"), texts.end());
  LngIndex = 2;
  texts.clear();
  for (const TCanvasCall& call : Painted().Of(TCanvasOp::TextOut)) texts.push_back(call.Text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Chladicí kapalina"), texts.end());
  // The axis' own table is left as it was, and a point that names nothing opens no box.
  EXPECT_STREQ(coolant, "###Coolant##Kühlmittel##Chladicí kapalina");
  EXPECT_TRUE(TestPrompts().shown.empty());
}

TEST_F(NamedCurves, TheLiveTemperaturesAndRows) {
  const TRecordingCanvas canvas = Painted();
  const TTabGraph& g = tab.Graph;
  EXPECT_EQ(PixelLines(canvas, 0x00FF00, true), std::vector<int>{GridX(g, 60)});
  EXPECT_EQ(PixelLines(canvas, 0xFF0000, true), std::vector<int>{GridX(g, 30)});
  int rings = 0;
  for (const TCanvasCall& call : canvas.Of(TCanvasOp::Ellipse)) {
    rings += call.Pen.Color == 0x00FF00 && call.Points[0].X == g.PointX[PointSlot(0, 2)] - 7;
    rings += call.Pen.Color == 0xFF0000 && call.Points[0].X == g.PointX[PointSlot(1, 1)] - 7;
  }
  EXPECT_EQ(rings, 2);
}

}  // namespace
