/*
 * Converts between pixels and table items for the mouse: selection frames and their grips, corner
 * marks, titles, the caret and drag targets. It keeps no state; the table functions work on the
 * TTablePlace passed in, which must match the current layout. An index becomes a pixel by
 * subtracting the axis's First and passing the result to ColEdge or RowEdge, while -1 stands for
 * the header column or row and is handled apart. FrameHoverAt tests the mouse against the edges
 * SelectionFrame computes.
 */
#include "tab/TableInputGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

int Trunc(float v) {
  return static_cast<int>(v);
}

// Edges of the shown columns and rows, by position from the first shown one.
int ColEdge(const TTablePlace& t, int d) {
  // Multiplied out from CellsX rather than summed, so fractions do not accumulate: width 40.5 from
  // 100 gives edges 100, 140, 181.
  return Trunc(t.CellsX + d * t.CellWidth);
}

int RowEdge(const TTablePlace& t, int e) {
  return Trunc(t.CellsY + e * t.CellHeight);
}

struct Area {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool Holds(int x, int y, int margin) const {
    return left - margin <= x && x <= right + margin && top - margin <= y && y <= bottom + margin;
  }
};

// Where items of a kind stand: Y points in the row header column (leftColumn -1), X points in
// the column header row (topRow -1), cells in the shown cells.
Area AreaOfKind(const TTablePlace& t, int leftColumn, int topRow) {
  if (leftColumn == -1)
    return {t.TableX, t.CellsY, t.TableX + t.RowHeaderWidth, RowEdge(t, t.ShownRows)};
  if (topRow == -1)
    return {t.CellsX, t.TableY, ColEdge(t, t.ShownCols), t.TableY + t.ColHeaderHeight};
  return {t.CellsX, t.CellsY, ColEdge(t, t.ShownCols), RowEdge(t, t.ShownRows)};
}

bool Within(int lo, int v, int hi) {
  return lo <= v && v <= hi;
}

}  // namespace

// The box is left, top, right, bottom, both ends included. With First 2, width 40 and CellsX 100,
// columns 3 to 5 give 140 to 260, the right edge being where column 6 starts.
TFrameEdges SelectionFrame(const TTablePlace& t, const int box[4]) {
  int left = box[0];
  int top = box[1];
  int right = box[2];
  int bottom = box[3];
  // A reduced axis shows its one index first.
  if (t.X.Single && left <= t.X.SingleIndex && t.X.SingleIndex <= right) left = right = t.X.First;
  if (t.Y.Single && top <= t.Y.SingleIndex && t.Y.SingleIndex <= bottom) top = bottom = t.Y.First;
  TFrameEdges f;
  f.Left = left == -1 ? t.TableX : ColEdge(t, left - t.X.First);
  f.Right = right == -1 ? t.TableX + t.RowHeaderWidth : ColEdge(t, right - t.X.First + 1);
  f.Top = top == -1 ? t.TableY : RowEdge(t, top - t.Y.First);
  f.Bottom = bottom == -1 ? t.TableY + t.ColHeaderHeight : RowEdge(t, bottom - t.Y.First + 1);
  return f;
}

TFrameHover FrameHoverAt(const TTablePlace& t, const int box[4], int editable, int x, int y) {
  TFrameHover hover;
  if (!editable || box[0] < -1 || box[1] < -1) return hover;
  // Parts of the frame scrolled out of the shown area must not react; the margin matches the
  // edges' tolerance of 2.
  if (!AreaOfKind(t, box[0], box[1]).Holds(x, y, 2)) return hover;
  const TFrameEdges f = SelectionFrame(t, box);
  // The bottom right corner wins over the edges meeting there, hence the early return.
  hover.Cross = std::abs(x - f.Right) <= 5 && std::abs(y - f.Bottom) <= 5;
  if (hover.Cross) return hover;
  const bool across = Within(f.Left - 2, x, f.Right + 2);
  const bool along = Within(f.Top - 2, y, f.Bottom + 2);
  // Each edge overrides the one before it.
  if (across && std::abs(y - f.Top) <= 2) hover.SizeAll = 1;
  if (along && std::abs(x - f.Left) <= 2) hover.SizeAll = 2;
  if (along && std::abs(x - f.Right) <= 2) hover.SizeAll = 4;
  // Near a corner two edges match and the later one stands: top left gives 2, top right 4, bottom
  // left 8.
  if (across && std::abs(y - f.Bottom) <= 2) hover.SizeAll = 8;
  return hover;
}

