// The clipboard commands, not built yet: they do nothing.
#include "tab/TTab.h"

void TTabModel::ClipboardCopy() {}
void TTabModel::ClipboardCopyTable() {}
void TTabModel::ClipboardPaste() {}
void TTabModel::ClipboardCopyGraph() {}
