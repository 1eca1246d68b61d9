#pragma once
// The drawing surface of the curve control, with the rules its drawing code was written for.
//
// Pen, brush, font and pen position are plain state that persists between calls; each drawing
// operation uses the state as it stands. The rules:
// - LineTo draws from the pen position to (x, y) without the end pixel and moves the pen there;
//   Polyline draws its segments the same way (the last point stays out) and leaves the pen
//   position alone.
// - Rectangle, Ellipse and RoundRect cover (x1, y1) to (x2, y2) without the right and bottom
//   edge, the pen drawn inside; with a clear pen a Rectangle fills one pixel less in width and
//   height. Polygon fills with the brush and outlines with the pen.
// - Pens wider than 1 have round ends and joins; nothing is antialiased but text.
// - The brush is a solid colour, clear, or a bitmap (which wins over the style), tiled from the
//   surface's origin.
// - Font sizes are points at PixelsPerInch; bold, italic and the orientation in tenths of a
//   degree (900: the text reads upward). TextOut places the text's top-left corner, on the brush
//   colour unless the brush is clear, and moves the pen position to the text's end; TextWidth
//   and TextHeight come from the font's metrics.
// - Colours are 0x00BBGGRR values. Texts are UTF-8.
// The Qt implementation draws on an image or a widget; the recording one keeps every drawing
// call, so that tests can check what stands where without comparing rasterised text.
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/core/ColorRef.h"
#include "platform/core/TRect.h"

class QImage;

enum class TPenStyle { Solid, Clear };
enum class TBrushStyle { Solid, Clear };

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  TPenStyle Style = TPenStyle::Solid;
};

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = TBrushStyle::Solid;
  const QImage* Bitmap = nullptr;
};

// The face is the window's (DejaVu Sans Condensed); the size starts at the window's 8 points.
struct TFont {
  TColor Color = clBlack;
  int Size = 8;
  bool Bold = false;
  bool Italic = false;
  int Orientation = 0;
};

class TCanvas {
 public:
  virtual ~TCanvas() = default;

  TPen Pen;
  TBrush Brush;
  TFont Font;
  TPoint PenPos;
  // Scales the font's points to pixels: pixel size = points x PixelsPerInch / 72, rounded.
  int PixelsPerInch = 96;

  void MoveTo(int x, int y) { PenPos = TPoint{x, y}; }
  virtual void LineTo(int x, int y) = 0;
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
  // The corners are quarter ellipses of width cornerWidth and height cornerHeight.
  virtual void RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight) = 0;
  virtual void Polygon(std::span<const TPoint> points) = 0;
  virtual void Polyline(std::span<const TPoint> points) = 0;
  virtual void TextOut(int x, int y, std::string_view text) = 0;
  virtual int TextWidth(std::string_view text) = 0;
  virtual int TextHeight(std::string_view text) = 0;
  // The whole bitmap with its top-left corner at (x, y).
  virtual void Draw(int x, int y, const QImage& bitmap) = 0;
  // Copies the source rectangle of the bitmap onto the destination rectangle, pixels replaced.
  virtual void CopyRect(const TRect& destination, const QImage& bitmap, const TRect& source) = 0;

  // Direct pixel access. BitsPerPixel is 0 for a surface without it (a widget); Width and
  // Height are the surface's size. WritePixels stores the raw 32-bit value (0x00RRGGBB, the
  // image's own layout) into `count` pixels of row y from x on, `step` pixels apart; pixels off
  // the surface are left out, and a surface that is not 32-bit takes none.
  virtual int BitsPerPixel() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void SetPixel(int x, int y, TColor color) = 0;
  virtual void WritePixels(int x, int y, int count, int step, uint32_t pixel) = 0;
};
