// The 2D view's picture: the preview of an interpolation, the plot and its regions, the grid and
// its labels, the axes, then the curves and marks (Graph2DPaintCurves.cpp), and the hot-spot
// back to the table. Grid lines and labels are placed by floor(v + 0.5).
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "graphviews/FormatTick.h"
#include "graphviews/Graph2DPaint.h"
#include "tab/FormatValue.h"
#include "tab/HeaderButtons.h"
#include "tab/Interpolate.h"
#include "tab/Saturate.h"

namespace {

constexpr TColor kPlotOneCurve = 0xFFFFFF;
constexpr TColor kPlotCurves = 0xF0FBFF;
constexpr TColor kSelectedBand = 0xFFFFFF;
constexpr TColor kLimiter = 0xDDDDDD;
constexpr TColor kLimiterCurves = 0xC0D5DD;
constexpr TColor kStartLimiter = 0xC0FFFF;
constexpr TColor kGrid = 0xC0C0C0;
constexpr TColor kTickPen = 0x808080;
constexpr int kStartLimiterHalf = 10;
// Texts of tick labels and curve names.
constexpr int kLabelSize = 32;
// A walk over more lines than this draws nothing a screen could show.
constexpr int kMaxLines = 4096;

// The values min + k x step up to max, each at most once; none for a step that is not above 0.
template <class Each>
void Walk(double min, double max, double step, Each&& each) {
  // The tests are written as negations so that a NaN also ends the walk.
  if (!(step > 0) || !std::isfinite(step) || !(max >= min)) return;
  // The small addend saves a last line lost to rounding: 0.3 / 0.1 comes out just under 3 and
  // would floor to 2.
  const double n = std::floor((max - min) / step + 1e-9);
  if (!(n < kMaxLines)) return;
  // Each value is computed from k rather than by adding up steps, so rounding errors do not pile
  // up. A callback that returns false ends the walk.
  for (int k = 0; k <= static_cast<int>(n); ++k)
    if (!each(min + k * step)) return;
}

// The scale of the value axis as the labels and grid read it: 1 in percent mode.
double ValueScale(const Plot2D& plot) {
  return ShowsPercent(plot.sheet) ? 1.0 : plot.v.Scale;
}

// Each fill covers part of the one before, so the order matters: the whole view, the graph area,
// the plot, the selected curve's band, the limiter region, then the start limiter's strip.
void PaintBackground(const Plot2D& plot) {
  const TTabModel& tab = plot.tab;
  const TTabGraph& g = plot.g;
  TCanvas& canvas = plot.canvas;
  plot.Fill(tab.Color);
  canvas.Rectangle(g.MarginLeft, g.MarginTop, tab.Width - g.MarginRight,
                   tab.Height - g.MarginBottom);
  plot.Fill(plot.curves > 1 ? kPlotCurves : kPlotOneCurve);
  // The added 1 takes in the last pixel, as the canvas leaves out a box's right and bottom edges.
  canvas.Rectangle(g.PlotLeft, plot.top, plot.right + 1, g.PlotBottom + 1);
  if (plot.curves > 1) {
    plot.Fill(kSelectedBand);
    canvas.Rectangle(g.PlotLeft, plot.BandTop(), plot.right + 1, plot.BandBottom() + 1);
  }
  if (HasLimiterLine(tab)) {
    const int x = std::max(LineX(tab, tab.LimiterRpm), g.PlotLeft);
    plot.Fill(plot.curves > 1 ? kLimiterCurves : kLimiter);
    canvas.Rectangle(x, plot.top, plot.right + 1, g.PlotBottom + 1);
    if (plot.curves > 1) {
      plot.Fill(kLimiter);
      canvas.Rectangle(x, plot.BandTop(), plot.right + 1, plot.BandBottom() + 1);
    }
  }
  if (HasStartLimiterLine(tab)) {
    const int x = LineX(tab, tab.StartLimiterRpm);
    plot.Fill(kStartLimiter);
    canvas.Rectangle(std::max(x - kStartLimiterHalf, g.PlotLeft), plot.top,
                     std::min(x + kStartLimiterHalf, plot.right + 1), g.PlotBottom + 1);
  }
}

void PaintGrid(const Plot2D& plot) {
  const TTabGraph& g = plot.g;
  // Grid and label steps are physical while the walk runs over raw values, hence the division: a
  // step of 5 at scale 0.01 is 500 raw units.
  Walk(plot.h.ShownMin, plot.h.ShownMax, plot.h.CurGridStep.GridStep / plot.h.Scale, [&](double r) {
    plot.LineDown(GridX(g, r), plot.top, g.PlotBottom + 3, kGrid);
    return true;
  });
  const auto across = [&](int y) { plot.LineAcross(g.PlotLeft - 3, plot.right, y, kGrid); };
  // Value lines run up to ValueTop, the top of the whole plot; the value labels below cover only
  // the shown range of the selected curve.
  Walk(plot.v.ShownMin, g.ValueTop, plot.v.CurGridStep.GridStep / ValueScale(plot), [&](double r) {
    across(GridY(g, r));
    return true;
  });
  if (plot.curves > 1) across(plot.BandBottom());
}

void PaintTickLabels(const Plot2D& plot) {
  const TTabGraph& g = plot.g;
  const CAxe& h = plot.h;
  TCanvas& canvas = plot.canvas;
  canvas.Pen.Color = kTickPen;
  canvas.Brush.Style = TBrushStyle::Clear;
  char text[kLabelSize];
  int lastRight = INT_MIN;
  Walk(h.ShownMin, h.ShownMax, h.CurGridStep.LabelStep / h.Scale, [&](double r) {
    if (HasPointValues(h)) {
      FormatTick(text, h.CurGridStep.LabelStep, r * h.Scale);
    } else {
      // On an axis without point values a position is a point's index, so it is rounded and shown
      // unscaled.
      FormatValue(text, SaturateTrunc(std::floor(r + 0.5)), 1.0, UnitOf(h), 1);
    }
    const int w = canvas.TextWidth(text);
    const int left = GridX(g, r) - w / 2;
    // A label that would touch the last one drawn is left out: 30 pixels wide at 100 it spans 85
    // to 115, so one starting at 105 is skipped.
    if (left > lastRight) {
      canvas.TextOut(left, g.PlotBottom + 4, text);
      lastRight = left + w;
    }
    return true;
  });

  const double s = ValueScale(plot);
  const char* unit = ShowsPercent(plot.sheet) ? "%" : plot.v.Unit;
  const double raise = static_cast<double>(CurveRaise(g, g.SelectedCurve));
  int lastY = INT_MAX;
  Walk(plot.v.ShownMin, plot.v.ShownMax, plot.v.CurGridStep.LabelStep / s, [&](double r) {
    const int y = GridY(g, r + raise);
    // Values rise as y falls, so after the first label above the plot the rest would be above it
    // too.
    if (y < plot.top) return false;
    FormatTick(text, plot.v.CurGridStep.LabelStep, r * s);
    std::string label = std::string(text) + unit;
    label.resize(std::min(label.size(), sizeof text - 1));
    const int height = canvas.TextHeight(label);
    // Labels go upward with a gap: with a height of 12 and the last one at 200, the next must lie
    // at 185 or less.
    if (lastY == INT_MAX || y < lastY - height - 2) {
      const int w = canvas.TextWidth(label);
      // With several curves PaintCurves writes their names left of the plot, so the value labels
      // move to the right.
      const int x = plot.curves > 1 ? plot.right + 5 : g.PlotLeft - 5 - w;
      canvas.TextOut(x, y - height / 2, label);
      lastY = y;
    }
    return true;
  });
}

void PaintAxes(const Plot2D& plot) {
  const TTabGraph& g = plot.g;
  // Each axis is two pixels thick and is painted after the grid, whose lines it covers where they
  // meet.
  for (const int x : {g.PlotLeft - 1, g.PlotLeft})
    plot.LineDown(x, plot.top - 1, g.PlotBottom + 1, clBlack);
  for (const int y : {g.PlotBottom, g.PlotBottom + 1})
    plot.LineAcross(g.PlotLeft - 1, plot.right, y, clBlack);
}

void PaintTableHotSpot(const Plot2D& plot) {
  const TTabModel& tab = plot.tab;
  if (tab.ViewBits != 2 || (tab.Style & kStyleHeaderButtons)) return;
  const QImage* picture = tab.ToolBitmaps[kPictureTableToggle];
  if (!picture) return;
  const CAxe& y = plot.sheet.Y;
  // The picture hangs under the last table row in view; a single row axis counts as one row.
  const int rows = y.Single ? 1 : std::min(y.Count, tab.VisibleRows);
  plot.canvas.Draw(tab.TableX - 10, SaturateTrunc(tab.CellsY + rows * tab.CellHeight - 2),
                   *picture);
}

}  // namespace

