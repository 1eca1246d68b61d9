#include "mainwindow/TMainForm.h"

void TMainForm::UpdateHistoryMenu() {}

