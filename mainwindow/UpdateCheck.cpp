#include "mainwindow/TMainForm.h"

void TMainForm::StartUpdateThread() {}

void TMainForm::StopUpdateThread() {}

