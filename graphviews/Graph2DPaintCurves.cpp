// The 2D view's curves and marks: the live lines, the reference curves, the curves with their
// names, the point markers and live rings, the hover marks and the rubber band.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "foundation/LangText.h"
#include "graphviews/Graph2DPaint.h"
#include "tab/FormatValue.h"
#include "tab/Saturate.h"

namespace {

constexpr TColor kLiveLine = 0x00FF00;
constexpr TColor kAirLine = 0xFF0000;
constexpr TColor kOtherCurves = 0x808080;
constexpr TColor kMarkerFill = 0x00FFFF;
constexpr TColor kCornerFill = 0x008000;
constexpr TColor kPreviewFill = 0x00FFFF;
constexpr TColor kBand = 0x0000FF;
constexpr int kNameSize = 32;
constexpr int kNameCopySize = 256;
// Named points carry their name index in the thousands: 11 the coolant, 12 the air temperature.
constexpr int kNameCoolant = 11;
constexpr int kNameAir = 12;

// A vertical live line at a physical horizontal value, when it lies within the shown range.
void LiveLineAt(const Plot2D& plot, double physical, TColor color) {
  const double raw = physical / plot.h.Scale;
  if (!(raw >= plot.h.ShownMin && raw <= plot.h.ShownMax)) return;
  plot.VerticalLine(GridX(plot.g, raw), color);
}

// The path of one curve: the lead-in at the left edge, the step to the first point unless the
// sheet has none, the points, and the flat end at the right edge unless the sheet has none.
std::vector<TPoint> CurvePath(const Plot2D& plot, int curve, int count, auto&& at) {
  const TTabGraph& g = plot.g;
  const int leadY = g.LeadY[curve];
  std::vector<TPoint> path{TPoint{g.PlotLeft, leadY}};
  if (count == 0) return path;
  if (!(plot.sheet.Flags & kSheetNoLeadIn)) path.push_back(TPoint{at(0).X, leadY});
  for (int p = 0; p < count; ++p) path.push_back(at(p));
  if (!(plot.sheet.Flags & kSheetNoLastSegment))
    path.push_back(TPoint{GridX(g, plot.h.ShownMax), at(count - 1).Y});
  return path;
}

// The name of a curve beside its lead-in: its named point, or its value on the curve axis. A
// name that cannot be read is left empty, and no error box opens while painting.
void CurveName(const Plot2D& plot, int curve, char (&text)[kNameSize]) {
  const CAxe& c = *plot.g.AxisC;
  text[0] = '\0';
  if (c.StringViews) {
    if (!c.Values || curve >= c.Count) return;
    const int part = c.Values[curve] % 1000;
    if (part < 0 || part > 7 || !c.Parts[part]) return;
    // The name in the current language, picked from a copy so the axis's table stays unsplit.
    char copy[kNameCopySize];
    std::snprintf(copy, sizeof copy, "%s", c.Parts[part]);
    const char* name = LangText(copy, -1, sizeof copy);
    std::snprintf(text, sizeof text, "%s", name ? name : "");
    return;
  }
  FormatValue(text, HasPointValues(c) ? c.Values[curve] : curve, c.Scale, UnitOf(c), 1);
}

void Rings(const Plot2D& plot, int x, int y, TColor color) {
  plot.Outline(color, 1);
  for (const int r : {7, 8}) plot.canvas.Ellipse(x - r, y - r, x + r, y + r);
}

}  // namespace

void PaintLiveLines(const Plot2D& plot) {
  const TTabModel& tab = plot.tab;
  if (!(plot.sheet.Flags & kSheetLive) || (tab.LiveAbsent[1] & 0x1)) return;
  if (IsRpmAxis(&plot.h)) LiveLineAt(plot, tab.LiveRpm, kLiveLine);
  const CAxe& c = *plot.g.AxisC;
  if (!c.StringViews || !c.Values) return;
  for (int i = 0; i < std::min(2, c.Count); ++i) {
    const int name = c.Values[i] / 1000;
    if (name == kNameCoolant) LiveLineAt(plot, tab.LiveTw, kLiveLine);
    if (name == kNameAir) LiveLineAt(plot, tab.LiveTa, kAirLine);
  }
}

void PaintReferenceCurves(const Plot2D& plot) {
  const TTabGraph& g = plot.g;
  if (!plot.sheet.X.RefValues || !plot.sheet.Data.RefValues || !g.RefX || !g.RefY) return;
  plot.Outline(plot.sheet.OtherColor, 2);
  const int refPoints = std::clamp(plot.h.RefCount, 0, kMaxCols);
  for (int c = 0; c < plot.curves; ++c) {
    // Only the points the owner's arrays hold.
    const int count = std::clamp(g.RefSize - PointSlot(c, 0), 0, refPoints);
    const auto at = [&](int p) { return TPoint{g.RefX[PointSlot(c, p)], g.RefY[PointSlot(c, p)]}; };
    const std::vector<TPoint> path = CurvePath(plot, c, count, at);
    plot.canvas.Polyline(path);
  }
}

