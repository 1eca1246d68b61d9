/*
 * Builds clipboard texts from a sheet's arrays. SelectionText, TableText and SheetText differ in
 * layout but take their fields from XField, YField and CellField, which give an empty string for a
 * missing array or an index out of range, so the separators around it still hold the grid
 * together. ShowsPercent settles both how cells are scaled and how the data name is written.
 * Numbers are written first and LocalizeDecimals is a separate pass over a finished text.
 */
#include "tab/ClipboardText.h"

#include <algorithm>
#include <cstring>

#include "foundation/LangText.h"
#include "tab/CSheet.h"
#include "tab/FormatValue.h"

namespace {

// A field holds at most 63 characters.
constexpr std::size_t kFieldSize = 64;
// Room for a named point's trilingual text before its part is picked.
constexpr std::size_t kNameSize = 256;

std::string Formatted(int32_t raw, double scale) {
  char text[kFieldSize];
  FormatValue(text, raw, scale, nullptr, 0);
  return text;
}

// X or Y point i: its value, or its name in the current language. The name is picked from a
// copy, so the axis's table is never split in place.
std::string PointField(CAxe& axis, int i) {
  // The bound is kMaxCols for either axis, so YField has to apply its own row limit before it
  // calls this.
  if (!axis.Values || i < 0 || i >= kMaxCols) return {};
  if (!axis.StringViews) return Formatted(axis.Values[i], axis.Scale);
  const char* name = axis.StringView(i, 0);
  if (!name) return {};
  char copy[kNameSize];
  std::strncpy(copy, name, sizeof copy - 1);
  // strncpy writes no terminator when the name fills the buffer.
  copy[sizeof copy - 1] = '\0';
  const char* part = LangText(copy, -1, sizeof copy);
  // Names are cut to 63 characters, the same limit that a formatted number has. The result is a
  // string of its own, as `copy` ends with this function.
  return std::string(part ? part : "").substr(0, kFieldSize - 1);
}

bool Selected(uint16_t flags) {
  return (flags & kSelSelected) != 0;
}

// Joins the fields of items first..last with a separator; `field` gives each item's text.
template <class Field>
void Join(std::string& out, int first, int last, char separator, Field field) {
  // An empty range, such as 0 to -1 for a count of 0, adds nothing.
  for (int i = first; i <= last; ++i) {
    if (i > first) out += separator;
    out += field(i);
  }
}

// The smallest and largest column and row over the selected cells; false without one.
bool CellBox(const TSel& sel, int box[4]) {
  box[0] = box[2] = kMaxCols;
  box[1] = box[3] = -1;
  bool any = false;
  for (int r = 0; r < kMaxRows; ++r) {
    for (int c = 0; c < kMaxCols; ++c) {
      if (!Selected(sel.CellFlags[c + kMaxCols * r])) continue;
      any = true;
      box[0] = std::min(box[0], c);
      box[1] = std::max(box[1], c);
      box[2] = std::min(box[2], r);
      box[3] = std::max(box[3], r);
    }
  }
  // Without a selected cell the box stays inverted, with right and bottom at -1, so the caller
  // must test the result before using it.
  return any;
}

std::string SelectedCells(CSheet& sheet) {
  int box[4];  // left, right, top, bottom
  if (!CellBox(sheet.Sel, box)) return {};
  std::string out;
  for (int r = box[2]; r <= box[3]; ++r) {
    if (sheet.Y.Single && r != sheet.Y.SingleIndex) continue;
    for (int c = box[0]; c <= box[1]; ++c) {
      if (sheet.X.Single && c != sheet.X.SingleIndex) continue;
      if (Selected(sheet.Sel.CellFlags[c + kMaxCols * r])) out += CellField(sheet, c, r);
      // The separator is written for an unselected cell too, which keeps the columns of all lines
      // aligned.
      if (c != box[1]) out += '\t';
    }
    if (r != box[3]) out += '\n';
  }
  return out;
}

// The selected entries of flags[0 .. n - 1] from the first to the last, an empty field for an
// unselected one between them.
template <class Field>
std::string SelectedPoints(const uint16_t* flags, int n, char separator, Field field) {
  // -1 means that no selected entry has been met yet.
  int first = -1;
  int last = -1;
  for (int i = 0; i < n; ++i) {
    if (!Selected(flags[i])) continue;
    if (first < 0) first = i;
    last = i;
  }
  std::string out;
  if (first < 0) return out;
  // With columns 1 and 3 selected, the text is X value 1, two TABs and X value 3.
  Join(out, first, last, separator,
       [&](int i) { return Selected(flags[i]) ? field(i) : std::string(); });
  return out;
}

}  // namespace

bool ShowsPercent(const CSheet& sheet) {
  return (sheet.Flags & kSheetPercent) && sheet.BaseAtGrid && sheet.PercentShown;
}

int TableCols(const CSheet& sheet, bool onOffMap) {
  // A full axis gets no extra column, as the cell index would run over into the next row.
  return std::clamp(sheet.X.Count + (onOffMap ? 1 : 0), 0, kMaxCols);
}

