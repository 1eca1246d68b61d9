#include "foundation/ScaleColor.h"

namespace {
TColor ScaleChannel(TColor value, double factor) {
  const double scaled = static_cast<double>(value) * factor;
  // The callers pass factors between 0 and 1; anything else is held to the channel's range so
  // that one channel never spills into the next.
  if (!(scaled > 0.0)) return 0;
  if (scaled >= 255.0) return 255;
  return static_cast<TColor>(scaled);
}
}  // namespace

TColor ScaleColor(TColor color, double redFactor, double greenFactor, double blueFactor) {
  const TColor red = ScaleChannel(color & 0xFF, redFactor);
  const TColor green = ScaleChannel((color >> 8) & 0xFF, greenFactor);
  const TColor blue = ScaleChannel((color >> 16) & 0xFF, blueFactor);
  return red + 256 * green + 65536 * blue;
}
