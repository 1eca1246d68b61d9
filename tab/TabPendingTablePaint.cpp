// The painted table, not built yet: nothing is drawn.
#include "tab/TTab.h"

void TTabModel::PaintTable(TCanvas&) {}
