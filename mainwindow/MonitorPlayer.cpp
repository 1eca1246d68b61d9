#include "mainwindow/TMainForm.h"

void TMainForm::PlayerInit() {}

void TMainForm::PlayerStop() {}

void TMainForm::PlayerTick() {}

