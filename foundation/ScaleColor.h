#pragma once
// Darkens or lightens a colour channel by channel (the on/off map greys out cells this way).
#include "platform/core/ColorRef.h"

// Each channel of the 24-bit 0x00BBGGRR colour times its factor, truncated toward zero and kept
// in 0..255, recombined as red + 256 * green + 65536 * blue.
TColor ScaleColor(TColor color, double redFactor, double greenFactor, double blueFactor);
