// What the context menu's items do: most run a command of the executor; the insert items put a
// line at the menu's point, the delete items remove the fully selected lines, the 3D items set
// the graph's drawing options, the view items switch the view, and the autoscroll pair sets the
// owner's flag.
#include <algorithm>

#include "tab/TTab.h"

namespace {

// A new column (isColumn) or row at the menu's point: before the line whose first half holds
// the point, after it from its second half. Nothing on an axis reduced to one index or off the
// table's items.
void InsertAtPopupPoint(TTabModel& tab, int isColumn) {
  CAxe& axis = isColumn ? tab.CurSheet->X : tab.CurSheet->Y;
  if (axis.Single) return;
  const int x = tab.PopupPoint[0];
  const int y = tab.PopupPoint[1];
  if (!tab.VisibleRects.HitKinds(x, y)) return;
  const double size = isColumn ? tab.CellWidth : tab.CellHeight;
  if (!(size > 0)) return;
  const double at = ((isColumn ? x - tab.CellsX : y - tab.CellsY) + size * 0.5) / size;
  // Held inside the lines that can exist before it becomes an integer.
  const int index = static_cast<int>(std::clamp(at, -1.0, static_cast<double>(kMaxCols)));
  tab.InsertLine(isColumn, index + axis.First);
}

void SetQuality(TTabModel& tab, int quality) {
  tab.Graph.Quality = quality;
  tab.RepaintFlags |= 1;
}

void SetLabelMode(TTabModel& tab, int mode) {
  tab.Graph.LabelMode = mode;
  tab.RepaintFlags |= 1;
}

void SetAutoscroll(TTabModel& tab, int on) {
  if (tab.AutoscrollFlag) *tab.AutoscrollFlag = on;
}

}  // namespace

void TTabModel::PopupEnableClick() {
  DoCommand(19);
}

void TTabModel::PopupCopyClick() {
  DoCommand(0);
}

void TTabModel::PopupCopyTableClick() {
  DoCommand(1);
}

void TTabModel::PopupCopyGraphClick() {
  DoCommand(40);
}

void TTabModel::PopupPasteClick() {
  DoCommand(2);
}

void TTabModel::PopupInterpolateClick() {
  DoCommand(101);
}

void TTabModel::PopupInsertRowClick() {
  if (CurSheet) InsertAtPopupPoint(*this, 0);
}

void TTabModel::PopupInsertColumnClick() {
  if (CurSheet) InsertAtPopupPoint(*this, 1);
}

void TTabModel::PopupDeleteRowsClick() {
  DeleteSelectedLines(0);
}

void TTabModel::PopupDeleteColumnsClick() {
  DeleteSelectedLines(1);
}

void TTabModel::PopupAutoscrollOnClick() {
  SetAutoscroll(*this, 1);
}

void TTabModel::PopupAutoscrollOffClick() {
  SetAutoscroll(*this, 0);
}

void TTabModel::PopupTopViewClick() {
  DoCommand(16);
}

void TTabModel::PopupIso1ViewClick() {
  DoCommand(17);
}

void TTabModel::PopupIso2ViewClick() {
  DoCommand(18);
}

void TTabModel::PopupWireModelClick() {
  SetQuality(*this, 0);
}

void TTabModel::PopupOneColorClick() {
  SetQuality(*this, 1);
}

void TTabModel::PopupHeightColors0Click() {
  SetQuality(*this, 2);
}

void TTabModel::PopupHeightColors1Click() {
  SetQuality(*this, 3);
}

void TTabModel::PopupHeightColors2Click() {
  SetQuality(*this, 4);
}

void TTabModel::PopupHeightColors3Click() {
  SetQuality(*this, 5);
}

void TTabModel::PopupNoValuesClick() {
  SetLabelMode(*this, 0);
}

void TTabModel::PopupActiveValueClick() {
  SetLabelMode(*this, 1);
}

void TTabModel::PopupInterestingValuesClick() {
  SetLabelMode(*this, 2);
}

void TTabModel::PopupAllValuesClick() {
  SetLabelMode(*this, 3);
}

void TTabModel::PopupViewTableClick() {
  SetView(1);
}

void TTabModel::PopupView2DClick() {
  SetView(2);
}

void TTabModel::PopupView3DClick() {
  SetView(4);
}

void TTabModel::PopupUseOnlyXClick() {
  DoCommand(13);
}

void TTabModel::PopupUseOnlyYClick() {
  DoCommand(14);
}

void TTabModel::PopupUseBothClick() {
  DoCommand(15);
}
