// Keyboard movement of the selection: by steps with wrapping, to absolute indexes, or extending
// the selection; the headers of the other axis take part as the first column and row.
#include <algorithm>

#include "tab/TTab.h"

namespace {

// An argument above this goes to the index it holds above kAbsoluteBase.
constexpr int kAbsoluteAbove = 9000;
constexpr int kAbsoluteBase = 10000;

bool Absolute(int d) {
  return d > kAbsoluteAbove;
}

// A step of the selection along an axis from `index`: to an absolute index; on an axis reduced
// to one index, between that index and the other axis's header (-1); else by d, wrapping round
// from below `lowest` to the last point and from beyond the last point to `lowest`.
int Step(const CAxe& axis, int index, int d, int lowest) {
  if (Absolute(d)) return d - kAbsoluteBase;
  if (axis.Single) return index < 0 ? axis.SingleIndex : -1;
  const int next = index + d;
  if (next < lowest) return axis.Count - 1;
  if (next >= axis.Count) return lowest;
  return next;
}

// The end of an extended selection along an axis; a header end stays where it is.
int Extend(const CAxe& axis, int index, int d) {
  if (index < 0) return index;
  if (Absolute(d)) return d - kAbsoluteBase;
  if (axis.Single) return axis.SingleIndex;
  return std::clamp(index + d, 0, axis.Count - 1);
}

}  // namespace

int TTabModel::GetSelectionAnchor(int* col, int* row) {
  if (!CurSheet || CurSheet->Sel.Count <= 0) {
    *col = *row = -2;
    return 0;
  }
  *col = CurSheet->Sel.Box[0];
  *row = CurSheet->Sel.Box[1];
  return 1;
}

int TTabModel::MoveSelection(int dCols, int dRows, int extend) {
  if (!CurSheet) return 0;
  CSheet& s = *CurSheet;
  TSel& sel = s.Sel;
  int col = 0;
  int row = 0;
  if (!GetSelectionAnchor(&col, &row) && !(Absolute(dCols) && Absolute(dRows))) return 0;
  if (extend) {
    col = sel.EndCol;
    row = sel.EndRow;
  }
  const int fromCol = col;
  const int fromRow = row;
  if (dCols != 0) {
    // The row header counts as a column only beside a row that has one.
    const int lowest = row == -1 || s.Y.Single ? 0 : -1;
    col = extend ? Extend(s.X, col, dCols) : Step(s.X, col, dCols, lowest);
  }
  if (dRows != 0) {
    const int lowest = col == -1 || s.X.Single ? 0 : -1;
    row = extend ? Extend(s.Y, row, dRows) : Step(s.Y, row, dRows, lowest);
  }
  if (col == fromCol && row == fromRow) return 0;
  if (extend) {
    sel.SelectRange(&AllRects, col, row);
    ScrollIntoView(col, row);
  } else {
    sel.SelectOne(&AllRects, col, row);
    ScrollToSelection();
  }
  RepaintFlags |= 1;
  return 1;
}
