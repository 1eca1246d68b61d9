// The 2D view's mouse: hover over the points and lines, the press that grabs an item or starts a
// rubber band, the band's tracking and commit, the release that ends a drag, the right click
// before the context menu, and the wheel.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "graphviews/Graph2DParts.h"
#include "tab/Saturate.h"

namespace {

constexpr int kCommandInterpolate = 101;
// How near the mouse comes to a point or a line to take it.
constexpr int kCatch = 5;

// The mouse held inside the plot, off its edges.
TPoint InsidePlot(const TTabModel& tab) {
  const TTabGraph& g = tab.Graph;
  // The inner max keeps the upper bound from falling below the lower one in a plot under two
  // pixels wide or high, where std::clamp would be undefined.
  return TPoint{std::clamp(tab.MouseX, g.PlotLeft + 1, std::max(g.PlotLeft + 1, PlotRight(g) - 1)),
                std::clamp(tab.MouseY, PlotTop(g) + 1, std::max(PlotTop(g) + 1, g.PlotBottom - 1))};
}

int Points(const TTabGraph& g) {
  return std::clamp(g.AxisH->Count, 0, kMaxCols);
}
int Curves(const TTabGraph& g) {
  return std::clamp(g.CurveCount, 0, kGraphCurveSlots);
}

// Finds the nearest point or lead-in over all curves. Its curve becomes the selected one however
// far the mouse is, but an item is hovered only within kCatch. Points and lead-ins go before the
// limiter, and the limiter before the start limiter.
void Hover(TTabModel& tab) {
  TTabGraph& g = tab.Graph;
  // Index -1 stands for the lead-in, which has its height in LeadY and no slot in PointX and
  // PointY.
  const int first = HasLeadInLine(tab) ? -1 : 0;
  int nearest = INT_MAX;
  int curve = -1;
  int point = 0;
  for (int c = 0; c < Curves(g); ++c) {
    for (int p = first; p < Points(g); ++p) {
      const double dx = tab.MouseX - (p < 0 ? g.PlotLeft : g.PointX[PointSlot(c, p)]);
      const double dy = tab.MouseY - (p < 0 ? g.LeadY[c] : g.PointY[PointSlot(c, p)]);
      // The distance is truncated before the test: 4 across and 2 down gives 4 and is caught, 4
      // across and 3 down gives 5 and is not. On a tie the item met first stays.
      const int d = SaturateTrunc(std::sqrt(dx * dx + dy * dy));
      if (d >= nearest) continue;
      nearest = d;
      curve = c;
      point = p;
    }
  }
  if (curve < 0) return;
  if (g.SelectedCurve != curve) {
    g.SelectedCurve = curve;
    tab.RepaintFlags |= 1;
  }
  int hovered = -100;
  if (nearest < kCatch) hovered = point < 0 ? -1 : PointSlot(curve, point);
  if (hovered == -100 && HasLimiterLine(tab) &&
      std::abs(LineX(tab, tab.LimiterRpm) - tab.MouseX) < kCatch)
    hovered = -2;
  if (hovered == -100 && HasStartLimiterLine(tab) &&
      std::abs(LineX(tab, tab.StartLimiterRpm) - tab.MouseX) < kCatch)
    hovered = -3;
  // A corner of a rectangular selection offers the interpolation instead of a drag.
  if (hovered >= 0 && (tab.CurSheet->Sel.CellFlags[PointCell(g, curve, point)] & kSelCorner)) {
    // MouseDown2D runs the interpolation only while Hovered is -100, so the corner must give up
    // its hover.
    hovered = -100;
    tab.HoverInterpolate = 1;
  }
  if (tab.HoverInterpolate != tab.PrevHoverInterpolate) tab.RepaintFlags |= 1;
  if (hovered != g.Hovered) {
    g.Hovered = hovered;
    tab.RepaintFlags |= 1;
  }
  tab.DragText2D();
}

void TrackBand(TTabModel& tab) {
  const TPoint at = InsidePlot(tab);
  if (tab.CurSheet->Sel.TrackBand(&tab.Graph.HitRects, at.X, at.Y, 0)) tab.RepaintFlags |= 1;
}

}  // namespace

// Hover runs neither during a drag nor while a band is tracked, so a drag keeps the item it
// grabbed even when the mouse passes closer to another.
void TTabModel::MouseMove2D() {
  if (!Ready2D(*this)) return;
  if (Graph.Dragging) {
    DragStep2D(*this);
  } else if (CurSheet->Sel.BandKind & kBandInGraph) {
    TrackBand(*this);
  } else if (OverGraph) {
    Hover(*this);
  }
}

