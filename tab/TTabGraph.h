#pragma once
// The view state that the control's graph views share: which axes are drawn where, the plot
// rectangle and pixel scales, the screen position of every drawn point, the 3D rotation and
// drawing options, the drag and hover state and the hint text. The control embeds one.
#include <memory>

#include "tab/THitRects.h"
#include "tab/TabLimits.h"

struct CAxe;
struct TSel;

// Slots of the screen positions: index curve x 50 + point. A sheet whose graphs swap its axes
// draws up to 50 curves (its X points) of up to 30 points, so 50 x 50 slots hold every index.
constexpr int kGraphCurveSlots = kMaxCols;
constexpr int kGraphPointSlots = kMaxCols * kGraphCurveSlots;

struct TTabGraph {
  TTabGraph() {
    for (TRect& r : HitRects.ColRects) r = kNoRect;
    for (TRect& r : HitRects.RowRects) r = kNoRect;
    for (TRect& r : HitRects.ColBarRects) r = kNoRect;
    for (TRect& r : HitRects.RowBarRects) r = kNoRect;
    for (TRect& r : HitRects.CellRects) r = kNoRect;
  }
  TTabGraph(const TTabGraph&) = delete;
  TTabGraph& operator=(const TTabGraph&) = delete;

  // 2D arrangement: 3 stacked curves, 1 one curve over X, 2 one curve over Y.
  int Mode2D = 0;
  CAxe* AxisX = nullptr;  // the sheet's X axis, or its Y axis for a swapped sheet
  CAxe* AxisY = nullptr;  // the other one
  CAxe* AxisV = nullptr;  // the data axis
  CAxe* AxisH = nullptr;  // drawn horizontally in the 2D view
  CAxe* AxisC = nullptr;  // the curve axis: each of its points is one curve
  THitRects HitRects;
  TSel* Sel = nullptr;  // the current sheet's selection
  // Screen x and y of each drawn point, index curve x 50 + point.
  std::unique_ptr<int[]> PointX = std::make_unique<int[]>(kGraphPointSlots);
  std::unique_ptr<int[]> PointY = std::make_unique<int[]>(kGraphPointSlots);
  // Screen positions of the reference points, index curve x 50 + point; allocated by the
  // control's owner with RefSize entries each, freed here. Nothing is written beyond RefSize.
  std::unique_ptr<int[]> RefX;
  std::unique_ptr<int[]> RefY;
  int RefSize = 0;
  // Screen y of each curve's lead-in point.
  std::unique_ptr<int[]> LeadY = std::make_unique<int[]>(kMaxCols);
  // Shift and Ctrl as the control's tick last saw them.
  int ShiftCopy = 0;
  int CtrlCopy = 0;
  double PxPerH = 0.0;
  double PxPerV = 0.0;
  double Scale3DY = 0.0;
  // The graph area: from (MarginLeft, MarginTop) to (width - MarginRight, height - MarginBottom).
  int MarginLeft = 0;
  int MarginRight = 0;
  int MarginTop = 0;
  int MarginBottom = 0;
  int PlotLeft = 0;
  int Origin3DX = 0;
  int PlotBottom = 0;
  int PlotWidth = 0;
  int PlotHeight = 0;
  // 3D rotation about X, XY and XYZ in units of 5 degrees.
  int Angles[3] = {-5, 24, 0};
  double Basis[3][3] = {};
  double Projection[3][3] = {};
  double Aspect = 0.0;
  // 0 wire model, 1 one colour, 2 to 5 height colours of grain 0 to 3.
  int Quality = 5;
  // 3D value labels: 0 none, 1 the active value, 2 the interesting values, 3 all.
  int LabelMode = 0;
  int PanelWidth = 140;
  // Bit 0 the rotation hint, bit 1 the value-wheel hint.
  int HintBits = 3;
  // On/off map: 0 break lines equally spaced, 1 in proportion to their values.
  int Proportional = 0;
  int StackOffset = 0;
  int FirstCurveTop = 0;
  int ValueTop = 0;
  int PointStride = 0;
  int CurveStride = 0;
  int CellOffset = 0;
  // A drag of a graph item is under way (shared by all views).
  int Dragging = 0;
  int DragCurve = 0;
  int GrabDX = 0;
  int GrabDY = 0;
  int DragStartH = 0;
  int DragStartV = 0;
  // The item under the mouse: curve x 50 + point, -1 base advance, -2 limiter, -3 start
  // limiter, -100 nothing; the on/off map 50 + i for X line i, 100 + j for Y line j.
  int Hovered = 0;
  int SelectedCurve = 0;
  int CurveCount = 0;
  // Text for the hint and the status line; empty = no view hint.
  char HintText[400] = {};
};
