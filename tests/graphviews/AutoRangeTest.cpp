// The ranges the graphs show: spans over the sheets that belong together, whole range steps, the
// percent steps, the stacking offset, the live lines and an axis no sheet gave values.
#include <gtest/gtest.h>

#include <vector>

#include "Graph2DFixture.h"

namespace {

// A control with sheets of X points 10, 20, ... and a value axis of one range step.
class AutoRangeTest : public TabFixture {
 protected:
  // A sheet of cols x rows (one row: its Y axis is reduced to it) whose cells are `cells`, row
  // after row; its axes have the kind bits given.
  CSheet& Sheet(int cols, int rows, const std::vector<int>& cells, double rangeStep,
                unsigned flags = 0, int kindMask = 0x1) {
    return Sheet(tab, cols, rows, cells, rangeStep, flags, kindMask);
  }
  CSheet& Sheet(TTabModel& tab, int cols, int rows, const std::vector<int>& cells, double rangeStep,
                unsigned flags = 0, int kindMask = 0x1) {
    steps_.push_back({{1e9, rangeStep, rangeStep, rangeStep, rangeStep}, {}});
    const int i = tab.AddSheet("S", "X", "Y", "V", cols, rows, flags);
    tab.SetAxes(i, 0x1, "X", "", 0, 1000, 1.0, 1, nullptr, 1, 1, 1, cols, 1, 0, 1, -1, kindMask,
                clWhite, nullptr);
    tab.SetAxes(i, 0x2, "Y", "", 0, 1000, 1.0, 1, nullptr, 1, 1, 1, rows, 1, rows == 1, 1, 0,
                kindMask, clWhite, nullptr);
    tab.SetAxes(i, 0x4, "V", "", -1000, 1000, 1.0, 0, steps_.back().data(), 1, 0, 0, 0, 0, 0, 0, 0,
                kindMask, clWhite, nullptr);
    CSheet& sheet = tab.Sheets[i];
    for (int c = 0; c < cols; ++c) sheet.X.Values[c] = 10 * (c + 1);
    for (int r = 0; r < rows; ++r) sheet.Y.Values[r] = 5 * r;
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) sheet.Data.Values[c + kMaxCols * r] = cells[c + cols * r];
    if (tab.CurSheetIndex < 0) tab.SelectSheet(i);
    return sheet;
  }
  static void Range(TTabModel& tab) {
    tab.ViewBits = 2;
    Point2DAtSheet(tab);
    tab.AutoRange();
  }
  void Range() { Range(tab); }
  const CAxe& V() const { return *tab.Graph.AxisV; }

  TTabModel tab{700, 400, 0x31, 96};

 private:
  std::vector<std::vector<TGridStep>> steps_;
};

struct SpanCase {
  std::vector<int> cells;
  double rangeStep;
  int shownMin;
  int shownMax;
};

TEST_F(AutoRangeTest, ValueSpansWidenToWholeRangeSteps) {
  const SpanCase cases[] = {
      {{0, 42}, 10, 0, 50},    // -2 is raised to 0 as the span started at 0; 44 gives 50
      {{-3, 7}, 5, -5, 10},    // -4 gives floor(-0.8) = -1 steps; 8 gives 10
      {{0, 0}, 5, 0, 10},      // widened to one step before the rounding out
      {{-42, 0}, 10, -50, 0},  // a span that ended at 0 stays below it
      {{12, 12}, 1, 11, 15},   // the smallest span is 2 raw units
  };
  for (const SpanCase& c : cases) {
    TTabModel control{700, 400, 0x31, 96};
    Sheet(control, 2, 1, c.cells, c.rangeStep);
    Range(control);
    const CAxe& v = *control.Graph.AxisV;
    EXPECT_EQ(v.ShownMin, c.shownMin) << c.cells[0] << ".." << c.cells[1];
    EXPECT_EQ(v.ShownMax, c.shownMax) << c.cells[0] << ".." << c.cells[1];
    EXPECT_EQ(control.Graph.ValueTop, c.shownMax);
    EXPECT_GT(control.Graph.AxisH->ShownMax, control.Graph.AxisH->ShownMin);
  }
}

