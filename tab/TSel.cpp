// The rubber band of a selection: its start, its marks as it is dragged, its bounds; and what
// the flag words say of an item.
#include "tab/TSel.h"

#include <algorithm>
#include <iterator>

#include "tab/THitRects.h"

namespace {

// The cell families: cells, and whole columns or rows through their bars.
bool SelectsCells(int family) {
  return family == 1 || family == 8 || family == 16;
}

// The smallest and largest index of a run of marks, -2 for none.
struct Span {
  int lo = -2;
  int hi = -2;
  void Add(int i) {
    if (lo == -2 || i < lo) lo = i;
    if (hi == -2 || i > hi) hi = i;
  }
  bool Any() const { return lo != -2; }
};

}  // namespace

// The lowest family bit wins, so where items overlap, cells go before headers and headers before
// bars. The 0x100 and 0x200 bits are skipped: 0x108 gives 8.
int TSel::Family(int bandKind) {
  for (int family : {1, 2, 4, 8, 16})
    if (bandKind & family) return family;
  return 0;
}

void TSel::Clear() {
  std::fill(std::begin(ColFlags), std::end(ColFlags), 0);
  std::fill(std::begin(RowFlags), std::end(RowFlags), 0);
  std::fill(std::begin(CellFlags), std::end(CellFlags), 0);
  Kind = 0;
  BandKind = 0;
  IsRect = 0;
  AnchorX = AnchorY = CurX = CurY = -1;
  std::fill(std::begin(Box), std::end(Box), -2);
  Count = 0;
}

namespace {

// The start common to both kinds of band.
void StartBand(TSel& sel, int x, int y, int shift, int ctrl) {
  // Shift and Ctrl together count as a plain press.
  if (shift && ctrl) shift = ctrl = 0;
  if (!shift && !ctrl) sel.Clear();
  sel.CurX = x;
  sel.CurY = y;
  // Shift keeps the old anchor, so the band stretches from there; a plain or Ctrl press, or Shift
  // with no anchor yet, sets a new one.
  if (!(shift && sel.AnchorX != -1)) {
    sel.AnchorX = x;
    sel.AnchorY = y;
  }
}

// A selection of another kind than the band's is dropped; the band starts afresh at (x, y).
void StartAfresh(TSel& sel, int bandKind, int x, int y) {
  sel.Clear();
  sel.BandKind = bandKind;
  sel.AnchorX = sel.CurX = x;
  sel.AnchorY = sel.CurY = y;
}

}  // namespace

void TSel::BeginBand(THitRects* rects, int x, int y, int shift, int ctrl) {
  StartBand(*this, x, y, shift, ctrl);
  // Clear has left Kind at 0 after a plain press, so that comes through here too; only Shift or
  // Ctrl on a cell selection keeps the marks.
  if (Kind != 1) StartAfresh(*this, 1, x, y);
  BandKind = 1;
  // Forced, because StartBand has already stored this position and TrackBand would take it for no
  // movement.
  TrackBand(rects, x, y, 1);
  if (rects) rects->HitCell(x, y, &StartCol, &StartRow);
  EndCol = StartCol;
  EndRow = StartRow;
}

void TSel::BeginBandAt(THitRects* rects, int x, int y, int shift, int ctrl) {
  StartBand(*this, x, y, shift, ctrl);
  const int kinds = rects ? rects->HitKinds(x, y) : 0;
  // A plain press that hits no item has cleared the selection by now and starts no band.
  if (kinds == 0) return;
  BandKind = kinds;
  const int family = Family(kinds);
  // Bars select cells, so Ctrl on a bar (8 or 16) adds to a selection of Kind 1 instead of
  // dropping it.
  const int selects = SelectsCells(family) ? 1 : family;
  if (selects != Kind) StartAfresh(*this, kinds, x, y);
  TrackBand(rects, x, y, 1);
  rects->HitCell(x, y, &StartCol, &StartRow);
  EndCol = StartCol;
  EndRow = StartRow;
}

