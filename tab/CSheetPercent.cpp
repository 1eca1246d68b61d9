// Percent-of-base sheets: the base table on the sheet's grid, and the absolute values of the
// percentages.
#include <algorithm>
#include <cstdint>

#include "tab/CSheet.h"
#include "tab/Saturate.h"

namespace {

// The base segment (lo, lo + 1) that holds `a` on base points p[0 .. count - 1], and where `a`
// stands in it from 0 to 1. With fewer than two base points there is no segment: the first
// point serves alone.
struct Segment {
  int lo = 0;
  int hi = 0;
  double f = 0.0;
};

Segment FindSegment(const int32_t* p, int count, int limit, int32_t a) {
  count = std::min(count, limit);
  if (count < 2) return Segment{};
  int j = 0;
  while (j < count - 2 && p[j + 1] < a) ++j;
  const double span = static_cast<double>(p[j + 1]) - p[j];
  const double f = span == 0 ? 0.5 : (static_cast<double>(a) - p[j]) / span;
  return Segment{j, j + 1, std::clamp(f, 0.0, 1.0)};
}

// Half away from zero.
int32_t Round(double v) {
  return SaturateTrunc(v < 0 ? v - 0.5 : v + 0.5);
}

}  // namespace

void CSheet::ResampleBase() {
  if (!BaseTable || !BaseX || !BaseY || !BaseAtGrid || !X.Values || !Y.Values) return;
  const int rows = std::min(Y.Count, kMaxRows);
  const int cols = std::min(X.Count, kMaxCols);
  const auto base = [&](int col, int row) -> double { return BaseTable[col + kMaxCols * row]; };
  for (int i = 0; i < rows; ++i) {
    const Segment y = FindSegment(BaseY.get(), BaseYCount, kMaxRows, Y.Values[i]);
    for (int k = 0; k < cols; ++k) {
      const Segment x = FindSegment(BaseX.get(), BaseXCount, kMaxCols, X.Values[k]);
      const double value = x.f * (base(x.hi, y.hi) * y.f + base(x.hi, y.lo) * (1 - y.f)) +
                           (1 - x.f) * (base(x.lo, y.hi) * y.f + base(x.lo, y.lo) * (1 - y.f));
      BaseAtGrid[k + kMaxCols * i] = Round(value);
    }
  }
}

void CSheet::ProcToVal() {
  if (!(Flags & kSheetPercent) || !BaseAtGrid || !AbsValues || !Data.Values) return;
  if (!PercentShown) {
    std::copy_n(Data.Values.get(), kMaxCells, AbsValues.get());
    return;
  }
  for (int i = 0; i < kMaxCells; ++i) {
    const int64_t base = BaseAtGrid[i] == 0 ? 1 : BaseAtGrid[i];
    const int64_t p = Data.Values[i];
    // Half away from zero; the division truncates toward zero.
    const int64_t r = (p < 0) != (base < 0) ? -50 : 50;
    AbsValues[i] = SaturateInt((p * base + r) / 100);
  }
}
