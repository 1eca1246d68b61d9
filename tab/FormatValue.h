#pragma once
// The text of a raw axis or cell value as the table, the graphs, the inline editor and the
// clipboard show it: raw x scale with the decimals the scale calls for, a blank between groups
// of three digits, trailing zeros removed, and the unit when asked for. The decimal point is
// always "."; the desktop's language plays no part.
#include <cstddef>
#include <cstdint>

// Decimals for a scale: 0 for a scale of 1 or more (and for 0, which has none), else
// trunc(0.99 - log10(|scale|)), kept within 0..15. 0.1 gives 1, 0.05 and 0.01 give 2.
int ScaleDecimals(double scale);

// Writes the text into `out`, at most size - 1 characters and a NUL; a text that does not fit
// is cut. With a unit and withUnit non-zero, a blank and the unit follow (an empty unit leaves
// one trailing blank).
void FormatValue(char* out, std::size_t size, int32_t raw, double scale, const char* unit,
                 int withUnit);

template <std::size_t N>
void FormatValue(char (&out)[N], int32_t raw, double scale, const char* unit, int withUnit) {
  FormatValue(out, N, raw, scale, unit, withUnit);
}
