// The editing commands, not built yet: these calls do nothing.
#include "tab/TTab.h"

void TTabModel::DoCommand(int) {}
void TTabModel::SpinStep(int) {}
void TTabModel::IncrementSelection(int) {}
void TTabModel::InsertLine(int, int) {}
void TTabModel::DeleteLine(int, int) {}
void TTabModel::DeleteSelectedLines(int) {}

int TTabModel::GetSelectionKind(int* count, int* editable) {
  *count = 0;
  *editable = 0;
  return 0;
}

int TTabModel::CellStep(int, int, int n) {
  return n;
}
