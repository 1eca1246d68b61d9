// A sheet's arrays.
#include "tab/CSheet.h"

#include <memory>

namespace {

// A zeroed array of n elements.
template <class T>
std::unique_ptr<T[]> Zeroed(int n) {
  // The array form of make_unique value-initialises its elements, which is what zeroes them.
  return std::make_unique<T[]>(n);
}

// The point arrays of an X or Y axis.
void AllocPoints(CAxe& axis, int n) {
  axis.Values = Zeroed<int32_t>(n);
  axis.Marks = Zeroed<uint8_t>(n);
  axis.Saved = Zeroed<int32_t>(n);
  axis.PushedFrom = Zeroed<int32_t>(n);
  axis.Pushed = Zeroed<int32_t>(n);
}

}  // namespace

// Flags must be set before this runs, since it decides which optional arrays exist. Arrays take
// the largest grid, so later count changes need no reallocation; a second call replaces them with
// zeroed ones.
void CSheet::Alloc() {
  Data.Values = Zeroed<int32_t>(kMaxCells);
  Data.Marks = Zeroed<uint8_t>(kMaxCells);
  AllocPoints(X, kMaxCols);
  AllocPoints(Y, kMaxRows);
  if (Flags & kSheetPercent) {
    BaseTable = Zeroed<int32_t>(kMaxCells);
    BaseAtGrid = Zeroed<int32_t>(kMaxCells);
    AbsValues = Zeroed<int32_t>(kMaxCells);
    BaseX = Zeroed<int32_t>(kMaxCols);
    BaseY = Zeroed<int32_t>(kMaxRows);
  }
  if (Flags & kSheetLambda) Lambda = Zeroed<uint8_t>(kMaxCells);
}

// Resets the optional arrays whatever Flags says now. ResampleBase and ProcToVal then return at
// their null checks.
void CSheet::Free() {
  X.FreeArrays();
  Y.FreeArrays();
  Data.FreeArrays();
  BaseTable.reset();
  BaseX.reset();
  BaseY.reset();
  BaseAtGrid.reset();
  AbsValues.reset();
  Lambda.reset();
}
