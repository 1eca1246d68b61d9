// Hit tests against the rectangles of a table's items.
#include "tab/THitRects.h"

#include <algorithm>
#include <iterator>

namespace {

bool Contains(const TRect& r, int x, int y) {
  return r.Left <= x && x <= r.Right && r.Top <= y && y <= r.Bottom;
}

// The index of the first rectangle of rects[0 .. n - 1] that holds the point, or -1.
int FirstHolding(const TRect* rects, int n, int x, int y) {
  for (int i = 0; i < n; ++i)
    if (Contains(rects[i], x, y)) return i;
  return -1;
}

}  // namespace

// Cols is a plain field that can hold any number; the clamp keeps the loops over columns inside
// the arrays.
int THitRects::ColCount() const {
  return std::clamp(Cols, 0, kMaxCols);
}

int THitRects::RowCount() const {
  return std::clamp(Rows, 0, kMaxRows);
}

// Switches every family off and makes every rectangle unhittable; the client size and the hover
// position stay.
void THitRects::Reset() {
  Cols = Rows = 0;
  ColsOn = RowsOn = ColBarsOn = RowBarsOn = CellsOn = 0;
  std::fill(std::begin(ColRects), std::end(ColRects), kNoRect);
  std::fill(std::begin(RowRects), std::end(RowRects), kNoRect);
  std::fill(std::begin(ColBarRects), std::end(ColBarRects), kNoRect);
  std::fill(std::begin(RowBarRects), std::end(RowBarRects), kNoRect);
  std::fill(std::begin(CellRects), std::end(CellRects), kNoRect);
}

// Tests the families that are switched on and adds up their bits, so overlapping ones all report:
// a point on both a cell and a column header gives 1 + 2 = 3. The hover fields change only for
// what is hit.
int THitRects::HitKinds(int x, int y) {
  const int cols = ColCount();
  const int rows = RowCount();
  int kinds = 0;
  if (CellsOn) {
    for (int c = 0; c < cols; ++c) {
      for (int r = 0; r < rows; ++r) {
        if (!Contains(CellRects[r * kMaxCols + c], x, y)) continue;
        HoverCol = c;
        HoverRow = r;
        kinds |= 1;
        // Leaves the row loop only: where two columns share an edge, the right one is kept.
        break;
      }
    }
  }
  struct Headers {
    int on;
    const TRect* rects;
    int count;
    int* hover;
    int kind;
  };
  // Headers and bars come after the cells, so their hits overwrite the cell's hover column or row.
  for (const Headers& h : {Headers{ColsOn, ColRects, cols, &HoverCol, 2},
                           Headers{RowsOn, RowRects, rows, &HoverRow, 4},
                           Headers{ColBarsOn, ColBarRects, cols, &HoverCol, 8},
                           Headers{RowBarsOn, RowBarRects, rows, &HoverRow, 16}}) {
    if (!h.on) continue;
    if (const int i = FirstHolding(h.rects, h.count, x, y); i >= 0) {
      *h.hover = i;
      kinds |= h.kind;
    }
  }
  return kinds;
}

// Unlike HitKinds, this returns a single family, ignores the switches and the bars, and leaves the
// hover fields alone. Cells win over column headers, and these over row headers; a miss gives -2,
// -2 and 0.
int THitRects::HitCell(int x, int y, int* col, int* row) const {
  const int cols = ColCount();
  const int rows = RowCount();
  int c = -2;
  int r = -2;
  int family = 0;
  for (int i = 0; i < rows && !family; ++i) {
    if (const int k = FirstHolding(&CellRects[i * kMaxCols], cols, x, y); k >= 0) {
      c = k;
      r = i;
      family = 1;
    }
  }
  if (!family) {
    if (const int k = FirstHolding(ColRects, cols, x, y); k >= 0) {
      c = k;
      r = -1;
      family = 2;
    } else if (const int k2 = FirstHolding(RowRects, rows, x, y); k2 >= 0) {
      c = -1;
      r = k2;
      family = 4;
    }
  }
  if (col) *col = c;
  if (row) *row = r;
  return family;
}
