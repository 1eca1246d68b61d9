/*
 * Paints the basic shapes of the control on a canvas that the caller passes in. Most functions set
 * pen and brush and then draw, so their order matters: faces come before edges, shadows before
 * what lies on them. The two 3D boxes share FillFace, which also picks the edge colours. The hatch
 * bitmap is the only state kept between calls: MakeHatchBrush paints it and FillHatched uses it
 * through HatchBitmap. TileBitmap and DimBitmap work from pixel positions and leave pen and brush
 * alone.
 */
#include "tab/DrawPrimitives.h"

#include <QImage>
#include <algorithm>
#include <memory>

#include "platform/qt/Canvas.h"
#include "platform/qt/TBitmap.h"

namespace {

constexpr int kHatchSize = 8;

// A static inside the function starts out null on first use, and all callers share the one pointer
// by reference.
std::unique_ptr<TBitmap>& Hatch() {
  static std::unique_ptr<TBitmap> hatch;
  return hatch;
}

void Line(TCanvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

// The filled face of both 3D boxes; returns the colours of the top-left and bottom-right edges.
void FillFace(TCanvas& canvas, int x, int y, int w, int h, int sunken, TColor face, TColor shadow,
              TColor highlight, TColor& topLeft, TColor& bottomRight) {
  // Rectangle also draws an outline, so the pen takes the face colour to blend in with the
  // filling.
  canvas.Pen.Color = face;
  canvas.Brush.Color = face;
  canvas.Brush.Style = TBrushStyle::Solid;
  canvas.Rectangle(x, y, x + w, y + h);
  // A raised box is lit from the top left; a sunken one swaps the two colours.
  topLeft = sunken ? shadow : highlight;
  bottomRight = sunken ? highlight : shadow;
}

// The % operator keeps the sign of the dividend: -3 % 8 is -3, which becomes 5 here. The modulus
// must be above 0.
int PositiveModulo(int value, int modulus) {
  const int rest = value % modulus;
  return rest < 0 ? rest + modulus : rest;
}

}  // namespace

void DrawBox3D(TCanvas& canvas, int x, int y, int w, int h, int sunken, TColor face, TColor shadow,
               TColor highlight) {
  TColor topLeft = 0;
  TColor bottomRight = 0;
  FillFace(canvas, x, y, w, h, sunken, face, shadow, highlight, topLeft, bottomRight);
  canvas.Pen.Color = topLeft;
  Line(canvas, x, y, x + w - 1, y);
  Line(canvas, x, y, x, y + h - 1);
  canvas.Pen.Color = bottomRight;
  // These edges lie at x + w and y + h, so a box at x 0 with w 10 reaches column 10. Callers that
  // place boxes side by side must allow for that extra pixel.
  Line(canvas, x, y + h, x + w, y + h);
  Line(canvas, x + w, y, x + w, y + h);
}

void DrawFrame3D(TCanvas& canvas, int x, int y, int w, int h, int sunken, TColor face,
                 TColor shadow, TColor highlight) {
  TColor topLeft = 0;
  TColor bottomRight = 0;
  FillFace(canvas, x, y, w, h, sunken, face, shadow, highlight, topLeft, bottomRight);
  canvas.Pen.Color = topLeft;
  Line(canvas, x, y, x + w, y);
  Line(canvas, x, y, x, y + h);
  // The second shadow line of a sunken box is at the top left, so it has to be drawn before the
  // pen changes colour.
  if (sunken) {
    Line(canvas, x + 1, y + 1, x + w - 1, y + 1);
    Line(canvas, x + 1, y + 1, x + 1, y + h - 1);
  }
  canvas.Pen.Color = bottomRight;
  Line(canvas, x, y + h, x + w, y + h);
  Line(canvas, x + w, y, x + w, y + h);
  // For a raised box the shadow is at the bottom right, and its second line goes one pixel
  // inwards.
  if (!sunken) {
    Line(canvas, x + 1, y + h - 1, x + w - 1, y + h - 1);
    Line(canvas, x + w - 1, y + 1, x + w - 1, y + h - 1);
  }
}

void FillBox(TCanvas& canvas, int x, int y, int w, int h, TColor color) {
  canvas.Pen.Color = color;
  canvas.Brush.Color = color;
  canvas.Brush.Style = TBrushStyle::Solid;
  canvas.Rectangle(x, y, x + w, y + h);
}

void DrawCornerMarks(TCanvas& canvas, int x, int y, int w, int h, int corners, TColor color) {
  if (corners == 0) return;
  canvas.Pen.Color = color;
  canvas.Brush.Color = color;
  const int s = std::min(w, h);
  // The last column and row inside the area: x 10 and w 8 give 17.
  const int r = x + w - 1;
  const int b = y + h - 1;
  // The bits are tested one by one and can be combined: 9 marks the top left and the bottom right.
  if (corners & 1) {
    const TPoint mark[3] = {{x, y}, {x, y + s}, {x + s, y}};
    canvas.Polygon(mark);
  }
  if (corners & 2) {
    const TPoint mark[3] = {{r, y}, {r, y + s}, {r - s, y}};
    canvas.Polygon(mark);
  }
  if (corners & 4) {
    const TPoint mark[3] = {{x, b}, {x, b - s}, {x + s, b}};
    canvas.Polygon(mark);
  }
  if (corners & 8) {
    const TPoint mark[3] = {{r, b}, {r, b - s}, {r - s, b}};
    canvas.Polygon(mark);
  }
}

void MakeHatchBrush(TColor color1, TColor color2) {
  std::unique_ptr<TBitmap>& hatch = Hatch();
  if (!hatch) hatch = std::make_unique<TBitmap>(kHatchSize, kHatchSize);
  TCanvas& canvas = hatch->Canvas();
  canvas.Pen.Color = color1;
  canvas.Brush.Color = color1;
  canvas.Brush.Style = TBrushStyle::Solid;
  canvas.Rectangle(0, 0, kHatchSize, kHatchSize);
  // Colour 1 already covers the bitmap, so only the odd squares are set.
  for (int row = 0; row < kHatchSize; ++row)
    for (int col = 0; col < kHatchSize; ++col)
      if ((row + col) % 2 == 1) canvas.SetPixel(col, row, color2);
  hatch->Image();
}

const QImage* HatchBitmap() {
  const std::unique_ptr<TBitmap>& hatch = Hatch();
  return hatch ? &hatch->Image() : nullptr;
}

void FillHatched(TCanvas& canvas, int x, int y, int w, int h) {
  canvas.Brush.Bitmap = HatchBitmap();
  canvas.Pen.Style = TPenStyle::Clear;
  canvas.Rectangle(x, y, x + w, y + h);
  canvas.Pen.Style = TPenStyle::Solid;
  // Left in place, the bitmap would go on filling later shapes drawn with this brush.
  canvas.Brush.Bitmap = nullptr;
}

void DrawRing(TCanvas& canvas, int x, int y, int w, int h, TColor color) {
  // The shift halves all three channels at once, and the mask clears the bit that drops from one
  // channel into the top of the next: 0x010100 shifts to 0x008080 and is masked to 0.
  const TColor shadow = (color >> 1) & 0x7F7F7F;
  canvas.Pen.Width = 3;
  canvas.Brush.Style = TBrushStyle::Clear;
  canvas.Pen.Color = shadow;
  // The shadow has the size of the ring but lies two pixels further right and one further down. It
  // is drawn first so that the ring covers it where they overlap.
  canvas.Ellipse(x + 4, y + 3, x + w, y + h - 1);
  canvas.Pen.Color = color;
  canvas.Ellipse(x + 2, y + 2, x + w - 2, y + h - 2);
  canvas.Pen.Width = 1;
  canvas.Brush.Style = TBrushStyle::Solid;
}

void TileBitmap(TCanvas& canvas, const QImage& bitmap, int x1, int y1, int x2, int y2, int ox,
                int oy) {
  const int w = bitmap.width();
  const int h = bitmap.height();
  // An empty bitmap would mean a modulo by zero below.
  if (w <= 0 || h <= 0) return;
  for (int py = y1; py < y2;) {
    const int sy = PositiveModulo(py + oy, h);
    const int bandHeight = std::min(h - sy, y2 - py);
    for (int px = x1; px < x2;) {
      const int sx = PositiveModulo(px + ox, w);
      // A piece ends at the tile edge or at x2, whichever comes first. With W 8, ox 0, x1 5 and x2
      // 20, the pieces are 3, 8 and 4 pixels wide. As sx is below w, each has at least one pixel
      // and the loop moves on.
      const int pieceWidth = std::min(w - sx, x2 - px);
      canvas.CopyRect(TRect{px, py, px + pieceWidth, py + bandHeight}, bitmap,
                      TRect{sx, sy, sx + pieceWidth, sy + bandHeight});
      px += pieceWidth;
    }
    py += bandHeight;
  }
}

void DimBitmap(TCanvas& canvas, int x, int y, int w, int h, uint32_t pixel) {
  if (canvas.BitsPerPixel() != 32) return;
  // What lies left of or above the surface is cut off the area, not moved into it.
  if (x < 0) {
    // x is negative here, so adding it shortens the width: x -3 and w 10 leave 7. A width or
    // height that falls to 0 or below draws nothing in the loop.
    w += x;
    x = 0;
  }
  if (y < 0) {
    h += y;
    y = 0;
  }
  const int width = canvas.Width();
  const int height = canvas.Height();
  if (x >= width || y >= height) return;
  w = std::min(w, width - x);
  h = std::min(h, height - y);
  for (int row = y; row < y + h; ++row) {
    // Odd rows start one pixel further right, which makes the checkerboard.
    const int first = row % 2;
    if (w <= first) continue;
    // The count rounds up: with w 5, an even row gets 3 pixels at offsets 0, 2 and 4, an odd row 2
    // at offsets 1 and 3.
    canvas.WritePixels(x + first, row, (w - first + 1) / 2, 2, pixel);
  }
}