// Marks the items of the band's family that the rectangle between the anchor and the moving corner
// touches, and unmarks the rest.
int TSel::TrackBand(THitRects* rects, int x, int y, int force) {
  if (!BandKind || !rects) return 0;
  if (x == CurX && y == CurY && !force) return 0;
  // A band dragged outside the control stays at its edge.
  CurX = std::max(0, std::min(x, rects->Width - 1));
  CurY = std::max(0, std::min(y, rects->Height - 1));
  const int left = std::min(AnchorX, CurX);
  const int right = std::max(AnchorX, CurX);
  const int top = std::min(AnchorY, CurY);
  const int bottom = std::max(AnchorY, CurY);
  // Edges count: a band from 40 to 100 touches an item spanning 100 to 120.
  const auto acrossX = [&](const TRect& r) { return right >= r.Left && r.Right >= left; };
  const auto acrossY = [&](const TRect& r) { return bottom >= r.Top && r.Bottom >= top; };

  bool changed = false;
  // Changes the band bit alone, so items selected earlier stay selected when a Ctrl band passes
  // over them and shrinks again.
  const auto mark = [&changed](uint16_t& flags, bool in) {
    const uint16_t now = in ? flags | kSelInBand : flags & ~kSelInBand;
    changed |= now != flags;
    flags = now;
  };
  const int cols = rects->ColCount();
  const int rows = rects->RowCount();
  switch (Family(BandKind)) {
    case 1:
      for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
          const TRect& cell = rects->CellRects[r * kMaxCols + c];
          mark(CellFlags[r * kMaxCols + c], acrossX(cell) && acrossY(cell));
        }
      }
      break;
    case 2:
      // Only X matters here: dragging up or down off the headers keeps the columns marked.
      for (int c = 0; c < cols; ++c) mark(ColFlags[c], acrossX(rects->ColRects[c]));
      break;
    case 4:
      for (int r = 0; r < rows; ++r) mark(RowFlags[r], acrossY(rects->RowRects[r]));
      break;
    case 8:
      for (int c = 0; c < cols; ++c) {
        const bool in = acrossX(rects->ColBarRects[c]);
        for (int r = 0; r < rows; ++r) mark(CellFlags[r * kMaxCols + c], in);
      }
      break;
    case 16:
      for (int r = 0; r < rows; ++r) {
        const bool in = acrossY(rects->RowBarRects[r]);
        for (int c = 0; c < cols; ++c) mark(CellFlags[r * kMaxCols + c], in);
      }
      break;
  }
  UpdateBounds();
  return changed ? 1 : 0;
}

// Rebuilds Box and Count from the flag words, so it must run after the marks change. Without a
// band it leaves both as they are.
void TSel::UpdateBounds() {
  const int family = Family(BandKind);
  if (family == 2 || family == 4) {
    const uint16_t* flags = family == 2 ? ColFlags : RowFlags;
    const int n = family == 2 ? kMaxCols : kMaxRows;
    Span span;
    Count = 0;
    for (int i = 0; i < n; ++i) {
      if (!(flags[i] & kSelInBand)) continue;
      ++Count;
      span.Add(i);
    }
    // The dimension that a column or row selection does not have.
    const int other = span.Any() ? -1 : -2;
    if (family == 2) {
      Box[0] = span.lo;
      Box[2] = span.hi;
      Box[1] = Box[3] = other;
    } else {
      Box[1] = span.lo;
      Box[3] = span.hi;
      Box[0] = Box[2] = other;
    }
    return;
  }
  if (!SelectsCells(family)) return;
  Span cols;
  Span rows;
  Count = 0;
  for (int i = 0; i < kMaxCells; ++i) {
    // Counts cells selected before as well as those in the band, while Box covers the band alone.
    if (CellFlags[i]) ++Count;
    if (!(CellFlags[i] & kSelInBand)) continue;
    // Undoes row x 50 + column: index 103 is column 3, row 2.
    cols.Add(i % kMaxCols);
    rows.Add(i / kMaxCols);
  }
  Box[0] = cols.lo;
  Box[1] = rows.lo;
  Box[2] = cols.hi;
  Box[3] = rows.hi;
}

int TSel::Flags(int col, int row) const {
  // (-1, -1) names no item; past this test at most one index is -1, which picks the header array
  // below.
  if (col < -1 || row < -1 || (col < 0 && row < 0) || col >= kMaxCols || row >= kMaxRows) return 0;
  if (row == -1) return ColFlags[col];
  if (col == -1) return RowFlags[row];
  return CellFlags[row * kMaxCols + col];
}

int TSel::EdgeFlags(int col, int row, int xSingle, int ySingle) const {
  // Clear leaves old numbers in Rect, so it is read only while IsRect is set.
  if (!IsRect) return 0;
  const int left = Rect[0];
  const int right = Rect[1];
  const int top = Rect[2];
  const int bottom = Rect[3];
  int edges = 0;
  switch (Kind) {
    case 1:
      // The bits are top left, top right, bottom left and bottom right. In a rectangle one column
      // wide, left equals right and the top cell gets 0x3.
      if (col == left && row == top) edges |= 0x1;
      if (col == right && row == top) edges |= 0x2;
      if (col == left && row == bottom) edges |= 0x4;
      if (col == right && row == bottom) edges |= 0x8;
      // With ySingle the row no longer matters: a cell in the left column gets both left corners,
      // 0x5.
      if (ySingle) {
        if (col == left) edges |= 0x1 | 0x4;
        if (col == right) edges |= 0x2 | 0x8;
      }
      if (xSingle) {
        if (row == top) edges |= 0x1 | 0x2;
        if (row == bottom) edges |= 0x4 | 0x8;
      }
      break;
    case 2:
      // A column selection has edges on its headers alone, and each end header takes both corners
      // of its side.
      if (row != -1) break;
      if (col == left) edges |= 0x1 | 0x4;
      if (col == right) edges |= 0x2 | 0x8;
      break;
    case 4:
      if (col != -1) break;
      if (row == top) edges |= 0x1 | 0x2;
      if (row == bottom) edges |= 0x4 | 0x8;
      break;
  }
  return edges;
}
