// The command executor: tool buttons, keys, the context menu, the scroll bars and the graph
// views run the control's commands through DoCommand. A tool button's command is its index.
#include <algorithm>

#include "tab/Interpolate.h"
#include "tab/TTab.h"

namespace {

enum Command {
  kCopy = 0,
  kCopyTable = 1,
  kPaste = 2,
  kIncrement = 3,
  kDecrement = 4,
  kViewTable = 5,
  kViewGraph2D = 6,
  kViewGraph3D = 7,
  kEditableX = 10,
  kEditableY = 11,
  kEditableData = 12,
  kOnlyX = 13,
  kOnlyY = 14,
  kBothAxes = 15,
  kTopView = 16,
  kIso1View = 17,
  kIso2View = 18,
  kSheetOnOff = 19,
  kPositionBeginning = 20,
  kPositionEnd = 22,
  kAddColumn = 23,
  kRemoveColumn = 24,
  kMonitorLambda = 25,
  kCopyGraph = 40,
  kInterpolate = 101,
  kHScroll = 1001,
  kVScroll = 1002,
};

// The change kinds of a change of the sheet's whole set-up: X values, Y values and cells.
constexpr int kAllKinds = TTabModel::kChangeX | TTabModel::kChangeY | TTabModel::kChangeCells;

// The 3D view's preset angles, in units of 5 degrees.
constexpr int kPresetAngles[3][3] = {{-18, 0, 0}, {-5, 4, 0}, {-5, 24, 0}};

// Button `down` of the run first..last is down, the others up.
void DownOneOf(TTabModel& tab, int first, int last, int down) {
  for (int i = first; i <= last; ++i) tab.Buttons[i].Down = i == down ? 1 : 0;
}

// The choice of the axes that define the table: X and Y each reduced to one index or not.
// Kind 2 is an axis never offered; kind 0 one that is always in use.
void UseAxes(TTabModel& tab, int code) {
  CSheet& sheet = *tab.CurSheet;
  const int x = sheet.X.Kind;
  const int y = sheet.Y.Kind;
  const bool allowed = code == kOnlyX   ? x < 2 && y != 0
                       : code == kOnlyY ? x != 0 && y < 2
                                        : x < 2 && y < 2;
  if (!allowed) return;
  tab.NoteChange(0, TTabModel::CHANGE_BEGIN);
  DownOneOf(tab, kOnlyX, kBothAxes, code);
  sheet.X.Single = code == kOnlyY ? 1 : 0;
  sheet.Y.Single = code == kOnlyX ? 1 : 0;
  tab.SelectSheet(tab.CurSheetIndex);
  tab.NoteChange(kAllKinds, 0);
  tab.RepaintFlags |= 1;
}

// Evenly spread values between the ends of the rectangular selection: the X points of a run
// of columns, the Y points of a run of rows (both by index), or the cells of a block (by the
// points' values where the axis is numeric). One change that commits at once.
void Interpolate(TTabModel& tab) {
  CSheet& sheet = *tab.CurSheet;
  TSel& sel = sheet.Sel;
  // Only a selection that its commit found to be a rectangle has ends to work from.
  if (sel.Count <= 2 || !sel.IsRect) return;
  const int left = sel.Rect[0];
  const int right = sel.Rect[1];
  const int top = sel.Rect[2];
  const int bottom = sel.Rect[3];
  CAxe* axis = nullptr;
  int kinds = 0;
  if (sel.Kind == 2) {
    axis = &sheet.X;
    kinds = TTabModel::kChangeX;
  } else if (sel.Kind == 4) {
    axis = &sheet.Y;
    kinds = TTabModel::kChangeY;
  } else if (sel.Kind == 1) {
    axis = &sheet.Data;
    kinds = TTabModel::kChangeCells;
  }
  if (!axis || !axis->Editable || !axis->Values) return;
  tab.NoteChange(0, TTabModel::CHANGE_BEGIN);
  if (sel.Kind == 2) {
    InterpolateRect(axis->Values.get(), kMaxCols, nullptr, nullptr, left, 0, right, 0);
  } else if (sel.Kind == 4) {
    InterpolateRect(axis->Values.get(), kMaxCols, nullptr, nullptr, top, 0, bottom, 0);
  } else {
    InterpolateRect(
        axis->Values.get(), kMaxCols, sheet.X.InterpByValue ? sheet.X.Values.get() : nullptr,
        sheet.Y.InterpByValue ? sheet.Y.Values.get() : nullptr, left, top, right, bottom);
  }
  tab.NoteChange(kinds, TTabModel::CHANGE_END);
  sel.Clear();
  tab.RepaintFlags |= 2;
}

}  // namespace

