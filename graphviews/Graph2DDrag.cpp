// The drag of a 2D item: a point (with the points that move with it), the base-advance lead-in
// or a limiter line follows the mouse; the ranges follow the values, and the pointer follows the
// item when the scales change under it.
#include <algorithm>
#include <bitset>
#include <cmath>

#include "graphviews/Graph2DParts.h"
#include "tab/Saturate.h"

namespace {

// Change kinds of a point's cell and of its horizontal axis.
int PointKinds(const TTabModel& tab) {
  const CAxe* h = tab.Graph.AxisH;
  return TTabModel::kChangeCells | (h == &tab.CurSheet->X ? TTabModel::kChangeX : 0) |
         (h == &tab.CurSheet->Y ? TTabModel::kChangeY : 0);
}

// The grabbed point moves to (h, v); the points that move with it follow by the change the
// grabbed one really made once the limits and the order of the points had their say. False when
// it did not move.
bool DragPoint(TTabModel& tab, int curve, int point, int h, int v) {
  TTabGraph& g = tab.Graph;
  CSheet& sheet = *tab.CurSheet;
  CAxe& axisH = *g.AxisH;
  int32_t* cells = g.AxisV->Values.get();
  const bool movesH = axisH.Editable && HasPointValues(axisH);
  const int cell = PointCell(g, curve, point);
  const int oldH = PointH(tab, point);
  const int oldV = cells[cell];
  if (g.AxisV->Editable) cells[cell] = v;
  if (movesH) axisH.Values[point] = h;
  const int kinds = PointKinds(tab);
  tab.AfterChange(&sheet, kinds);
  const int64_t dh = int64_t{PointH(tab, point)} - oldH;
  const int64_t dv = int64_t{cells[cell]} - oldV;
  if (dh == 0 && dv == 0) return false;

  const PointSet moving = MovingPoints(tab, curve, point, tab.Shift, tab.Ctrl);
  std::bitset<kMaxCols> columns;
  const int curves = std::min(g.CurveCount, kGraphCurveSlots);
  const int points = std::min(axisH.Count, kMaxCols);
  for (int c = 0; c < curves; ++c) {
    for (int p = 0; p < points; ++p) {
      if (!moving[PointSlot(c, p)] || (c == curve && p == point)) continue;
      int32_t& other = cells[PointCell(g, c, p)];
      other = SaturateInt(other + dv);
      if (p != point) columns.set(p);
    }
  }
  if (movesH)
    for (int p = 0; p < points; ++p)
      if (columns[p]) axisH.Values[p] = SaturateInt(axisH.Values[p] + dh);
  tab.AfterChange(&sheet, kinds);
  return true;
}

}  // namespace

void DragStep2D(TTabModel& tab) {
  TTabGraph& g = tab.Graph;
  const CAxe& axisH = *g.AxisH;
  const CAxe& axisV = *g.AxisV;
  const double px = static_cast<double>(tab.MouseX) - g.PlotLeft - g.GrabDX;
  const double py = static_cast<double>(tab.MouseY) - g.PlotBottom - g.GrabDY;
  const int h =
      SaturateInt(int64_t{axisH.ShownMin} + SaturateTrunc(std::floor(px / g.PxPerH + 0.5)));
  const auto valueOf = [&](int curve) {
    return SaturateInt(int64_t{axisV.ShownMin} + SaturateTrunc(-std::floor(py / g.PxPerV + 0.5)) -
                       CurveRaise(g, curve));
  };

  int curve = 0;
  int point = 0;
  if (HoveredPoint(tab, &curve, &point)) {
    if (!DragPoint(tab, curve, point, h, valueOf(curve))) return;
    tab.RepaintFlags |= 1;
    tab.FollowCursor2D(PointH(tab, point), axisV.Values[PointCell(g, curve, point)], curve, 1, 1);
  } else if (g.Hovered == -1) {
    tab.BaseAdvance = SaturateTrunc(valueOf(g.DragCurve) * axisV.Scale);
    tab.AfterChange(tab.CurSheet, 0);
    tab.RepaintFlags |= 1;
    tab.FollowCursor2D(0, SaturateTrunc(tab.BaseAdvance / axisV.Scale), g.DragCurve, 0, 1);
  } else if (g.Hovered == -2 || g.Hovered == -3) {
    int& rpm = g.Hovered == -2 ? tab.LimiterRpm : tab.StartLimiterRpm;
    rpm = SaturateTrunc(h * axisH.Scale);
    tab.AfterChange(tab.CurSheet, 0);
    tab.RepaintFlags |= 1;
    tab.FollowCursor2D(SaturateTrunc(rpm / axisH.Scale), 0, 0, 1, 0);
  } else {
    return;
  }
  if (tab.SkipMouseMove) tab.RepaintFlags |= 2;
  tab.DragText2D();
}

void TTabModel::FollowCursor2D(int h, int v, int curve, int followH, int followV) {
  const double oldH = Graph.PxPerH;
  const double oldV = Graph.PxPerV;
  AutoRange();
  Layout2D();
  if (!Ready2D(*this)) return;
  const TTabGraph& g = Graph;
  bool moved = false;
  if (followH && g.PxPerH != oldH) {
    MouseX = SaturateTrunc((static_cast<double>(h) - g.AxisH->ShownMin) * g.PxPerH + g.PlotLeft +
                           g.GrabDX);
    moved = true;
  }
  if (followV && g.PxPerV != oldV) {
    const double raised = static_cast<double>(v) + static_cast<double>(CurveRaise(g, curve));
    MouseY = SaturateTrunc(g.PlotBottom - (raised - g.AxisV->ShownMin) * g.PxPerV + g.GrabDY);
    moved = true;
  }
  if (!moved) return;
  SkipMouseMove = 1;
  WarpPointer(MouseX, MouseY);
}
