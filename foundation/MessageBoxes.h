#pragma once
// The program's message box and error box. Both go through the prompts layer, so no window is
// opened from here and tests answer them from a script.
#include "platform/core/Prompts.h"

// A box with the given text, caption and type flags (Mb::...); returns the box's result (Id::...).
// A null text or caption shows as empty.
int ShowMessageBox(const char* text, const char* caption, unsigned type);

// ShowMessageBox with the caption "Error" and the error icon added to the type flags.
int ShowErrorBox(const char* text, unsigned type);
