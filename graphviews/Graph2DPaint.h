#pragma once
// One painting of the 2D view: the plot's edges, the points' screen positions (from the cells,
// or from the interpolation preview while it shows), and the parts of the picture that the
// painting draws in turn.
#include <cstdint>

#include "graphviews/Graph2DParts.h"
#include "platform/qt/Canvas.h"

struct Plot2D {
  Plot2D(TTabModel& model, TCanvas& target);

  TTabModel& tab;
  TTabGraph& g;
  CSheet& sheet;
  TCanvas& canvas;
  const CAxe& h;
  const CAxe& v;
  int top = 0;
  int right = 0;
  int curves = 0;
  int points = 0;
  // The interpolated cells that the points stand on while the preview shows, else null.
  const int32_t* preview = nullptr;

  int X(int curve, int point) const { return g.PointX[PointSlot(curve, point)]; }
  int Y(int curve, int point) const;
  // The value a point shows: its cell, or its preview value.
  int32_t Shown(int curve, int point) const;
  int32_t Cell(int curve, int point) const { return v.Values[PointCell(g, curve, point)]; }
  // The selected curve's band: its bottom y_b and its top, not above the plot.
  int BandBottom() const;
  int BandTop() const;

  // Pen and brush of one colour, or a pen and no brush.
  void Fill(TColor color) const;
  void Outline(TColor color, int width) const;
  // Lines of one pixel, both ends included: across at y, down at x. They are drawn as boxes,
  // which the canvas fills at once.
  void LineAcross(int x1, int x2, int y, TColor color) const;
  void LineDown(int x, int y1, int y2, TColor color) const;
  // A line down the full height of the plot.
  void VerticalLine(int x, TColor color) const;
};

// The live lines, the reference curves, the curves and their names, the point markers and live
// rings, the hover marks and the rubber band.
void PaintLiveLines(const Plot2D& plot);
void PaintReferenceCurves(const Plot2D& plot);
void PaintCurves(const Plot2D& plot);
void PaintMarkers(const Plot2D& plot);
void PaintHoverMarks(const Plot2D& plot);
void PaintBand(const Plot2D& plot);
