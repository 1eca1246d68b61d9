// The right button, the double click and the wheel over the table: what the context menu will
// act on, opening the editor, and stepping the item beside the spin pair.
#include "tab/TableInput.h"

void TTabModel::RightClickItem(int m, int col, int row) {
  const CSheet& s = *CurSheet;
  const TSel& sel = s.Sel;
  const auto selected = [&](int c, int r) { return (sel.Flags(c, r) & kSelSelected) != 0; };
  // Whether every cell of columns c0..c1 and rows r0..r1 is selected.
  const auto allSelected = [&](int c0, int c1, int r0, int r1) {
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c)
        if (!selected(c, r)) return false;
    return true;
  };
  switch (m) {
    case 1:
      if (!selected(col, row)) SelectBlock(1, col, col, row, row);
      break;
    case 2:
      if (!selected(col, -1)) SelectBlock(2, col, col, -1, -1);
      break;
    case 4:
      if (!selected(-1, row)) SelectBlock(4, -1, -1, row, row);
      break;
    case 8: {
      // A column bar: the column's cells, its one cell beside a reduced Y axis.
      const int r0 = s.Y.Single ? s.Y.SingleIndex : 0;
      const int r1 = s.Y.Single ? s.Y.SingleIndex : s.Y.Count - 1;
      if (!allSelected(col, col, r0, r1)) SelectBlock(1, col, col, r0, r1);
      break;
    }
    case 16: {
      const int c0 = s.X.Single ? s.X.SingleIndex : 0;
      const int c1 = s.X.Single ? s.X.SingleIndex : s.X.Count - 1;
      if (!allSelected(c0, c1, row, row)) SelectBlock(1, c0, c1, row, row);
      break;
    }
    default:
      break;
  }
}

int TTabModel::TableRightButtonDown() {
  if (!CurSheet) return 0;
  TSel& sel = CurSheet->Sel;
  if (sel.BandKind) {
    sel.Commit(&VisibleRects);
    ProcessMouseMove();
    RepaintFlags |= 1;
  }
  // The hit test keeps the column and row under the point for the menu's insert commands.
  const int m = VisibleRects.HitKinds(MouseX, MouseY);
  if (!m) sel.Clear();
  // As for the left button, the select-all area before the titles, whose corner holds it.
  const TTablePlace place = TablePlaceOf(*this);
  // Every cell, or every point of a title's axis, whatever was selected before.
  const int whole = InSelectAllArea(place, MouseX, MouseY) ? 1 : TitleAt(place, MouseX, MouseY);
  if (whole) {
    SelectAllOf(whole);
  } else {
    RightClickItem(m, VisibleRects.HoverCol, VisibleRects.HoverRow);
  }
  RepaintFlags |= 1;
  return 0;
}

int TTabModel::TableDblClick() {
  if (!CurSheet) return 0;
  if (SpinShown && SpinHover) {
    if (SpinHover == 1) {
      SpinUpPressed = 1;
    } else {
      SpinDownPressed = 1;
    }
    SpinPressTick = TickCount;
    RepaintFlags |= 1;
    return 1;
  }
  int col = -2;
  int row = -2;
  const int kind = VisibleRects.HitCell(MouseX, MouseY, &col, &row);
  if (!kind || !ItemEditable(col, row)) {
    if (PressScrollBars() & kScrollTookMouse) return 1;
    UpdateCursor();
    return 0;
  }
  if (!(EditOpen && EditCol == col && EditRow == row)) BeginEdit(col, row, 0);
  ProcessMouseMove();
  const int n = EditTextLength(*this);
  EditSelStart = 0;
  EditSelEnd = n;
  EditCaret = CaretAtX(EditCaretX, n, EditTextLeft, MouseX);
  LayoutEditor();
  RepaintFlags |= 1;
  return 1;
}

int TTabModel::TableMouseWheel(int step) {
  if (!CurSheet || !SpinShown) return 0;
  SpinStep(step);
  return 1;
}
