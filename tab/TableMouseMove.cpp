// The mouse moving over the table: a block drag aims at its target, a dragged scroll-bar thumb
// follows, a press held on the edited text selects from where it began; otherwise the frame's
// edges and fill handle, the corner marks, a rubber band, the spin pair and the scroll bars
// follow the mouse.
#include <algorithm>
#include <iterator>

#include "tab/TableInput.h"

namespace {

constexpr int kCommandHScroll = 1001;
constexpr int kCommandVScroll = 1002;

bool Contains(const TRect& r, int x, int y) {
  return r.Left <= x && x <= r.Right && r.Top <= y && y <= r.Bottom;
}

// Whole cells in a distance of pixels; none before the layout has sized the cells.
int CellSteps(int distance, float size) {
  return size > 0 ? static_cast<int>(distance / size) : 0;
}

// The items of a box or rectangle whose left column and top row are given: X points (top -1),
// Y points (left -1) or cells, by the axis that holds them.
bool KindEditable(const CSheet& sheet, int left, int top) {
  if (top == -1) return sheet.X.Editable != 0;
  if (left == -1) return sheet.Y.Editable != 0;
  return sheet.Data.Editable != 0;
}

}  // namespace

bool TTabModel::ItemEditable(int col, int row) const {
  if (!CurSheet || col < -1 || row < -1 || (col == -1 && row == -1)) return false;
  return KindEditable(*CurSheet, col, row);
}

int TTabModel::ScrollBarResult(const TTabScroll& bar, int result) {
  if (result & kScrollMoved) DoCommand(&bar == &HScroll ? kCommandHScroll : kCommandVScroll);
  if (result & kScrollRedraw) RepaintFlags |= 1;
  return result;
}

void TTabModel::AimScrollBars() {
  for (TTabScroll* bar : {&HScroll, &VScroll}) {
    bar->MouseX = MouseX;
    bar->MouseY = MouseY;
  }
}

void TTabModel::SetLeftButton(int held) {
  LeftButtonHeld = held;
  if (!held) EditTextPressed = 0;
}

void TTabModel::TableMouseMove() {
  if (!CurSheet) return;
  int col = -2;
  int row = -2;
  const int kind = VisibleRects.HitCell(MouseX, MouseY, &col, &row);
  HoverSizeAll = 0;
  HoverCross = 0;
  SpinHover = 0;
  HoverText = 0;
  HoverTab = 0;

  if (DragMode) {
    FollowDragTarget();
    return;
  }
  if (FollowScrollThumb()) return;
  if (EditOpen) {
    HoverText = kind != 0 && col == EditCol && row == EditRow;
    if (EditTextPressed && LeftButtonHeld) {
      FollowEditSelection();
      return;
    }
  }
  HoverFrameAndCorners();
  TSel& sel = CurSheet->Sel;
  if (sel.BandKind & kBandInTable) {
    const int x = InsideShownCells(MouseX, CellsX, CellsX + ShownCols * CellWidth);
    const int y = InsideShownCells(MouseY, CellsY, CellsY + ShownRows * CellHeight);
    if (sel.TrackBand(&AllRects, x, y, 0)) RepaintFlags |= 1;
  }
  if (!HoverSpinPair(col, row, kind) || SpinHover) return;
  AimScrollBars();
  ScrollBarResult(HScroll, HScroll.MouseMove());
  ScrollBarResult(VScroll, VScroll.MouseMove());
}

void TTabModel::FollowDragTarget() {
  const CSheet& s = *CurSheet;
  int target[4];
  DragTarget(DragMode, s.Sel.Box, CellSteps(MouseX - DragStartX, CellWidth),
             CellSteps(MouseY - DragStartY, CellHeight), s.X.Count, s.Y.Count, target);
  if (std::equal(std::begin(target), std::end(target), DragRect)) return;
  std::copy(std::begin(target), std::end(target), DragRect);
  RepaintFlags |= 1;
}

// A dragged thumb takes the mouse, the horizontal bar's first.
bool TTabModel::FollowScrollThumb() {
  for (TTabScroll* bar : {&HScroll, &VScroll}) {
    if (!bar->Dragging) continue;
    bar->MouseX = MouseX;
    bar->MouseY = MouseY;
    ScrollBarResult(*bar, bar->MouseMove());
    return true;
  }
  return false;
}

// The caret follows the mouse, and the end of a text selection with it; its other end stays
// where the press put it.
void TTabModel::FollowEditSelection() {
  EditCaret = CaretAtX(EditCaretX, EditTextLength(*this), EditTextLeft, MouseX);
  LayoutEditor();
  if (EditSelStart >= 0 && EditSelEnd != EditCaret) {
    EditSelEnd = EditCaret;
    RepaintFlags |= 1;
  }
  UpdateCursor();
}

void TTabModel::HoverFrameAndCorners() {
  const CSheet& s = *CurSheet;
  const TSel& sel = s.Sel;
  const TTablePlace place = TablePlaceOf(*this);
  if (!sel.BandKind && sel.Count && sel.Box[0] >= -1) {
    const TFrameHover hover =
        FrameHoverAt(place, sel.Box, KindEditable(s, sel.Box[0], sel.Box[1]), MouseX, MouseY);
    HoverSizeAll = hover.SizeAll;
    HoverCross = hover.Cross;
  }
  // Rect holds left column, right column, top row, bottom row.
  if (sel.IsRect && KindEditable(s, sel.Rect[0], sel.Rect[2]) &&
      OnCornerMark(place, sel.Rect, MouseX, MouseY)) {
    HoverInterpolate = 1;
    HoverSizeAll = 0;
    HoverCross = 0;
    // The preview follows every move.
    RepaintFlags |= 1;
  }
}

void TTabModel::HideSpin() {
  if (!SpinShown) return;
  SpinShown = 0;
  RepaintFlags |= 1;
}

bool TTabModel::HoverSpinPair(int col, int row, int kind) {
  if (CurSheet->Sel.BandKind) {
    HideSpin();
    return true;
  }
  if (SpinShown) {
    if (Contains(SpinUpRect, MouseX, MouseY)) SpinHover = 1;
    if (Contains(SpinDownRect, MouseX, MouseY)) SpinHover = 2;
    if (SpinHover) HoverSizeAll = HoverCross = HoverInterpolate = 0;
  }
  if (SpinHover || HoverSizeAll || HoverCross || HoverInterpolate) return true;
  if (SpinUpPressed || SpinDownPressed) {
    // The mouse left the pressed pair: the press is cancelled and steps nothing.
    SpinUpPressed = SpinDownPressed = 0;
    RepaintFlags |= 1;
    UpdateCursor();
    return false;
  }
  if (kind && ItemEditable(col, row)) {
    if (!(SpinShown && SpinCol == col && SpinRow == row)) {
      PlaceSpin(col, row);
      RepaintFlags |= 1;
    }
  } else {
    HideSpin();
  }
  return true;
}
