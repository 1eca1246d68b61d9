// The left button over the table: pressing and letting go of a spin button, interpolating from
// a corner mark, placing the caret in the edited text, block drags from the frame, selecting
// all or an axis's points, the scroll bars and the rubber band.
#include <algorithm>

#include "tab/TableInput.h"

namespace {

constexpr int kCommandInterpolate = 101;
constexpr int kDragExtend = 1;
constexpr int kDragMove = 2;

}  // namespace

void TTabModel::SelectBlock(int kind, int c0, int c1, int r0, int r1) {
  TSel& sel = CurSheet->Sel;
  sel.Clear();
  sel.BandKind = kind;
  const int cols = std::min(c1, kMaxCols - 1);
  const int rows = std::min(r1, kMaxRows - 1);
  if (kind == 2) {
    for (int c = std::max(c0, 0); c <= cols; ++c) sel.ColFlags[c] |= kSelInBand;
  } else if (kind == 4) {
    for (int r = std::max(r0, 0); r <= rows; ++r) sel.RowFlags[r] |= kSelInBand;
  } else {
    for (int r = std::max(r0, 0); r <= rows; ++r)
      for (int c = std::max(c0, 0); c <= cols; ++c) sel.CellFlags[c + kMaxCols * r] |= kSelInBand;
  }
  sel.UpdateBounds();
  sel.Commit(&VisibleRects);
}

void TTabModel::SelectAllOf(int kind) {
  const CSheet& s = *CurSheet;
  SelectBlock(kind, 0, s.X.Count - 1, 0, s.Y.Count - 1);
}

int TTabModel::PressScrollBars() {
  AimScrollBars();
  const int horizontal = ScrollBarResult(HScroll, HScroll.MouseDown());
  const int vertical = ScrollBarResult(VScroll, VScroll.MouseDown());
  return horizontal | vertical;
}

// The select-all area toggles every cell; an axis title selects all of its points.
int TTabModel::PressSelectAllOrTitle() {
  const CSheet& s = *CurSheet;
  const TTablePlace place = TablePlaceOf(*this);
  if (InSelectAllArea(place, MouseX, MouseY)) {
    if (s.Sel.Count < s.X.Count * s.Y.Count) {
      SelectAllOf(1);
    } else {
      CurSheet->Sel.Clear();
    }
    RepaintFlags |= 1;
    ProcessMouseMove();
    return 1;
  }
  const int title = TitleAt(place, MouseX, MouseY);
  if (!title) return 0;
  SelectAllOf(title);
  RepaintFlags |= 1;
  return 1;
}

int TTabModel::TableMouseDown() {
  if (!CurSheet) return 0;
  const int x = MouseX;
  const int y = MouseY;
  int col = -2;
  int row = -2;
  VisibleRects.HitCell(x, y, &col, &row);
  EditTextPressed = 0;

  if (SpinShown && SpinHover) {
    CommitEdit();
    if (SpinHover == 1) {
      SpinUpPressed = 1;
    } else {
      SpinDownPressed = 1;
    }
    SpinRepeated = 0;
    SpinPressTick = TickCount;
    RepaintFlags |= 1;
    return 1;
  }
  if (HoverInterpolate) {
    DoCommand(kCommandInterpolate);
    return 1;
  }
  if (EditOpen) {
    if (col == EditCol && row == EditRow) {
      // The caret goes to the press, and a text selection may be dragged from there.
      EditCaret = CaretAtX(EditCaretX, EditTextLength(*this), EditTextLeft, x);
      EditSelStart = EditSelEnd = EditCaret;
      EditTextPressed = 1;
      LayoutEditor();
      RepaintFlags |= 1;
      return 1;
    }
    CommitEdit();
    RepaintFlags |= 1;
  }
  if (HoverCross || HoverSizeAll) {
    DragMode = HoverCross ? kDragExtend : kDragMove;
    DragStartX = x;
    DragStartY = y;
    const int* box = CurSheet->Sel.Box;
    DragRect[0] = std::min(box[0], box[2]);
    DragRect[1] = std::min(box[1], box[3]);
    DragRect[2] = std::max(box[0], box[2]);
    DragRect[3] = std::max(box[1], box[3]);
    ProcessMouseMove();
    RepaintFlags |= 1;
    return 1;
  }
  if (PressSelectAllOrTitle()) return 1;
  if (PressScrollBars() & kScrollTookMouse) return 1;
  if (x < TableX || x > CellsX + ShownCols * CellWidth || y < TableY ||
      y > CellsY + ShownRows * CellHeight)
    return 0;
  TSel& sel = CurSheet->Sel;
  sel.BeginBandAt(&VisibleRects, x, y, Shift, Ctrl);
  if (sel.BandKind) sel.BandKind |= kBandInTable;
  ProcessMouseMove();
  RepaintFlags |= 1;
  return 1;
}

int TTabModel::TableMouseUp() {
  if (!CurSheet) return 0;
  EditTextPressed = 0;
  if (SpinShown && (SpinUpPressed || SpinDownPressed)) {
    SpinUpPressed = SpinDownPressed = 0;
    // A click steps once; a held button has stepped on the ticks already.
    if (!SpinRepeated && SpinHover) SpinStep(SpinHover == 1 ? 1 : -1);
    RepaintFlags |= 1;
    return 1;
  }
  if (DragMode) {
    DragFill();
    DragMode = 0;
    RepaintFlags |= 1;
    UpdateCursor();
    return 1;
  }
  AimScrollBars();
  const int horizontal = ScrollBarResult(HScroll, HScroll.MouseUp());
  const int vertical = ScrollBarResult(VScroll, VScroll.MouseUp());
  if ((horizontal | vertical) & kScrollTookMouse) return 1;
  CurSheet->Sel.Commit(&VisibleRects);
  ProcessMouseMove();
  RepaintFlags |= 1;
  return 0;
}