int TableRows(const CSheet& sheet, bool onOffMap) {
  return std::clamp(sheet.Y.Count + (onOffMap ? 1 : 0), 0, kMaxRows);
}

std::string XField(CSheet& sheet, int i) {
  return PointField(sheet.X, i);
}

std::string YField(CSheet& sheet, int i) {
  if (i >= kMaxRows) return {};
  return PointField(sheet.Y, i);
}

std::string CellField(CSheet& sheet, int col, int row) {
  if (!sheet.Data.Values || col < 0 || col >= kMaxCols || row < 0 || row >= kMaxRows) return {};
  const int32_t raw = sheet.Data.Values[col + kMaxCols * row];
  // Percentages are stored as whole numbers, which ProcToVal divides by 100, so a raw 50 is
  // written with scale 1.0 and not with the scale of the data.
  return Formatted(raw, ShowsPercent(sheet) ? 1.0 : sheet.Data.Scale);
}

std::string SelectionText(CSheet& sheet) {
  if (sheet.Sel.Count == 0) return {};
  // The kind picks which flag array counts: 1 the cells, 2 the columns, 4 the rows.
  switch (sheet.Sel.Kind) {
    case 1:
      return SelectedCells(sheet);
    case 2:
      return SelectedPoints(sheet.Sel.ColFlags, kMaxCols, '\t',
                            [&](int i) { return XField(sheet, i); });
    case 4:
      return SelectedPoints(sheet.Sel.RowFlags, kMaxRows, '\n',
                            [&](int i) { return YField(sheet, i); });
    default:
      return {};
  }
}

std::string TableText(CSheet& sheet, bool onOffMap) {
  const int cols = TableCols(sheet, onOffMap);
  const int rows = TableRows(sheet, onOffMap);
  const bool xSingle = sheet.X.Single != 0;
  const bool ySingle = sheet.Y.Single != 0;
  std::string out;
  if (!xSingle) {
    // The empty corner field puts the X values above the cells and not above the Y values.
    if (!ySingle) out += '\t';
    // This runs to the axis count and not to `cols`, so the extra column of the on/off map has no
    // X value above it.
    Join(out, 0, sheet.X.Count - 1, '\t', [&](int c) { return XField(sheet, c); });
    out += '\n';
  }
  for (int r = 0; r < rows; ++r) {
    if (!ySingle) {
      // The LF goes in front of each row but the first, so none follows the last.
      if (r > 0) out += '\n';
      if (r < sheet.Y.Count) out += YField(sheet, r);
      // The TAB is written even when the extra row has no Y value, so its cells stay in their
      // columns.
      out += '\t';
    } else if (r != sheet.Y.SingleIndex) {
      continue;
    }
    if (xSingle) {
      out += CellField(sheet, sheet.X.SingleIndex, r);
    } else {
      Join(out, 0, cols - 1, '\t', [&](int c) { return CellField(sheet, c, r); });
    }
  }
  return out;
}

// The layout is the one that ReadSheetHeader and SheetBodyFields take apart: lines of key, TAB and
// value, then a body whose X line begins with a TAB, the sign that ends the header. Keys, colons
// and that TAB must change on both sides together.
std::string SheetText(CSheet& sheet, bool onOffMap) {
  const int cols = TableCols(sheet, onOffMap);
  const int rows = TableRows(sheet, onOffMap);
  const char* label = LangText(sheet.Label, 0, sizeof sheet.Label);
  std::string out = "Label:\t";
  out += label ? label : "";
  out += "\nLabelX:\t";
  out += sheet.X.ShortName;
  out += "\nLabelY:\t";
  out += sheet.Y.ShortName;
  out += "\nLabelData:\t";
  out += sheet.Data.ShortName;
  // ReadSheetHeader compares the whole name, so the suffix makes a percent sheet match only where
  // the expected name carries it too.
  if (ShowsPercent(sheet)) out += "[%]";
  out += "\nSizeX:\t" + std::to_string(sheet.X.Count);
  out += "\nSizeY:\t" + std::to_string(sheet.Y.Count);
  out += "\nOnlyXY:\t";
  // Y is tested first, so "Y" is written when both axes are single.
  if (sheet.Y.Single) {
    out += 'Y';
  } else if (sheet.X.Single) {
    out += 'X';
  }
  out += '\n';
  // Single axes are only noted in the header; the body still holds the full table.
  for (int c = 0; c < sheet.X.Count; ++c) out += '\t' + XField(sheet, c);
  for (int r = 0; r < rows; ++r) {
    out += '\n';
    // The extra row of the on/off map has no Y point.
    if (r < sheet.Y.Count) out += YField(sheet, r);
    for (int c = 0; c < cols; ++c) out += '\t' + CellField(sheet, c, r);
  }
  return out;
}

void LocalizeDecimals(std::string& text) {
  // This replaces dots in the whole text, names included. TablePasteFields, outside array mode,
  // and SheetBodyFields read "1,5" back as 1.5.
  if (LngIndex == 2) std::replace(text.begin(), text.end(), '.', ',');
}
