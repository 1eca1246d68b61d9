// The ranges the graph views show: the span of the values over the current sheet and the sheets
// that belong with it, room for the live lines of an ignition curve, the grid-step entry of
// each axis, and the ranges widened to whole range steps. Every step is taken in double and
// brought back into the 32-bit range, so no widening wraps round.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "graphviews/Graph2DParts.h"
#include "tab/Saturate.h"

namespace {

// The spans of an axis that no sheet contributed to keep these.
constexpr int32_t kNoMin = 0x7FFFFFFF;
constexpr int32_t kNoMax = -0x7FFFFFFF;

// Grid steps of a sheet shown in percent of its base table.
constexpr TGridStep kPercentSteps[] = {
    {10, 5, 1, 1, 2},
    {30, 5, 5, 5, 5},
    {100, 20, 10, 5, 20},
    {500, 100, 50, 25, 100},
};
constexpr int kPercentStepCount = sizeof kPercentSteps / sizeof kPercentSteps[0];

struct Span {
  int32_t min = kNoMin;
  int32_t max = kNoMax;
};

// The points an axis of a sheet holds values for.
int PointsOf(const CSheet& sheet, const CAxe& axis) {
  return std::clamp(axis.Count, 0, &axis == &sheet.X ? kMaxCols : kMaxRows);
}

// The columns (or rows) whose cells count: all of them, or the one of an axis reduced to one.
struct IndexRun {
  int first = 0;
  int end = 0;
};

IndexRun UsedIndexes(const CSheet& sheet, const CAxe& axis) {
  const int n = PointsOf(sheet, axis);
  if (!axis.Single || n == 0) return IndexRun{0, n};
  const int i = std::clamp(axis.SingleIndex, 0, n - 1);
  return IndexRun{i, i + 1};
}

// A range step m (physical units) over a scale s that the widening can work with.
bool Usable(double s, double m) {
  return std::isfinite(s) && s != 0 && std::isfinite(m) && m > 0;
}

// A physical value taken down or up to whole range steps m, back in raw units.
int32_t StepsDown(double physical, double s, double m) {
  return SaturateTrunc(std::floor(m * std::floor(physical / m) / s + 0.5));
}
int32_t StepsUp(double physical, double s, double m) {
  return SaturateTrunc(std::floor(m * std::ceil(physical / m) / s + 0.5));
}

// The range widened by a fifth of a step on either side and rounded out to whole steps; a range
// that started at 0 stays on its side of 0.
void Widen(Span& span, double s, double m) {
  if (!Usable(s, m)) return;
  const double lo = span.min * s;
  double low = lo - 0.2 * m;
  if (lo >= 0 && low < 0) low = 0;
  const double hi = span.max * s;
  double high = hi + 0.2 * m;
  if (hi <= 0 && high > 0) high = 0;
  span.min = StepsDown(low, s, m);
  span.max = StepsUp(high, s, m);
  if (span.max <= span.min) span.max = SaturateTrunc(span.min + m / s);
}

// The smallest span an axis shows: its first range step in raw units, at least 2.
double SmallestSpan(const CAxe& axis) {
  const double m = axis.GridStepCount ? axis.GridSteps[0].RangeStep / axis.Scale : 0.0;
  return m >= 2 ? m : 2.0;
}

void AtLeast(Span& span, double m) {
  if (span.max <= span.min + m) span.max = SaturateTrunc(span.min + m);
}

// A live line's raw value taken into the range.
void TakeIn(Span& span, double raw) {
  if (raw < span.min) span.min = SaturateTrunc(raw);
  if (raw > span.max) span.max = SaturateTrunc(raw);
}

void ChooseFor(CAxe& axis, const Span& span, double s) {
  axis.ChooseGridStep(SaturateTrunc((static_cast<double>(span.max) - span.min) * s));
}

}  // namespace

