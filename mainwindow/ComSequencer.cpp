#include "mainwindow/TMainForm.h"

// The communication service of one tick: port manager, device search, link supervision and
// the sequencer step.
void TMainForm::ComSequencer() {}

