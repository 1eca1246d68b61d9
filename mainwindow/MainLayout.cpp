#include "mainwindow/TMainForm.h"

void TMainForm::ApplyStartupVisibility() {}

void TMainForm::UpdateCommandEnabling() {}

void TMainForm::SetStatusPanel(int, const std::string&) {}

