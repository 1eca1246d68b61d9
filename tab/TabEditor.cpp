// The table's inline editor: it opens over an X point, a Y point or a cell with the item's value
// as text, is laid out centred on the item in a large bold font, and on its commit reads the
// text as a number and stores it, scaled to a raw value, through the change bracket.
#include <cmath>
#include <cstring>
#include <string_view>

#include "tab/FormatValue.h"
#include "tab/ReadNumber.h"
#include "tab/Saturate.h"
#include "tab/TTab.h"

namespace {

// The editor's font is this much larger than the canvas's, and bold.
constexpr double kEditFontScale = 1.4;
constexpr int kCaretWidth = 2;

// The cells hold percentages of a base table and the table shows them so.
bool ShowsPercent(const CSheet& sheet) {
  return sheet.PercentShown && (sheet.Flags & kSheetPercent) && sheet.BaseAtGrid;
}

// The edited item's value: its axis, the index of its value, and the change kind it makes.
struct EditItem {
  CAxe* axis = nullptr;
  int index = 0;
  int kinds = 0;
};

// (col, -1) an X point, (-1, row) a Y point, else a cell; none outside the sheet's points.
EditItem ItemAt(CSheet& sheet, int col, int row) {
  if (row == -1) {
    if (col < 0 || col >= sheet.X.Count) return {};
    return {&sheet.X, col, TTabModel::kChangeX};
  }
  if (col == -1) {
    if (row < 0 || row >= sheet.Y.Count) return {};
    return {&sheet.Y, row, TTabModel::kChangeY};
  }
  if (col < 0 || col >= sheet.X.Count || row < 0 || row >= sheet.Y.Count) return {};
  return {&sheet.Data, col + kMaxCols * row, TTabModel::kChangeCells};
}

// A typed value as a raw value of `scale`, rounded half away from zero. A value that is not
// finite (a scale of 0) is refused; any other is held within 32 bits while it is still a
// double, so a number far beyond the axis becomes the largest raw value, which the
// re-validation of the commit then brings into the axis's range.
bool ToRaw(double value, double scale, int32_t* raw) {
  const double scaled = value / scale;
  if (!std::isfinite(scaled)) return false;
  *raw = SaturateTrunc(scaled + (value < 0 ? -0.5 : 0.5));
  return true;
}

// Drops every blank and tab: the digit groups of the shown value, and what the user typed.
void RemoveBlanks(char* text) {
  char* out = text;
  for (const char* in = text; *in; ++in)
    if (*in != ' ' && *in != '\t') *out++ = *in;
  *out = '\0';
}

}  // namespace

void TTabModel::BeginEdit(int col, int row, int empty) {
  if (!CurSheet) return;
  CSheet& s = *CurSheet;
  EditCol = col;
  EditRow = row;
  EditText[0] = '\0';
  const EditItem item = ItemAt(s, col, row);
  if (!empty && item.axis && item.axis->Values) {
    const int32_t raw = item.axis->Values[item.index];
    if (item.axis != &s.Data) {
      FormatValue(EditText, raw, item.axis->Scale, nullptr, 0);
    } else if (ShowsPercent(s)) {
      FormatValue(EditText, raw, 1.0, nullptr, 0);
    } else {
      // Cells show in steps of the data divisor.
      FormatValue(EditText, SaturateTrunc(raw / s.Data.Divisor), s.Data.Scale * s.Data.Divisor,
                  nullptr, 0);
    }
  }
  EditCaret = static_cast<int>(std::strlen(EditText));
  EditSelStart = EditSelEnd = 0;
  EditOpen = 1;
  LayoutEditor();
}

TRect TTabModel::EditItemRect() const {
  const CSheet& s = *CurSheet;
  // The edges of the n-th shown column and row.
  const auto left = [&](int n) { return static_cast<int>(n * CellWidth + CellsX); };
  const auto right = [&](int n) { return static_cast<int>((n + 1) * CellWidth + CellsX - 1); };
  const auto top = [&](int n) { return static_cast<int>(n * CellHeight + CellsY); };
  const auto bottom = [&](int n) { return static_cast<int>((n + 1) * CellHeight + CellsY - 1); };
  // A cell of an axis reduced to one index stands in the first position.
  const int col = EditRow != -1 && s.X.Single ? 0 : EditCol - s.X.First;
  const int row = EditCol != -1 && s.Y.Single ? 0 : EditRow - s.Y.First;
  TRect rect{left(col), top(row), right(col), bottom(row)};
  if (EditRow == -1) {
    rect.Top = TableY;
    rect.Bottom = TableY + ColHeaderHeight - 1;
  } else if (EditCol == -1) {
    rect.Left = TableX;
    rect.Right = TableX + RowHeaderWidth - 1;
  }
  return rect;
}

void TTabModel::LayoutEditor() {
  if (!EditOpen || !CurSheet) return;
  TCanvas& canvas = OffscreenBitmap.Canvas();
  TFont font = canvas.Font;
  font.Size = static_cast<int>(font.Size * kEditFontScale);
  font.Bold = true;
  const auto width = [&](std::string_view text) {
    return TextMeasure ? TextMeasure->TextWidth(font, canvas.PixelsPerInch, text) : 0;
  };
  const std::string_view text(EditText, strnlen(EditText, sizeof EditText - 1));
  const int n = static_cast<int>(text.size());
  const TRect item = EditItemRect();
  const int w = width(text);
  const int h = TextMeasure ? TextMeasure->TextHeight(font, canvas.PixelsPerInch) : 0;
  EditTextLeft = (item.Left + item.Right - w) / 2;
  EditTextTop = (item.Top + item.Bottom - h) / 2;
  EditTextWidth = w;
  EditTextHeight = h;
  const int caret = EditCaret < 0 ? 0 : EditCaret > n ? n : EditCaret;
  CaretX = EditTextLeft + width(text.substr(0, caret));
  CaretY = EditTextTop;
  CaretHeight = h;
  CaretWidth = kCaretWidth;
  // Each character measured alone: the mouse places the caret by these boundaries.
  int x = 0;
  for (int i = 0; i < n; ++i) {
    EditCaretX[i] = x;
    x += width(text.substr(i, 1));
  }
  EditCaretX[n] = x;
  CaretPhase = 0;
}

int TTabModel::CommitEdit() {
  if (!EditOpen) return 0;
  // A decimal comma is read as the point; digit groups may be typed with blanks.
  if (char* comma = std::strchr(EditText, ',')) *comma = '.';
  RemoveBlanks(EditText);
  EditOpen = 0;
  if (!CurSheet) return 0;
  CSheet& s = *CurSheet;
  double value = 0.0;
  if (!ReadNumber(EditText, &value)) return 0;
  const EditItem item = ItemAt(s, EditCol, EditRow);
  if (!item.axis || !item.axis->Editable || !item.axis->Values) return 0;
  const double scale = item.axis == &s.Data && ShowsPercent(s) ? 1.0 : item.axis->Scale;
  int32_t raw = 0;
  if (!ToRaw(value, scale, &raw)) return 0;
  NoteChange(0, CHANGE_BEGIN);
  item.axis->Values[item.index] = raw;
  NoteChange(item.kinds, 0);
  RepaintFlags |= 2;
  return 1;
}

void TTabModel::ClearEditSelection(int redraw) {
  if (EditSelStart == EditSelEnd) return;
  EditSelStart = EditSelEnd = -1;
  if (redraw) RepaintFlags |= 1;
}
