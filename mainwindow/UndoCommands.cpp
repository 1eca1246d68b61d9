#include "mainwindow/TMainForm.h"

void TMainForm::UndoReset() {}


void TMainForm::CompareSettings() {}

void TMainForm::UndoPush() {}
