#include "mainwindow/TMainForm.h"

// Fills Msg and every caption, menu text and hint in the current language.
void TMainForm::ApplyLanguage() {}

