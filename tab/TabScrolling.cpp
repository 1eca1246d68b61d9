// The table's scrolling: by steps, just far enough to show an item, and to the selection.
#include <algorithm>

#include "tab/TTab.h"

namespace {

// The first shown index of an axis of `count` points showing `shown`: at least 0, and then at
// most the last first index that still fills the table.
int HoldFirst(int first, int count, int shown) {
  return std::min(std::max(first, 0), count - shown);
}

// The first shown index that shows `index` with the fewest steps from `first`.
int FirstShowing(int index, int first, int shown) {
  if (index >= 0 && index < first) return index;
  if (index >= first + shown) return index - shown + 1;
  return first;
}

}  // namespace

void TTabModel::ScrollBy(int dCols, int dRows) {
  if (!CurSheet) return;
  const CAxe& x = CurSheet->X;
  const CAxe& y = CurSheet->Y;
  ScrollTo(HoldFirst(x.Single ? x.First : x.First + dCols, x.Count, ShownCols),
           HoldFirst(y.Single ? y.First : y.First + dRows, y.Count, ShownRows));
}

void TTabModel::ScrollIntoView(int col, int row) {
  if (!CurSheet) return;
  const CAxe& x = CurSheet->X;
  const CAxe& y = CurSheet->Y;
  const int firstCol = x.Single ? x.First : FirstShowing(col, x.First, ShownCols);
  const int firstRow = y.Single ? y.First : FirstShowing(row, y.First, ShownRows);
  ScrollTo(HoldFirst(firstCol, x.Count, ShownCols), HoldFirst(firstRow, y.Count, ShownRows));
}

void TTabModel::ScrollTo(int firstCol, int firstRow) {
  CAxe& x = CurSheet->X;
  CAxe& y = CurSheet->Y;
  if (firstCol == x.First && firstRow == y.First) return;
  x.First = firstCol;
  y.First = firstRow;
  HScroll.Position = firstCol;
  VScroll.Position = firstRow;
  UpdateVisibleRange();
  // The spin pair and the editor stood over items that have moved.
  SpinShown = 0;
  CommitEdit();
  RepaintFlags |= 1;
}

void TTabModel::ScrollToSelection() {
  int col = 0;
  int row = 0;
  if (GetSelectionAnchor(&col, &row)) ScrollIntoView(col, row);
}
