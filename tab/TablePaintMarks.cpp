// The table view's markers: marked items, the dimming and corner marks of a selection, lambda
// dots, the live rings, the selection frame and outline and the frame of a block drag.
#include <cmath>

#include "foundation/MarkColor.h"
#include "tab/DrawPrimitives.h"
#include "tab/TablePaint.h"

namespace {

int Trunc(float v) {
  return static_cast<int>(v);
}

// A canvas colour (0x00BBGGRR) as a pixel of the 32-bit picture (0x00RRGGBB).
uint32_t PixelOf(TColor color) {
  return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

void Line(TCanvas& canvas, float x1, float y1, float x2, float y2) {
  canvas.MoveTo(Trunc(x1), Trunc(y1));
  canvas.LineTo(Trunc(x2), Trunc(y2));
}

// The two white strokes along the bottom and right side of a dimmed item from (left, top),
// w x h: (left + 1, bottom - 1) to (right - 1, bottom - 1) to (right - 1, top), and the same
// one pixel further in.
void DimmedEdges(TCanvas& canvas, float left, float top, float w, float h) {
  canvas.Pen.Color = clWhite;
  for (int in = 1; in <= 2; ++in) {
    canvas.MoveTo(Trunc(left + 1), Trunc(top + h - in));
    canvas.LineTo(Trunc(left + w - in), Trunc(top + h - in));
    canvas.LineTo(Trunc(left + w - in), Trunc(top));
  }
}

// Clamps v into lo..hi; -1 when it lay before, +1 when after, else 0.
int Cut(float& v, float lo, float hi) {
  if (v < lo) {
    v = lo;
    return -1;
  }
  if (v > hi) {
    v = hi;
    return 1;
  }
  return 0;
}

}  // namespace

void TTablePaint::PaintMarks() {
  const uint32_t dim = PixelOf(tab.Colors[3]);
  const TColor corners = tab.Colors[tab.HoverInterpolate ? 8 : 7];
  const bool several = sel.Count > 1;
  // One item: its mark, and while it is one of several selected its dimming and corner marks.
  const auto item = [&](float left, float top, float w, float h, const uint8_t* mark, int flags,
                        bool editable, int edges, int cornerHeight, int cornerWidth) {
    const int ix = Trunc(left + 1);
    const int iy = Trunc(top + 1);
    const int iw = Trunc(w - 2);
    const int ih = Trunc(h - 2);
    if (mark && *mark) FillBox(canvas, ix, iy, iw, ih, clYellow);
    if (!several || !flags) return;
    DimBitmap(canvas, ix, iy, iw, ih, dim);
    DimmedEdges(canvas, left, top, w, h);
    if (editable)
      DrawCornerMarks(canvas, ix, iy, cornerWidth ? cornerWidth : iw,
                      cornerHeight ? cornerHeight : ih, edges, corners);
  };

  if (!(tab.Style & kStyleCheckMap)) {
    for (int e = 0; e < Rows(); ++e) {
      for (int d = 0; d < Cols(); ++d) {
        const int c = ColAt(d);
        const int r = RowAt(e);
        const int i = c + kMaxCols * r;
        item(X(d), Y(e), tab.CellWidth, tab.CellHeight, data.Marks ? &data.Marks[i] : nullptr,
             sel.Flags(c, r), data.Editable, sel.EdgeFlags(c, r, x.Single, y.Single), 0, 0);
      }
    }
  }
  if (!x.Single) {
    for (int d = 0; d < Cols(); ++d) {
      const int c = ColAt(d);
      item(X(d), tab.TableY, tab.CellWidth, tab.ColHeaderHeight, x.Marks ? &x.Marks[c] : nullptr,
           sel.Flags(c, -1), x.Editable, sel.EdgeFlags(c, -1, 0, 0), tab.ColHeaderHeight - 1, 0);
    }
  }
  if (!y.Single) {
    for (int e = 0; e < Rows(); ++e) {
      const int r = RowAt(e);
      item(tab.TableX, Y(e), tab.RowHeaderWidth, tab.CellHeight, y.Marks ? &y.Marks[r] : nullptr,
           sel.Flags(-1, r), y.Editable, sel.EdgeFlags(-1, r, 0, 0), 0, tab.RowHeaderWidth - 1);
    }
  }
}

void TTablePaint::PaintLambdaDots() {
  if (!sheet.Lambda) return;
  for (int e = 0; e < Rows(); ++e) {
    for (int d = 0; d < Cols(); ++d) {
      const uint8_t value = sheet.Lambda[ColAt(d) + kMaxCols * RowAt(e)];
      if (!value) continue;
      const TColor color = MarkColor(value);
      canvas.Pen.Color = color;
      canvas.Brush.Color = color;
      canvas.Brush.Style = TBrushStyle::Solid;
      const float cx = X(d) + 1 + tab.CellWidth * 0.5f;
      const float cy = Y(e) + 1 + tab.CellHeight * 0.5f;
      const float rx = tab.CellWidth * 4 / 9;
      const float ry = tab.CellHeight * 4 / 9;
      canvas.Ellipse(Trunc(cx - rx), Trunc(cy - ry), Trunc(cx + rx), Trunc(cy + ry));
    }
  }
}

void TTablePaint::PaintLiveRings() {
  if (!(sheet.Flags & kSheetLive) || sheet.LiveState == 0) return;
  const int d = x.Single ? 0 : sheet.LiveCol - x.First;
  const int e = y.Single ? 0 : sheet.LiveRow - y.First;
  const TColor color = tab.Colors[sheet.LiveState == 1 ? 9 : 10];
  const bool colShown = 0 <= d && d < Cols();
  const bool rowShown = 0 <= e && e < Rows();
  const int width = Trunc(tab.CellWidth);
  const int height = Trunc(tab.CellHeight);
  if (!x.Single && colShown)
    DrawRing(canvas, Trunc(X(d)), tab.TableY, width, tab.ColHeaderHeight, color);
  if (!y.Single && rowShown)
    DrawRing(canvas, tab.TableX, Trunc(Y(e)), tab.RowHeaderWidth, height, color);
  if (!(tab.Style & kStyleCheckMap) && sheet.LiveState > 0 && colShown && rowShown)
    DrawRing(canvas, Trunc(X(d)), Trunc(Y(e)), width, height, color);
}

// The first two named columns ring the row their live temperature falls on.
void TTablePaint::PaintNamedRings() {
  if (!(sheet.Flags & kSheetLive) || !x.StringViews || !x.Values) return;
  for (int k = 0; k < 2; ++k) {
    if (x.Values[k] < 0 || x.Values[k] > 31) continue;
    const int d = k - x.First;
    const int e = sheet.NamedLiveRows[k] - y.First;
    if (d < 0 || d >= Cols() || e < 0 || e >= Rows()) continue;
    DrawRing(canvas, Trunc(X(d)), Trunc(Y(e)), Trunc(tab.CellWidth), Trunc(tab.CellHeight),
             tab.Colors[9]);
  }
}

void TTablePaint::PaintFrame(const int box[4], TColor color, int width, bool handle) {
  int left = box[0];
  int top = box[1];
  int right = box[2];
  int bottom = box[3];
  // A reduced axis shows its one index at the first position: the frame stands there while it
  // takes in that index, and around a header item of the other axis.
  bool shown = true;
  const auto reduce = [&shown](const CAxe& axis, int& from, int& to, int across) {
    if (axis.SingleIndex < from || axis.SingleIndex > to) {
      shown = false;
    } else {
      from = to = axis.First;
    }
    if (from < 0) shown = true;
    if (across < 0) shown = false;
  };
  if (x.Single) reduce(x, left, right, top);
  if (y.Single) reduce(y, top, bottom, left);
  if (!shown) return;

  const float headerRight = tab.TableX + tab.RowHeaderWidth;
  const float headerBottom = tab.TableY + tab.ColHeaderHeight;
  float l = left == -1 ? tab.TableX : tab.CellsX + (left - x.First) * tab.CellWidth;
  float r = right == -1 ? headerRight : tab.CellsX + (right - x.First + 1) * tab.CellWidth;
  float t = top == -1 ? tab.TableY : tab.CellsY + (top - y.First) * tab.CellHeight;
  float b = bottom == -1 ? headerBottom : tab.CellsY + (bottom - y.First + 1) * tab.CellHeight;
  const float xLow = left == -1 ? tab.TableX : tab.CellsX;
  const float xHigh = left == -1 ? headerRight : X(Cols());
  const float yLow = top == -1 ? tab.TableY : tab.CellsY;
  const float yHigh = top == -1 ? headerBottom : Y(Rows());
  const int cutL = Cut(l, xLow, xHigh);
  const int cutR = Cut(r, xLow, xHigh);
  const int cutT = Cut(t, yLow, yHigh);
  const int cutB = Cut(b, yLow, yHigh);

  canvas.Pen.Color = color;
  canvas.Pen.Width = width;
  if (!(tab.Style & kStyleCheckMap) || left < 0 || top < 0) {
    // An edge goes when it is inside and the edges across it are not both off the same side.
    const bool across = std::abs(cutL + cutR) <= 1;
    const bool along = std::abs(cutT + cutB) <= 1;
    if (!cutT && across) Line(canvas, l, t, r, t);
    if (!cutR && along) Line(canvas, r, t, r, b);
    if (!cutB && across) Line(canvas, r, b, l, b);
    if (!cutL && along) Line(canvas, l, b, l, t);
  }
  canvas.Pen.Width = 1;
  if (handle && !cutR && !cutB) DrawFillHandle(canvas, Trunc(r), Trunc(b));
}

// Lines around the selected items where a neighbour is not selected, so that a selection of
// several items shows its outline.
void TTablePaint::PaintOutline() {
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 1;
  if (!(tab.Style & kStyleCheckMap)) {
    for (int e = 0; e < Rows() && e < y.Count; ++e) {
      for (int d = 0; d < Cols() && d < x.Count; ++d) {
        const int c = ColAt(d);
        const int r = RowAt(e);
        if (!sel.Flags(c, r)) continue;
        if (!sel.Flags(c - 1, r)) Line(canvas, X(d) + 1, Y(e) + 1, X(d) + 1, Y(e + 1));
        if (!sel.Flags(c + 1, r)) Line(canvas, X(d + 1) - 1, Y(e) + 1, X(d + 1) - 1, Y(e + 1));
        if (!sel.Flags(c, r - 1)) Line(canvas, X(d) + 1, Y(e) + 1, X(d + 1), Y(e) + 1);
        if (!sel.Flags(c, r + 1)) Line(canvas, X(d) + 1, Y(e + 1) - 1, X(d + 1), Y(e + 1) - 1);
      }
    }
  }
  const float headerTop = tab.TableY;
  const float headerBottom = tab.TableY + tab.ColHeaderHeight;
  if (!x.Single) {
    for (int d = 0; d < Cols(); ++d) {
      const int c = ColAt(d);
      if (!sel.Flags(c, -1)) continue;
      if (!sel.Flags(c - 1, -1)) Line(canvas, X(d) + 1, headerTop, X(d) + 1, headerBottom);
      if (!sel.Flags(c + 1, -1)) Line(canvas, X(d + 1) - 1, headerTop, X(d + 1) - 1, headerBottom);
      Line(canvas, X(d) + 1, headerTop, X(d + 1), headerTop);
      Line(canvas, X(d) + 1, headerBottom, X(d + 1), headerBottom);
    }
  }
  const float headerLeft = tab.TableX;
  const float headerRight = tab.TableX + tab.RowHeaderWidth;
  if (!y.Single) {
    for (int e = 0; e < Rows(); ++e) {
      const int r = RowAt(e);
      if (!sel.Flags(-1, r)) continue;
      if (!sel.Flags(-1, r - 1)) Line(canvas, headerLeft, Y(e) + 1, headerRight, Y(e) + 1);
      if (!sel.Flags(-1, r + 1)) Line(canvas, headerLeft, Y(e + 1) - 1, headerRight, Y(e + 1) - 1);
      Line(canvas, headerLeft, Y(e) + 1, headerLeft, Y(e + 1));
      Line(canvas, headerRight, Y(e) + 1, headerRight, Y(e + 1));
    }
  }
}
