// Sheet switching, the live operating point and the delayed commit, not built yet: these calls
// do nothing.
#include "tab/TTab.h"

void TTabModel::SelectSheet(int) {}
void TTabModel::UpdateLivePosition() {}
void TTabModel::CommitDueChange() {}
