#pragma once
// The colour and the font colour of a control as the program sets them (0x00BBGGRR values).
// The value is kept on the control, so it can be read back exactly as it was set.
#include "platform/core/ColorRef.h"

class QWidget;

// Fills the control's background and its face with the colour. clBtnFace gives the normal face
// again: the palette the control inherits (with its font colour) and its own background fill as
// it was before the program first coloured it.
void SetControlColor(QWidget* control, TColor color);
// The same for the background alone (the window role and the control's own background role),
// the colour of a container: the controls inside it that have no colour of their own show it
// through, while their buttons and fields keep their faces.
void SetBackgroundColor(QWidget* control, TColor color);
// clBtnFace for a control whose colour was never set.
TColor ControlColor(const QWidget* control);
void SetFontColor(QWidget* control, TColor color);
// clWindowText for a control whose font colour was never set.
TColor FontColor(const QWidget* control);
