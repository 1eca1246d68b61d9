/*
 * Scores the monitors by protrusion, then fits the rectangle to the best one in place.
 */
#include "foundation/MonitorFit.h"

#include <algorithm>

long long MonitorProtrusion(const FitRect& r, const FitRect& m) {
  // 64-bit, so that absurd stored positions cannot overflow the sum.
  auto beyond = [](long long a, long long b) { return a > b ? a - b : 0LL; };
  return beyond(m.left, r.left) + beyond(r.right, m.right) + beyond(m.top, r.top) +
         beyond(r.bottom, m.bottom);
}

void FitRectToMonitor(FitRect& r, std::span<const FitRect> monitors) {
  if (monitors.empty()) return;
  size_t best = 0;
  long long bestSum = MonitorProtrusion(r, monitors[0]);
  for (size_t i = 1; i < monitors.size(); ++i) {
    const long long sum = MonitorProtrusion(r, monitors[i]);
    if (sum < bestSum) {
      bestSum = sum;
      best = i;
    }
  }
  if (bestSum == 0) return;
  const FitRect& m = monitors[best];
  auto shift = [&r](int dx, int dy) {
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
  };
  // Shrinking comes before shifting: once the rectangle is no larger than the monitor, aligning
  // one edge cannot push the opposite one out.
  if (r.Width() > m.Width()) {
    r.left = m.left;
    r.right = m.right;
  }
  if (r.Height() > m.Height()) {
    r.top = m.top;
    r.bottom = m.bottom;
  }
  // On a monitor spanning 0 to 1920, a rectangle from 1800 to 2300 shifts by -380 and ends up at
  // 1420 to 1920.
  if (r.right > m.right) shift(m.right - r.right, 0);
  if (r.bottom > m.bottom) shift(0, m.bottom - r.bottom);
  if (r.left < m.left) shift(m.left - r.left, 0);
  if (r.top < m.top) shift(0, m.top - r.top);
  r.right = std::min(r.right, m.right);
  r.bottom = std::min(r.bottom, m.bottom);
}
