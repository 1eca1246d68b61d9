// The whole picture of the control: the views, the sheet tabs or the single sheet's title, the
// tool buttons with the frame or ring of "+" and "-", the unit heading and the overlay text;
// and the spin pair that the table paints beside a hovered value.
#include <algorithm>
#include <cstring>

#include "foundation/LangText.h"
#include "tab/DrawPrimitives.h"
#include "tab/HeaderButtons.h"
#include "tab/TTab.h"
#include "tab/TabViewHandlers.h"
#include "tab/TablePaint.h"

namespace {

constexpr int kTabFontSize = 9;
// Tabs stand from the top down to these lines, the current one lower than the others.
constexpr int kTabBottom = 18;
constexpr int kCurrentTabBottom = 20;

// Adds half and lets the cast cut the fraction, so a coordinate of zero or more rounds to the
// nearest pixel: 7.4 gives 7, 7.5 gives 8.
int Round(double value) {
  return static_cast<int>(value + 0.5);
}

// Leaves the pen at the second point, which PaintSheetTabs relies on to carry an outline on with
// plain LineTo calls.
void Line(TCanvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

bool AnyAxisEditable(const CSheet& sheet) {
  return sheet.X.Editable || sheet.Y.Editable || sheet.Data.Editable;
}

}  // namespace

// The width depends on the font the canvas holds at the moment of the call, so size and style must
// be set before measuring.
int TTabModel::MeasureText(TCanvas& canvas, std::string_view text) {
  return TextMeasure ? TextMeasure->TextWidth(canvas.Font, canvas.PixelsPerInch, text)
                     : canvas.TextWidth(text);
}

int TTabModel::MeasureLine(TCanvas& canvas) {
  return TextMeasure ? TextMeasure->TextHeight(canvas.Font, canvas.PixelsPerInch)
                     : canvas.TextHeight("");
}

// RepaintFlags is cleared only after the picture is painted, because PaintPicture reads it to
// decide whether the graph views need a new layout. Clearing it earlier would leave them on the
// old one.
void TTabModel::Redraw() {
  Redrawing = 1;
  PaintPicture(OffscreenBitmap.Canvas());
  Redrawing = 0;
  RepaintFlags = 0;
  Paint();
}

// Paints back to front: background, views, tabs or title, buttons, heading, overlay text. What
// comes later covers what came before, so the order matters. The font size found on entry is the
// base for the overlay's size and is put back at the end.
void TTabModel::PaintPicture(TCanvas& canvas) {
  const int fontSize = canvas.Font.Size;
  canvas.Pen.Color = Color;
  canvas.Brush.Color = Color;
  canvas.Brush.Style = TBrushStyle::Solid;
  canvas.Rectangle(0, 0, Width, Height);

  CSheet* s = CurSheet;
  // A weaker condition than the one for the views below: a sheet that is shown but not enabled
  // loses its table, graphs and buttons, yet keeps its unit heading and overlay text.
  const bool shown = s && s->Shown;
  if (s && s->Enabled && s->Shown && !s->Hidden) {
    if (ViewBits & 1) PaintTable(canvas);
    // Set before any view is laid out or painted. X is tested first, so with both axes reduced to
    // one index the mode is 2.
    Graph.Mode2D = s->X.Single ? 2 : s->Y.Single ? 1 : 3;
    const bool relayout = (RepaintFlags & 2) != 0;
    for (const auto& [bit, view] :
         {std::pair{2, &TabView2D}, std::pair{4, &TabView3D}, std::pair{8, &TabViewChk}}) {
      if (!(ViewBits & bit)) continue;
      // Only bit 2 of RepaintFlags asks for a new layout; a repaint with bit 1 alone paints with
      // the layout the view already has.
      if (relayout) view->Layout(*this);
      view->Paint(*this, canvas);
    }
  }

  if (SheetCount > 1) PaintSheetTabs(canvas);
  if (SheetCount == 1 && (Style & kStyleSingleTitle) && Sheets[0].Shown) PaintSheetTitle(canvas);
  if (s && s->Enabled && s->Shown && !PrintLook) PaintButtons(canvas);

  if ((Style & kStyleHeaderButtons) && shown && (s->Flags & kSheetUnitHeading)) {
    canvas.Font.Size = static_cast<int>(1.5 * Sheets[0].TitleFontSize);
    canvas.Brush.Style = TBrushStyle::Clear;
    canvas.TextOut(10, Buttons[kButtonCopy].Rect.Top + 3, s->Data.Unit);
    canvas.Brush.Style = TBrushStyle::Solid;
    canvas.Font.Size = fontSize;
  }

  if (OverlayText[0] != '\0' && shown) {
    const bool bold = canvas.Font.Bold;
    canvas.Font.Color = clBlack;
    canvas.Brush.Style = TBrushStyle::Clear;
    // The sign of OverlaySize carries the weight and its absolute value the size: -12 is size 12
    // regular, 12 is size 12 bold. Zero means bold at 1.4 times the base size, cut to a whole
    // number, so 9 gives 12.
    canvas.Font.Size = OverlaySize != 0 ? std::abs(OverlaySize) : static_cast<int>(1.4 * fontSize);
    canvas.Font.Bold = OverlaySize >= 0;
    canvas.TextOut(OverlayX, OverlayY, Shortened(LangText(OverlayText, -1, sizeof OverlayText)));
    canvas.Font.Size = fontSize;
    canvas.Font.Bold = bold;
    canvas.Brush.Style = TBrushStyle::Solid;
  }
  canvas.Font.Size = fontSize;
}

void TTabModel::PaintSheetTabs(TCanvas& canvas) {
  const int fontSize = canvas.Font.Size;
  canvas.Font.Size = kTabFontSize;
  canvas.Font.Color = clBlack;
  canvas.Brush.Style = TBrushStyle::Clear;
  canvas.Pen.Color = clBlack;
  Line(canvas, 0, 0, Width, 0);

  // The tabs beside the current one leave out the edge it covers.
  int before = -1;
  int after = -1;
  // Finds the nearest tabs that are not hidden on either side of the current one. With sheets 0 to
  // 3, sheet 1 hidden and sheet 2 current, before becomes 0 and after becomes 3. Either stays -1
  // where there is no such neighbour.
  for (int i = 0, last = -1; i < SheetCount; ++i) {
    if (Sheets[i].Hidden) continue;
    if (i == CurSheetIndex) before = last;
    if (last == CurSheetIndex && last >= 0 && after < 0) after = i;
    last = i;
  }

  int x = 1;
  for (int i = 0; i < SheetCount; ++i) {
    CSheet& sheet = Sheets[i];
    if (sheet.Hidden) continue;
    const bool current = i == CurSheetIndex;
    int left = x + 1;
    int right = left + sheet.TabWidth;
    // Taken before the current tab is widened, so choosing another tab moves none of them. With
    // widths 50 and 60 and the second current, the first spans 2 to 52 and the second 53 to 113,
    // widened to 51 to 115.
    x = right;
    if (current) {
      left -= 2;
      right += 2;
    }
    const int bottom = current ? kCurrentTabBottom : kTabBottom;
    if (i != after) {
      canvas.Pen.Color = clWhite;
      Line(canvas, left, current ? 0 : 1, left, bottom - 2);
      canvas.Pen.Color = clBlack;
      canvas.LineTo(left + 2, bottom);
    }
    canvas.Pen.Color = clBlack;
    Line(canvas, left + 2, bottom, right - 2, bottom);
    if (i != before) {
      // Goes on from the end of the bottom line just drawn, so nothing may move the pen in
      // between.
      canvas.LineTo(right, bottom - 2);
      canvas.LineTo(right, 0);
      canvas.Pen.Color = clGray;
      Line(canvas, right - 1, 1, right - 1, bottom - 1);
    }
    if (current) {
      // Paints over the black line drawn along the top of the control, leaving the current tab
      // open there.
      canvas.Pen.Color = Color;
      Line(canvas, left + 1, 0, right, 0);
    }
    const std::string_view label = Shortened(LangText(sheet.Label, -1, sizeof sheet.Label));
    // Italic marks a sheet that is off or has nothing editable; grey marks only one that is off.
    // Both are set before the label is measured for centring.
    canvas.Font.Italic = !sheet.Enabled || !AnyAxisEditable(sheet);
    canvas.Font.Color = sheet.Enabled ? clBlack : clGray;
    canvas.TextOut((left + right - MeasureText(canvas, label)) / 2, bottom - 16, label);
  }
  canvas.Font.Italic = false;
  canvas.Font.Color = clBlack;
  canvas.Brush.Style = TBrushStyle::Solid;
  canvas.Pen.Color = clBlack;
  canvas.Font.Size = fontSize;
}

void TTabModel::PaintSheetTitle(TCanvas& canvas) {
  CSheet& sheet = Sheets[0];
  int x = VisibleCols * CellWidth < 200 ? 0 : 10;
  const int y = (Style & kStyleHeaderButtons) ? 5 : 1;
  if (sheet.Flags & kSheetSwitchable) {
    const QImage* box = ToolBitmaps[sheet.Enabled ? kPictureCheckOn : kPictureCheckOff];
    if (box) canvas.Draw(x + 3, y + 4, *box);
    // The title moves right even when there is no picture to draw, so its place depends only on
    // the sheet being switchable.
    x += 25;
  }
  const int fontSize = canvas.Font.Size;
  canvas.Font.Size = sheet.TitleFontSize;
  canvas.Brush.Style = TBrushStyle::Clear;
  canvas.TextOut(x, 3, Shortened(LangText(sheet.Label, -1, sizeof sheet.Label)));
  canvas.Brush.Style = TBrushStyle::Solid;
  canvas.Font.Size = fontSize;
}

void TTabModel::PaintButtons(TCanvas& canvas) {
  if (!(Style & kStyleHeaderButtons) || (Style & kStyleNoButtons)) return;
  const TTabButton& plus = Buttons[kButtonPlus];
  if (plus.Visible) {
    const TRect& p = plus.Rect;
    // Frame and ring both reach from the top of "+" to the bottom of "-", taking their width from
    // "+" alone.
    const int bottom = Buttons[kButtonMinus].Rect.Bottom;
    if (PlusMinusOnSelection) {
      canvas.Pen.Color = clBlack;
      canvas.Pen.Width = 3;
      const TPoint frame[5] = {{p.Left - 5, p.Top - 3},
                               {p.Right + 5, p.Top - 3},
                               {p.Right + 5, bottom + 3},
                               {p.Left - 5, bottom + 3},
                               {p.Left - 5, p.Top - 3}};
      canvas.Polyline(frame);
      // Back to one pixel before the fill handle and the buttons are drawn, which would otherwise
      // inherit the thick pen.
      canvas.Pen.Width = 1;
      DrawFillHandle(canvas, p.Right + 5, bottom + 3);
    } else {
      const int state = CurSheet ? CurSheet->LiveState : 0;
      DrawRing(canvas, p.Left - 7, p.Top - 5, p.Right - p.Left + 14, bottom - p.Top + 10,
               Colors[state == 1 ? 9 : 10]);
    }
  }
  for (int i = 0; i < ButtonCount && i < kTabButtons; ++i) {
    const TTabButton& button = Buttons[i];
    // Bits 4 to 6 of Visible are compared with MainView as a number, not as a mask: 0x20 gives 2
    // and matches only a MainView of exactly 2.
    if ((button.Visible & kShownEverywhere) || ((button.Visible & 0x70) >> 4) == MainView)
      button.Paint(canvas);
  }
}

void TTabModel::PaintSpin(TCanvas& canvas) {
  if (!SpinShown) return;
  for (const bool up : {true, false}) {
    const TRect& r = up ? SpinUpRect : SpinDownRect;
    const int pressed = up ? SpinUpPressed : SpinDownPressed;
    DrawBox3D(canvas, r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top, pressed ? 1 : 0, Color,
              Colors[1], Colors[0]);
    // A pressed button shifts its arrow one pixel to the right; the vertical position stays.
    const double l = r.Left + (pressed ? 1 : 0);
    const double rt = r.Right + (pressed ? 1 : 0);
    const double t = r.Top;
    const double b = r.Bottom;
    const int middle = Round(0.5 * t + 0.5 * b);
    canvas.Pen.Color = clGray;
    canvas.Brush.Color = clGray;
    canvas.Brush.Style = TBrushStyle::Solid;
    if (up) {
      // Corners are blends of the box's edges, so the arrow scales with it. For a box from 0,0 to
      // 20,10 the tip is at 10,1 and the base runs from 2 to 18 at height 5.
      const TPoint arrow[3] = {{Round(0.5 * l + 0.5 * rt), Round(0.9 * t + 0.1 * b)},
                               {Round(0.1 * l + 0.9 * rt), middle},
                               {Round(0.9 * l + 0.1 * rt), middle}};
      canvas.Polygon(arrow);
    } else {
      const TPoint arrow[3] = {{Round(0.1 * l + 0.9 * rt), middle},
                               {Round(0.9 * l + 0.1 * rt), middle},
                               {Round(0.5 * l + 0.5 * rt), Round(0.1 * t + 0.9 * b)}};
      canvas.Polygon(arrow);
    }
    // The stem takes roughly the middle two fifths of the width: in a box from 0 to 20 it runs
    // from 7 to 15.
    const int stemLeft = static_cast<int>(0.7 * l + 0.3 * rt + 1.5);
    const int stemRight = static_cast<int>(0.3 * l + 0.7 * rt + 1.5);
    if (up) {
      canvas.Rectangle(stemLeft, middle, stemRight, Round(0.1 * t + 0.9 * b));
    } else {
      canvas.Rectangle(stemLeft, Round(0.9 * t + 0.1 * b), stemRight, middle);
    }
  }
}
