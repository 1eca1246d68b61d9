#include "mainwindow/TMainForm.h"

void TMainForm::CreateControls() {}

void TMainForm::ApplyStartupVisibility() {}

void TMainForm::UpdateCommandEnabling() {}

void TMainForm::SetStatusPanel(int, const std::string&) {}

