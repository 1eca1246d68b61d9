// Inserting and deleting columns and rows of the current sheet, with the sheets that follow its
// link group doing the same.
#include <algorithm>
#include <cstdint>

#include "foundation/LangText.h"
#include "foundation/MessageBoxes.h"
#include "tab/TTab.h"

namespace {

// The lines of a sheet in one direction: its columns (the X points, each a column of cells) or
// its rows (the Y points, each a row of cells).
struct Lines {
  Lines(CSheet& sheet, int isColumn)
      : column(isColumn != 0),
        axis(column ? sheet.X : sheet.Y),
        across(column ? sheet.Y : sheet.X),
        flags(column ? sheet.Sel.ColFlags : sheet.Sel.RowFlags),
        cells(sheet.Data.Values.get()),
        cellFlags(sheet.Sel.CellFlags),
        room(column ? kMaxCols : kMaxRows),
        width(column ? kMaxRows : kMaxCols),
        kinds(column ? TTabModel::kChangeX | TTabModel::kChangeCells
                     : TTabModel::kChangeY | TTabModel::kChangeCells) {}

  // The index of cell j of line k, in the cells and in the cell flags alike.
  int Cell(int k, int j) const { return column ? k + kMaxCols * j : j + kMaxCols * k; }
  // Whether every cell of line k that the sheet shows is selected: all of them, or with the
  // other axis reduced to one index the cell at that index.
  bool FullySelected(int k) const {
    int looked = 0;
    for (int j = 0; j < across.Count; ++j) {
      if (across.Single && j != across.SingleIndex) continue;
      if (!(cellFlags[Cell(k, j)] & kSelSelected)) return false;
      ++looked;
    }
    return looked > 0;
  }

  bool column;
  CAxe& axis;
  CAxe& across;
  uint16_t* flags;
  int32_t* cells;
  uint16_t* cellFlags;
  int room;   // lines the arrays hold
  int width;  // cells of a line in the arrays
  int kinds;  // the change kinds of an insertion or deletion
};

// Raw values are 32-bit, so the mean of two of them always is too.
int32_t Mean(int32_t a, int32_t b) {
  return static_cast<int32_t>((int64_t{a} + b) / 2);
}

// A sheet follows a link group while its LinkedTo is set: it skips the checks, limit messages,
// change brackets and relayout of insertions and deletions.
bool Follows(const CSheet& sheet) {
  return sheet.LinkedTo != 0;
}

void MakeCurrent(TTabModel& tab, int index, bool throughSelect) {
  if (throughSelect) {
    tab.SelectSheet(index);
    return;
  }
  tab.CurSheetIndex = index;
  tab.CurSheet = &tab.Sheets[index];
}

// Runs `edit` on every sheet that follows the current sheet's link group, each made current for
// the time (through SelectSheet, or directly), then makes the leader current again.
template <class Edit>
void ForEachFollower(TTabModel& tab, bool throughSelect, Edit edit) {
  const int leader = tab.CurSheetIndex;
  const int group = tab.CurSheet->LinkGroup;
  if (group == 0) return;
  bool switched = false;
  for (int s = 0; s < tab.SheetCount; ++s) {
    if (s == leader || tab.Sheets[s].LinkedTo != group) continue;
    MakeCurrent(tab, s, throughSelect);
    switched = true;
    edit(tab.Sheets[s]);
  }
  if (switched) MakeCurrent(tab, leader, throughSelect);
}

// Inserts a line before `index` (held to 0..Count, Count appending) into the current sheet and
// selects its cells; false when nothing was inserted.
bool InsertInto(TTabModel& tab, int isColumn, int index, bool following, int* inserted) {
  CSheet& sheet = *tab.CurSheet;
  Lines lines(sheet, isColumn);
  CAxe& axis = lines.axis;
  const bool full = axis.Count >= std::min(axis.Max, lines.room);
  if (axis.Count < 1 || !axis.Values || !lines.cells) return false;
  if (following) {
    // A follower with no room left stays as it is.
    if (full) return false;
  } else {
    if (!axis.Insertable) return false;
    if (full) {
      ShowErrorBox(lines.column ? LANG_TEXT("###Column count is on maximum !\nDelete some "
                                            "first...##Spaltenanzahl ist auf maximal !\nLöschen "
                                            "einige erste...##Dosaženo maximálního počtu sloupců "
                                            "!\nNejprve nějaký vymažte...")
                                : LANG_TEXT("###Row count is on maximum !\nDelete some "
                                            "first...##Zeilenanzahl ist auf maximal !\nLöschen "
                                            "einige erste...##Dosaženo maximálního počtu řádků "
                                            "!\nNejprve nějaký vymažte..."),
                   Mb::Ok);
      return false;
    }
    tab.NoteChange(0, TTabModel::CHANGE_BEGIN);
  }

  const int i = std::clamp(index, 0, axis.Count);
  sheet.Sel.Clear();
  int32_t* const v = axis.Values.get();
  int32_t* const cells = lines.cells;
  for (int k = axis.Count - 1; k >= i; --k) {
    v[k + 1] = v[k];
    for (int j = 0; j < lines.width; ++j) cells[lines.Cell(k + 1, j)] = cells[lines.Cell(k, j)];
  }
  ++axis.Count;
  if (!following) tab.UpdateVisibleRange();

  // The neighbours: a line inside gets the mean of both, the first or last a copy of its one.
  const int p = i == 0 ? i + 1 : i - 1;
  const bool last = i + 1 >= axis.Count;
  const int q = last ? i - 1 : i + 1;
  // An appended point keeps a value left in its slot that lies above the previous point.
  if (!last || v[i] <= v[i - 1]) v[i] = Mean(v[p], v[q]);
  for (int j = 0; j < lines.width; ++j)
    cells[lines.Cell(i, j)] = Mean(cells[lines.Cell(p, j)], cells[lines.Cell(q, j)]);

  // The new line becomes a selection of its cells.
  TSel& sel = sheet.Sel;
  sel.BandKind = 1;
  for (int j = 0; j < lines.across.Count; ++j)
    if (!lines.across.Single || j == lines.across.SingleIndex)
      sel.CellFlags[lines.Cell(i, j)] |= kSelInBand;
  sel.UpdateBounds();
  // The marks all lie inside the sheet, so the whole grid serves as the map.
  sel.Commit(nullptr);
  if (!following) tab.ScrollIntoView(lines.column ? i : -1, lines.column ? -1 : i);
  *inserted = i;
  return true;
}

// Deletes line `index` of the current sheet; false when nothing was deleted. Unless following,
// the change bracket is opened with the deletion's kinds and left open.
bool DeleteFrom(TTabModel& tab, int isColumn, int index, bool following) {
  CSheet& sheet = *tab.CurSheet;
  Lines lines(sheet, isColumn);
  CAxe& axis = lines.axis;
  if ((!following && !axis.Insertable) || axis.Single || axis.Count <= axis.Min) return false;
  if (index < 0 || index >= axis.Count || axis.Count > lines.room || !axis.Values || !lines.cells)
    return false;
  if (!following) tab.NoteChange(0, TTabModel::CHANGE_BEGIN);
  int32_t* const v = axis.Values.get();
  for (int k = index; k <= axis.Count - 2; ++k) {
    v[k] = v[k + 1];
    lines.flags[k] = lines.flags[k + 1];
    for (int j = 0; j < lines.width; ++j) {
      lines.cells[lines.Cell(k, j)] = lines.cells[lines.Cell(k + 1, j)];
      lines.cellFlags[lines.Cell(k, j)] = lines.cellFlags[lines.Cell(k + 1, j)];
    }
  }
  --axis.Count;
  if (!following) {
    tab.UpdateVisibleRange();
    tab.NoteChange(lines.kinds, TTabModel::CHANGE_BEGIN);
  }
  return true;
}

// What is left of a selection after deletions is committed anew: its selected marks inside the
// sheet become band marks again (marks beyond the sheet's points go), and its kind, rectangle
// and count are worked out afresh.
void RecommitSelection(CSheet& sheet) {
  TSel& sel = sheet.Sel;
  const int kind = sel.Kind;
  if (kind != 1 && kind != 2 && kind != 4) return;
  const auto rebanded = [](uint16_t flags, bool inside) -> uint16_t {
    return inside && (flags & kSelSelected) ? kSelInBand : 0;
  };
  for (int c = 0; c < kMaxCols; ++c)
    sel.ColFlags[c] = rebanded(sel.ColFlags[c], kind == 2 && c < sheet.X.Count);
  for (int r = 0; r < kMaxRows; ++r)
    sel.RowFlags[r] = rebanded(sel.RowFlags[r], kind == 4 && r < sheet.Y.Count);
  for (int r = 0; r < kMaxRows; ++r)
    for (int c = 0; c < kMaxCols; ++c) {
      uint16_t& flags = sel.CellFlags[c + kMaxCols * r];
      flags = rebanded(flags, kind == 1 && c < sheet.X.Count && r < sheet.Y.Count);
    }
  sel.BandKind = kind;
  sel.Kind = 0;
  sel.IsRect = 0;
  sel.Count = 0;
  sel.UpdateBounds();
  sel.Commit(nullptr);
}

}  // namespace

