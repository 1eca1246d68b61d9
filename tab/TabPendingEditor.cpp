// The inline editor and the table's scrolling, not built yet: these calls do nothing.
#include "tab/TTab.h"

int TTabModel::CommitEdit() {
  return 0;
}

void TTabModel::ScrollBy(int, int) {}
void TTabModel::ScrollIntoView(int, int) {}
void TTabModel::BeginEdit(int, int, int) {}
void TTabModel::LayoutEditor() {}
void TTabModel::ClearEditSelection(int) {}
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
