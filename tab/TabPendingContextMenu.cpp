// The context menu's items, not built yet: the menu keeps what it holds.
#include "tab/TTab.h"

void TTab::BuildPopupMenu() {}
