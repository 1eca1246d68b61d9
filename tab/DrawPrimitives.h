#pragma once
// The shapes the curve control paints its boxes, buttons, markers, scroll-bar tracks, tiled
// backgrounds and dimmed areas with. Each draws on the given canvas and leaves the pen, brush
// and font settings it makes in place, except where said.
#include <cstdint>

#include "platform/core/ColorRef.h"

class QImage;
class TCanvas;

// A box filled with the face colour, (x, y) to (x + w, y + h) without its right and bottom
// edge, then its top and left edge (one pixel short of the corners) in the shadow colour when
// sunken, else in the highlight colour, and its bottom and right edge one pixel outside the
// filled box in the other colour.
void DrawBox3D(TCanvas& canvas, int x, int y, int w, int h, int sunken, TColor face, TColor shadow,
               TColor highlight);
// The same box whose shadow side is two pixels thick, the highlight side one.
void DrawFrame3D(TCanvas& canvas, int x, int y, int w, int h, int sunken, TColor face,
                 TColor shadow, TColor highlight);
void FillBox(TCanvas& canvas, int x, int y, int w, int h, TColor color);
// Filled triangles with legs of min(w, h) in the corners chosen by bits 1 top-left, 2
// top-right, 4 bottom-left, 8 bottom-right; nothing for bits 0. The brush style stays.
void DrawCornerMarks(TCanvas& canvas, int x, int y, int w, int h, int corners, TColor color);
// (Re)paints the shared 8 x 8 hatch bitmap as a checkerboard: colour 1, and colour 2 where row
// + column is odd. The bitmap is made by the first call and kept for the program's run.
void MakeHatchBrush(TColor color1, TColor color2);
// The shared hatch bitmap, null before the first MakeHatchBrush.
const QImage* HatchBitmap();
// A box filled with the hatch bitmap, no outline (with the clear pen it fills one pixel less in
// width and height); pen style solid and no brush bitmap afterwards.
void FillHatched(TCanvas& canvas, int x, int y, int w, int h);
// A ring marker with a shadow of half the colour's brightness; pen width 1 and solid brush
// afterwards.
void DrawRing(TCanvas& canvas, int x, int y, int w, int h, TColor color);
// The rectangle (x1, y1) to (x2, y2) tiled with the bitmap so that canvas point (px, py) shows
// bitmap pixel ((px + ox) mod W, (py + oy) mod H), in pieces that end at tile boundaries.
void TileBitmap(TCanvas& canvas, const QImage& bitmap, int x1, int y1, int x2, int y2, int ox,
                int oy);
// Every second pixel of the area (a checkerboard by the image's own row numbers) set to the raw
// pixel value (0x00RRGGBB), written straight into a 32-bit surface and cut at its edges; a
// surface that is not 32-bit is left alone.
void DimBitmap(TCanvas& canvas, int x, int y, int w, int h, uint32_t pixel);