void TTabModel::DoCommand(int code) {
  if (!CurSheet) return;
  CSheet& sheet = *CurSheet;
  switch (code) {
    case kCopy:
      ClipboardCopy();
      break;
    case kCopyTable:
      ClipboardCopyTable();
      break;
    case kPaste:
      ClipboardPaste();
      break;
    case kIncrement:
      IncrementSelection(1);
      break;
    case kDecrement:
      IncrementSelection(-1);
      break;
    case kViewTable:
    case kViewGraph2D:
    case kViewGraph3D:
      SetView(1 << (code - kViewTable));
      break;
    case kEditableX:
    case kEditableY:
    case kEditableData: {
      CAxe* const axes[3] = {&sheet.X, &sheet.Y, &sheet.Data};
      axes[code - kEditableX]->Editable = Buttons[code].Down;
      SelectSheet(CurSheetIndex);
      RepaintFlags |= 1;
      break;
    }
    case kOnlyX:
    case kOnlyY:
    case kBothAxes:
      UseAxes(*this, code);
      break;
    case kTopView:
    case kIso1View:
    case kIso2View:
      std::copy_n(kPresetAngles[code - kTopView], 3, Graph.Angles);
      DownOneOf(*this, kTopView, kIso2View, code);
      RepaintFlags |= 2;
      break;
    case kSheetOnOff:
      NoteChange(0, CHANGE_BEGIN);
      sheet.Enabled = sheet.Enabled && sheet.Shown ? 0 : 1;
      RepaintFlags |= 2;
      NoteChange(kAllKinds, 0);
      break;
    case kPositionBeginning:
    case kPositionBeginning + 1:
    case kPositionEnd:
      if (PositionMode == code - kPositionBeginning) break;
      NoteChange(0, CHANGE_BEGIN);
      DownOneOf(*this, kPositionBeginning, kPositionEnd, code);
      PositionMode = code - kPositionBeginning;
      RepaintFlags |= 1;
      NoteChange(kAllKinds, 0);
      break;
    case kAddColumn:
      InsertLine(1, sheet.X.Count);
      sheet.Sel.Clear();
      LayoutHeader();
      break;
    case kRemoveColumn:
      // The deletion's change stays open and commits when its time is up.
      DeleteLine(1, sheet.X.Count - 1);
      sheet.Sel.Clear();
      LayoutHeader();
      break;
    case kMonitorLambda:
      if (MonitorLambda) {
        for (int i = 0; i < SheetCount; ++i)
          if (Sheets[i].Lambda) std::fill_n(Sheets[i].Lambda.get(), kMaxCells, 0);
        MonitorLambda = 0;
      } else {
        MonitorLambda = 1;
      }
      LayoutHeader();
      break;
    case kCopyGraph:
      ClipboardCopyGraph();
      break;
    case kInterpolate:
      Interpolate(*this);
      break;
    case kHScroll:
    case kVScroll:
      (code == kHScroll ? sheet.X : sheet.Y).First =
          (code == kHScroll ? HScroll : VScroll).Position;
      UpdateVisibleRange();
      SpinShown = 0;
      RepaintFlags |= 1;
      break;
    default:
      break;
  }
}
