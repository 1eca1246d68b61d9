#include "mainwindow/TMainForm.h"

void TMainForm::ModelInit() {}

void TMainForm::ModelControlsToParams() {}

void TMainForm::ModelParamsToControls() { ParamsToControls(); }

// Does nothing for this unit type.
void TMainForm::ModelTick() {}

void TMainForm::ParamsToControls() {}

void TMainForm::UpdateParamStates() {}

void TMainForm::CreateParamPage() {}

void TMainForm::FixRpmPulsuText() {}

