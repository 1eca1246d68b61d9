// The clipboard commands: Copy, Copy the entire table, Paste and Copy graph. The texts are built
// and read by the plain functions of ClipboardText and ClipboardParse; here they meet the
// selection, the inline editor, the change bracket and the clipboard.
#include <algorithm>
#include <cstring>
#include <memory>

#include "foundation/LangText.h"
#include "foundation/MessageBoxes.h"
#include "platform/qt/Clipboard.h"
#include "tab/ClipboardParse.h"
#include "tab/ClipboardText.h"
#include "tab/TTab.h"

namespace {

// A pasted text is read up to this many bytes.
constexpr int kPasteBufferSize = 9000;
// The inline editor holds at most this many characters.
constexpr int kEditorTextLimit = 16;

// The text of the clipboard: its plain text, or with `sheet` the text of the private format;
// empty when the clipboard holds none.
std::unique_ptr<char[]> ReadClipboard(int format, bool sheet) {
  auto text = std::make_unique<char[]>(kPasteBufferSize);
  ClipboardGetText(sheet ? nullptr : text.get(), format, sheet ? text.get() : nullptr,
                   kPasteBufferSize);
  return text;
}

int EditLength(const TTabModel& tab) {
  return static_cast<int>(strnlen(tab.EditText, sizeof tab.EditText - 1));
}

// The editor's selected characters, as [start, end) within its text.
void EditSelection(const TTabModel& tab, int* start, int* end) {
  const int length = EditLength(tab);
  *start = std::clamp(std::min(tab.EditSelStart, tab.EditSelEnd), 0, length);
  *end = std::clamp(std::max(tab.EditSelStart, tab.EditSelEnd), 0, length);
}

std::string EditorSelectionText(const TTabModel& tab) {
  int start = 0;
  int end = 0;
  EditSelection(tab, &start, &end);
  return std::string(tab.EditText + start, tab.EditText + end);
}

void PasteIntoEditor(TTabModel& tab, const char* text) {
  std::string pasted = EditorPasteText(text);
  if (tab.EditSelStart != tab.EditSelEnd) {
    int start = 0;
    int end = 0;
    EditSelection(tab, &start, &end);
    std::memmove(tab.EditText + start, tab.EditText + end, EditLength(tab) - end + 1);
    tab.EditCaret = start;
    tab.ClearEditSelection(0);
  }
  const int length = EditLength(tab);
  const int caret = std::clamp(tab.EditCaret, 0, length);
  pasted.resize(std::min<size_t>(pasted.size(), std::max(0, kEditorTextLimit - length)));
  const int n = static_cast<int>(pasted.size());
  std::memmove(tab.EditText + caret + n, tab.EditText + caret, length - caret + 1);
  std::memcpy(tab.EditText + caret, pasted.data(), pasted.size());
  tab.EditCaret = caret + n;
  tab.RepaintFlags |= 1;
  tab.LayoutEditor();
}

// The columns or rows that a table paste may write: lo..hi.
struct Span {
  int lo = 0;
  int hi = -1;
  bool Holds(int i) const { return i >= lo && i <= hi; }
};

// The span of one axis for a paste whose target lies at index `at` (-1: the other axis's
// header) of a selection whose box runs from boxLo to boxHi on it; false when the paste is not
// allowed there.
bool PasteSpan(const CAxe& axis, int at, int boxLo, int boxHi, Span* span) {
  if (at < 0) {
    *span = Span{-1, -1};
    return true;
  }
  if (!axis.Single) {
    *span = Span{at, axis.Count - 1};
    return true;
  }
  if (axis.SingleIndex < boxLo || axis.SingleIndex > boxHi) return false;
  *span = Span{axis.SingleIndex, axis.SingleIndex};
  return true;
}

void PasteIntoTable(TTabModel& tab, const char* text) {
  CSheet& s = *tab.CurSheet;
  TSel& sel = s.Sel;
  if (sel.Count == 0) return;
  const int col = sel.Box[0];
  const int row = sel.Box[1];
  const bool editable = col >= 0 && row >= 0    ? s.Data.Editable
                        : row == -1 && col >= 0 ? s.X.Editable
                        : col == -1 && row >= 0 ? s.Y.Editable
                                                : false;
  Span cols;
  Span rows;
  if (!editable || !PasteSpan(s.X, col, sel.Box[0], sel.Box[2], &cols) ||
      !PasteSpan(s.Y, row, sel.Box[1], sel.Box[3], &rows))
    return;
  const std::vector<PastedField> fields = TablePasteFields(text, col, row);

  tab.NoteChange(0, TTabModel::CHANGE_BEGIN);
  sel.Clear();
  sel.BandKind = row == -1 ? 2 : col == -1 ? 4 : 1;
  const bool percent = ShowsPercent(s);
  int kinds = 0;
  for (const PastedField& f : fields) {
    if (!cols.Holds(f.col) || !rows.Holds(f.row) || (f.col == -1 && f.row == -1)) continue;
    const double v = f.value;
    if (f.row == -1) {
      if (const std::optional<int32_t> raw = PastedRaw(v / s.X.Scale, v)) {
        s.X.Values[f.col] = *raw;
        sel.ColFlags[f.col] |= kSelInBand;
        kinds |= TTabModel::kChangeX;
      }
    } else if (f.col == -1) {
      if (const std::optional<int32_t> raw = PastedRaw(v / s.Y.Scale, v)) {
        s.Y.Values[f.row] = *raw;
        sel.RowFlags[f.row] |= kSelInBand;
        kinds |= TTabModel::kChangeY;
      }
    } else {
      // A number far beyond the cells' range is taken as thousandths.
      double scaled = v / s.Data.Scale;
      if (percent) {
        scaled = v;
      } else if (scaled > 5.0 * s.Data.MaxRaw) {
        scaled = v / s.Data.Scale * 0.001;
      }
      if (const std::optional<int32_t> raw = PastedRaw(scaled, v)) {
        s.Data.Values[f.col + kMaxCols * f.row] = *raw;
        sel.CellFlags[f.col + kMaxCols * f.row] |= kSelInBand;
        kinds |= TTabModel::kChangeCells;
      }
    }
  }
  sel.UpdateBounds();
  sel.Commit(nullptr);
  tab.RepaintFlags |= 2;
  tab.NoteChange(kinds, TTabModel::CHANGE_END);
}

// Stores the body's numbers on the sheet as far as the labels allow; the kinds it touched.
int StoreSheetBody(CSheet& s, const std::vector<PastedField>& fields, int labels, bool onOffMap) {
  const int cols = TableCols(s, onOffMap);
  const int rows = TableRows(s, onOffMap);
  const bool percent = ShowsPercent(s);
  int kinds = 0;
  for (const PastedField& f : fields) {
    if (f.col < -1 || f.col >= cols || f.row < -1 || f.row >= rows) continue;
    if (f.col == -1 && f.row == -1) continue;
    const double v = f.value;
    if (f.row == -1) {
      const std::optional<int32_t> raw = PastedRaw(v / s.X.Scale, v);
      if (raw && s.X.Editable && (labels & 1)) s.X.Values[f.col] = *raw;
      kinds |= TTabModel::kChangeX;
    } else if (f.col == -1) {
      const std::optional<int32_t> raw = PastedRaw(v / s.Y.Scale, v);
      if (raw && s.Y.Editable && (labels & 2)) s.Y.Values[f.row] = *raw;
      kinds |= TTabModel::kChangeY;
    } else if (s.Data.Editable && (labels & 4)) {
      if (const std::optional<int32_t> raw = PastedRaw(percent ? v : v / s.Data.Scale, v)) {
        s.Data.Values[f.col + kMaxCols * f.row] = *raw;
        kinds |= TTabModel::kChangeCells;
      }
    }
  }
  return kinds;
}

void PasteSheet(TTabModel& tab, const char* text) {
  CSheet& s = *tab.CurSheet;
  const bool percent = ShowsPercent(s);
  std::string dataName = std::string(s.Data.ShortName) + (percent ? "[%]" : "");
  dataName.resize(std::min(dataName.size(), kPasteFieldLength));
  const SheetHeader header = ReadSheetHeader(text, s.X.ShortName, s.Y.ShortName, dataName);
  if (header.sizeX == 0 || header.sizeY == 0 || header.labels == 0) return;

  // A size can change only on an axis that may change and whose values come along.
  const auto refused = [&](const CAxe& axis, int size, int bit) {
    const int needed = bit | 4;
    return size != axis.Count &&
           (!axis.Editable || !axis.Insertable || (header.labels & needed) != needed);
  };
  if (refused(s.X, header.sizeX, 1) || refused(s.Y, header.sizeY, 2)) {
    ShowErrorBox(LANG_TEXT("###Table dimensions are not eqal and there is unable to change it "
                           "!\nInsertion canceled...##Gleichen Sie die Dimensionen der Tabelle "
                           "und kann nicht geändert werden !\nInsertion abgesagt...##Neshodují "
                           "se rozměry tabulky a nelze je změnit !\nVkládání zrušeno..."),
                 Mb::Ok);
    return;
  }
  const auto single = [](const CAxe& axis, bool asked) {
    return axis.Kind == 2 || (axis.Kind != 0 && asked);
  };
  const auto held = [](const CAxe& axis, int size) {
    return std::max(axis.Min, std::min(size, axis.Max));
  };
  const bool onOffMap = (tab.Style & kStyleCheckMap) != 0;

  tab.NoteChange(0, TTabModel::CHANGE_BEGIN);
  s.X.Count = held(s.X, header.sizeX);
  s.Y.Count = held(s.Y, header.sizeY);
  if (single(s.X, header.onlyX)) s.X.Single = 1;
  if (single(s.Y, header.onlyY)) s.Y.Single = 1;
  const std::vector<PastedField> fields = SheetBodyFields(text + header.body);
  int kinds = StoreSheetBody(s, fields, header.labels, onOffMap);
  if (percent) {
    // The percentages refer to the base on the new grid.
    s.ResampleBase();
    kinds |= StoreSheetBody(s, fields, header.labels, onOffMap);
    s.ResampleBase();
  }
  tab.UpdateVisibleRange();
  s.Sel.Clear();
  tab.RepaintFlags |= 2;
  tab.NoteChange(kinds, TTabModel::CHANGE_END);
}

}  // namespace

