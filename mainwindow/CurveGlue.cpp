#include "mainwindow/TMainForm.h"

void TMainForm::UpdateTabs() {}
