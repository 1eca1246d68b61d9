// The table view's mouse and key handlers, not built yet: they consume nothing.
#include "tab/TTab.h"

void TTabModel::TableMouseMove() {}

int TTabModel::TableMouseDown() {
  return 0;
}

int TTabModel::TableMouseUp() {
  return 0;
}

int TTabModel::TableRightButtonDown() {
  return 0;
}

int TTabModel::TableDblClick() {
  return 0;
}

int TTabModel::TableMouseWheel(int) {
  return 0;
}

int TTabModel::TableKey(int) {
  return 0;
}