void TTabModel::ClipboardCopy() {
  std::string text;
  if (EditOpen) {
    text = EditorSelectionText(*this);
  } else if (CurSheet) {
    text = SelectionText(*CurSheet);
  }
  if (text.empty()) return;
  LocalizeDecimals(text);
  ClipboardSetText(text.c_str());
}

void TTabModel::ClipboardCopyTable() {
  if (!CurSheet) return;
  const bool onOffMap = (Style & kStyleCheckMap) != 0;
  std::string sheet = SheetText(*CurSheet, onOffMap);
  std::string grid = TableText(*CurSheet, onOffMap);
  LocalizeDecimals(sheet);
  LocalizeDecimals(grid);
  ClipboardSetSheet(grid.c_str(), ClipboardFormat, sheet.c_str());
}

void TTabModel::ClipboardPaste() {
  const int formats = ClipboardFormats(ClipboardFormat);
  if (!formats || !CurSheet) return;
  // The sheet format wins over the plain text that comes with it.
  if (formats & kClipboardPrivate) {
    PasteSheet(*this, ReadClipboard(ClipboardFormat, true).get());
  } else if (EditOpen) {
    PasteIntoEditor(*this, ReadClipboard(ClipboardFormat, false).get());
  } else {
    PasteIntoTable(*this, ReadClipboard(ClipboardFormat, false).get());
  }
}

void TTabModel::ClipboardCopyGraph() {
  // The graph goes out on white.
  const TColor color = Color;
  Color = 0xFFFFFF;
  Redraw();
  // The 3D view's left panel stays out.
  const int left = (ViewBits & (2 | 8)) ? Graph.MarginLeft : Graph.PanelWidth;
  ClipboardSetBitmap(&OffscreenBitmap, left, Graph.MarginTop, Width - Graph.MarginRight,
                     Height - Graph.MarginBottom);
  Color = color;
  Redraw();
}
