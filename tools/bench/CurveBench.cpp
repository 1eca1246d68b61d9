// Figures of the curve control's painting: the window's control (1101 x 403, both advance
// curves of preset 0, the live point on curve A and three cells selected) redrawn into its
// off-screen picture 1,000 times, first with the table alone and then with the 2D graph below
// it as the window shows it, and laid out again and redrawn 1,000 times; then 1,000 steps of a
// point dragged in the 2D graph, each a mouse move that sets the point, puts the curve in
// order, ranges the graph again, and the redraw that follows. Prints the median and the 99th
// percentile of each against the target of a twentieth of the 55 ms tick; the exit code is 0
// unless the run itself failed.
#include <stdlib.h>

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <functional>
#include <vector>

#include "graphviews/GraphViews.h"
#include "params/Defaults.h"
#include "params/ParamImage.h"
#include "tab/AdvanceCurves.h"
#include "tab/TTab.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRuns = 1000;
constexpr double kTargetMs = 55.0 / 20;

void FillCurve(CSheet& sheet, const ParamImage& p, int points, int rpm, int advance) {
  sheet.X.Count = p[points];
  for (int i = 0; i < pb::CurvePoints; ++i) {
    sheet.X.Values[i] = p[rpm + i];
    sheet.Data.Values[i] = p[advance + i];
  }
}

// Milliseconds of each of kRuns calls of `step`, sorted.
std::vector<double> Times(const std::function<void()>& step) {
  std::vector<double> times;
  times.reserve(kRuns);
  for (int run = 0; run < kRuns; ++run) {
    const auto t0 = Clock::now();
    step();
    const auto t1 = Clock::now();
    times.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  std::sort(times.begin(), times.end());
  return times;
}

void Print(const char* what, const std::vector<double>& times) {
  const double median = times[times.size() / 2];
  const double p99 = times[times.size() * 99 / 100];
  std::printf("%-22s median %6.3f ms   99th percentile %6.3f ms   (target below %.2f ms: %s)\n",
              what, median, p99, kTargetMs, p99 < kTargetMs ? "met" : "missed");
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");

  TTabModel tab(kAdvanceCurvesWidth, kAdvanceCurvesHeight, kAdvanceCurvesStyle, 96);
  SetUpAdvanceCurves(tab);
  ParamImage p{};
  SetDefaultParams(p);
  FillCurve(tab.Sheets[0], p, pb::PointsA, pb::RpmA, pb::AdvanceA);
  FillCurve(tab.Sheets[1], p, pb::PointsB, pb::RpmB, pb::AdvanceB);
  for (CSheet& sheet : tab.Sheets)
    tab.AfterChange(&sheet, TTabModel::kChangeX | TTabModel::kChangeY | TTabModel::kChangeCells |
                                TTabModel::kChangeReorder);
  tab.LiveRpm = 6000;
  tab.UpdateLivePosition();
  TSel& sel = tab.Sheets[0].Sel;
  sel.StartCol = 8;
  sel.StartRow = 0;
  sel.SelectRange(&tab.AllRects, 10, 0);
  tab.LayoutHeader();
  tab.Redraw();
  if (tab.OffscreenBitmap.Image().isNull()) {
    std::fprintf(stderr, "the control has no picture to draw into\n");
    return 1;
  }

  std::printf("curve control %d x %d, %d runs each\n", tab.Width, tab.Height, kRuns);
  const auto redraw = [&] {
    tab.RepaintFlags |= 1;
    tab.Redraw();
  };
  Print("redraw, table alone", Times(redraw));
  InstallGraphViews();
  tab.RepaintFlags |= 2;
  tab.Redraw();
  if (!(tab.ViewBits & 2)) {
    std::fprintf(stderr, "the control shows no 2D graph\n");
    return 1;
  }
  Print("redraw with 2D graph", Times(redraw));
  Print("relayout and redraw", Times([&] {
          tab.LayoutHeader();
          tab.RepaintFlags |= 2;
          tab.Redraw();
        }));

  // Point 0 of curve A grabbed and moved up and down by a degree and a half.
  const int x = tab.Graph.PointX[0];
  const int y = tab.Graph.PointY[0];
  tab.SetMousePos(x, y);
  tab.ProcessLButtonDown();
  if (!tab.Graph.Dragging) {
    std::fprintf(stderr, "the point could not be grabbed\n");
    return 1;
  }
  int run = 0;
  int moved = 0;
  const int32_t before = tab.Sheets[0].Data.Values[0];
  Print("2D point drag step", Times([&] {
          tab.SetMousePos(x, ++run % 2 ? y - 22 : y);
          moved += tab.Sheets[0].Data.Values[0] != before;
          tab.Redraw();
        }));
  tab.ProcessLButtonUp();
  if (moved != kRuns / 2) {
    std::fprintf(stderr, "the dragged point moved on %d of %d steps\n", moved, kRuns);
    return 1;
  }
  return 0;
}