void PaintCurves(const Plot2D& plot) {
  const TTabGraph& g = plot.g;
  TCanvas& canvas = plot.canvas;
  for (int c = 0; c < plot.curves; ++c) {
    const TColor color = c == g.SelectedCurve ? plot.sheet.CurveColor : kOtherCurves;
    const auto at = [&](int p) { return TPoint{plot.X(c, p), plot.Y(c, p)}; };
    const std::vector<TPoint> path = CurvePath(plot, c, plot.points, at);
    plot.Outline(color, 2);
    canvas.Polyline(path);
    // A segment between two selected points stands out.
    plot.Outline(plot.sheet.SelColor, 2);
    for (int p = 0; p + 1 < plot.points; ++p) {
      if (!PointSelected(plot.tab, c, p) || !PointSelected(plot.tab, c, p + 1)) continue;
      canvas.MoveTo(plot.X(c, p), plot.Y(c, p));
      canvas.LineTo(plot.X(c, p + 1), plot.Y(c, p + 1));
    }
    if (plot.curves < 2) continue;
    char name[kNameSize];
    CurveName(plot, c, name);
    canvas.Pen.Width = 1;
    const int w = canvas.TextWidth(name);
    canvas.TextOut(g.PlotLeft - 5 - w, g.LeadY[c] - canvas.TextHeight(name) / 2, name);
  }
}

void PaintMarkers(const Plot2D& plot) {
  const TTabModel& tab = plot.tab;
  const TTabGraph& g = plot.g;
  const CSheet& sheet = plot.sheet;
  TCanvas& canvas = plot.canvas;
  const auto marker = [&](int x, int y, TColor pen, TColor fill) {
    plot.Fill(fill);
    canvas.Pen.Color = pen;
    canvas.RoundRect(x - 3, y - 3, x + 3, y + 3, 3, 3);
  };
  for (int c = 0; c < plot.curves; ++c) {
    const bool chosen = c == g.SelectedCurve;
    const TColor pen = chosen ? sheet.CurveColor : kOtherCurves;
    const TColor fill = chosen ? kMarkerFill : kOtherCurves;
    if (HasLeadInLine(tab)) marker(g.PlotLeft, g.LeadY[c], pen, fill);
    for (int p = 0; p < plot.points; ++p) {
      const int x = plot.X(c, p);
      const int y = plot.Y(c, p);
      if (!PointSelected(tab, c, p)) {
        marker(x, y, pen, fill);
        continue;
      }
      const int flags = sheet.Sel.CellFlags[PointCell(g, c, p)];
      TColor selectedFill = sheet.SelColor;
      if (flags & kSelCorner) selectedFill = kCornerFill;
      if (plot.preview && plot.Shown(c, p) != plot.Cell(c, p)) selectedFill = kPreviewFill;
      marker(x, y, sheet.SelColor, selectedFill);
      plot.Outline(sheet.SelColor, 1);
      canvas.RoundRect(x - 5, y - 5, x + 5, y + 5, 5, 5);
    }
  }

  if (!(sheet.Flags & kSheetLive)) return;
  if (sheet.LiveState > 0) {
    const int col = sheet.X.Single ? 0 : sheet.LiveCol;
    const int row = sheet.Y.Single ? 0 : sheet.LiveRow;
    const bool across = g.AxisH == &sheet.Y;
    const int p = across ? row : col;
    const int c = across ? col : row;
    if (p >= 0 && p < plot.points && c >= 0 && c < plot.curves)
      Rings(plot, plot.X(c, p), plot.Y(c, p), tab.Colors[sheet.LiveState == 1 ? 9 : 10]);
  }
  // The curves of named columns that follow a temperature: each at its own live row.
  const CAxe& curveAxis = *g.AxisC;
  if (!sheet.X.StringViews || g.AxisC != &sheet.X || !curveAxis.Values) return;
  for (int c = 0; c < std::min(2, plot.curves); ++c) {
    const int part = curveAxis.Values[c] % 1000;
    const int p = sheet.NamedLiveRows[c];
    if ((part != 0 && part != 1) || p < 0 || p >= plot.points) continue;
    Rings(plot, plot.X(c, p), plot.Y(c, p), part == 0 ? kLiveLine : kAirLine);
  }
}

void PaintHoverMarks(const Plot2D& plot) {
  const TTabModel& tab = plot.tab;
  const TTabGraph& g = plot.g;
  TCanvas& canvas = plot.canvas;
  const int hovered = g.Hovered;
  const TColor color = g.Dragging ? plot.sheet.SelColor : plot.sheet.CurveColor;
  plot.Outline(color, 1);
  const auto square = [&](int x, int y) { canvas.Rectangle(x - 5, y - 5, x + 5, y + 5); };
  if (hovered == -1) {
    for (int c = 0; c < plot.curves; ++c) square(g.PlotLeft, g.LeadY[c]);
  } else if (int curve = 0, point = 0; HoveredPoint(tab, &curve, &point)) {
    const PointSet moving = MovingPoints(tab, curve, point, tab.Shift, tab.Ctrl);
    for (int c = 0; c < plot.curves; ++c)
      for (int p = 0; p < plot.points; ++p)
        if (moving[PointSlot(c, p)]) square(plot.X(c, p), plot.Y(c, p));
  } else if (hovered == -2 || hovered == -3) {
    const int x = LineX(tab, hovered == -2 ? tab.LimiterRpm : tab.StartLimiterRpm);
    plot.VerticalLine(x - 1, color);
    plot.VerticalLine(x, color);
  }
}

void PaintBand(const Plot2D& plot) {
  const TSel& sel = plot.sheet.Sel;
  if (!(sel.BandKind & kBandInGraph)) return;
  plot.Outline(kBand, 1);
  plot.canvas.Rectangle(std::min(sel.AnchorX, sel.CurX), std::min(sel.AnchorY, sel.CurY),
                        std::max(sel.AnchorX, sel.CurX) + 1, std::max(sel.AnchorY, sel.CurY) + 1);
}
