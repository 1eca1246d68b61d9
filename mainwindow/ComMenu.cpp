#include "mainwindow/TMainForm.h"

void TMainForm::CreateComMenu() {}

void TMainForm::UpdateComMenu() {}

