// The layout and the full redraw, not built yet: the layout calls do nothing, and the redraw
// only fills the picture with the control's colour and shows it.
#include "tab/TTab.h"

void TTabModel::LayoutHeader() {}
void TTabModel::SetView(int) {}
void TTabModel::UpdateButtonStates(int) {}

void TTabModel::Redraw() {
  Redrawing = 1;
  TCanvas& canvas = OffscreenBitmap.Canvas();
  canvas.Pen.Color = Color;
  canvas.Brush.Color = Color;
  canvas.Brush.Style = TBrushStyle::Solid;
  canvas.Rectangle(0, 0, Width, Height);
  Redrawing = 0;
  RepaintFlags = 0;
  Paint();
}

void TTabModel::UpdateVisibleRange() {}
void TTabModel::BuildCellMaps() {}
void TTabModel::PlaceSpin(int, int) {}
void TTabModel::PaintSpin(TCanvas&) {}
void TTabModel::PaintButtons(TCanvas&) {}
