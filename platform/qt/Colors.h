#pragma once
// The one place where a 0x00BBGGRR colour becomes a QColor.
#include <QColor>

#include "platform/core/ColorRef.h"

// System colours map to the application palette; clNone gives an invalid QColor. Needs QtGui
// only, so the off-screen drawing of the curve control can use it.
QColor ToQColor(TColor color);