void TTabModel::InsertLine(int isColumn, int index) {
  if (!CurSheet) return;
  const bool following = Follows(*CurSheet);
  int inserted = 0;
  if (!InsertInto(*this, isColumn, index, following, &inserted)) return;
  const int kinds = Lines(*CurSheet, isColumn).kinds;
  // A follower is made current through SelectSheet for a row, directly for a column.
  ForEachFollower(*this, !isColumn, [&](CSheet& sheet) {
    int alsoInserted = 0;
    if (InsertInto(*this, isColumn, inserted, true, &alsoInserted)) AfterChange(&sheet, kinds);
  });
  if (following) return;
  NoteChange(kinds, CHANGE_END);
  RepaintFlags |= 2;
  Redraw();
}

void TTabModel::DeleteLine(int isColumn, int index) {
  if (!CurSheet) return;
  if (!DeleteFrom(*this, isColumn, index, Follows(*CurSheet))) return;
  RepaintFlags |= 2;
  const int kinds = Lines(*CurSheet, isColumn).kinds;
  ForEachFollower(*this, false, [&](CSheet& sheet) {
    sheet.Sel.Clear();
    if (DeleteFrom(*this, isColumn, index, true)) AfterChange(&sheet, kinds);
  });
}

void TTabModel::DeleteSelectedLines(int isColumn) {
  if (!CurSheet) return;
  Lines lines(*CurSheet, isColumn);
  if (!lines.axis.Insertable || lines.axis.Single) return;
  const TSel& sel = CurSheet->Sel;
  const int lineKind = lines.column ? 2 : 4;
  if (sel.Kind == 1 || sel.Kind == lineKind) {
    const bool byCells = sel.Kind == 1;
    for (int k = 0; k < lines.axis.Count;) {
      const bool selected = byCells ? lines.FullySelected(k) : (lines.flags[k] & kSelSelected);
      const int before = lines.axis.Count;
      if (selected) DeleteLine(isColumn, k);
      // After a deletion the next line stands at the same index; one that could not go (the
      // last points) stays, and the walk goes on past it.
      if (lines.axis.Count == before) ++k;
    }
  }
  RecommitSelection(*CurSheet);
  NoteChange(0, CHANGE_END);
  if (RepaintFlags) Redraw();
}
