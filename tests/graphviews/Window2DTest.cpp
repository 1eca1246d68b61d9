// The window's 2D graph with preset 0: curve A at 10 degrees, B at 4, base advance 10, limiter
// 15,000 rpm. Its ranges, scales, points, grid, labels, colours and lead-in, on the recording
// canvas and in pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Graph2DFixture.h"
#include "platform/qt/RecordingCanvas.h"
#include "tab/PixelPicture.h"

namespace {

constexpr TColor kGrid = 0xC0C0C0;

struct Recorded {
  TRecordingCanvas canvas{kAdvanceCurvesWidth, kAdvanceCurvesHeight};

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const TCanvasCall& call : canvas.Of(TCanvasOp::TextOut)) texts.push_back(call.Text);
    return texts;
  }
  const TCanvasCall* Text(const std::string& text) const {
    for (const TCanvasCall& call : canvas.Calls)
      if (call.Op == TCanvasOp::TextOut && call.Text == text) return &call;
    return nullptr;
  }
  // The grid lines: vertical ones as their x, horizontal ones as their y.
  std::vector<int> GridLines(bool vertical) const { return PixelLines(canvas, kGrid, vertical); }
  // The polylines drawn in a colour.
  std::vector<std::vector<TPoint>> Lines(TColor color) const {
    std::vector<std::vector<TPoint>> lines;
    for (const TCanvasCall& call : canvas.Of(TCanvasOp::Polyline))
      if (call.Pen.Color == color) lines.push_back(call.Points);
    return lines;
  }
};

std::vector<std::string> Labels(const char* unit, int from, int to, int step) {
  std::vector<std::string> labels;
  for (int v = from; v <= to; v += step) labels.push_back(std::to_string(v) + unit);
  return labels;
}

// Curve A painted with a base advance of 12 degrees: its path.
class Window2DLeadIn : public Window2DTest {
 protected:
  std::vector<TPoint> CurveAt12(Recorded& r) {
    tab.BaseAdvance = 12;
    Relayout(tab);
    tab.Paint2D(r.canvas);
    const auto curves = r.Lines(tab.Sheets[0].CurveColor);
    return curves.size() == 1 ? curves[0] : std::vector<TPoint>{};
  }
};

bool Contains(const std::vector<std::string>& texts, const std::vector<std::string>& wanted) {
  for (const std::string& w : wanted)
    if (std::find(texts.begin(), texts.end(), w) == texts.end()) return false;
  return true;
}

TEST_F(Window2DTest, RangesAndScales) {
  const TTabGraph& g = tab.Graph;
  // The graph stands below the one-row table.
  EXPECT_EQ(tab.ViewBits, 1 | 2);
  EXPECT_EQ(g.MarginLeft, 10);
  EXPECT_EQ(g.MarginTop, 128);
  EXPECT_EQ(tab.Width - g.MarginRight, 1074);
  EXPECT_EQ(tab.Height - g.MarginBottom, 376);
  ASSERT_EQ(g.AxisH, &tab.Sheets[0].X);
  EXPECT_EQ(g.CurveCount, 1);
  EXPECT_EQ(g.AxisH->ShownMin, 0);
  EXPECT_EQ(g.AxisH->ShownMax, 160);
  EXPECT_EQ(g.AxisV->ShownMin, 0);
  EXPECT_EQ(g.AxisV->ShownMax, 15);
  EXPECT_EQ(g.ValueTop, 15);
  EXPECT_EQ(g.PlotLeft, 55);
  EXPECT_EQ(g.PlotBottom, 358);
  EXPECT_EQ(g.PlotWidth, 1004);
  EXPECT_EQ(g.PlotHeight, 222);
  EXPECT_DOUBLE_EQ(g.PxPerH, 6.275);
  EXPECT_DOUBLE_EQ(g.PxPerV, 14.8);
}

TEST_F(Window2DTest, PointsAndGrid) {
  const TTabGraph& g = tab.Graph;
  EXPECT_EQ(g.PointX[0], 117);
  EXPECT_EQ(g.PointY[0], 210);
  EXPECT_EQ(g.PointX[14], 996);
  EXPECT_EQ(g.PointY[14], 210);
  // Each point's cell is hit within 2 pixels of it.
  EXPECT_EQ(tab.Graph.HitRects.CellRects[0].Left, 115);
  EXPECT_EQ(tab.Graph.HitRects.CellRects[14].Bottom, 212);

  Recorded r;
  tab.Paint2D(r.canvas);
  const std::vector<int> vertical = r.GridLines(true);
  const std::vector<int> horizontal = r.GridLines(false);
  EXPECT_EQ(vertical.size(), 17u);
  EXPECT_EQ(horizontal.size(), 16u);
  ASSERT_GE(vertical.size(), 2u);
  EXPECT_EQ(vertical[0], 55);
  EXPECT_EQ(vertical[1], 118);  // 1,000 rpm
  EXPECT_EQ(vertical.back(), 1059);
  EXPECT_EQ(horizontal.front(), 358);
  EXPECT_EQ(horizontal.back(), 136);
}

