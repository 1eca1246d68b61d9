// The header buttons that follow the selection and the clipboard. The tick asks for them on a
// few ticks only, so the selection is counted on two ticks of every four and the clipboard
// opened on eight of every sixteen.
#include "platform/qt/Clipboard.h"
#include "tab/HeaderButtons.h"
#include "tab/TTab.h"

namespace {

constexpr int kSelectionTicks = 0x2;
constexpr int kClipboardTicks = 0x8;

}  // namespace

int TTabModel::PasteFormats() {
  return ClipboardFormats(ClipboardFormat);
}

void TTabModel::SelectionCounts(int* count, int* editable) {
  GetSelectionKind(count, editable);
}

void TTabModel::UpdateButtonStates(int force) {
  // A control without header buttons has none of these to show.
  if (ButtonCount == 0 || !CurSheet) return;
  const bool selectionPart = force || (TickCount & kSelectionTicks);
  const bool clipboardPart = force || (TickCount & kClipboardTicks);
  if (!selectionPart && !clipboardPart) return;
  const auto show = [this](int index, bool shown) {
    const int visible = shown ? kShownEverywhere : 0;
    if (Buttons[index].Visible == visible) return;
    Buttons[index].Visible = visible;
    RepaintFlags |= 1;
  };
  int count = 0;
  int editable = 0;
  SelectionCounts(&count, &editable);

  if (selectionPart) {
    const CSheet& s = *CurSheet;
    PlusMinusOnSelection = editable != 0 ? 1 : 0;
    const bool live = (s.Flags & kSheetLive) && s.LiveState > 0;
    show(kButtonPlus, editable != 0 || live);
    show(kButtonMinus, editable != 0 || live);
    show(kButtonCopy, EditOpen ? EditSelStart != EditSelEnd : count != 0);
    show(kButtonCopyTable, true);
  }

  if (clipboardPart) {
    int formats = PasteFormats();
    const CSheet& s = *CurSheet;
    // Plain text goes into selected cells only; the sheet format needs an axis to write.
    if (formats == 1 && editable == 0) formats = 0;
    if ((formats & 2) && !s.X.Editable && !s.Y.Editable && !s.Data.Editable) formats = 0;
    show(kButtonPaste, formats != 0);
    Buttons[kButtonPaste].Picture = ToolBitmaps[(formats & 2) ? kPicturePasteSheet : kPicturePaste];
  }
}
