#pragma once
// The 2D graph of a curve control, laid out as the control's redraw lays it out: the graph
// state points at the current sheet's axes (swapped for a sheet with flag 0x02), the
// arrangement follows the axes reduced to one index, and the graph views' layout runs.
//
// The window's control (WindowTabTest) has its graph below its one-row table, in the area
// (10, 128)-(1074, 376) of its 1101 x 403 pixels.
#include "graphviews/GraphViews.h"
#include "tab/TTab.h"
#include "tab/TabFixtures.h"
#include "tab/TabViewHandlers.h"

struct GraphArea {
  int left = 10;
  int top = 128;
  int right = 27;   // from the control's right edge
  int bottom = 27;  // from its bottom edge
};

inline void Point2DAtSheet(TTabModel& tab) {
  CSheet& sheet = *tab.CurSheet;
  const bool swapped = (sheet.Flags & kSheetSwapped) != 0;
  tab.Graph.AxisX = swapped ? &sheet.Y : &sheet.X;
  tab.Graph.AxisY = swapped ? &sheet.X : &sheet.Y;
  tab.Graph.AxisV = &sheet.Data;
  tab.Graph.Sel = &sheet.Sel;
  tab.Graph.Mode2D = sheet.X.Single ? 2 : sheet.Y.Single ? 1 : 3;
}

// The graph in `area` with the view bits given; ranges, layout and point positions follow.
inline void Show2D(TTabModel& tab, GraphArea area = {}, int viewBits = 1 | 2) {
  InstallGraphViews();
  tab.ViewBits = viewBits;
  tab.Graph.MarginLeft = area.left;
  tab.Graph.MarginTop = area.top;
  tab.Graph.MarginRight = area.right;
  tab.Graph.MarginBottom = area.bottom;
  Point2DAtSheet(tab);
  TabView2D.Layout(tab);
}

// The window's control with its 2D graph laid out.
class Window2DTest : public WindowTabTest {
 protected:
  void SetUp() override {
    WindowTabTest::SetUp();
    Show2D(tab);
  }
  // Points 0 to 14 of curve A (sheet 0) hold these degrees; the graph is laid out again.
  void SetCurve(int sheet, int degrees) {
    for (int i = 0; i < kAdvanceCurvePoints; ++i) tab.Sheets[sheet].Data.Values[i] = degrees;
    Show2D(tab);
  }
};
