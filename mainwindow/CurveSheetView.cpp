// The curve sheet that is shown (0 curve A, 1 curve B): the recorder notes it in its view events
// and the player selects it again. A sheet the player selects is only shown; the page follows
// it at the next edit of the curve, as it does after the Tab key.
#include "mainwindow/TMainForm.h"

int TMainForm::CurveSheetIndex() const {
  return MainTab ? MainTab->CurSheetIndex : 0;
}

void TMainForm::SelectCurveSheet(int sheet) {
  if (MainTab) MainTab->SelectSheet(sheet);
}
