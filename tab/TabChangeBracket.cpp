// The change bracket: edits report themselves here; quick repeated edits of one item merge
// into one change, and a finished change is committed once, which tells the owner.
#include "tab/TTab.h"

void TTabModel::NoteChange(int kinds, int code) {
  if (code == CHANGE_END && ChangeCode != CHANGE_BEGIN) return;
  if (code == CHANGE_BEGIN && ChangeCode != 0 && ChangeCode != CHANGE_BEGIN) {
    // An edit that opens while a merged one is pending: the pending one is committed first and
    // the new bracket then opens, so that its end is not ignored and its change not lost.
    NoteChange(0, 0);
  }
  ChangeKinds |= kinds;
  AfterChange(CurSheet, kinds);
  if (code == ChangeCode || ChangeCode == 0) {
    ChangeDeadline = TickCount + kChangeMergeTicks;
    ChangeCode = code;
  } else {
    // Another code ends the pending change.
    ChangeCode = 0;
  }
  if (ChangeCode != 0) return;
  if (ChangeKinds != 0) {
    if (CurSheet) CurSheet->ProcToVal();
    NotifyOwner();
    if (CurSheet && (ChangeKinds & (kChangeX | kChangeY))) CurSheet->ResampleBase();
  }
  ChangeKinds = 0;
  ChangeCode = 0;
  ChangeDeadline = 0;
}

void TTabModel::CommitDueChange() {
  if (ChangeKinds != 0 && TickCount >= ChangeDeadline) NoteChange(ChangeKinds, 0);
}
