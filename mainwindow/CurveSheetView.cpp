// The window's side of the curve sheet that is shown (0 curve A, 1 curve B): the recorder notes
// it in its view events and the player selects it again. The curve control is not in the window
// yet, so the sheet is kept here; once it is, the two members read and select the control's
// current sheet.
#include "mainwindow/TMainForm.h"

int TMainForm::CurveSheetIndex() const {
  return CurveSheetShown;
}

void TMainForm::SelectCurveSheet(int sheet) {
  CurveSheetShown = sheet;
}

// The curve control reports a committed change or a click on a sheet tab: the change goes into
// the image as every edit does, and a recording notes the sheet now shown.
void TMainForm::TabChanged() {
  if (Initialised) ModelRefresh();
  LogViewEvent();
}
