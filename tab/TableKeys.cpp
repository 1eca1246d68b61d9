// The table's keys. Typing opens the editor on the selection's editable anchor; the open editor
// takes characters up to 16, deletes, moves its caret and extends its text selection with
// Shift, and is committed or cancelled. With the editor closed, Enter walks through the curve,
// Esc drops the selection, Backspace, Delete and Insert open the editor, and the navigation
// keys move or extend the selection.
#include <algorithm>
#include <cstring>

#include "tab/TableInput.h"

namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kEsc = 27;
constexpr int kPageUp = 0x2100;
constexpr int kPageDown = 0x2200;
constexpr int kEnd = 0x2300;
constexpr int kHome = 0x2400;
constexpr int kLeft = 0x2500;
constexpr int kUp = 0x2600;
constexpr int kRight = 0x2700;
constexpr int kDown = 0x2800;
constexpr int kInsert = 0x2D00;
constexpr int kDelete = 0x2E00;

// The editor takes no more characters than this.
constexpr int kMaxTyped = 16;
// The navigation goes to index n when asked for this + n.
constexpr int kAbsolute = 10000;

// Space, ",", "-", "." and the digits.
bool IsTyped(int code) {
  return code == ' ' || (code >= ',' && code <= '.') || (code >= '0' && code <= '9');
}

}  // namespace

int TTabModel::TableKey(int code) {
  if (!CurSheet) return 0;
  if (!EditOpen && IsTyped(code)) {
    int col = 0;
    int row = 0;
    if (GetSelectionAnchor(&col, &row) && ItemEditable(col, row)) {
      BeginEdit(col, row, 1);
      LayoutEditor();
    }
  }
  return EditOpen ? EditorKey(code) : ClosedEditorKey(code);
}

void TTabModel::DeleteEditText(int from, int to) {
  const int n = EditTextLength(*this);
  from = std::clamp(from, 0, n);
  to = std::clamp(to, from, n);
  // The rest moves down with its terminating zero.
  std::memmove(EditText + from, EditText + to, n - to + 1);
  EditText[sizeof EditText - 1] = '\0';
}

void TTabModel::MoveEditCaret(int caret) {
  if (Shift) {
    // Without a selection the caret is the anchor; a collapsed one keeps its place as the
    // anchor.
    if (EditSelStart < 0 && EditSelEnd < 0) EditSelStart = EditCaret;
    EditCaret = caret;
    if (EditSelEnd != caret) {
      EditSelEnd = caret;
      RepaintFlags |= 1;
    }
  } else {
    EditCaret = caret;
    ClearEditSelection(1);
  }
  LayoutEditor();
}

int TTabModel::EditorKey(int code) {
  // A selection with only one end is none; neither end lies outside the text.
  if ((EditSelStart < 0) != (EditSelEnd < 0)) EditSelStart = EditSelEnd = -1;
  const int n = EditTextLength(*this);
  const int lo = std::clamp(std::min(EditSelStart, EditSelEnd), 0, n);
  const int hi = std::clamp(std::max(EditSelStart, EditSelEnd), 0, n);
  const bool selection = lo != hi;
  EditCaret = std::clamp(EditCaret, 0, n);

  switch (code) {
    case kBackspace:
    case kDelete:
      if (selection) {
        DeleteEditText(lo, hi);
        EditCaret = lo;
        ClearEditSelection(1);
        LayoutEditor();
      } else if (code == kBackspace ? EditCaret > 0 : EditCaret < n) {
        const int at = code == kBackspace ? EditCaret - 1 : EditCaret;
        DeleteEditText(at, at + 1);
        EditCaret = at;
        LayoutEditor();
        RepaintFlags |= 1;
      }
      return 1;
    case kEnter:
    case kPageUp:
    case kPageDown:
    case kUp:
    case kDown:
      CommitEdit();
      RepaintFlags |= 1;
      return 1;
    case kEsc:
      EditOpen = 0;
      RepaintFlags |= 1;
      return 1;
    case kHome:
      MoveEditCaret(0);
      return 1;
    case kEnd:
      MoveEditCaret(n);
      return 1;
    case kLeft:
      MoveEditCaret(std::max(EditCaret - 1, 0));
      return 1;
    case kRight:
      MoveEditCaret(std::min(EditCaret + 1, n));
      return 1;
    default:
      break;
  }
  if (!IsTyped(code)) return 0;
  // A full text takes nothing, not even over a selection.
  if (n >= kMaxTyped) return 1;
  if (selection) {
    DeleteEditText(lo, hi);
    EditCaret = lo;
    ClearEditSelection(0);
  }
  const int length = EditTextLength(*this);
  const int at = std::clamp(EditCaret, 0, length);
  std::memmove(EditText + at + 1, EditText + at, length - at + 1);
  EditText[at] = static_cast<char>(code);
  EditCaret = at + 1;
  LayoutEditor();
  RepaintFlags |= 1;
  return 1;
}

int TTabModel::ClosedEditorKey(int code) {
  const CSheet& s = *CurSheet;
  int col = 0;
  int row = 0;
  const bool anchored = GetSelectionAnchor(&col, &row) != 0;
  const bool editable = anchored && ItemEditable(col, row);
  switch (code) {
    case kEnter: {
      // Down the column, and on from the last row to the next column; beside a reduced Y axis
      // a cell goes on to the next column's X point, which goes down to its cell.
      const int dx = row == s.Y.Count - 1 || (s.Y.Single && row >= 0) ? 1 : 0;
      MoveSelection(dx, 1, 0);
      return 1;
    }
    case kEsc:
      if (!s.Sel.Count) return 0;
      CurSheet->Sel.Clear();
      RepaintFlags |= 1;
      return 1;
    case kBackspace:
    case kDelete:
      if (editable) {
        BeginEdit(col, row, 1);
        LayoutEditor();
        RepaintFlags |= 1;
      }
      return 1;
    case kInsert:
      if (editable) {
        BeginEdit(col, row, 0);
        ClearEditSelection(0);
        LayoutEditor();
      }
      return 1;
    case kPageUp:
      MoveSelection(0, kAbsolute + (s.Y.Single ? s.Y.SingleIndex : 0), Shift);
      return 1;
    case kPageDown:
      MoveSelection(0, kAbsolute + (s.Y.Single ? s.Y.SingleIndex : s.Y.Count - 1), Shift);
      return 1;
    case kHome:
      MoveSelection(kAbsolute + (s.X.Single ? s.X.SingleIndex : 0), 0, Shift);
      return 1;
    case kEnd:
      MoveSelection(kAbsolute + (s.X.Single ? s.X.SingleIndex : s.X.Count - 1), 0, Shift);
      return 1;
    case kLeft:
      MoveSelection(-1, 0, Shift);
      return 1;
    case kRight:
      MoveSelection(1, 0, Shift);
      return 1;
    case kUp:
      MoveSelection(0, -1, Shift);
      return 1;
    case kDown:
      MoveSelection(0, 1, Shift);
      return 1;
    default:
      return 0;
  }
}