// Dereferences the sheet and the axes, so Ready2D must have held, and the layout must be current
// because the edges are copied here. The clamped counts bound the loops that index the point
// arrays by slot.
Plot2D::Plot2D(TTabModel& model, TCanvas& target)
    : tab(model),
      g(model.Graph),
      sheet(*model.CurSheet),
      canvas(target),
      h(*model.Graph.AxisH),
      v(*model.Graph.AxisV) {
  top = PlotTop(g);
  right = PlotRight(g);
  curves = std::clamp(g.CurveCount, 0, kGraphCurveSlots);
  points = std::clamp(h.Count, 0, kMaxCols);
}

int32_t Plot2D::Shown(int curve, int point) const {
  return preview ? preview[PointCell(g, curve, point)] : Cell(curve, point);
}

int Plot2D::Y(int curve, int point) const {
  // PointPos2D has already placed the real cells. A preview changes values only, so X needs no
  // such case, and the height is worked out here by the same formula.
  if (!preview) return g.PointY[PointSlot(curve, point)];
  const double vy = static_cast<double>(Shown(curve, point)) - v.ShownMin +
                    static_cast<double>(CurveRaise(g, curve));
  return SaturateTrunc(g.PlotBottom - vy * g.PxPerV);
}

int Plot2D::BandBottom() const {
  const double lift = static_cast<double>(CurveRaise(g, g.SelectedCurve)) * g.PxPerV;
  // With the plot's bottom at 300, a lift of 40 gives floor(39.5) = 39 and so 261; a lift of 0
  // gives 301, one pixel below the plot's bottom.
  return SaturateTrunc(g.PlotBottom - std::floor(lift + 0.5 - 1));
}

