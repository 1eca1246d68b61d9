#include "tab/TTab.h"
#include "tab/TabViewHandlers.h"

namespace {

// Key codes of the common keys.
constexpr int kCodeTab = 9;
constexpr int kCodeCtrlC = 3;
constexpr int kCodeCtrlV = 22;
constexpr int kCodeInsert = 0x2D00;

// Commands of the executor.
constexpr int kCommandCopy = 0;
constexpr int kCommandPaste = 2;

}  // namespace

int TTabModel::KeyCode(int keyDown, int character) {
  if (!keyDown) return character;
  switch (keyDown) {
    case 9:   // Tab
    case 13:  // Enter
    case 32:  // Space
      return keyDown;
    case 0x21:  // Page Up, Page Down, End, Home, Left, Up, Right, Down
    case 0x22:
    case 0x23:
    case 0x24:
    case 0x25:
    case 0x26:
    case 0x27:
    case 0x28:
    case 0x2D:  // Insert, Delete
    case 0x2E:
      return keyDown * 256;
    default:
      return 0;
  }
}

int TTabModel::KeyInput(int keyDown, int character) {
  SampleModifiers();
  const int code = KeyCode(keyDown, character);
  if (code == 0) return 0;
  if (CommonKey(code)) return 1;
  if ((ViewBits & 1) && TableKey(code)) return 1;
  if ((ViewBits & 2) && TabView2D.Key(*this, code)) return 1;
  if ((ViewBits & 4) && TabView3D.Key(*this, code)) return 1;
  if ((ViewBits & 8) && TabViewChk.Key(*this, code)) return 1;
  return 0;
}

int TTabModel::CommonKey(int code) {
  if (!CurSheet) return 0;
  switch (code) {
    case '+':
    case '-':
      // The open editor takes the character.
      if ((ViewBits & 1) && EditOpen) return 0;
      IncrementSelection(code == '+' ? 1 : -1);
      return 1;
    case kCodeInsert:
      if (Ctrl) {
        DoCommand(kCommandCopy);
        return 1;
      }
      if (Shift) {
        DoCommand(kCommandPaste);
        return 1;
      }
      return 0;
    case kCodeCtrlC:
      DoCommand(kCommandCopy);
      return 1;
    case kCodeCtrlV:
      DoCommand(kCommandPaste);
      return 1;
    case kCodeTab: {
      if (SheetCount <= 1) return 0;
      const int target = TabTargetSheet();
      if (target >= 0) SelectSheet(target);
      return 1;
    }
    default:
      return 0;
  }
}

int TTabModel::TabTargetSheet() const {
  if (Ctrl) {
    // Back to the previous sheet; before the second selection there is none, and a previous
    // index outside the sheets or a hidden sheet keeps the current one.
    const int previous = PrevSheetIndex;
    if (previous < 0 || previous >= SheetCount || Sheets[previous].Hidden) return -1;
    return previous;
  }
  const int step = Shift ? -1 : 1;
  int index = CurSheetIndex;
  for (int n = 1; n < SheetCount; ++n) {
    index = ((index + step) % SheetCount + SheetCount) % SheetCount;
    if (index != CurSheetIndex && !Sheets[index].Hidden) return index;
  }
  return -1;
}
