// The end of a block drag, not built yet: the call does nothing.
#include "tab/TTab.h"

void TTabModel::DragFill() {}