int Plot2D::BandTop() const {
  const double span = (static_cast<double>(v.ShownMax) - v.ShownMin) * g.PxPerV;
  // Measured up from the band's bottom and held at the plot's top, so a tall range cannot spill
  // over the edge.
  return std::max(top, SaturateTrunc(BandBottom() - std::floor(span)));
}

// The canvas keeps its pen and brush between calls, so every setting a box depends on is set
// again, including the style that Outline clears. The pen takes the same colour, which leaves no
// visible border.
void Plot2D::Fill(TColor color) const {
  canvas.Pen.Color = color;
  canvas.Pen.Width = 1;
  canvas.Pen.Style = TPenStyle::Solid;
  canvas.Brush.Color = color;
  canvas.Brush.Style = TBrushStyle::Solid;
  canvas.Brush.Bitmap = nullptr;
}

void Plot2D::Outline(TColor color, int width) const {
  canvas.Pen.Color = color;
  canvas.Pen.Width = width;
  canvas.Pen.Style = TPenStyle::Solid;
  canvas.Brush.Style = TBrushStyle::Clear;
  canvas.Brush.Bitmap = nullptr;
}

void Plot2D::LineAcross(int x1, int x2, int y, TColor color) const {
  Fill(color);
  // The canvas leaves out the right and bottom edges, so a line from 10 to 20 needs a box from 10
  // to 21.
  canvas.Rectangle(x1, y, x2 + 1, y + 1);
}

void Plot2D::LineDown(int x, int y1, int y2, TColor color) const {
  Fill(color);
  canvas.Rectangle(x, y1, x + 1, y2 + 1);
}

void Plot2D::VerticalLine(int x, TColor color) const {
  LineDown(x, top, g.PlotBottom, color);
}

// Paints back to front: regions, grid and labels first, then axes, curves, markers and hover
// marks, with the rubber band over them.
void TTabModel::Paint2D(TCanvas& canvas) {
  if (!SheetOn() || !Ready2D(*this)) return;
  Plot2D plot(*this, canvas);
  TSel& sel = CurSheet->Sel;
  if (HoverInterpolate && sel.IsRect && BlockSnapshot) {
    const CAxe& x = CurSheet->X;
    const CAxe& y = CurSheet->Y;
    // The interpolation works on a copy, so hovering a corner changes no cell. All cells are
    // copied, as points outside the rectangle are drawn from the preview too, and PaintMarkers
    // compares both sets to colour the points that would change.
    std::copy_n(plot.v.Values.get(), kMaxCells, BlockSnapshot.get());
    InterpolateRect(BlockSnapshot.get(), kMaxCols,
                    x.InterpByValue && HasPointValues(x) ? x.Values.get() : nullptr,
                    y.InterpByValue && HasPointValues(y) ? y.Values.get() : nullptr, sel.Rect[0],
                    sel.Rect[2], sel.Rect[1], sel.Rect[3]);
    plot.preview = BlockSnapshot.get();
  }
  // The painting sets pen widths of 1 and 2, so the caller's width is kept and put back at the
  // end.
  const int penWidth = canvas.Pen.Width;
  PaintBackground(plot);
  PaintGrid(plot);
  PaintTickLabels(plot);
  PaintAxes(plot);
  PaintLiveLines(plot);
  PaintReferenceCurves(plot);
  PaintCurves(plot);
  PaintMarkers(plot);
  PaintHoverMarks(plot);
  PaintBand(plot);
  PaintTableHotSpot(plot);
  canvas.Pen.Width = penWidth;
}
