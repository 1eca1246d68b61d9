// The order of an axis's break points and the range of the cells.
#include <algorithm>
#include <cstdint>

#include "tab/CAxe.h"
#include "tab/Saturate.h"
#include "tab/TabLimits.h"

namespace {

// What an axis's points are held to: index j needs room for the j points below it and for the
// points above it, at least MinGap apart. Taken in 64 bits, so a large gap cannot wrap round.
int32_t LowestFor(const CAxe& axis, int j) {
  return SaturateInt(int64_t{j} * axis.MinGap + axis.MinRaw);
}

int32_t HighestFor(const CAxe& axis, int j) {
  return SaturateInt(int64_t{axis.MaxRaw} - int64_t{axis.Count - j - 1} * axis.MinGap);
}

int32_t Below(int32_t v, int gap) {
  return SaturateInt(int64_t{v} - gap);
}

int32_t Above(int32_t v, int gap) {
  return SaturateInt(int64_t{v} + gap);
}

}  // namespace

void CAxe::Normalize() {
  if (!Values || !Saved || !PushedFrom || !Pushed || Count < 1) return;
  const int n = Count;
  const int g = MinGap;
  int32_t* const v = Values.get();
  const auto forgetPushes = [&] {
    std::fill_n(Pushed.get(), n, 0);
    std::fill_n(PushedFrom.get(), n, 0);
  };

  int first = -1;
  int changed = 0;
  if (LastMoved == -3) {
    changed = n;
    first = 0;
    forgetPushes();
  } else {
    for (int i = 0; i < n; ++i) {
      if (v[i] == Saved[i]) continue;
      if (first < 0) first = i;
      ++changed;
    }
    // Another point is being moved: the earlier pushes are its business no more.
    if (first >= 0 && first != LastMoved) forgetPushes();
  }

  if (changed == 1) {
    const int b = first;
    const auto push = [&](int k, int32_t to) {
      if (!Pushed[k]) {
        PushedFrom[k] = v[k];
        Pushed[k] = 1;
      }
      v[k] = to;
    };
    v[b] = std::max(v[b], LowestFor(*this, b));
    for (int k = b; k > 0 && v[k - 1] > Below(v[k], g); --k) push(k - 1, Below(v[k], g));
    v[b] = std::min(v[b], HighestFor(*this, b));
    for (int k = b; k < n - 1 && v[k + 1] < Above(v[k], g); ++k) push(k + 1, Above(v[k], g));
    // The pushed points go back towards where they were, as far as their neighbours let them.
    for (int round = 0; round < n; ++round) {
      for (int k = 0; k < n; ++k) {
        if (!Pushed[k]) continue;
        if (v[k] < PushedFrom[k]) {
          const int32_t room = k < n - 1 ? Below(v[k + 1], g) : PushedFrom[k];
          v[k] = std::max(v[k], std::min(PushedFrom[k], room));
        } else if (v[k] > PushedFrom[k]) {
          const int32_t room = k > 0 ? Above(v[k - 1], g) : PushedFrom[k];
          v[k] = std::min(v[k], std::max(PushedFrom[k], room));
        }
        if (v[k] == PushedFrom[k]) Pushed[k] = 0;
      }
    }
  } else {
    for (int j = 0; j < n; ++j) {
      v[j] = std::max(v[j], LowestFor(*this, j));
      v[j] = std::min(v[j], HighestFor(*this, j));
    }
    for (int j = first; j >= 1; --j) v[j - 1] = std::min(v[j - 1], Below(v[j], g));
    for (int j = 1; j < n; ++j) v[j] = std::max(v[j], Above(v[j - 1], g));
  }

  std::copy_n(v, n, Saved.get());
  if (first >= 0) LastMoved = first;
}

void CAxe::ClampTable(int cols, int rows) {
  if (!Values) return;
  cols = std::min(cols, kMaxCols);
  rows = std::min(rows, kMaxRows);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      int32_t& cell = Values[c + kMaxCols * r];
      cell = std::max(cell, static_cast<int32_t>(MinRaw));
      cell = std::min(cell, static_cast<int32_t>(MaxRaw));
    }
  }
}
