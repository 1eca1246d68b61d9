// The 2D view's geometry: the plot rectangle inside the graph area, the pixel scales, where a
// point's cell lies, and the screen position and hit rectangle of every point. Points are placed
// by truncation.
#include <algorithm>

#include "graphviews/Graph2DParts.h"
#include "tab/Saturate.h"

namespace {

// Room left of the plot for the value labels, below it for the tick labels.
constexpr int kLabelsLeft = 45;
constexpr int kLabelsBelow = 18;
constexpr int kPlotTopGap = 8;
// Room right of the plot: a little with one curve, the value labels with several.
constexpr int kRightOneCurve = 15;
constexpr int kRightCurves = 30;
// Half the size of a point's hit rectangle.
constexpr int kHitHalf = 2;

// The screen position of a raw horizontal offset and a raw value offset from the shown minima.
TPoint ScreenAt(const TTabGraph& g, double hx, double vy) {
  return TPoint{SaturateTrunc(g.PlotLeft + hx * g.PxPerH),
                SaturateTrunc(g.PlotBottom - vy * g.PxPerV)};
}

}  // namespace

void TTabModel::Layout2D() {
  if (!Ready2D(*this)) return;
  TTabGraph& g = Graph;
  const int right = g.CurveCount > 1 ? kRightCurves : kRightOneCurve;
  g.PlotLeft = g.MarginLeft + kLabelsLeft;
  g.PlotBottom = Height - g.MarginBottom - kLabelsBelow;
  g.PlotWidth = Width - g.MarginLeft - g.MarginRight - kLabelsLeft - right;
  g.PlotHeight = Height - g.MarginTop - g.MarginBottom - kLabelsBelow - kPlotTopGap;
  g.PxPerH = g.PlotWidth / (static_cast<double>(g.AxisH->ShownMax) - g.AxisH->ShownMin);
  g.PxPerV = g.PlotHeight / (static_cast<double>(g.ValueTop) - g.AxisV->ShownMin);
  g.SelectedCurve = g.CurveCount > 1 ? std::clamp(g.SelectedCurve, 0, g.CurveCount - 1) : 0;
  const bool across = g.AxisH == &CurSheet->Y;
  g.PointStride = across ? kMaxCols : 1;
  g.CurveStride = across ? 1 : kMaxCols;
  g.CellOffset = g.AxisC->Single ? g.AxisC->SingleIndex * g.CurveStride : 0;
  PointPos2D();
}

void TTabModel::PointPos2D() {
  if (!Ready2D(*this)) return;
  TTabGraph& g = Graph;
  CSheet& sheet = *CurSheet;
  const CAxe& h = *g.AxisH;
  const CAxe& v = *g.AxisV;
  const int32_t* cells = v.Values.get();
  g.HitRects.Reset();
  g.HitRects.Width = Width;
  g.HitRects.Height = Height;
  const int curves = std::clamp(g.CurveCount, 0, kGraphCurveSlots);
  const int points = std::clamp(h.Count, 0, kMaxCols);
  const bool baseAdvance = HasLeadInLine(*this);

  for (int c = 0; c < curves; ++c) {
    const double raise = static_cast<double>(CurveRaise(g, c));
    for (int p = -1; p < points; ++p) {
      const int cell = PointCell(g, c, p < 0 ? 0 : p);
      if (cell < 0 || cell >= kMaxCells) continue;
      double hx = 0;
      double vy = 0;
      if (p < 0) {
        vy = baseAdvance ? SaturateTrunc(BaseAdvance / v.Scale - v.ShownMin)
                         : static_cast<double>(cells[cell]) - v.ShownMin;
      } else {
        hx = HasPointValues(h) ? static_cast<double>(h.Values[p]) - h.ShownMin : p;
        vy = static_cast<double>(cells[cell]) - v.ShownMin;
      }
      const TPoint at = ScreenAt(g, hx, vy + raise);
      if (p < 0) {
        g.LeadY[c] = at.Y;
        continue;
      }
      g.PointX[PointSlot(c, p)] = at.X;
      g.PointY[PointSlot(c, p)] = at.Y;
      g.HitRects.CellRects[cell] =
          TRect{at.X - kHitHalf, at.Y - kHitHalf, at.X + kHitHalf, at.Y + kHitHalf};
    }
  }

  // The reference curves, where the owner gave room for their positions.
  const int32_t* refH = sheet.X.RefValues.get();
  const int32_t* refCells = sheet.Data.RefValues.get();
  if (g.RefX && g.RefY && refH && refCells) {
    const int refPoints = std::clamp(h.RefCount, 0, kMaxCols);
    for (int c = 0; c < curves; ++c) {
      const double raise = static_cast<double>(CurveRaise(g, c));
      for (int p = 0; p < refPoints; ++p) {
        const int slot = PointSlot(c, p);
        if (slot >= g.RefSize) break;
        const TPoint at =
            ScreenAt(g, static_cast<double>(refH[p]) - h.ShownMin,
                     static_cast<double>(refCells[PointCell(g, c, p)]) - v.ShownMin + raise);
        g.RefX[slot] = at.X;
        g.RefY[slot] = at.Y;
      }
    }
  }

  g.HitRects.CellsOn = 1;
  g.HitRects.Cols = sheet.X.Count;
  g.HitRects.Rows = sheet.Y.Count;
}
