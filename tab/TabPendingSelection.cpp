// The selection's operations, not built yet: these calls do nothing.
#include "tab/TSel.h"

void TSel::Clear() {}

int TSel::TrackBand(THitRects*, int, int, int) {
  return 0;
}
