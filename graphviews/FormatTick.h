#pragma once
// The text of a tick label of the graphs: the value in the form its label step calls for, with
// "m" for thousandths, "k" for thousands and "M" for millions. The decimal point is always ".".
#include <cstddef>

// Writes at most size - 1 characters and a NUL; step and value are physical.
void FormatTick(char* out, std::size_t size, double step, double value);

template <std::size_t N>
void FormatTick(char (&out)[N], double step, double value) {
  FormatTick(out, N, step, value);
}
