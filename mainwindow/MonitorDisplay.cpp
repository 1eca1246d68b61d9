#include "mainwindow/TMainForm.h"

void TMainForm::ShowMonitor() {}

