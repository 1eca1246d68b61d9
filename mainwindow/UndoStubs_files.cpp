// Stand-ins for the undo ring's snapshot and comparison until the ring is in the window.
#include "mainwindow/TMainForm.h"

void TMainForm::UndoPush() {}
void TMainForm::CompareSettings() {}
