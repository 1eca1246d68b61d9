// Hints, cursors and the hot-spots of the control.
#include "foundation/LangText.h"
#include "tab/TTab.h"

namespace {

// Rows of the table down to the hot-spots below it.
int RowsShown(const CSheet& sheet, int visibleRows, int whenSingle) {
  if (sheet.Y.Single) return whenSingle;
  return sheet.Y.Count < visibleRows ? sheet.Y.Count : visibleRows;
}

}  // namespace

bool TTabModel::OverViewToggle() const {
  if (!CurSheet) return false;
  const float top = CellsY + RowsShown(*CurSheet, VisibleRows, 1) * CellHeight - 2;
  return TableX - 10 <= MouseX && MouseX < TableX + 2 && top <= MouseY && MouseY <= top + 12;
}

// Unlike the view toggle, a reduced Y axis counts as no row here, which puts the spot 5 pixels
// below CellsY itself.
bool TTabModel::OverProportionalToggle() const {
  if (!CurSheet) return false;
  const int left = TableX + RowHeaderWidth;
  const float top = CellsY + RowsShown(*CurSheet, VisibleRows, 0) * CellHeight + 5;
  return left - 10 <= MouseX && MouseX < left + 6 && top <= MouseY && MouseY <= top + 16;
}

bool TTabModel::OverTitleBox() const {
  if (SheetCount != 1 || !(Style & kStyleSingleTitle)) return false;
  const int left = VisibleCols * CellWidth < 200 ? 0 : 10;
  // With header buttons the box is 15 pixels wide; without them the sum comes out as Width,
  // whatever left is.
  const int right = left + ((Style & kStyleHeaderButtons) ? 15 : Width - left);
  const int top = (Style & kStyleHeaderButtons) ? 5 : 1;
  return left <= MouseX && MouseX <= right && top <= MouseY && MouseY <= top + 15;
}

void TTabModel::UpdateCursor() {
  // The first flag set wins: text beats size-all, which beats the cross.
  const int kind = HoverText      ? kCursorIBeam
                   : HoverSizeAll ? kCursorSizeAll
                   : HoverCross   ? kCursorCross
                                  : kCursorArrow;
  const Qt::CursorShape shape = Cursors[kind];
  if (shape == CurrentCursor) return;
  CurrentCursor = shape;
  ApplyCursor(shape);
}

void TTabModel::UpdateHint() {
  // The old values are kept so that HintChanged is called only when the text or its visibility
  // differs.
  const std::string oldHint = Hint;
  const int oldShowHint = ShowHint;
  int hovered = -1;
  for (int i = 0; i < kTabButtons; ++i)
    if (Buttons[i].Hover) hovered = i;
  // Hint and ShowHint carry over from the previous call and are dropped only when none of these
  // three sources is active. The later blocks overwrite the earlier ones, so graph text beats a
  // button's hint and the two toggles beat both.
  if (hovered < 0 && Graph.HintText[0] == '\0' && !HoverInterpolate) ShowHint = 0;
  if (hovered >= 0 && Buttons[hovered].Hint) {
    Hint = LangText(LangLiteral(Buttons[hovered].Hint));
    ShowHint = 1;
  }
  if (HoverInterpolate != PrevHoverInterpolate) {
    Hint = LANG_TEXT("###Interpolation####Interpolace");
    ShowHint = 1;
  }
  if (Graph.HintText[0] != '\0') {
    Hint = Graph.HintText;
    ShowHint = 1;
  }
  if (!ShowHint) Hint.clear();
  if (!(Style & kStyleHeaderButtons) && (MainView == 1 || MainView == 2) && OverViewToggle()) {
    Hint = LANG_TEXT("###2D Graph / Table view####2D Graf / Tabulkové zobrazení");
    ShowHint = 1;
  }
  if ((Style & kStyleCheckMap) && OverProportionalToggle()) {
    Hint = LANG_TEXT(
        "###Proporcional / nonproporcional view####Proporcionální / neproporcionální zobrazení");
    ShowHint = 1;
  }
  if (Hint != oldHint || ShowHint != oldShowHint) HintChanged();
}