TEST_F(Window2DTest, TickLabels) {
  Recorded r;
  tab.Paint2D(r.canvas);
  const std::vector<std::string> texts = r.Texts();
  EXPECT_TRUE(Contains(texts, Labels("k", 0, 16, 2)));
  EXPECT_TRUE(Contains(texts, Labels("°", 0, 14, 2)));
  EXPECT_EQ(texts.size(), 9u + 8u);
  // Below the plot, centred on the grid line; left of it, right-aligned 5 pixels off.
  const TCanvasCall* k16 = r.Text("16k");
  ASSERT_NE(k16, nullptr);
  EXPECT_EQ(k16->Points[0].Y, 362);
  EXPECT_EQ(k16->Points[0].X + r.canvas.TextWidth("16k") / 2, 1059);
  const TCanvasCall* d14 = r.Text("14°");
  ASSERT_NE(d14, nullptr);
  EXPECT_EQ(d14->Points[0].X + r.canvas.TextWidth("14°"), 50);
  const int y14 = 358 - 207;  // floor(14 x 14.8 + 0.5)
  EXPECT_EQ(d14->Points[0].Y, y14 - r.canvas.TextHeight("14°") / 2);
}

TEST_F(Window2DTest, ColoursOfRegionsCurvesAndReferences) {
  // The whole picture of the control, table and graph.
  PixelPicture picture(kAdvanceCurvesWidth, kAdvanceCurvesHeight);
  tab.PaintPicture(picture.canvas());
  ExpectPixels(picture, {
                            {995, 300, clWhite},
                            {997, 300, 0xDDDDDD},  // the limiter region from x 996
                            {1058, 150, 0xDDDDDD},
                            {500, 210, 0x0000FF},  // curve A
                            {117, 210, 0x00FFFF},  // its markers
                            {500, 298, 0xFFC0C0},  // its reference, curve B at 4 degrees
                            {54, 300, clBlack},    // the axes
                            {300, 358, clBlack},
                            {300, 359, clBlack},
                        });
  // The grid line at 15,000 rpm stands on the region's first column.
  Recorded r;
  tab.Paint2D(r.canvas);
  int regions = 0;
  for (const TCanvasCall& call : r.canvas.Of(TCanvasOp::Rectangle))
    regions += call.Brush.Color == 0xDDDDDD && call.Points[0].X == 996 && call.Points[1].X == 1060;
  EXPECT_EQ(regions, 1);

  tab.SelectSheet(1);
  Relayout(tab);
  PixelPicture sheetB(kAdvanceCurvesWidth, kAdvanceCurvesHeight);
  tab.PaintPicture(sheetB.canvas());
  ExpectPixels(sheetB, {
                           {500, 298, 0xFF0000},  // curve B
                           {500, 210, 0xA0C0FF},  // its reference, curve A
                       });
}

// The curve starts at the left edge at the base advance, steps to the first point and ends flat
// at the right edge.
TEST_F(Window2DLeadIn, TheLeadInStepsFromTheBaseAdvance) {
  Recorded r;
  const std::vector<TPoint> path = CurveAt12(r);
  ASSERT_EQ(path.size(), 2u + 15u + 1u);
  const int leadY = 180;  // trunc(358 - 12 x 14.8)
  EXPECT_EQ(tab.Graph.LeadY[0], leadY);
  EXPECT_EQ(path[0].X, 55);
  EXPECT_EQ(path[0].Y, leadY);
  EXPECT_EQ(path[1].X, 117);
  EXPECT_EQ(path[1].Y, leadY);
  EXPECT_EQ(path[2].X, 117);
  EXPECT_EQ(path[2].Y, 210);
  EXPECT_EQ(path.back().X, 1059);
  EXPECT_EQ(path.back().Y, 210);
  // The lead-in has its own marker.
  int markers = 0;
  for (const TCanvasCall& call : r.canvas.Of(TCanvasOp::RoundRect))
    markers += call.Points[0].X == 52 && call.Points[0].Y == leadY - 3;
  EXPECT_EQ(markers, 1);
}

TEST_F(Window2DLeadIn, FlagsDropTheStepAndTheLastSegment) {
  tab.Sheets[0].Flags |= kSheetNoLeadIn | kSheetNoLastSegment;
  Recorded r;
  const std::vector<TPoint> path = CurveAt12(r);
  ASSERT_EQ(path.size(), 1u + 15u);
  EXPECT_EQ(path[1].X, 117);
  EXPECT_EQ(path[1].Y, 210);
  EXPECT_EQ(path.back().X, 996);
}

