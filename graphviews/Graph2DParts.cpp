/*
 * Maps between the 2D graph's points, sheet cells and pixels, and works out which points a drag
 * takes along. The functions hold no state: each reads the model's graph, axes and current sheet
 * afresh. Most dereference these unchecked, so Ready2D has to hold first.
 */
#include "graphviews/Graph2DParts.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "tab/Saturate.h"

bool IsRpmAxis(const CAxe* axis) {
  return axis && std::strcmp(axis->Label, "RPM") == 0;
}

// Values are demanded of AxisV only; a horizontal axis without them still works, because PointH
// falls back to the index.
bool Ready2D(const TTabModel& tab) {
  const TTabGraph& g = tab.Graph;
  return tab.CurSheet && g.AxisH && g.AxisV && g.AxisC && g.AxisV->Values;
}

namespace {

bool HasLine(const TTabModel& tab, uint32_t flag) {
  return tab.CurSheet && (tab.CurSheet->Flags & flag) && IsRpmAxis(tab.Graph.AxisH);
}

// Curves and points per curve that the 2D view draws, held to the slots.
int Curves(const TTabGraph& g) {
  // The clamp keeps PointSlot inside PointSet, whose set() throws beyond its size.
  return std::clamp(g.CurveCount, 0, kGraphCurveSlots);
}
int Points(const TTabGraph& g) {
  return std::clamp(g.AxisH->Count, 0, kMaxCols);
}

}  // namespace

bool HasLeadInLine(const TTabModel& tab) {
  return HasLine(tab, kSheetBaseAdvance);
}

bool HasLimiterLine(const TTabModel& tab) {
  return HasLine(tab, kSheetLimiter);
}

bool HasStartLimiterLine(const TTabModel& tab) {
  return HasLine(tab, kSheetStartLimiter);
}

int PointH(const TTabModel& tab, int point) {
  const CAxe& h = *tab.Graph.AxisH;
  return HasPointValues(h) ? h.Values[point] : point;
}

// With 4 curves and StackOffset 10, curve 0 is raised by 30 and curve 3 by 0.
int64_t CurveRaise(const TTabGraph& g, int curve) {
  return int64_t{g.CurveCount - curve - 1} * g.StackOffset;
}

int GridX(const TTabGraph& g, double raw) {
  return SaturateTrunc(std::floor((raw - g.AxisH->ShownMin) * g.PxPerH + 0.5) + g.PlotLeft);
}

// Pixel rows grow downwards, so the scaled height is subtracted from PlotBottom.
int GridY(const TTabGraph& g, double raw) {
  return SaturateTrunc(g.PlotBottom - std::floor((raw - g.AxisV->ShownMin) * g.PxPerV + 0.5));
}

int LineX(const TTabModel& tab, int rpm) {
  const TTabGraph& g = tab.Graph;
  const double raw = rpm / g.AxisH->Scale - g.AxisH->ShownMin;
  // Added in 64 bits, so a saturated offset plus PlotLeft cannot overflow before the final clamp.
  return SaturateInt(int64_t{g.PlotLeft} + SaturateTrunc(raw * g.PxPerH));
}

bool PointSelected(const TTabModel& tab, int curve, int point) {
  const int cell = PointCell(tab.Graph, curve, point);
  return cell >= 0 && cell < kMaxCells && (tab.CurSheet->Sel.CellFlags[cell] & kSelSelected);
}

// Undoes PointSlot. Both outputs may be written even when the result is false, as for a hover left
// beyond the curves now drawn.
bool HoveredPoint(const TTabModel& tab, int* curve, int* point) {
  const TTabGraph& g = tab.Graph;
  if (g.Hovered < 0 || !g.AxisH) return false;
  *curve = g.Hovered / kGraphCurveSlots;
  *point = g.Hovered % kGraphCurveSlots;
  return *curve < Curves(g) && *point < Points(g);
}

PointSet MovingPoints(const TTabModel& tab, int curve, int point, int shift, int ctrl) {
  const TTabGraph& g = tab.Graph;
  const int curves = Curves(g);
  const int points = Points(g);
  PointSet moving;
  if (PointSelected(tab, curve, point)) {
    std::bitset<kGraphCurveSlots> curveHasOne;
    std::bitset<kMaxCols> columnHasOne;
    for (int c = 0; c < curves; ++c) {
      for (int p = 0; p < points; ++p) {
        if (!PointSelected(tab, c, p)) continue;
        moving.set(PointSlot(c, p));
        curveHasOne.set(c);
        columnHasOne.set(p);
      }
    }
    // Needs the finished marks, hence a second pass. With (0,2) and (1,4) selected, Shift adds
    // curves 0 and 1 whole, Ctrl adds points 2 and 4 of every curve.
    for (int c = 0; c < curves; ++c)
      for (int p = 0; p < points; ++p)
        if ((shift && curveHasOne[c]) || (ctrl && columnHasOne[p])) moving.set(PointSlot(c, p));
  }
  // Runs for an unselected grabbed point too, which then moves without the selection; Shift and
  // Ctrl together move everything.
  for (int c = 0; c < curves; ++c) {
    for (int p = 0; p < points; ++p) {
      const bool ownCurve = c == curve && (p == point || shift);
      const bool ownColumn = p == point && ctrl;
      if ((shift && ctrl) || ownCurve || ownColumn) moving.set(PointSlot(c, p));
    }
  }
  return moving;
}
