#pragma once
// One axis of a sheet: the X axis (columns), the Y axis (rows) or the data axis, whose values
// are the cells. Names, unit, point values, limits, the scale from raw to physical values and
// the grid-step lists of the graphs.
#include <cstdint>
#include <memory>

#include "platform/core/ColorRef.h"

class QImage;

// One entry of a grid-step list (physical units). A list ends at the first entry whose grid
// step is 0.
struct TGridStep {
  double Threshold = 0.0;  // largest displayed span the entry serves
  double RangeStep = 0.0;
  double GridStep = 0.0;
  double Spare = 0.0;  // kept with the entry; the control does not read it
  double LabelStep = 0.0;
};

struct CAxe {
  // Background of the axis's header cells.
  TColor Color = 0xFFFFFF;
  // Optional picture tiled over the axis header.
  const QImage* Bitmap = nullptr;
  char Label[256] = {};     // trilingual, at most 255 characters
  char ShortName[64] = {};  // "RPM", "TP", "ADV" ...: selects the live value, heads the clipboard
  char Unit[16] = {};
  // The values are formatted with the unit.
  int ShowUnit = 0;
  // Largest, smallest and current number of points.
  int Max = 1;
  int Min = 1;
  int Count = 1;
  // Reduced to one index: the table shows one column (row) of it and no header of its own.
  int Single = 0;
  int SingleIndex = 0;
  // Which index to use when reduced: an index, or -1 the first, -2 the last, -3 the middle.
  int SingleMode = -1;
  int Editable = 1;
  int Insertable = 1;
  // 0 always in use; 1 the user may choose to use only this axis or both; 2 never offered.
  int Kind = 1;
  // First visible index (the table's scroll position on this axis).
  int First = 0;
  // Raw point values; for the data axis the cells, index column + 50 x row.
  std::unique_ptr<int32_t[]> Values;
  std::unique_ptr<uint8_t[]> Marks;  // one mark byte per value
  std::unique_ptr<int32_t[]> Saved;  // the values after the last normalisation
  std::unique_ptr<int32_t[]> PushedFrom;
  std::unique_ptr<int32_t[]> Pushed;
  // Physical value = raw x Scale.
  double Scale = 1.0;
  // Display quantum of the data values.
  double Divisor = 1.0;
  int MinRaw = 0;
  int MaxRaw = 100;
  int MinGap = 1;      // smallest raw distance between neighbouring points
  int LastMoved = -3;  // index of the point moved last; -3 none
  // Text tables of named points and an alternative table; the parts point into them.
  char* StringViews = nullptr;
  char* AltStringViews = nullptr;
  uint8_t OwnsStringViews[2] = {0, 0};
  char* Parts[8] = {};
  char* AltParts[8] = {};
  // Reference point values drawn by the 2D view.
  std::unique_ptr<int32_t[]> RefValues;
  int RefCount = 0;
  // The values are numeric: interpolation follows the values rather than the indexes.
  int InterpByValue = 1;
  // The graphs range over every sheet whose axis shares a bit of this mask.
  int KindMask = 0;
  int GridStepCount = 0;  // at most 5
  TGridStep GridSteps[5];
  TGridStep CurGridStep;  // chosen for the displayed span
  // Raw range shown by the graphs.
  int ShownMin = 0;
  int ShownMax = 0;
  // The 3D surface colours by MinRaw and MaxRaw instead of the shown range.
  int FixedRange = 0;
  // Font size of the values in the table: 0 for 1.4 x the canvas size, negative: that size
  // in plain weight.
  int FontSize = 0;
};
