// The inline editor and the table's scrolling, not built yet: these calls do nothing.
#include "tab/TTab.h"

int TTabModel::CommitEdit() {
  return 0;
}

void TTabModel::ScrollBy(int, int) {}