TEST_F(AutoRangeTest, PercentSpansTakeTheirOwnSteps) {
  struct Case {
    int top;
    double range, grid, label;
    int shownMax;
  };
  for (const Case& c : {Case{25, 5, 5, 5, 30}, Case{600, 100, 50, 100, 700}}) {
    TTabModel control{700, 400, 0x31, 96};
    CSheet& sheet = Sheet(control, 2, 1, {0, c.top}, 7, kSheetPercent);
    sheet.PercentShown = 1;
    Range(control);
    const CAxe& v = *control.Graph.AxisV;
    EXPECT_EQ(v.CurGridStep.RangeStep, c.range) << c.top;
    EXPECT_EQ(v.CurGridStep.GridStep, c.grid) << c.top;
    EXPECT_EQ(v.CurGridStep.LabelStep, c.label) << c.top;
    EXPECT_EQ(v.ShownMax, c.shownMax) << c.top;
  }
}

TEST_F(AutoRangeTest, StackedRowsAreRaisedByWholeSteps) {
  // Rows rising by up to 7 from one to the next.
  Sheet(3, 3, {0, 0, 0, 7, 3, 2, 10, 10, 9}, 5);
  Range();
  const TTabGraph& g = tab.Graph;
  EXPECT_EQ(g.Mode2D, 3);
  EXPECT_EQ(g.StackOffset, 10);  // ceil(7 / 5 + 0.5) x 5
  EXPECT_EQ(g.CurveCount, 3);
  EXPECT_EQ(g.AxisH, &tab.Sheets[0].X);
  EXPECT_EQ(g.AxisC, &tab.Sheets[0].Y);
  EXPECT_EQ(g.AxisC->ShownMin, 0);
  EXPECT_EQ(g.AxisC->ShownMax, 2);
  // The top curve (row 0, all 0) is raised twice; its top is taken to one step at least, and
  // on by a fifth of a step to the next whole one.
  EXPECT_EQ(g.FirstCurveTop, 10);
  EXPECT_EQ(g.ValueTop, 2 * 10 + 10);
}

TEST_F(AutoRangeTest, ASwappedSheetStacksItsColumns) {
  // Columns rising by up to 12 from one to the next; rows hardly at all.
  CSheet& sheet = Sheet(3, 2, {0, 12, 13, 1, 13, 14}, 5, kSheetSwapped);
  Range();
  const TTabGraph& g = tab.Graph;
  EXPECT_EQ(g.AxisH, &sheet.Y);
  EXPECT_EQ(g.AxisC, &sheet.X);
  EXPECT_EQ(g.CurveCount, 3);
  EXPECT_EQ(g.StackOffset, 15);  // ceil(12 / 5 + 0.5) x 5
}

TEST_F(AutoRangeTest, SheetsThatShareAKindBitShareTheScale) {
  Sheet(2, 1, {10, 10}, 5);
  CSheet& other = Sheet(2, 1, {40, 40}, 5);
  other.X.Values[1] = 90;
  Range();
  EXPECT_EQ(V().ShownMin, 5);
  EXPECT_EQ(V().ShownMax, 45);
  // X has no grid steps of its own: steps of one raw unit.
  EXPECT_EQ(tab.Graph.AxisX->ShownMax, 91);
  tab.SelectSheet(1);
  Range();
  EXPECT_EQ(V().ShownMin, 5);
  EXPECT_EQ(V().ShownMax, 45);

  // A hidden, a switched-off or an unrelated sheet keeps its values to itself.
  tab.SelectSheet(0);
  for (const auto& apart : std::vector<void (*)(CSheet&)>{
           [](CSheet& s) { s.Hidden = 1; }, [](CSheet& s) { s.Enabled = 0; },
           [](CSheet& s) { s.Data.KindMask = s.X.KindMask = 0x8; }}) {
    CSheet& b = tab.Sheets[1];
    b.Hidden = 0;
    b.Enabled = 1;
    b.Data.KindMask = b.X.KindMask = 0x1;
    apart(b);
    Range();
    EXPECT_EQ(V().ShownMax, 20);
    EXPECT_EQ(tab.Graph.AxisX->ShownMax, 21);
  }
}