// The order here is left, right, top, bottom, unlike the boxes of the other functions.
bool OnCornerMark(const TTablePlace& t, const int rect[4], int x, int y) {
  const int l = rect[0];
  const int rr = rect[1];
  const int top = rect[2];
  const int b = rect[3];
  if (!AreaOfKind(t, l, top).Holds(x, y, 0)) return false;
  int x1 = ColEdge(t, l - t.X.First);
  int x2 = ColEdge(t, rr - t.X.First + 1) - 1;
  int y1 = RowEdge(t, top - t.Y.First);
  int y2 = RowEdge(t, b - t.Y.First + 1) - 1;
  if (t.X.Single && l <= t.X.SingleIndex && t.X.SingleIndex <= rr) {
    x1 = t.CellsX;
    x2 = ColEdge(t, 1) - 1;
  }
  if (t.Y.Single && top <= t.Y.SingleIndex && t.Y.SingleIndex <= b) {
    y1 = t.CellsY;
    y2 = RowEdge(t, 1) - 1;
  }
  // Replaces the edges computed above, which mean nothing for an index of -1.
  if (top == -1) {
    y1 = t.TableY;
    y2 = t.TableY + t.ColHeaderHeight - 1;
  }
  if (l == -1) {
    x1 = t.TableX;
    x2 = t.TableX + t.RowHeaderWidth - 1;
  }
  const int g = Trunc(t.CellHeight);
  // Each mark is a triangle inside its corner, with legs one cell height long: at height 20, 12
  // across and 8 down hits, 12 and 9 does not.
  return (x >= x1 && y >= y1 && (x - x1) + (y - y1) <= g) ||
         (x <= x2 && y >= y1 && (x2 - x) + (y - y1) <= g) ||
         (x >= x1 && y <= y2 && (x - x1) + (y2 - y) <= g) ||
         (x <= x2 && y <= y2 && (x2 - x) + (y2 - y) <= g);
}

// Needs length + 1 offsets in caretX. The nearer side of a character wins: offsets 0, 8, 18 with
// the text at 100 give 0 at 103, 1 at 105 and 2 at 113.
int CaretAtX(const int* caretX, int length, int textLeft, int x) {
  if (x < textLeft) return 0;
  for (int i = 1; i <= length; ++i)
    if (x < textLeft + (caretX[i - 1] + caretX[i]) / 2) return i - 1;
  return length;
}

bool InSelectAllArea(const TTablePlace& t, int x, int y) {
  if (t.X.Single)
    return x > t.TableX + t.RowHeaderWidth + 2 && y > t.CellsY - 30 && x < ColEdge(t, 1) &&
           y < t.CellsY;
  if (t.Y.Single)
    return x > t.TableX && y > t.TableY + t.ColHeaderHeight + 2 && x < t.CellsX &&
           y < RowEdge(t, 1);
  return x > t.TableX + t.RowHeaderWidth + 2 && y > t.TableY + t.ColHeaderHeight + 2 &&
         x < t.CellsX && y < t.CellsY;
}

int TitleAt(const TTablePlace& t, int x, int y) {
  if (t.Y.Single) {
    const bool xTitle =
        t.TableX + 1 < x && x < t.CellsX && t.TableY < y && y < t.TableY + t.ColHeaderHeight;
    return xTitle ? 2 : 0;
  }
  if (t.X.Single) {
    const bool yTitle =
        t.TableX < x && x < t.TableX + t.RowHeaderWidth && t.CellsY - 30 < y && y < t.CellsY;
    return yTitle ? 4 : 0;
  }
  if (!(t.TableX < x && x < t.CellsX && t.TableY < y && y < t.CellsY)) return 0;
  // The diagonal of the corner splits the titles, cross-multiplied to avoid a division. With
  // headers 60 wide and 20 high, 30 across and 5 down gives 2 (600 > 300); a point on the diagonal
  // gives 4.
  return t.ColHeaderHeight * (x - t.TableX) > t.RowHeaderWidth * (y - t.TableY) ? 2 : 4;
}

void DragTarget(int mode, const int box[4], int dc, int dr, int xCount, int yCount, int target[4]) {
  const int boxLeft = std::min(box[0], box[2]);
  const int boxTop = std::min(box[1], box[3]);
  int left = boxLeft;
  int top = boxTop;
  int right = std::max(box[0], box[2]);
  int bottom = std::max(box[1], box[3]);
  if (mode == 1) {
    // The far corner follows the mouse; dragged back past the near one the block grows from
    // the other side.
    right += dc;
    bottom += dr;
    // Columns 3 to 5 dragged by -4 become 3 to 1, swapped to 1 to 3.
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    left = std::max(left, 0);
    right = std::min(right, xCount - 1);
    top = std::max(top, 0);
    bottom = std::min(bottom, yCount - 1);
  } else {
    // The block moves whole and is pushed back inside, keeping its size.
    const auto shift = [](int& lo, int& hi, int d, int count) {
      lo += d;
      hi += d;
      int s = 0;
      if (lo < 0) s = -lo;
      // Columns 7 to 9 of 10 moved by 2 become 9 to 11, and s = -2 brings them back. The block
      // must not be larger than the axis.
      if (hi >= count) s = count - hi - 1;
      lo += s;
      hi += s;
    };
    shift(left, right, dc, xCount);
    shift(top, bottom, dr, yCount);
  }
  // The steps above also moved or clipped the -1 of a header block, so it is put back, judged by
  // the original box.
  if (boxTop == -1) top = bottom = -1;
  if (boxLeft == -1) left = right = -1;
  target[0] = left;
  target[1] = top;
  target[2] = right;
  target[3] = bottom;
}

int InsideShownCells(int position, int first, float end) {
  const float last = end - 1;
  // Gives the largest whole pixel below last: an end of 260 yields 258, and 260.5 yields 259. The
  // lower bound is applied afterwards and wins if the two conflict.
  if (position >= last) position = static_cast<int>(std::ceil(last)) - 1;
  return std::max(position, first + 1);
}
