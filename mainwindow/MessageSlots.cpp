#include "mainwindow/TMainForm.h"

void TMainForm::InitMessageSlots() {}

void TMainForm::ExpireMessageSlots() {}

void TMainForm::FreeMessageSlots() {}

void TMainForm::UpdateCaption() {}

