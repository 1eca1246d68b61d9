#pragma once
// The colour of a lambda value recorded into a curve table, as the table marks it.
#include "platform/core/ColorRef.h"

// Magenta (0xFF00FF) for every value.
TColor MarkColor(int value);
