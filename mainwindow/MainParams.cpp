#include "mainwindow/TMainForm.h"

void TMainForm::CheckParams() {}

void TMainForm::SetDefaultParams() {}

