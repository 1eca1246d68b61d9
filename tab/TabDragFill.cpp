// The end of a block drag: the selected block of X points, Y points or cells is either extended
// into the dragged area by continuing its edges in straight lines, or copied there; the target
// becomes the selection.
#include <algorithm>
#include <cstdint>

#include "tab/Saturate.h"
#include "tab/TTab.h"

namespace {

constexpr int kDragExtend = 1;
constexpr int kDragMove = 2;

// The value at index p of a line known from lo to hi (at(i)): beyond its ends it goes on along
// its first or its last step, inside it keeps its values; a line of one point is that value
// everywhere. In 64 bits, so that a long step cannot wrap round.
template <class At>
int64_t ContinueLine(const At& at, int lo, int hi, int p) {
  if (lo == hi) return at(lo);
  if (p < lo) return at(lo) + (at(lo + 1) - at(lo)) * int64_t{p - lo};
  if (p > hi) return at(hi) + (at(hi) - at(hi - 1)) * int64_t{p - hi};
  return at(p);
}

// The selection's bounding box in order: columns L..R and rows T..B, -1 for the dimension that
// a selection of X points (T) or of Y points (L) does not have.
struct Block {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

Block Ordered(const int* box) {
  return Block{std::min(box[0], box[2]), std::min(box[1], box[3]), std::max(box[0], box[2]),
               std::max(box[1], box[3])};
}

bool Inside(int i, int count) {
  return i >= 0 && i < count;
}

}  // namespace

void TTabModel::DragFill() {
  if (!CurSheet || (DragMode != kDragExtend && DragMode != kDragMove)) return;
  CSheet& s = *CurSheet;
  TSel& sel = s.Sel;
  if (sel.Count <= 0 || sel.Box[0] < -1 || sel.Box[1] < -1) return;
  const Block from = Ordered(sel.Box);
  const Block to{DragRect[0], DragRect[1], DragRect[2], DragRect[3]};
  const bool points = from.top == -1 || from.left == -1;
  const bool columns = from.top == -1;
  // X points, Y points or cells: their values, how many, and the kind of their change.
  CAxe& axis = !points ? s.Data : columns ? s.X : s.Y;
  if (!axis.Editable || !axis.Values) return;
  const int kinds = !points ? kChangeCells : columns ? kChangeX : kChangeY;
  const int valueCount = !points ? kMaxCells : columns ? kMaxCols : kMaxRows;
  int32_t* const snapshot = BlockSnapshot.get();
  std::copy_n(axis.Values.get(), valueCount, snapshot);

  sel.Clear();
  NoteChange(0, CHANGE_BEGIN);
  const bool extend = DragMode == kDragExtend;
  if (points) {
    const int count = columns ? s.X.Count : s.Y.Count;
    const int lo = columns ? from.left : from.top;
    const int hi = columns ? from.right : from.bottom;
    const int first = columns ? to.left : to.top;
    const int last = columns ? to.right : to.bottom;
    const auto at = [&](int i) { return int64_t{snapshot[i]}; };
    uint16_t* const marks = columns ? sel.ColFlags : sel.RowFlags;
    for (int p = std::max(first, 0); p <= std::min(last, count - 1); ++p) {
      if (extend) {
        axis.Values[p] = SaturateInt(ContinueLine(at, lo, hi, p));
      } else if (const int source = lo + p - first; Inside(source, count)) {
        axis.Values[p] = snapshot[source];
      }
      marks[p] |= kSelInBand;
    }
    sel.BandKind = columns ? 2 : 4;
  } else {
    const auto cell = [&](int c, int r) { return int64_t{snapshot[c + kMaxCols * r]}; };
    for (int r = std::max(to.top, 0); r <= std::min(to.bottom, s.Y.Count - 1); ++r) {
      for (int c = std::max(to.left, 0); c <= std::min(to.right, s.X.Count - 1); ++c) {
        int32_t& value = axis.Values[c + kMaxCols * r];
        if (extend) {
          // Along the row through the block's nearest row, plus the step that the column
          // through its nearest column makes from that row: beside the block this continues its
          // rows or columns, diagonally off a corner it adds both edges' steps.
          const int nearCol = std::clamp(c, from.left, from.right);
          const int nearRow = std::clamp(r, from.top, from.bottom);
          const auto alongRow = [&](int i) { return cell(i, nearRow); };
          const auto alongCol = [&](int i) { return cell(nearCol, i); };
          value = SaturateInt(ContinueLine(alongRow, from.left, from.right, c) +
                              ContinueLine(alongCol, from.top, from.bottom, r) -
                              cell(nearCol, nearRow));
        } else if (const int sc = from.left + c - to.left, sr = from.top + r - to.top;
                   Inside(sc, s.X.Count) && Inside(sr, s.Y.Count)) {
          value = snapshot[sc + kMaxCols * sr];
        }
        sel.CellFlags[c + kMaxCols * r] |= kSelInBand;
      }
    }
    sel.BandKind = 1;
  }
  NoteChange(kinds, 0);
  sel.UpdateBounds();
  sel.Commit(&AllRects);
  RepaintFlags |= 2;
}
