// How a tool button paints itself.
#include "tab/TTabButton.h"

#include <algorithm>
#include <cstring>

#include "platform/qt/Canvas.h"
#include "tab/DrawPrimitives.h"

namespace {

// Adds one half and truncates, the rounding the glyphs are placed with.
int Round(double value) {
  return static_cast<int>(value + 0.5);
}

// The whole caption must match, so a text such as "+1" is drawn as ordinary text.
bool IsGlyph(const char* caption) {
  return std::strcmp(caption, "+") == 0 || std::strcmp(caption, "-") == 0;
}

}  // namespace

// A picture takes precedence over the caption. The glyph and text branches put the canvas's pen
// width, font colour and brush style back to fixed defaults, as later drawing uses the same
// canvas.
void TTabButton::Paint(TCanvas& canvas) const {
  if (Visible == 0 && !(Kind & 2)) return;
  const int l = Rect.Left;
  const int t = Rect.Top;
  const int r = Rect.Right;
  const int b = Rect.Bottom;
  // While pressed, pictures and text shift one pixel right and down with the sunken face.
  int o = Down ? 1 : 0;
  DrawFrame3D(canvas, l, t, r - l, b - t, Down, Color, clGray, clWhite);

  if (Picture) {
    const QImage* picture = Picture;
    if (Hover && HoverPicture) picture = HoverPicture;
    if (Down) {
      if (DownPicture) {
        // A picture of its own for the pressed state is drawn where the face starts.
        picture = DownPicture;
        o = 0;
      } else {
        // Without a pressed picture the hover picture stands in, even when Hover is 0, and keeps
        // the one-pixel shift.
        picture = HoverPicture ? HoverPicture : Picture;
      }
    }
    // Tested last, so that a hidden button's grey look overrides hover and pressed.
    if (Visible == 0) picture = GreyPicture ? GreyPicture : Picture;
    canvas.Draw(l + o + 1, t + o + 1, *picture);
    return;
  }
  if (!Caption) return;

  if (IsGlyph(Caption)) {
    // The stroke grows with the shorter side: 20 pixels give 20 / 10 + 1 = 3, and below 10 it
    // stays 1.
    canvas.Pen.Width = std::min(r - l, b - t) / 10 + 1;
    // Later tests win: hidden over pressed over greyed.
    TColor color = clBlack;
    if (Visible & 0x80) color = clSilver;
    if (Down) color = clWhite;
    if (Visible == 0) color = clGray;
    canvas.Pen.Color = color;
    const int y = Round((t + b) / 2.0);
    // The bar spans the middle 60 percent: l = 10 and r = 30 give x from 26 to 14.
    canvas.MoveTo(Round(0.2 * l + 0.8 * r), y);
    canvas.LineTo(Round(0.8 * l + 0.2 * r), y);
    if (Caption[0] == '+') {
      const int x = Round((l + r) / 2.0);
      canvas.MoveTo(x, Round(0.8 * t + 0.2 * b));
      canvas.LineTo(x, Round(0.2 * t + 0.8 * b));
    }
    canvas.Pen.Width = 1;
    return;
  }

  const int w = canvas.TextWidth(Caption);
  const int h = canvas.TextHeight(Caption);
  canvas.Brush.Style = TBrushStyle::Clear;
  if (Visible == 0) canvas.Font.Color = clGray;
  // With l = 10, r = 30 and a text 8 wide, x is 16, or 17 while pressed.
  canvas.TextOut((l + r - w) / 2 + o, (t + b - h) / 2 + o, Caption);
  canvas.Font.Color = clBlack;
  canvas.Brush.Style = TBrushStyle::Solid;
}
