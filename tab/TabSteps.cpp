// Stepping values: the spin pair, "+" and "-" on a selection or on the live point, and the step
// of a cell (plain, in 1 % steps, or in percent of a base table).
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "tab/LogStepTable.h"
#include "tab/Saturate.h"
#include "tab/TTab.h"

namespace {

// Merge keys: quick repeated steps of one item (or one selection) join into one change.
constexpr int kKeySpinX = 0x110001;          // + column
constexpr int kKeySpinSelectedX = 0x510000;  // + selected count
constexpr int kKeySpinY = 0x120000;          // + 1 for a row below 8
constexpr int kKeySpinSelectedY = 0x520000;  // + selected count
constexpr int kKeySpinCell = 0x140000;       // + column, + 1 for a row below 8
constexpr int kKeySpinSelectedCells = 0x540000;
constexpr int kKeyLive = 0x240000;       // the base value; + column (+ 1 below row 8) the cell
constexpr int kKeySelection = 0x600000;  // + kind x 0x10000 + selected count
constexpr int kKeyKindUnit = 0x10000;

// The rows above this one count apart in the merge keys.
constexpr int kKeyUpperRows = 8;

int LowRow(int row) {
  return row < kKeyUpperRows ? 1 : 0;
}

bool Selected(uint16_t flags) {
  return (flags & kSelSelected) != 0;
}

void Add(int32_t& value, int64_t step) {
  value = SaturateInt(value + step);
}

// Every selected point of an axis moves by n raw units.
void StepSelectedPoints(CAxe& axis, const uint16_t* flags, int n) {
  for (int i = 0; i < axis.Count; ++i)
    if (Selected(flags[i])) Add(axis.Values[i], n);
}

int Cell(int col, int row) {
  return col + kMaxCols * row;
}

// Every selected cell of the sheet moves by its own step.
void StepSelectedCells(TTabModel& tab, CSheet& sheet, int n) {
  for (int r = 0; r < sheet.Y.Count; ++r)
    for (int c = 0; c < sheet.X.Count; ++c)
      if (Selected(sheet.Sel.CellFlags[Cell(c, r)]))
        Add(sheet.Data.Values[Cell(c, r)], tab.CellStep(c, r, n));
}

// A step reported to the change bracket before and after under its merge key, so that quick
// repeated steps of the same item join into one change.
template <class Step>
void StepUnder(TTabModel& tab, int kinds, int key, Step step) {
  tab.NoteChange(0, key);
  step();
  tab.NoteChange(kinds, key);
  tab.RepaintFlags |= 2;
}

// The 1 % step of a magnitude m moved n entries along LogStepTable and held to tens, less m;
// 0 when the walk would leave the table (the caller then steps by the divisor).
int64_t LogStep(int64_t m, int n) {
  if (m <= LogStepTable[0] || m >= LogStepTable[kLogSteps - 1]) return 0;
  // The interval LogStepTable[i - 1] <= m < LogStepTable[i].
  const int i = static_cast<int>(
      std::upper_bound(LogStepTable, LogStepTable + kLogSteps, static_cast<float>(m)) -
      LogStepTable);
  if (i < 1 || i >= kLogSteps || i + n - 1 < 0 || i + n >= kLogSteps) return 0;
  const double low = LogStepTable[i - 1];
  const double high = LogStepTable[i];
  const double e = (static_cast<double>(m) - low) / (high - low);
  const double r = (1 - e) * LogStepTable[i + n - 1] + e * LogStepTable[i + n];
  const int64_t tens = SaturateTrunc(r + 5) / 10 * 10;
  return tens == m ? 0 : tens - m;
}

}  // namespace

int TTabModel::CellStep(int col, int row, int n) {
  if (n == 0) return 0;
  if (!CurSheet || !CurSheet->Data.Values || col < 0 || col >= kMaxCols || row < 0 ||
      row >= kMaxRows)
    return n;
  const CSheet& sheet = *CurSheet;
  const int64_t v = sheet.Data.Values[Cell(col, row)];
  if (sheet.Flags & kSheetLogSteps) {
    // The step is found on the magnitude, so a negative cell steps the other way round.
    if (v < 0) n = -n;
    const int64_t step = LogStep(std::llabs(v), n);
    if (step != 0) return SaturateInt(step);
    return SaturateTrunc(n * sheet.Data.Divisor);
  }
  if ((sheet.Flags & kSheetPercent) && sheet.BaseAtGrid && !sheet.PercentShown) {
    // n percent of the base, rounded half away from zero, and never nothing.
    const int64_t scaled = int64_t{sheet.BaseAtGrid[Cell(col, row)]} * n;
    const int64_t d = (scaled >= 0 ? scaled + 50 : scaled - 50) / 100;
    if (d == 0) return n > 0 ? 1 : -1;
    return SaturateInt(d);
  }
  return n;
}

