#pragma once
// The colour and the font colour of a control as the program sets them (0x00BBGGRR values).
// The value is kept on the control, so it can be read back exactly as it was set.
#include "platform/core/ColorRef.h"

class QWidget;

// Fills the control's background with the colour; clBtnFace gives the normal face again.
void SetControlColor(QWidget* control, TColor color);
// clBtnFace for a control whose colour was never set.
TColor ControlColor(const QWidget* control);
void SetFontColor(QWidget* control, TColor color);
// clWindowText for a control whose font colour was never set.
TColor FontColor(const QWidget* control);