TEST_F(Window2DTest, SwitchingTheSheetKeepsBothScales) {
  const double h = tab.Graph.PxPerH;
  const double v = tab.Graph.PxPerV;
  tab.SelectSheet(1);
  Relayout(tab);
  EXPECT_EQ(tab.Graph.AxisH, &tab.Sheets[1].X);
  EXPECT_DOUBLE_EQ(tab.Graph.PxPerH, h);
  EXPECT_DOUBLE_EQ(tab.Graph.PxPerV, v);
  EXPECT_EQ(tab.Graph.AxisV->ShownMin, 0);
  EXPECT_EQ(tab.Graph.AxisV->ShownMax, 15);
}

TEST_F(Window2DTest, CurveBAtFortyDegreesGivesBothSheetsFiveToFortyFive) {
  SetCurve(1, 40);
  for (int sheet : {0, 1}) {
    tab.SelectSheet(sheet);
    Relayout(tab);
    Recorded r;
    tab.Paint2D(r.canvas);
    EXPECT_EQ(tab.Graph.AxisV->ShownMin, 5) << sheet;
    EXPECT_EQ(tab.Graph.AxisV->ShownMax, 45) << sheet;
    EXPECT_TRUE(Contains(r.Texts(), Labels("°", 5, 45, 5))) << sheet;
    EXPECT_EQ(r.Text("0°"), nullptr);
    EXPECT_EQ(r.Text("7°"), nullptr);
  }
}

TEST_F(Window2DTest, ALimiterOf16000RpmExtendsTheAxisTo18k) {
  tab.LimiterRpm = 16000;
  Relayout(tab);
  EXPECT_EQ(tab.Graph.AxisH->ShownMax, 180);
  Recorded r;
  tab.Paint2D(r.canvas);
  EXPECT_TRUE(Contains(r.Texts(), Labels("k", 0, 18, 2)));
  EXPECT_EQ(r.Text("20k"), nullptr);
}

TEST_F(Window2DTest, APointAtTwentyDegreesReRangesToTwentyFive) {
  tab.Sheets[0].Data.Values[3] = 20;
  Relayout(tab);
  Recorded r;
  tab.Paint2D(r.canvas);
  EXPECT_EQ(tab.Graph.AxisV->ShownMax, 25);
  EXPECT_TRUE(Contains(r.Texts(), Labels("°", 0, 25, 5)));
  EXPECT_EQ(r.Text("2°"), nullptr);
}

// The start limiter at 10,000 rpm: a band of 20 pixels around its line.
TEST_F(Window2DTest, TheStartLimiterBand) {
  const int x = 55 + 627;  // trunc(100 x 6.275)
  PixelPicture picture(kAdvanceCurvesWidth, kAdvanceCurvesHeight);
  tab.Paint2D(picture.canvas());
  ExpectPixels(picture, {
                            {x - 11, 250, clWhite},
                            {x - 10, 250, 0xC0FFFF},
                            {x + 9, 250, 0xC0FFFF},
                            {x + 10, 250, clWhite},
                        });
  tab.Sheets[0].Flags &= ~kSheetStartLimiter;
  PixelPicture without(kAdvanceCurvesWidth, kAdvanceCurvesHeight);
  tab.Paint2D(without.canvas());
  EXPECT_EQ(without.At(x - 10, 250), clWhite);
}

TEST_F(Window2DTest, TheLiveEngineSpeedAndTheLivePoint) {
  tab.LiveRpm = 5000;
  CSheet& sheet = tab.Sheets[0];
  sheet.LiveState = 1;
  sheet.LiveCol = 4;
  sheet.LiveRow = 0;
  Recorded r;
  tab.Paint2D(r.canvas);
  EXPECT_EQ(PixelLines(r.canvas, 0x00FF00, true), std::vector<int>{55 + 314});  // floor(50 x 6.275)
  std::vector<TCanvasCall> rings;
  for (const TCanvasCall& call : r.canvas.Of(TCanvasOp::Ellipse))
    if (call.Pen.Color == tab.Colors[9]) rings.push_back(call);
  ASSERT_EQ(rings.size(), 2u);
  EXPECT_EQ(rings[0].Points[0].X, tab.Graph.PointX[4] - 7);
  EXPECT_EQ(rings[1].Points[1].Y, tab.Graph.PointY[4] + 8);
  // Without a live position there is no line.
  tab.LiveAbsent[1] = 0x1;
  Recorded absent;
  tab.Paint2D(absent.canvas);
  EXPECT_TRUE(PixelLines(absent.canvas, 0x00FF00, true).empty());
}

TEST_F(Window2DTest, NothingIsPaintedForASheetThatIsOff) {
  tab.Sheets[0].Enabled = 0;
  Recorded r;
  tab.Paint2D(r.canvas);
  EXPECT_TRUE(r.canvas.Calls.empty());
}

}  // namespace
