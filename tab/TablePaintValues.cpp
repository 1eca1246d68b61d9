// The table view's texts: the cell values, the X and Y point values (or the names of named
// points), the editor's text in place of the edited value, the point counts, and the hot-spots
// of the graph toggle and the on/off map's proportional view.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/LangText.h"
#include "foundation/MarkColor.h"
#include "tab/DrawPrimitives.h"
#include "tab/FormatValue.h"
#include "tab/HeaderButtons.h"
#include "tab/Saturate.h"
#include "tab/TablePaint.h"

namespace {

int Trunc(float v) {
  return static_cast<int>(v);
}

// The size of a value whose axis is not editable: grey italics, smaller.
int GreySize(int base) {
  // Base 10 gives 10 * 1.2 * 5 / 7 = 8.57, cut to 8.
  return static_cast<int>(base * 1.2 * 5 / 7);
}

// The name of a named point, or null where the point names no text. Unlike CAxe::StringView it
// shows no error box: the table paints such a point as empty text.
char* NamedPoint(const CAxe& axis, int index) {
  if (!axis.StringViews || !axis.Values || index < 0 || index >= axis.Count) return nullptr;
  // Only the last three decimal digits choose the text: 2003 gives part 3. The remainder keeps the
  // sign of a negative value, so the lower bound is needed too.
  const int part = axis.Values[index] % 1000;
  if (part < 0 || part > 7) return nullptr;
  return axis.Parts[part];
}

// A raw value of a percent sheet's cells: the percentage itself, a blank after up to three
// digits so that the numbers line up.
void FormatPercent(char (&text)[64], int32_t value) {
  FormatValue(text, value, 1.0, "", 0);
  // 45 becomes "45 ", while 1000 stays without the blank.
  if (value <= 999) std::strncat(text, " ", sizeof text - std::strlen(text) - 1);
}

}  // namespace

int TTablePaint::ValueSize(const CAxe& axis) const {
  // Only the magnitude counts as a size; the sign is read by ValueFont. With 0 the entry size is
  // scaled, so 8 gives 11.
  return axis.FontSize != 0 ? std::abs(axis.FontSize) : static_cast<int>(fontSize * 1.4);
}

void TTablePaint::ValueFont(const CAxe& axis, int size) {
  canvas.Font.Size = size;
  // A negative FontSize means not bold. Every attribute is set afresh, since the item painted
  // before may have left grey, italics or a smaller size.
  canvas.Font.Bold = axis.FontSize >= 0;
  canvas.Font.Italic = false;
  canvas.Font.Color = clBlack;
  canvas.Brush.Style = TBrushStyle::Clear;
}

void TTablePaint::CentredText(float x1, float y1, float x2, float y2, std::string_view text,
                              bool edited) {
  // Both measurements use the font as it stands, so callers set size and style first.
  const int textHeight = tab.MeasureLine(canvas);
  const int tx = Trunc((x1 + x2 - tab.MeasureText(canvas, text)) / 2 + 2);
  const int ty = Trunc((y1 + y2 - textHeight) / 2);
  if (edited && tab.EditSelStart != tab.EditSelEnd) {
    // Caret positions are pixel offsets from the start of the text. The clamp to 127 matches the
    // longest text Shortened returns.
    const auto caret = [&](int i) { return tab.EditCaretX[std::clamp(i, 0, 127)]; };
    FillBox(canvas, tx + caret(tab.EditSelStart), ty,
            caret(tab.EditSelEnd) - caret(tab.EditSelStart), textHeight, tab.Colors[4]);
  }
  // The selection is filled before the text, and a clear brush keeps the text from covering it
  // with a background of its own.
  canvas.Brush.Style = TBrushStyle::Clear;
  canvas.TextOut(tx, ty, text);
}

