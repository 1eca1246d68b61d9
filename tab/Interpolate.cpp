/*
 * Fills a rectangle of cells, or computes one point, by blending four corner values along Y on
 * both sides and then blending the two results along X. Fraction supplies the weights, and
 * RoundHalfAway turns each blend back into a 32-bit integer. The sums run in double, so large cell
 * values do not overflow.
 */
#include "tab/Interpolate.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

double Fraction(double position, double from, double to) {
  return to == from ? 0.5 : (position - from) / (to - from);
}

}  // namespace

int32_t RoundHalfAway(double v) {
  if (std::isnan(v)) return 0;
  // 2.5 becomes 3.0 and -2.5 becomes -3.0 before the cast drops the fraction.
  const double rounded = v > 0 ? v + 0.5 : v < 0 ? v - 0.5 : v;
  // Values out of range are caught before the cast, which would be undefined for them.
  if (rounded >= static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  if (rounded <= static_cast<double>(std::numeric_limits<int32_t>::min()))
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(rounded);
}

void InterpolateRect(int32_t* cells, int stride, const int32_t* xs, const int32_t* ys, int c0,
                     int r0, int c1, int r1) {
  if (!cells || c0 < 0 || r0 < 0 || c1 < 0 || r1 < 0) return;
  auto cell = [&](int c, int r) -> int32_t& { return cells[c + r * stride]; };
  // The corners are copied first because the loop overwrites them too.
  const double a = cell(c0, r0);
  const double b = cell(c1, r0);
  const double c = cell(c0, r1);
  const double d = cell(c1, r1);
  auto xPos = [&](int col) { return xs ? static_cast<double>(xs[col]) : col; };
  auto yPos = [&](int row) { return ys ? static_cast<double>(ys[row]) : row; };
  const double xa = xPos(c0);
  const double xb = xPos(c1);
  const double ya = yPos(r0);
  const double yb = yPos(r1);
  for (int col = c0; col <= c1; ++col) {
    const double tx = Fraction(xPos(col), xa, xb);
    for (int row = r0; row <= r1; ++row) {
      const double ty = Fraction(yPos(row), ya, yb);
      const double left = ty * c + (1 - ty) * a;
      const double right = ty * d + (1 - ty) * b;
      cell(col, row) = RoundHalfAway(tx * right + (1 - tx) * left);
    }
  }
}

int32_t InterpolatePoint(int x, int y, int x0, int y0, int x1, int y1, int32_t z00, int32_t z01,
                         int32_t z10, int32_t z11) {
  // Between 10 and 20, x = 25 gives 1.5 and is held at 1, so the result stays within the corner
  // values.
  const double tx = std::clamp(Fraction(x, x0, x1), 0.0, 1.0);
  const double ty = std::clamp(Fraction(y, y0, y1), 0.0, 1.0);
  const double p = ty * z01 + (1 - ty) * z00;
  const double q = ty * z11 + (1 - ty) * z10;
  return RoundHalfAway(tx * q + (1 - tx) * p);
}
