// The monitor recorder and player. This version has none yet: the player is never started,
// and the recorder's notes record nothing.
#include "mainwindow/TMainForm.h"

void TMainForm::PlayerInit() {}

void TMainForm::PlayerStop() {}

void TMainForm::PlayerTick() {}

void TMainForm::LogParamsEvent() {}

void TMainForm::LogMonitorEvent() {}

void TMainForm::LogViewEvent() {}
