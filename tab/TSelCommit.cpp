// A band becomes the selection, with the rectangle test that interpolation and the block drag
// rely on; and the selections that the keyboard and the commands make directly.
#include <algorithm>

#include "tab/THitRects.h"
#include "tab/TSel.h"

namespace {

// The band's marks become selected marks; the old corner marks go.
void TakeBand(uint16_t& flags) {
  flags = static_cast<uint16_t>((flags & ~(kSelInBand | kSelCorner)) |
                                ((flags & kSelInBand) ? kSelSelected : 0));
}

struct Rectangle {
  int left = -1;
  int right = -1;
  int top = -1;
  int bottom = -1;
};

// Whether the selected cells of the first cols x rows form one rectangle, scanning rows from the
// top and columns from the left. The first selected cell fixes the left column and the top row,
// the end of its run the right column; each later row must be selected across exactly that
// width, until a row whose first cell is unselected closes the rectangle above it.
bool CellRectangle(const uint16_t* flags, int cols, int rows, Rectangle& rect) {
  const auto selected = [&](int c, int r) { return (flags[r * kMaxCols + c] & kSelSelected) != 0; };
  bool closed = false;
  for (int r = 0; r < rows; ++r) {
    if (rect.left < 0) {
      int c = 0;
      while (c < cols && !selected(c, r)) ++c;
      if (c == cols) continue;
      rect.left = c;
      rect.top = r;
      while (c < cols && selected(c, r)) ++c;
      rect.right = c - 1;
      for (; c < cols; ++c)
        if (selected(c, r)) return false;
      continue;
    }
    bool anyInside = false;
    int firstGap = -1;
    for (int c = 0; c < cols; ++c) {
      if (selected(c, r)) {
        if (closed || c < rect.left || c > rect.right) return false;
        anyInside = true;
      } else if (c >= rect.left && c <= rect.right && firstGap < 0) {
        firstGap = c;
      }
    }
    if (closed || firstGap < 0) continue;
    // Partly selected across the rectangle's width.
    if (firstGap > rect.left || anyInside) return false;
    closed = true;
    rect.bottom = r - 1;
  }
  if (rect.left < 0) return false;
  if (!closed) rect.bottom = rows - 1;
  return true;
}

// Whether the selected entries of flags[0 .. n - 1] form one run; its ends go to first, last.
bool OneRun(const uint16_t* flags, int n, int& first, int& last) {
  first = last = -1;
  bool gap = false;
  for (int i = 0; i < n; ++i) {
    if (!(flags[i] & kSelSelected)) {
      gap = first >= 0;
      continue;
    }
    if (gap) return false;
    if (first < 0) first = i;
    last = i;
  }
  return first >= 0;
}

int CountSet(const uint16_t* flags, int n, uint16_t mask) {
  return static_cast<int>(std::count_if(flags, flags + n, [mask](uint16_t f) { return f & mask; }));
}

}  // namespace

void TSel::Commit(THitRects* rects) {
  const int cols = rects ? rects->ColCount() : kMaxCols;
  const int rows = rects ? rects->RowCount() : kMaxRows;
  const int family = Family(BandKind);
  int kind = 0;
  if (family == 1 || family == 8 || family == 16) {
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) TakeBand(CellFlags[r * kMaxCols + c]);
    Count = CountSet(CellFlags, kMaxCells, 0xFFFF);
    Rectangle rect;
    // A rectangle is at least three columns wide or three rows tall.
    IsRect = CellRectangle(CellFlags, cols, rows, rect) &&
             (rect.right - rect.left > 1 || rect.bottom - rect.top > 1);
    if (IsRect) {
      for (int c : {rect.left, rect.right})
        for (int r : {rect.top, rect.bottom}) CellFlags[r * kMaxCols + c] |= kSelCorner;
      Rect[0] = rect.left;
      Rect[1] = rect.right;
      Rect[2] = rect.top;
      Rect[3] = rect.bottom;
    }
    kind = 1;
  } else if (family == 2 || family == 4) {
    uint16_t* flags = family == 2 ? ColFlags : RowFlags;
    const int n = family == 2 ? cols : rows;
    for (int i = 0; i < n; ++i) TakeBand(flags[i]);
    Count = CountSet(flags, family == 2 ? kMaxCols : kMaxRows, kSelSelected);
    int first = -1;
    int last = -1;
    IsRect = OneRun(flags, n, first, last) && last - first > 1;
    if (IsRect) {
      flags[first] |= kSelCorner;
      flags[last] |= kSelCorner;
      Rect[0] = family == 2 ? first : -1;
      Rect[1] = family == 2 ? last : -1;
      Rect[2] = family == 4 ? first : -1;
      Rect[3] = family == 4 ? last : -1;
    }
    kind = family;
  }
  BandKind = 0;
  if (kind) Kind = Count > 0 ? kind : 0;
}

void TSel::SelectOne(THitRects* rects, int col, int row) {
  Clear();
  if (row == -1 && col >= 0 && col < kMaxCols) {
    ColFlags[col] |= kSelInBand;
    BandKind = 2;
  } else if (col == -1 && row >= 0 && row < kMaxRows) {
    RowFlags[row] |= kSelInBand;
    BandKind = 4;
  } else if (col >= 0 && col < kMaxCols && row >= 0 && row < kMaxRows) {
    CellFlags[row * kMaxCols + col] |= kSelInBand;
    BandKind = 1;
  }
  UpdateBounds();
  Commit(rects);
  StartCol = EndCol = Box[0];
  StartRow = EndRow = Box[1];
}

void TSel::SelectRange(THitRects* rects, int col, int row) {
  Clear();
  EndCol = StartCol == -1 ? -1 : col == -1 ? 0 : col;
  EndRow = StartRow == -1 ? -1 : row == -1 ? 0 : row;
  // The indexes between two ends, held inside an array of n.
  const auto between = [](int a, int b, int n, auto&& each) {
    for (int i = std::max(0, std::min(a, b)); i <= std::min(n - 1, std::max(a, b)); ++i) each(i);
  };
  if (StartRow == -1) {
    between(StartCol, EndCol, kMaxCols, [&](int c) { ColFlags[c] |= kSelInBand; });
    BandKind = 2;
  } else if (StartCol == -1) {
    between(StartRow, EndRow, kMaxRows, [&](int r) { RowFlags[r] |= kSelInBand; });
    BandKind = 4;
  } else {
    between(StartRow, EndRow, kMaxRows, [&](int r) {
      between(StartCol, EndCol, kMaxCols,
              [&](int c) { CellFlags[r * kMaxCols + c] |= kSelInBand; });
    });
    BandKind = 1;
  }
  UpdateBounds();
  Commit(rects);
}
