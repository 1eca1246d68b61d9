// The graph state as the control gets it, the tick-label texts, the grid walk and the hot-spot
// picture of a control that shows its 2D graph alone.
#include <gtest/gtest.h>

#include <cstring>

#include "Graph2DFixture.h"
#include "graphviews/FormatTick.h"
#include "platform/qt/RecordingCanvas.h"

namespace {

TEST(GraphState, ConstructedValues) {
  const TTabGraph g;
  EXPECT_EQ(g.SelectedCurve, 0);
  EXPECT_EQ(g.Angles[0], -5);
  EXPECT_EQ(g.Angles[1], 24);
  EXPECT_EQ(g.Angles[2], 0);
  EXPECT_EQ(g.Quality, 5);
  EXPECT_EQ(g.PanelWidth, 140);
  EXPECT_EQ(g.HintBits, 3);
  EXPECT_EQ(g.Proportional, 0);
  EXPECT_STREQ(g.HintText, "");
  EXPECT_EQ(g.RefX, nullptr);
  EXPECT_EQ(g.RefSize, 0);
  // Room for curve x 50 + point of every sheet, also one whose graphs swap its axes.
  for (int i = 0; i < kGraphPointSlots; ++i) ASSERT_EQ(g.PointX[i] | g.PointY[i], 0) << i;
  for (int i = 0; i < kMaxCols; ++i) ASSERT_EQ(g.LeadY[i], 0) << i;
  EXPECT_EQ(g.HitRects.CellRects[0].Left, 0xFFFF);
  EXPECT_EQ(g.HitRects.CellRects[kMaxCells - 1].Bottom, 0xFFFF);
  EXPECT_EQ(g.HitRects.ColRects[kMaxCols - 1].Top, 0xFFFF);
}

TEST(GraphState, TheWindowsReferenceArraysAreSized) {
  TTabModel tab{kAdvanceCurvesWidth, kAdvanceCurvesHeight, kAdvanceCurvesStyle, 96};
  FixedWidthMeasure measure;
  MakeWindowTab(tab, measure);
  EXPECT_NE(tab.Graph.RefX, nullptr);
  EXPECT_EQ(tab.Graph.RefSize, kAdvanceCurvePoints);
}

TEST(FormatTick, TheFormOfTheLabelStep) {
  struct Case {
    double step;
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0.0005, 0.00125, "1.25m"},
      {0.005, 0.004, "4m"},
      {0.05, 0.25, "0.25"},
      {0.5, 2.5, "2.5"},
      {2, 10, "10"},
      {999, -14, "-14"},
      {1000, 0, "0k"},
      {2000, 16000, "16k"},
      {500000, 2500000, "2500k"},
      {1e6, 3e6, "3M"},
      {2e7, 1.5e7, "15M"},
  };
  for (const Case& c : cases) {
    char text[32];
    FormatTick(text, c.step, c.value);
    EXPECT_STREQ(text, c.text) << c.step << " " << c.value;
  }
  char small[4];
  FormatTick(small, 2000, 123456000);
  EXPECT_STREQ(small, "123");
}

// A plot of 0 to 3 raw units with a grid step of 0.1: adding 0.1 thirty times passes 3, but the
// last line is there; a step of 0 or less draws no line at all.
TEST_F(WindowTabTest, TheGridWalksWholeStepsFromTheMinimum) {
  Relayout(tab);
  CAxe& h = *tab.Graph.AxisH;
  const auto vertical = [&](double step) {
    h.ShownMin = 0;
    h.ShownMax = 3;
    h.Scale = 1.0;
    tab.Layout2D();
    h.CurGridStep.GridStep = step;
    h.CurGridStep.LabelStep = 1;
    TRecordingCanvas canvas(kAdvanceCurvesWidth, kAdvanceCurvesHeight);
    tab.Paint2D(canvas);
    return PixelLines(canvas, 0xC0C0C0, true).size();
  };
  EXPECT_EQ(vertical(0.1), 31u);
  EXPECT_EQ(vertical(0), 0u);
  EXPECT_EQ(vertical(-1), 0u);
}

}  // namespace
