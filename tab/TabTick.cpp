// The control's tick: caret, spin auto-repeat, live point, autoscroll, scroll-bar repeat,
// language, delayed commit and redraw. The owner's timer calls it once per tick.
#include <algorithm>
#include <cstdlib>

#include "foundation/LangText.h"
#include "tab/TTab.h"
#include "tab/TableInputGeometry.h"

namespace {

// Ticks from a spin button's press to its first repeat, and to the fast steps after that.
constexpr int kSpinDelay = 16;
constexpr int kSpinFastAfter = 20;
constexpr int kCommandHScroll = 1001;
constexpr int kCommandVScroll = 1002;

// Ticks between two autoscroll steps for a mouse `distance` pixels outside the cells.
int AutoscrollPeriod(int distance) {
  return std::max(1, (100 - std::abs(distance)) / 10);
}

// The step (-1, 0 or +1) that is due on this tick for a distance.
int AutoscrollStep(int tick, int distance) {
  if (distance == 0 || tick % AutoscrollPeriod(distance) != 0) return 0;
  return distance < 0 ? -1 : 1;
}

// The family of a band: the first of 1, 2, 4, 8, 16 present.
int BandFamily(int bandKind) {
  for (int family : {1, 2, 4, 8, 16})
    if (bandKind & family) return family;
  return 0;
}

}  // namespace

void TTabModel::Tick() {
  ++TickCount;
  if (!CurSheet || !Active) return;
  SampleModifiers();
  if (MainView == 2 && (Shift != Graph.ShiftCopy || Ctrl != Graph.CtrlCopy)) RepaintFlags |= 1;
  Graph.ShiftCopy = Shift;
  Graph.CtrlCopy = Ctrl;
  TickSpinRepeat();
  TickEditor();
  if (TickCount & 2) {
    UpdateLivePosition();
    UpdateButtonStates(0);
  }
  TickMonitorLambda();
  TickBandAutoscroll();
  TickDragAutoscroll();
  TickScrollBars();
  if (LngIndex != LayoutLanguage) {
    LayoutLanguage = LngIndex;
    LayoutHeader();
    RepaintFlags |= 1;
  }
  CommitDueChange();
  if (RepaintFlags && !Redrawing) Redraw();
}

void TTabModel::TickSpinRepeat() {
  if (!SpinShown || !SpinHover || !(SpinUpPressed || SpinDownPressed)) return;
  const int held = TickCount - SpinPressTick;
  const int d = held - kSpinDelay;
  if (d < 0) return;
  SpinRepeated = 1;
  const uint32_t fastFlag = SpinRow == -1   ? kSheetFastSpinX
                            : SpinCol == -1 ? kSheetFastSpinY
                                            : kSheetFastSpinCells;
  const int step = d >= kSpinFastAfter && (CurSheet->Flags & fastFlag) ? 10 : 1;
  if (step == 10 && held % 2 != 0) return;
  SpinStep(SpinUpPressed ? step : -step);
}

void TTabModel::TickEditor() {
  if (EditOpen && !Focused) CommitEdit();
  if (!EditOpen) return;
  if (CaretPhase == 0 || CaretPhase == 8) Paint();
  CaretPhase = CaretPhase >= 15 ? 0 : CaretPhase + 1;
}

void TTabModel::TickMonitorLambda() {
  if (!MonitorLambda) return;
  CSheet* const current = CurSheet;
  const int currentIndex = CurSheetIndex;
  for (int i = 0; i < SheetCount; ++i) {
    CSheet& sheet = Sheets[i];
    if (!(sheet.Flags & kSheetLambda) || !sheet.Lambda) continue;
    CurSheet = &sheet;
    CurSheetIndex = i;
    UpdateLivePosition();
    if (sheet.LiveCol < 0 || sheet.LiveCol >= kMaxCols || sheet.LiveRow < 0 ||
        sheet.LiveRow >= kMaxRows)
      continue;
    uint8_t& recorded = sheet.Lambda[sheet.LiveCol + kMaxCols * sheet.LiveRow];
    const auto value = static_cast<uint8_t>(sheet.LiveLambda & 0xFF);
    if (recorded != value) {
      recorded = value;
      RepaintFlags |= 1;
    }
  }
  CurSheet = current;
  CurSheetIndex = currentIndex;
}

int TTabModel::DistanceOutsideX() const {
  if (MouseX < CellsX) return MouseX - CellsX;
  const float right = CellsX + ShownCols * CellWidth;
  return MouseX > right ? static_cast<int>(MouseX - right) : 0;
}

int TTabModel::DistanceOutsideY() const {
  if (MouseY < CellsY) return MouseY - CellsY;
  const float bottom = CellsY + ShownRows * CellHeight;
  return MouseY > bottom ? static_cast<int>(MouseY - bottom) : 0;
}

void TTabModel::TickBandAutoscroll() {
  TSel& sel = CurSheet->Sel;
  if (!(sel.BandKind & kBandInTable)) return;
  const int family = BandFamily(sel.BandKind);
  const int cols = (family & (1 | 2 | 8)) ? AutoscrollStep(TickCount, DistanceOutsideX()) : 0;
  const int rows = (family & (1 | 4 | 16)) ? AutoscrollStep(TickCount, DistanceOutsideY()) : 0;
  if (!cols && !rows) return;
  const int firstCol = CurSheet->X.First;
  const int firstRow = CurSheet->Y.First;
  ScrollBy(cols, rows);
  // The anchor stays on the item it started on as the cells move under it.
  sel.AnchorX -= static_cast<int>((CurSheet->X.First - firstCol) * CellWidth);
  sel.AnchorY -= static_cast<int>((CurSheet->Y.First - firstRow) * CellHeight);
  const int x = InsideShownCells(MouseX, CellsX, CellsX + ShownCols * CellWidth);
  const int y = InsideShownCells(MouseY, CellsY, CellsY + ShownRows * CellHeight);
  // Marked again even when the held point has not moved: the cells have moved under it.
  if (sel.TrackBand(&AllRects, x, y, 1)) RepaintFlags |= 1;
}

void TTabModel::TickDragAutoscroll() {
  if (!DragMode) return;
  const TSel& sel = CurSheet->Sel;
  const int cols =
      sel.Box[0] >= 0 && !CurSheet->X.Single ? AutoscrollStep(TickCount, DistanceOutsideX()) : 0;
  const int rows =
      sel.Box[1] >= 0 && !CurSheet->Y.Single ? AutoscrollStep(TickCount, DistanceOutsideY()) : 0;
  if (!cols && !rows) return;
  const int firstCol = CurSheet->X.First;
  const int firstRow = CurSheet->Y.First;
  ScrollBy(cols, rows);
  DragStartX -= static_cast<int>((CurSheet->X.First - firstCol) * CellWidth);
  DragStartY -= static_cast<int>((CurSheet->Y.First - firstRow) * CellHeight);
  ProcessMouseMove();
}

void TTabModel::TickScrollBars() {
  const int horizontal = HScroll.Timer();
  if (horizontal & 2) DoCommand(kCommandHScroll);
  if (horizontal & 1) RepaintFlags |= 1;
  const int vertical = VScroll.Timer();
  if (vertical & 2) DoCommand(kCommandVScroll);
  if (vertical & 1) RepaintFlags |= 1;
}
