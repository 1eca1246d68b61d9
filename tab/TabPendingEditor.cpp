// The table's scrolling and keyboard navigation and the end of a block drag, not built yet:
// these calls do nothing.
#include "tab/TTab.h"

void TTabModel::ScrollBy(int, int) {}
void TTabModel::ScrollIntoView(int, int) {}
void TTabModel::ScrollToSelection() {}

int TTabModel::GetSelectionAnchor(int* col, int* row) {
  *col = -2;
  *row = -2;
  return 0;
}

int TTabModel::MoveSelection(int, int, int) {
  return 0;
}

void TTabModel::DragFill() {}
