#pragma once
// Brings a restored window's rectangle onto one of the present monitors: a window saved on a
// monitor that has gone, or larger than the monitors now present, is moved and shrunk onto the
// monitor it sticks out of least.
#include <span>

// Left and top inclusive, right and bottom exclusive.
struct FitRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const FitRect&) const = default;
};

// How far r sticks out beyond the monitor's edges, the four sides summed (a side counts only
// where it sticks out).
long long MonitorProtrusion(const FitRect& r, const FitRect& monitor);

// Changes r in place: the monitor with the smallest protrusion wins (the first on equal sums);
// with a protrusion of 0, or with no monitor at all, r stays as it is. Otherwise r is shrunk
// to the monitor where it is larger, moved left, up, right and down until it lies inside, and
// finally cut at the monitor's right and bottom edges.
void FitRectToMonitor(FitRect& r, std::span<const FitRect> monitors);
