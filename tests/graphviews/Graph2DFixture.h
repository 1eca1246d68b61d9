#pragma once
// The 2D graph of a curve control. Relayout has the control lay itself out and redraw, with the
// graph views in its tables. Point2DAtSheet sets up only what the ranges need, as the control's
// view choice and redraw would: the graph state points at the current sheet's axes (swapped for
// a sheet with flag 0x02), and the arrangement follows the axes reduced to one index.
//
// The window's control (WindowTabTest) has its graph below its one-row table, in the area
// (10, 128)-(1074, 376) of its 1101 x 403 pixels.
#include <vector>

#include "graphviews/GraphViews.h"
#include "platform/qt/RecordingCanvas.h"
#include "tab/TTab.h"
#include "tab/TabFixtures.h"
#include "tab/TabViewHandlers.h"

inline void Point2DAtSheet(TTabModel& tab) {
  CSheet& sheet = *tab.CurSheet;
  const bool swapped = (sheet.Flags & kSheetSwapped) != 0;
  tab.Graph.AxisX = swapped ? &sheet.Y : &sheet.X;
  tab.Graph.AxisY = swapped ? &sheet.X : &sheet.Y;
  tab.Graph.AxisV = &sheet.Data;
  tab.Graph.Sel = &sheet.Sel;
  tab.Graph.Mode2D = sheet.X.Single ? 2 : sheet.Y.Single ? 1 : 3;
}

// The lines of one pixel that a painting drew in a colour (as boxes one pixel wide): the x of
// each line down, the y of each line across.
inline std::vector<int> PixelLines(const TRecordingCanvas& canvas, TColor color, bool down) {
  std::vector<int> at;
  for (const TCanvasCall& call : canvas.Of(TCanvasOp::Rectangle)) {
    if (call.Brush.Color != color || call.Pen.Color != color) continue;
    const TPoint from = call.Points[0];
    const TPoint to = call.Points[1];
    if (down && to.X - from.X == 1 && to.Y - from.Y > 1) at.push_back(from.X);
    if (!down && to.Y - from.Y == 1 && to.X - from.X > 1) at.push_back(from.Y);
  }
  return at;
}

inline void Relayout(TTabModel& tab) {
  InstallGraphViews();
  tab.LayoutHeader();
  tab.RepaintFlags |= 2;
  tab.Redraw();
}

// The window's control with its 2D graph laid out.
class Window2DTest : public WindowTabTest {
 protected:
  void SetUp() override {
    WindowTabTest::SetUp();
    Relayout(tab);
  }
  // The points of a sheet's curve hold these degrees; the graph is laid out again.
  void SetCurve(int sheet, int degrees) {
    for (int i = 0; i < kAdvanceCurvePoints; ++i) tab.Sheets[sheet].Data.Values[i] = degrees;
    Relayout(tab);
  }
};
