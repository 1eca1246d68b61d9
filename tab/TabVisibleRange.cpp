// What the table shows of the current sheet: the shown columns and rows, the single indexes,
// the scroll bars, the hit rectangles of every item, and the spin pair beside a value.
#include <algorithm>

#include "tab/TTab.h"

namespace {

// The index a reduced axis uses: -1 the first point, -2 the last, -3 the middle, else the
// index asked for, held within the points.
int SingleIndexOf(const CAxe& axis) {
  // Needs a Count of at least 1, which AddSheet and SetAxes keep; with 0 the clamp below would get
  // an upper bound under its lower one.
  const int last = axis.Count - 1;
  switch (axis.SingleMode) {
    case -1:
      return 0;
    case -2:
      return last;
    case -3:
      return axis.Count / 2;
    default:
      // A mode from 0 up is itself the index: mode 12 on 10 points gives 9. Other negative modes
      // keep the present SingleIndex, held in range.
      return std::clamp(axis.SingleMode >= 0 ? axis.SingleMode : axis.SingleIndex, 0, last);
  }
}

void AllOn(THitRects& rects, int width, int height, int cols, int rows) {
  rects.Reset();
  rects.Width = width;
  rects.Height = height;
  rects.Cols = cols;
  rects.Rows = rows;
  rects.ColsOn = rects.RowsOn = rects.ColBarsOn = rects.RowBarsOn = rects.CellsOn = 1;
}

}  // namespace

// Runs in dependency order: the shown counts bound First, and the scroll bars and hit rectangles
// are then computed from both. ScrollTo relies on it after changing First.
void TTabModel::UpdateVisibleRange() {
  if (!CurSheet) return;
  CAxe& x = CurSheet->X;
  CAxe& y = CurSheet->Y;
  ShownCols = std::min(VisibleCols, x.Count);
  ShownRows = std::min(VisibleRows, y.Count);
  if (x.Single) {
    ShownCols = 1;
  } else if (y.Single) {
    ShownRows = 1;
  }
  x.SingleIndex = SingleIndexOf(x);
  y.SingleIndex = SingleIndexOf(y);
  // The last first index still fills the table: 20 columns with 16 shown allow 0 to 4.
  x.First = std::clamp(x.First, 0, std::max(0, x.Count - ShownCols));
  y.First = std::clamp(y.First, 0, std::max(0, y.Count - ShownRows));

  const float shownRight = CellsX + ShownCols * CellWidth;
  const float shownBottom = CellsY + ShownRows * CellHeight;
  HScroll.Horizontal = 1;
  // A reduced axis shows one column, so the first test normally hides its bar however many points
  // it has.
  HScroll.Visible = ShownCols == VisibleCols && x.Count > VisibleCols;
  const int hTop = static_cast<int>(shownBottom + 1);
  HScroll.Rect = TRect{CellsX, hTop, static_cast<int>(shownRight), hTop + kScrollBarThickness};
  HScroll.Total = x.Count;
  HScroll.Page = VisibleCols;
  HScroll.Position = x.First;
  VScroll.Horizontal = 0;
  VScroll.Visible = ShownRows == VisibleRows && y.Count > VisibleRows;
  const int vLeft = static_cast<int>(shownRight + 1);
  VScroll.Rect = TRect{vLeft, CellsY, vLeft + kScrollBarThickness, static_cast<int>(shownBottom)};
  VScroll.Total = y.Count;
  VScroll.Page = VisibleRows;
  VScroll.Position = y.First;

  BuildCellMaps();
  SetView(0);
}

