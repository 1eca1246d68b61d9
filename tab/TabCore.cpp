#include <QGuiApplication>

#include "platform/qt/Canvas.h"
#include "tab/LogStepTable.h"
#include "tab/TTab.h"
#include "tab/TabViewHandlers.h"

Qt::KeyboardModifiers (*TTabModel::QueryModifiers)() = &QGuiApplication::queryKeyboardModifiers;

// The fields not set here start as their declarations give them: counts, hover, editor, spin
// and drag state cleared, no current sheet (-1) and previous index 0, main view and view bits 1,
// the default colour table, extra margins 0, 0, 17, 17, 15 x 10 visible cells, the graph
// threshold 100.
TTabModel::TTabModel(int width, int height, int style, int pixelsPerInch) {
  PixelsPerInch = pixelsPerInch > 0 ? pixelsPerInch : 96;
  Width = width == 0 ? 500 : width;
  Height = height == 0 ? 200 : height;
  Style = style;
  Active = 1;
  FillLogStepTable();
  OffscreenBitmap.SetSize(Width, Height);
  OffscreenBitmap.Canvas().PixelsPerInch = PixelsPerInch;
  TabView3D.ViewButtons(*this);
  BlockSnapshot = std::make_unique<int32_t[]>(kMaxCells);
  HeaderGap = 15 * PixelsPerInch / 96;
  RowHeaderWidth = ((Style & kStyleCheckMap) ? 45 : 65) * PixelsPerInch / 96;
}

// The sheets' arrays, the block snapshot and the graph state's arrays belong to their members
// and go with them.
TTabModel::~TTabModel() = default;

int TTabModel::ResolveView(int mainView, int request, int style) {
  int view = mainView;
  if (request & 4) {
    view = 4;
  } else if (request & 2) {
    view = 2;
  } else if (request & 1) {
    view = 1;
  }
  if (view == 1 && !(style & kStyleTable)) view = 2;
  if (view == 2 && !(style & kStyleGraph2D)) view = 4;
  if (view == 4 && !(style & kStyleGraph3D)) view = 8;
  if (view == 8) view = (style & kStyleTable) ? 1 : (style & kStyleGraph2D) ? 2 : 0;
  return view;
}

bool TTabModel::SheetOn() const {
  return CurSheet && CurSheet->Enabled && CurSheet->Shown;
}

void TTabModel::SampleModifiers() {
  const Qt::KeyboardModifiers modifiers = QueryModifiers ? QueryModifiers() : Qt::NoModifier;
  Shift = (modifiers & Qt::ShiftModifier) ? 1 : 0;
  Ctrl = (modifiers & Qt::ControlModifier) ? 1 : 0;
}

void TTabModel::NotifyOwner() {
  if (OnChange) OnChange();
}

void TTabModel::PaintTo(TCanvas& screen) {
  if (Redrawing) return;
  screen.Draw(0, 0, OffscreenBitmap.Image());
  if (Focused && EditOpen && CaretPhase < 8 && !PrintLook) {
    screen.Pen.Width = CaretWidth;
    screen.Pen.Color = CaretColor;
    screen.MoveTo(CaretX, CaretY);
    screen.LineTo(CaretX, CaretY + CaretHeight);
    screen.Pen.Width = 1;
  }
}

void TTabModel::ControlResized(int width, int height) {
  if (width == Width && height == Height) return;
  Width = width;
  Height = height;
  OffscreenBitmap.SetSize(width, height);
  RepaintFlags |= 1;
}

void TTabModel::BeginPrintLook() {
  PrintLook = 1;
  Redraw();
}

void TTabModel::EndPrintLook() {
  PrintLook = 0;
  Redraw();
}