int TTabModel::MouseDown2D() {
  if (Graph.Dragging) return 1;
  if (!Ready2D(*this)) return 1;
  TTabGraph& g = Graph;
  const int hovered = g.Hovered;
  if (hovered == -100) {
    if (HoverInterpolate) {
      DoCommand(kCommandInterpolate);
      return 1;
    }
    TSel& sel = CurSheet->Sel;
    const TPoint at = InsidePlot(*this);
    sel.BeginBand(&g.HitRects, at.X, at.Y, Shift, Ctrl);
    // The bit marks the band as this view's for MouseMove2D and PaintBand. It is added only to a
    // band that BeginBand really started, since alone it would look like one.
    if (sel.BandKind) sel.BandKind |= kBandInGraph;
    ProcessMouseMove();
    RepaintFlags |= 1;
    return 1;
  }
  TPoint grab;
  int curve = 0;
  int point = 0;
  if (hovered >= 0) {
    if (!HoveredPoint(*this, &curve, &point)) return 1;
    // One editable axis is enough to grab a point; DragPoint then writes only along the axes that
    // may change.
    if (!g.AxisH->Editable && !g.AxisV->Editable) return 1;
    grab = TPoint{g.PointX[hovered], g.PointY[hovered]};
    g.DragStartH = PointH(*this, point);
    g.DragStartV = g.AxisV->Values[PointCell(g, curve, point)];
  } else if (hovered == -1) {
    grab = TPoint{g.PlotLeft, g.LeadY[g.SelectedCurve]};
  } else if (hovered == -2 || hovered == -3) {
    // A limiter line is dragged sideways only, so the plot's bottom serves as its height.
    grab = TPoint{LineX(*this, hovered == -2 ? LimiterRpm : StartLimiterRpm), g.PlotBottom};
  } else {
    return 1;
  }
  g.Dragging = 1;
  // A press at 203 on a point drawn at 200 gives an offset of 3. DragStep2D subtracts it on each
  // step, so the item does not jump to the mouse.
  g.GrabDX = MouseX - grab.X;
  g.GrabDY = MouseY - grab.Y;
  g.DragCurve = g.SelectedCurve;
  RepaintFlags |= 1;
  // Opens the change that MouseUp2D closes with CHANGE_END; the two must stay paired.
  NoteChange(0, CHANGE_BEGIN);
  DragText2D();
  return 1;
}

// Returns 1 when it ended a drag and 0 otherwise. The drag is ended before the sheet is tested, so
// it cannot stay open for want of one.
int TTabModel::MouseUp2D() {
  if (Graph.Dragging) {
    Graph.Dragging = 0;
    RepaintFlags |= 1;
    NoteChange(kChangeCells, CHANGE_END);
    DragText2D();
    return 1;
  }
  if (!CurSheet) return 0;
  CurSheet->Sel.Commit(&Graph.HitRects);
  ProcessMouseMove();
  RepaintFlags |= 1;
  return 0;
}

// A point inside the selection leaves the selection as it is, a point outside it becomes the whole
// selection, and a click off the points clears it.
int TTabModel::RightClick2D() {
  if (!Ready2D(*this)) return 0;
  TSel& sel = CurSheet->Sel;
  int curve = 0;
  int point = 0;
  if (!HoveredPoint(*this, &curve, &point)) {
    sel.Clear();
    RepaintFlags |= 1;
    return 0;
  }
  if (!PointSelected(*this, curve, point)) {
    const int cell = PointCell(Graph, curve, point);
    sel.SelectOne(&Graph.HitRects, CellCol(cell), CellRow(cell));
    RepaintFlags |= 1;
  }
  return 0;
}

// Returns 1 when the step was used. A hovered point outside the selection steps alone; a selected
// one steps the whole selection.
int TTabModel::Wheel2D(int step) {
  if (Graph.Dragging || !Ready2D(*this)) return 0;
  int curve = 0;
  int point = 0;
  if (!HoveredPoint(*this, &curve, &point)) {
    if (CurSheet->Sel.Kind != 1) return 0;
    IncrementSelection(step);
    return 1;
  }
  if (PointSelected(*this, curve, point)) {
    IncrementSelection(step);
    return 1;
  }
  // The one cell steps as its spin buttons would step it; the spin pair is put back after.
  const int shown = SpinShown;
  const int col = SpinCol;
  const int row = SpinRow;
  const int cell = PointCell(Graph, curve, point);
  SpinShown = 1;
  SpinCol = CellCol(cell);
  SpinRow = CellRow(cell);
  SpinStep(step);
  SpinShown = shown;
  SpinCol = col;
  SpinRow = row;
  return 1;
}

int TTabModel::Key2D(int) {
  return 0;
}