void TTablePaint::PaintCellValues() {
  const int base = ValueSize(data);
  const bool percent = (sheet.Flags & kSheetPercent) && sheet.BaseAtGrid && sheet.PercentShown;
  char text[64];
  for (int e = 0; e < Rows(); ++e) {
    for (int d = 0; d < Cols(); ++d) {
      const int c = ColAt(d);
      const int r = RowAt(e);
      const int i = c + kMaxCols * r;
      ValueFont(data, base);
      // Tests the top bits of green and red only: a dot dark in both, even a pure blue one, gets
      // white text, while a bright green one keeps black.
      if (sheet.Lambda && sheet.Lambda[i] && !(MarkColor(sheet.Lambda[i]) & 0x8080))
        canvas.Font.Color = clWhite;
      const int32_t value = data.Values ? data.Values[i] : 0;
      // Bit 1 must be set and bit 4 clear: flags 1 and 3 pass, 5 does not. Such a cell shows its
      // value from the snapshot, coloured where it differs from the current one.
      const bool preview = tab.HoverInterpolate && (sel.Flags(c, r) & 5) == 1;
      const int32_t shownValue = preview ? tab.BlockSnapshot[i] : value;
      if (preview && shownValue != value) canvas.Font.Color = tab.Colors[8];
      // Comes after the preview and dot colours, so grey wins over both.
      if (!data.Editable) {
        canvas.Font.Color = clGray;
        canvas.Font.Italic = true;
        canvas.Font.Size = GreySize(base);
      }
      if (percent) {
        FormatPercent(text, shownValue);
      } else {
        // The divisor is taken out of the value and put back through the scale, so the magnitude
        // stays but the steps get coarser: 1234 with divisor 10 is shown as 123 at ten times the
        // scale.
        FormatValue(text, SaturateTrunc(shownValue / data.Divisor), data.Scale * data.Divisor,
                    data.Unit, data.ShowUnit);
      }
      const bool edited = tab.EditOpen && tab.EditCol == c && tab.EditRow == r;
      CentredText(X(d), Y(e), X(d + 1) - 1, Y(e + 1) - 1,
                  edited ? Shortened(tab.EditText) : std::string_view(text), edited);
    }
  }
  canvas.Font.Italic = false;
}

void TTablePaint::PaintPointValues(bool xAxis) {
  CAxe& axis = xAxis ? x : y;
  const int base = ValueSize(axis);
  const int count = xAxis ? Cols() : Rows();
  const float room = xAxis ? tab.CellWidth : static_cast<float>(tab.RowHeaderWidth);
  const uint16_t* flags = xAxis ? sel.ColFlags : sel.RowFlags;
  char text[64];
  for (int p = 0; p < count; ++p) {
    const int index = xAxis ? ColAt(p) : RowAt(p);
    const float x1 = xAxis ? X(p) : tab.TableX;
    const float x2 = xAxis ? X(p + 1) - 1 : tab.TableX + tab.RowHeaderWidth - 1;
    const float y1 = xAxis ? tab.TableY : Y(p);
    const float y2 = xAxis ? tab.TableY + tab.ColHeaderHeight - 1 : Y(p + 1) - 1;
    ValueFont(axis, base);
    const int32_t value = axis.Values ? axis.Values[index] : 0;
    const bool preview = tab.HoverInterpolate && (flags[index] & 5) == 1;
    // Here the snapshot is indexed by point number, not by c + kMaxCols * r as for cells.
    const int32_t shownValue = preview ? tab.BlockSnapshot[index] : value;
    if (preview && shownValue != value) canvas.Font.Color = tab.Colors[8];

    // Names skip the grey style and the editor's text below, so they look the same on an axis that
    // is not editable.
    if (axis.StringViews) {
      char* name = NamedPoint(axis, index);
      const std::string_view label = Shortened(name ? LangText(name) : "");
      const int width = tab.MeasureText(canvas, label);
      // Shrinks in proportion, rounded to nearest by the added half width: size 14, room 40 and
      // width 58 give (560 + 29) / 58, so 10.
      if (width > room) canvas.Font.Size = Trunc((canvas.Font.Size * room + width / 2) / width);
      CentredText(x1, y1, x2, y2, label, false);
      continue;
    }
    if (!axis.Editable) {
      canvas.Font.Color = clGray;
      canvas.Font.Italic = true;
      canvas.Font.Size = GreySize(base);
    }
    FormatValue(text, shownValue, axis.Scale, axis.Unit, 1);
    // A header item is addressed with -1 as its other coordinate.
    const bool edited = tab.EditOpen && (xAxis ? tab.EditCol == index && tab.EditRow == -1
                                               : tab.EditCol == -1 && tab.EditRow == index);
    CentredText(x1, y1, x2, y2, edited ? Shortened(tab.EditText) : std::string_view(text), edited);
  }
  canvas.Font.Italic = false;
}

