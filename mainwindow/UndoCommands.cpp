#include "mainwindow/TMainForm.h"

void TMainForm::UndoReset() {}

