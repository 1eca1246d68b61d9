#include "mainwindow/TMainForm.h"

void TMainForm::InitSettingsPaths() {}

void TMainForm::LoadSettings() {}

void TMainForm::SaveSettings() {}