void TTabModel::AxisSpan(int role, int* min, int* max) {
  if (role != 1 && role != 2) return;
  *min = kNoMin;
  *max = kNoMax;
  const CAxe* graphAxis = role == 1 ? Graph.AxisX : Graph.AxisY;
  if (!graphAxis) return;
  for (int i = 0; i < SheetCount; ++i) {
    CSheet& sheet = Sheets[i];
    const bool swapped = (sheet.Flags & kSheetSwapped) != 0;
    const CAxe& axis = (role == 1) != swapped ? sheet.X : sheet.Y;
    const bool contributes =
        &sheet == CurSheet ||
        (sheet.Enabled && !sheet.Hidden && (axis.KindMask & graphAxis->KindMask) &&
         HasPointValues(axis) == HasPointValues(*graphAxis));
    if (!contributes) continue;
    const int n = PointsOf(sheet, axis);
    if (!HasPointValues(axis)) {
      *min = 0;
      *max = std::max(*max, n - 1);
      continue;
    }
    for (int k = 0; k < n; ++k) {
      *min = std::min(*min, axis.Values[k]);
      *max = std::max(*max, axis.Values[k]);
    }
  }
}

void TTabModel::ValueSpan(int* min, int* max, int* stackOffset, int* firstCurveTop) {
  *min = kNoMin;
  *max = kNoMax;
  // Rises between rows and between columns, and the highest cells of row 0 and column 0.
  int64_t rowRise = 0;
  int64_t colRise = 0;
  int64_t rowTop = kNoMax;
  int64_t colTop = kNoMax;
  for (int i = 0; i < SheetCount && CurSheet; ++i) {
    const CSheet& sheet = Sheets[i];
    const bool contributes =
        &sheet == CurSheet ||
        (sheet.Enabled && !sheet.Hidden && (sheet.Data.KindMask & CurSheet->Data.KindMask));
    if (!contributes || !sheet.Data.Values) continue;
    const int32_t* cells = sheet.Data.Values.get();
    const IndexRun cols = UsedIndexes(sheet, sheet.X);
    const IndexRun rows = UsedIndexes(sheet, sheet.Y);
    for (int r = rows.first; r < rows.end; ++r) {
      for (int c = cols.first; c < cols.end; ++c) {
        const int32_t v = cells[c + kMaxCols * r];
        *min = std::min(*min, v);
        *max = std::max(*max, v);
        if (c > 0 && !sheet.X.Single)
          colRise = std::max(colRise, int64_t{v} - cells[c - 1 + kMaxCols * r]);
        if (r > 0 && !sheet.Y.Single)
          rowRise = std::max(rowRise, int64_t{v} - cells[c + kMaxCols * (r - 1)]);
        if (r == 0) rowTop = std::max<int64_t>(rowTop, v);
        if (c == 0) colTop = std::max<int64_t>(colTop, v);
      }
    }
  }
  const bool swapped = CurSheet && (CurSheet->Flags & kSheetSwapped);
  *stackOffset = SaturateInt(swapped ? colRise : rowRise);
  *firstCurveTop = SaturateInt(swapped ? colTop : rowTop);
}