void TTabModel::BuildCellMaps() {
  if (!CurSheet) return;
  const CAxe& x = CurSheet->X;
  const CAxe& y = CurSheet->Y;
  // The rectangle arrays have fixed room, so the counts are held to it before they serve as loop
  // bounds.
  const int cols = std::clamp(x.Count, 0, kMaxCols);
  const int rows = std::clamp(y.Count, 0, kMaxRows);
  AllOn(AllRects, Width, Height, cols, rows);
  AllOn(VisibleRects, Width, Height, cols, rows);
  const auto colShown = [&](int c) {
    return x.Single ? c == x.SingleIndex : x.First <= c && c < x.First + ShownCols;
  };
  const auto rowShown = [&](int r) {
    return y.Single ? r == y.SingleIndex : y.First <= r && r < y.First + ShownRows;
  };
  // Items scrolled out get positions too: with First 5, width 40 and CellsX 100, column 2 starts
  // at -20. Band tracking during autoscroll works on these through AllRects.
  const auto colLeft = [&](int c) { return static_cast<int>((c - x.First) * CellWidth + CellsX); };
  const auto rowTop = [&](int r) { return static_cast<int>((r - y.First) * CellHeight + CellsY); };
  // Measured from the already truncated left: with width 40.5 and CellsX 100, column 1 runs from
  // 140 to 180, not 181.
  const auto right = [&](int left) { return static_cast<int>(left + CellWidth); };
  const auto bottom = [&](int top) { return static_cast<int>(top + CellHeight); };
  // Every item goes into the full map, and into the visible map while it is shown.
  const auto put = [this](auto family, int index, bool shown, const TRect& r) {
    (AllRects.*family)[index] = r;
    if (shown) (VisibleRects.*family)[index] = r;
  };
  for (int c = 0; c < cols; ++c) {
    const int left = colLeft(c);
    if (!x.Single)
      put(&THitRects::ColRects, c, colShown(c),
          TRect{left, TableY, right(left), TableY + ColHeaderHeight});
    put(&THitRects::ColBarRects, c, colShown(c),
        TRect{left, TableY + ColHeaderHeight, right(left), CellsY});
  }
  for (int r = 0; r < rows; ++r) {
    const int top = rowTop(r);
    if (!y.Single)
      put(&THitRects::RowRects, r, rowShown(r),
          TRect{TableX, top, TableX + RowHeaderWidth, bottom(top)});
    put(&THitRects::RowBarRects, r, rowShown(r),
        TRect{TableX + RowHeaderWidth, top, CellsX, bottom(top)});
  }
  for (int r = 0; r < rows; ++r) {
    // On a reduced axis only the single index gets cell rectangles, placed at the first position
    // whatever First is; the others stay as Reset left them, even in the full map.
    if (y.Single && r != y.SingleIndex) continue;
    const int top = y.Single ? CellsY : rowTop(r);
    for (int c = 0; c < cols; ++c) {
      if (x.Single && c != x.SingleIndex) continue;
      const int left = x.Single ? CellsX : colLeft(c);
      // The row stride is kMaxCols, not the current column count, as in the sheet's cell values
      // and flags.
      put(&THitRects::CellRects, r * kMaxCols + c, colShown(c) && rowShown(r),
          TRect{left, top, right(left), bottom(top)});
    }
  }
}

void TTabModel::PlaceSpin(int col, int row) {
  // Cleared first, so that each early return leaves the pair hidden and SpinStep ignores it.
  SpinShown = 0;
  if (!CurSheet) return;
  const CAxe& x = CurSheet->X;
  const CAxe& y = CurSheet->Y;
  // Shown positions of the item; a reduced axis shows its one index first.
  const int d = row == -1 || !x.Single ? col - x.First : 0;
  // A header item keeps its scrolled position even on a reduced axis; only a cell is moved to
  // position 0.
  const int e = col == -1 || !y.Single ? row - y.First : 0;
  const bool colShown = 0 <= d && d < ShownCols;
  const bool rowShown = 0 <= e && e < ShownRows;
  // Starts 10 pixels before the item's right edge and is 15 wide, so it overhangs by 5: a cell
  // from 100 to 140 gets it at 130 to 145.
  const int spinX = static_cast<int>(CellsX + (d + 1) * CellWidth - 10);
  const int spinY = static_cast<int>(CellsY + e * CellHeight);
  int left = 0;
  int top = 0;
  int height = 0;
  if (row == -1) {
    if (!colShown) return;
    left = spinX;
    top = TableY;
    height = ColHeaderHeight;
  } else if (col == -1) {
    if (!rowShown) return;
    left = TableX + RowHeaderWidth;
    top = spinY;
    height = static_cast<int>(CellHeight);
  } else {
    if ((!x.Single && !colShown) || (!y.Single && !rowShown)) return;
    left = spinX;
    top = spinY;
    height = static_cast<int>(CellHeight);
  }
  // The halves leave one pixel between them: a height of 21 gives 0 to 10 and 11 to 21 from the
  // top.
  SpinUpRect = TRect{left, top, left + 15, top + height / 2};
  SpinDownRect = TRect{left, top + height / 2 + 1, left + 15, top + height};
  // The -1 of a header item is stored as it is, because SpinStep tells X points, Y points and
  // cells apart by it.
  SpinCol = col;
  SpinRow = row;
  SpinShown = 1;
}