void TTabModel::SpinStep(int n) {
  if (!SpinShown || !CurSheet) return;
  CSheet& sheet = *CurSheet;
  TSel& sel = sheet.Sel;

  // An X point (row -1) or a Y point (column -1): that point, or when it is selected itself
  // every selected point of its axis.
  const auto spinPoint = [&](CAxe& axis, const uint16_t* flags, int index, int kinds,
                             int selectedKey, int oneKey) {
    if (!axis.Editable || index < 0 || index >= axis.Count) return;
    if (Selected(flags[index])) {
      StepUnder(*this, kinds, selectedKey + sel.Count, [&] { StepSelectedPoints(axis, flags, n); });
    } else {
      StepUnder(*this, kinds, oneKey, [&] { Add(axis.Values[index], n); });
    }
  };
  if (SpinRow == -1) {
    spinPoint(sheet.X, sel.ColFlags, SpinCol, kChangeX, kKeySpinSelectedX, kKeySpinX + SpinCol);
    return;
  }
  if (SpinCol == -1) {
    spinPoint(sheet.Y, sel.RowFlags, SpinRow, kChangeY, kKeySpinSelectedY,
              kKeySpinY + LowRow(SpinRow));
    return;
  }
  CAxe& data = sheet.Data;
  if (!data.Editable || SpinCol < 0 || SpinCol >= sheet.X.Count || SpinRow < 0 ||
      SpinRow >= sheet.Y.Count)
    return;
  if (Selected(sel.CellFlags[Cell(SpinCol, SpinRow)])) {
    StepUnder(*this, kChangeCells, kKeySpinSelectedCells + sel.Count,
              [&] { StepSelectedCells(*this, sheet, n); });
  } else {
    StepUnder(*this, kChangeCells, kKeySpinCell + SpinCol + LowRow(SpinRow),
              [&] { Add(data.Values[Cell(SpinCol, SpinRow)], CellStep(SpinCol, SpinRow, n)); });
  }
}

int TTabModel::GetSelectionKind(int* count, int* editable) {
  *count = 0;
  *editable = 0;
  if (!CurSheet) return 0;
  const CSheet& sheet = *CurSheet;
  const TSel& sel = sheet.Sel;
  const int kind = sel.Kind ? sel.Kind : sel.BandKind;
  if (!kind || sel.Count == 0) return 0;
  if (kind == 2 && !sheet.X.Single) {
    *count = sel.Count;
    *editable = sheet.X.Editable ? sel.Count : 0;
    return 2;
  }
  if (kind == 4 && !sheet.Y.Single) {
    *count = sel.Count;
    *editable = sheet.Y.Editable ? sel.Count : 0;
    return 4;
  }
  // Cells, counted in the one row or column that a reduced axis shows.
  const auto marked = [&](int c, int r) {
    return (sel.CellFlags[Cell(c, r)] & (kSelSelected | kSelInBand)) != 0;
  };
  int n = sel.Count;
  if (sheet.Y.Single) {
    const int r = sheet.Y.SingleIndex;
    n = 0;
    if (r >= 0 && r < kMaxRows)
      for (int c = 0; c < sheet.X.Count; ++c) n += marked(c, r);
  } else if (sheet.X.Single) {
    const int c = sheet.X.SingleIndex;
    n = 0;
    if (c >= 0 && c < kMaxCols)
      for (int r = 0; r < sheet.Y.Count; ++r) n += marked(c, r);
  }
  if (n == 0) return 0;
  *count = n;
  *editable = sheet.Data.Editable ? n : 0;
  return 1;
}

void TTabModel::IncrementSelection(int n) {
  if (!CurSheet) return;
  CSheet& sheet = *CurSheet;
  TSel& sel = sheet.Sel;
  const int cols = sheet.X.Count;
  const int rows = sheet.Y.Count;

  if (sel.Count > 0) {
    const auto anySelected = [](const uint16_t* flags, int count) {
      return std::any_of(flags, flags + count, Selected);
    };
    bool cellFlagged = false;
    for (int r = 0; r < rows && !cellFlagged; ++r)
      cellFlagged = anySelected(sel.CellFlags + kMaxCols * r, cols);
    // The kind of the change: the last of columns, rows and cells that is flagged and editable;
    // 0 when nothing flagged is, and then nothing changes.
    int kind = 0;
    if (anySelected(sel.ColFlags, cols) && sheet.X.Editable) kind = 1;
    if (anySelected(sel.RowFlags, rows) && sheet.Y.Editable) kind = 2;
    if (cellFlagged && sheet.Data.Editable) kind = 4;
    const int key = kKeySelection + kind * kKeyKindUnit + sel.Count;
    NoteChange(0, key);
    if (sheet.X.Editable) StepSelectedPoints(sheet.X, sel.ColFlags, n);
    if (sheet.Y.Editable) StepSelectedPoints(sheet.Y, sel.RowFlags, n);
    if (sheet.Data.Editable) StepSelectedCells(*this, sheet, n);
    NoteChange(kind, key);
    if (kind) RepaintFlags |= 2;
    return;
  }

  if (!(sheet.Flags & kSheetLive) || sheet.LiveState <= 0) return;
  if (sheet.LiveCol == -1 && (sheet.Flags & kSheetBaseAdvance)) {
    // The operating point lies before the first point: the base advance steps, in raw units
    // of the data axis.
    StepUnder(*this, kChangeCells, kKeyLive,
              [&] { BaseAdvance = SaturateTrunc(BaseAdvance + n * sheet.Data.Scale); });
    return;
  }
  const int col = sheet.LiveCol;
  const int row = sheet.LiveRow;
  if (col < 0 || col >= cols || row < 0 || row >= rows || !sheet.Data.Editable) return;
  StepUnder(*this, kChangeCells, kKeyLive + col + LowRow(row),
            [&] { Add(sheet.Data.Values[Cell(col, row)], CellStep(col, row, n)); });
}