void TTabModel::AutoRange() {
  CAxe* const x = Graph.AxisX;
  CAxe* const y = Graph.AxisY;
  CAxe* const v = Graph.AxisV;
  if (!x || !y || !v) return;

  Span xs;
  Span ys;
  Span vs;
  int stack = 0;
  int top = 0;
  AxisSpan(1, &xs.min, &xs.max);
  AxisSpan(2, &ys.min, &ys.max);
  ValueSpan(&vs.min, &vs.max, &stack, &top);
  // An axis that no sheet gave values shows its indexes in the end; until then it takes them as
  // its span, so that nothing below works on the markers.
  const bool noX = xs.min == kNoMin;
  const bool noY = ys.min == kNoMin;
  const Span xIndexes{0, x->Count - 1};
  const Span yIndexes{0, y->Count - 1};
  if (noX) xs = xIndexes;
  if (noY) ys = yIndexes;
  if (vs.min == kNoMin) vs = Span{0, 0};

  const double mv = SmallestSpan(*v);
  AtLeast(xs, SmallestSpan(*x));
  AtLeast(ys, SmallestSpan(*y));
  AtLeast(vs, mv);
  if (top <= vs.min + mv) top = SaturateTrunc(vs.min + mv);

  // Room for the live lines; their values are physical.
  const uint32_t flags = CurSheet ? CurSheet->Flags : 0;
  if (flags & kSheetBaseAdvance) {
    const double a = BaseAdvance / v->Scale;
    if (IsRpmAxis(x)) {
      xs.min = std::min(xs.min, 0);
      TakeIn(vs, a);
      if (a > top) top = SaturateTrunc(a);
    }
    if (IsRpmAxis(y)) {
      ys.min = std::min(ys.min, 0);
      TakeIn(vs, a);
    }
  }
  for (const auto& [flag, rpm] :
       {std::pair{kSheetLimiter, LimiterRpm}, std::pair{kSheetStartLimiter, StartLimiterRpm}}) {
    if (!(flags & flag)) continue;
    if (IsRpmAxis(x)) TakeIn(xs, rpm / x->Scale);
    if (IsRpmAxis(y)) TakeIn(ys, rpm / y->Scale);
  }

  ChooseFor(*x, xs, x->Scale);
  if (HasPointValues(*x)) Widen(xs, x->Scale, x->CurGridStep.RangeStep);
  ChooseFor(*y, ys, y->Scale);
  if (HasPointValues(*y)) Widen(ys, y->Scale, y->CurGridStep.RangeStep);
  if (Graph.Mode2D == 3 && (ViewBits & 2)) ys = yIndexes;

  const auto valueTop = [&] {
    return Graph.Mode2D == 3 ? SaturateInt(int64_t{y->Count - 1} * stack + top) : vs.max;
  };
  double s = v->Scale;
  ChooseFor(*v, Span{vs.min, valueTop()}, s);
  if (CurSheet && ShowsPercent(*CurSheet)) {
    s = 1.0;
    const double span = static_cast<double>(valueTop()) - vs.min;
    int k = 0;
    while (k + 1 < kPercentStepCount && span > kPercentSteps[k].Threshold) ++k;
    v->CurGridStep = kPercentSteps[k];
  }

  const double m = v->CurGridStep.RangeStep;
  Widen(vs, s, m);
  if (Usable(s, m)) {
    if (vs.max < vs.min + m / s) {
      if (v->MaxRaw == 0) {
        vs.min = SaturateTrunc(vs.max - m / s);
      } else {
        vs.max = SaturateTrunc(vs.min + m / s);
      }
    }
    // The stack offset: whole range steps exceeding the largest rise by half a step at least.
    stack = StepsUp(stack * s + 0.5 * m, s, m);
    top = StepsUp(top * s + 0.2 * m, s, m);
    if (top < vs.min + m / s) top = SaturateTrunc(vs.min + m / s);
    top = std::min(top, vs.max);
  }

  x->ShownMin = noX ? xIndexes.min : xs.min;
  x->ShownMax = noX ? xIndexes.max : xs.max;
  y->ShownMin = noY ? yIndexes.min : ys.min;
  y->ShownMax = noY ? yIndexes.max : ys.max;
  v->ShownMin = vs.min;
  v->ShownMax = vs.max;
  Graph.StackOffset = stack;
  Graph.FirstCurveTop = top;
  Graph.ValueTop = valueTop();

  Graph.AxisH = x;
  Graph.AxisC = y;
  Graph.CurveCount = 1;
  if (Graph.Mode2D == 1 && x->Single) {
    Graph.AxisH = y;
    Graph.AxisC = x;
  } else if (Graph.Mode2D == 2 && !y->Single) {
    Graph.AxisH = y;
    Graph.AxisC = x;
  } else if (Graph.Mode2D == 3) {
    Graph.CurveCount = y->Count;
  }
}