// The numbers of points, the X count written upward beside the table with its caption.
void TTablePaint::PaintCounts() {
  canvas.Font.Size = 10;
  canvas.Font.Bold = true;
  canvas.Font.Color = clBlack;
  canvas.Brush.Style = TBrushStyle::Clear;
  char count[16];
  if (y.Insertable && !y.Single) {
    std::snprintf(count, sizeof count, "(%i)", y.Count);
    canvas.TextOut(tab.TableX + (tab.RowHeaderWidth - tab.MeasureText(canvas, count)) / 2,
                   Trunc(Y(tab.ShownRows) + 2), count);
  }
  if (x.Insertable && !x.Single) {
    std::snprintf(count, sizeof count, "(%i)", x.Count);
    // In tenths of a degree: the text runs upward from its start point, so the y passed below is
    // its lower end.
    canvas.Font.Orientation = 900;
    const int left = Trunc(X(tab.VisibleCols) + 2);
    // With a header 20 high and a text 30 wide it starts at TableY + 25 and ends at TableY - 5,
    // centred on the header.
    canvas.TextOut(left, tab.TableY + (tab.MeasureText(canvas, count) + tab.ColHeaderHeight) / 2,
                   count);
    const char* label = LANG_TEXT("###Number of columns##Anzahl der Spalten##Počet sloupců");
    // Adding the full text width puts the caption's upper end 55 pixels below the header.
    canvas.TextOut(left, tab.MeasureText(canvas, label) + tab.TableY + tab.ColHeaderHeight + 55,
                   label);
  }
  // Text drawn later would stay turned without this; the size returns to the one found on entry.
  canvas.Font.Orientation = 0;
  canvas.Font.Bold = false;
  canvas.Font.Size = fontSize;
  canvas.Brush.Style = TBrushStyle::Solid;
}

void TTablePaint::PaintToggles() {
  const int shownRows = std::min(y.Count, tab.VisibleRows);
  if (tab.ViewBits == 1 && !(tab.Style & kStyleHeaderButtons)) {
    const QImage* toggle = tab.ToolBitmaps[kPictureGraphToggle];
    const int n = y.Single ? 1 : shownRows;
    if (toggle) canvas.Draw(tab.TableX - 10, Trunc(tab.CellsY + n * tab.CellHeight - 2), *toggle);
  }
  if (tab.Style & kStyleCheckMap) {
    // With Y reduced the box moves up to just below CellsY, whereas the graph toggle above still
    // counts one row.
    const int n = y.Single ? 0 : shownRows;
    const int left = tab.TableX + tab.RowHeaderWidth - 10;
    const int top = Trunc(tab.CellsY + n * tab.CellHeight + 5);
    // Drawn first, so the spot stays visible when there is no picture for it.
    canvas.Rectangle(left, top, left + 10, top + 10);
    const QImage* picture =
        tab.ToolBitmaps[tab.Graph.Proportional ? kPictureNotProportional : kPictureProportional];
    if (picture) canvas.Draw(left, top, *picture);
  }
}
