// The editing commands, not built yet: these calls do nothing.
#include "tab/TTab.h"

void TTabModel::DoCommand(int) {}
void TTabModel::SpinStep(int) {}
void TTabModel::IncrementSelection(int) {}
