#include "mainwindow/TMainForm.h"

void TMainForm::ResetVersionTexts() {}

std::string TMainForm::FormatProgramVersion() { return {}; }

std::string TMainForm::FormatConnectionText() { return {}; }

void TMainForm::InstallHintHandler() {}