// A control without a current sheet: the graph's axes show their indexes, and the markers of
// the empty spans never take part in the arithmetic.
TEST_F(AutoRangeTest, AnAxisNoSheetGaveValuesShowsItsIndexes) {
  CSheet& sheet = Sheet(4, 3, std::vector<int>(12, 7), 5);
  Point2DAtSheet(tab);
  sheet.X.KindMask = sheet.Y.KindMask = sheet.Data.KindMask = 0;
  tab.CurSheet = nullptr;
  tab.ViewBits = 2;
  tab.AutoRange();
  EXPECT_EQ(sheet.X.ShownMin, 0);
  EXPECT_EQ(sheet.X.ShownMax, 3);
  EXPECT_EQ(sheet.Y.ShownMin, 0);
  EXPECT_EQ(sheet.Y.ShownMax, 2);
  EXPECT_LT(sheet.Data.ShownMin, sheet.Data.ShownMax);
}

TEST_F(AutoRangeTest, SpansOfOtherRolesAreLeftAlone) {
  Sheet(2, 1, {1, 2}, 5);
  Point2DAtSheet(tab);
  int min = 12;
  int max = 34;
  tab.AxisSpan(3, &min, &max);
  EXPECT_EQ(min, 12);
  EXPECT_EQ(max, 34);
  tab.AxisSpan(1, &min, &max);
  EXPECT_EQ(min, 10);
  EXPECT_EQ(max, 20);
}

// Extreme raw values widen without wrapping round.
TEST_F(AutoRangeTest, ExtremeValuesDoNotWrapRound) {
  CSheet& sheet = Sheet(2, 1, {0, 0}, 5);
  sheet.Data.MinRaw = INT32_MIN;
  sheet.Data.MaxRaw = INT32_MAX;
  sheet.Data.Values[0] = INT32_MIN + 1;
  sheet.Data.Values[1] = INT32_MAX - 1;
  sheet.X.Values[0] = INT32_MIN + 10;
  sheet.X.Values[1] = INT32_MAX - 10;
  Range();
  EXPECT_LE(V().ShownMin, INT32_MIN + 1);
  EXPECT_EQ(V().ShownMax, INT32_MAX);
  EXPECT_LT(tab.Graph.AxisX->ShownMin, tab.Graph.AxisX->ShownMax);
}

// The window's curves: the base advance and the limiters are taken into the ranges.
TEST_F(WindowTabTest, TheLiveLinesWidenTheRanges) {
  tab.BaseAdvance = 30;
  tab.LimiterRpm = 20000;
  Relayout(tab);
  EXPECT_EQ(tab.Graph.AxisH->ShownMin, 0);  // from 0, not from 1,000 rpm
  EXPECT_EQ(tab.Graph.AxisH->ShownMax, 220);
  EXPECT_EQ(tab.Graph.AxisV->ShownMax, 35);
  // A start limiter below the first point.
  tab.BaseAdvance = 10;
  tab.LimiterRpm = 15000;
  tab.StartLimiterRpm = 300;
  for (int i = 0; i < kAdvanceCurvePoints; ++i) tab.Sheets[0].X.Values[i] = 20 + 5 * i;
  for (int i = 0; i < kAdvanceCurvePoints; ++i) tab.Sheets[1].X.Values[i] = 20 + 5 * i;
  Relayout(tab);
  EXPECT_EQ(tab.Graph.AxisH->ShownMin, 0);
  EXPECT_EQ(tab.Graph.AxisH->ShownMax, 160);
}

}  // namespace
