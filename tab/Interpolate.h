#pragma once
// Bilinear interpolation over the cells of a sheet, and the rounding the control uses for it.
#include <cstdint>

// v rounded half away from zero (0.5 added to a positive, subtracted from a negative value,
// then truncated), held within the 32-bit range; NaN gives 0.
int32_t RoundHalfAway(double v);

// Overwrites every cell of the inclusive rectangle c0..c1, r0..r1 from its four corners,
// cells[c + r x stride]. Positions along X are the X point values when xs is given, else the
// column indexes (likewise Y). A fraction is 0.5 where the two corner positions are equal, and
// is not clamped: positions outside the corners' span extrapolate. Nothing happens when any of
// the four indexes is negative.
void InterpolateRect(int32_t* cells, int stride, const int32_t* xs, const int32_t* ys, int c0,
                     int r0, int c1, int r1);

// The value at (x, y) between z00 at (x0, y0), z01 at (x0, y1), z10 at (x1, y0) and z11 at
// (x1, y1); the fractions are clamped into 0..1, and are 0.5 where the two positions are equal.
int32_t InterpolatePoint(int x, int y, int x0, int y0, int x1, int y1, int32_t z00, int32_t z01,
                         int32_t z10, int32_t z11);
