// The shapes pixel by pixel on an image.
#include <gtest/gtest.h>

#include <QImage>
#include <set>
#include <utility>

#include "PixelPicture.h"
#include "platform/qt/RecordingCanvas.h"
#include "tab/DrawPrimitives.h"

namespace {

constexpr TColor kBackground = kPictureBackground;
constexpr TColor kFace = 0x00C0C0;
constexpr TColor kShadow = 0x400000;
constexpr TColor kLight = 0x00FF00;

TEST(DrawBox3D, RaisedBoxEdgesAndFace) {
  PixelPicture picture(8, 6);
  DrawBox3D(picture.canvas(), 0, 0, 4, 3, 0, kFace, kShadow, kLight);
  // The right edge lies at x = 4 and the bottom one at y = 3, just outside the 4 x 3 face. Each
  // line stops a pixel short of its end, so (3, 0) and (0, 2) show the face and (4, 3) stays
  // background.
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 8; ++x) {
      TColor expected = kBackground;
      if (x <= 3 && y <= 2) expected = kFace;
      if ((y == 0 && x <= 2) || (x == 0 && y <= 1)) expected = kLight;
      if ((y == 3 && x <= 3) || (x == 4 && y <= 2)) expected = kShadow;
      EXPECT_EQ(picture.At(x, y), expected) << x << "," << y;
    }
  }
}

TEST(DrawBox3D, SunkenSwapsTheEdgeColours) {
  PixelPicture picture(8, 6);
  DrawBox3D(picture.canvas(), 0, 0, 4, 3, 1, kFace, kShadow, kLight);
  EXPECT_EQ(picture.At(1, 0), kShadow);
  EXPECT_EQ(picture.At(0, 1), kShadow);
  EXPECT_EQ(picture.At(2, 3), kLight);
  EXPECT_EQ(picture.At(4, 1), kLight);
  EXPECT_EQ(picture.At(2, 1), kFace);
}

TEST(DrawFrame3D, TheShadowSideIsTwoPixelsThick) {
  PixelPicture raised(10, 9);
  DrawFrame3D(raised.canvas(), 1, 1, 6, 5, 0, kFace, kShadow, kLight);
  // The right edge lies at 1 + 6 = 7 and the bottom one at 1 + 5 = 6. Raised, the light edges are
  // one pixel thick, while the shadow also takes the next pixel inwards.
  EXPECT_EQ(raised.At(3, 1), kLight);
  EXPECT_EQ(raised.At(3, 2), kFace);
  EXPECT_EQ(raised.At(1, 3), kLight);
  EXPECT_EQ(raised.At(2, 3), kFace);
  EXPECT_EQ(raised.At(3, 6), kShadow);
  EXPECT_EQ(raised.At(3, 5), kShadow);
  EXPECT_EQ(raised.At(3, 4), kFace);
  EXPECT_EQ(raised.At(7, 3), kShadow);
  EXPECT_EQ(raised.At(6, 3), kShadow);
  EXPECT_EQ(raised.At(5, 3), kFace);

  PixelPicture sunken(10, 9);
  DrawFrame3D(sunken.canvas(), 1, 1, 6, 5, 1, kFace, kShadow, kLight);
  // Sunken, the thick shadow moves to the top and left, and the light edge opposite keeps a single
  // pixel.
  EXPECT_EQ(sunken.At(3, 1), kShadow);
  EXPECT_EQ(sunken.At(3, 2), kShadow);
  EXPECT_EQ(sunken.At(3, 3), kFace);
  EXPECT_EQ(sunken.At(1, 3), kShadow);
  EXPECT_EQ(sunken.At(2, 3), kShadow);
  EXPECT_EQ(sunken.At(3, 6), kLight);
  EXPECT_EQ(sunken.At(3, 5), kFace);
  EXPECT_EQ(sunken.At(7, 3), kLight);
  EXPECT_EQ(sunken.At(6, 3), kFace);
}

TEST(FillBox, FillsWithoutTheRightAndBottomEdge) {
  PixelPicture picture(6, 6);
  FillBox(picture.canvas(), 1, 1, 3, 2, kFace);
  // Comparing the whole set also shows that column 1 + 3 = 4 and row 1 + 2 = 3 stay untouched.
  EXPECT_EQ(picture.Changed(),
            (std::set<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}}));
}

TEST(DrawCornerMarks, LegsOfTheShorterSide) {
  PixelPicture picture(14, 12);
  // Bit 1 asks for the top-left corner and bit 8 for the bottom-right one. The legs are as long as
  // the shorter side, 6, so the first pair ends at 2 + 6 = 8.
  DrawCornerMarks(picture.canvas(), 2, 2, 10, 6, 1 | 8, kFace);
  // Top-left: legs of 6 from (2, 2).
  EXPECT_EQ(picture.At(2, 8), kFace);
  EXPECT_EQ(picture.At(8, 2), kFace);
  EXPECT_EQ(picture.At(3, 3), kFace);
  EXPECT_EQ(picture.At(2, 9), kBackground);
  EXPECT_EQ(picture.At(9, 2), kBackground);
  // Bottom-right: from (11, 7) up to (11, 1) and left to (5, 7).
  EXPECT_EQ(picture.At(11, 7), kFace);
  EXPECT_EQ(picture.At(11, 1), kFace);
  EXPECT_EQ(picture.At(5, 7), kFace);
  EXPECT_EQ(picture.At(4, 7), kBackground);
  EXPECT_EQ(picture.At(11, 0), kBackground);
  EXPECT_EQ(picture.At(10, 1), kBackground);

  PixelPicture none(14, 12);
  DrawCornerMarks(none.canvas(), 2, 2, 10, 6, 0, kFace);
  EXPECT_TRUE(none.Changed().empty());
}

TEST(MakeHatchBrush, PaintsACheckerboardThatFillHatchedUses) {
  MakeHatchBrush(0xFFFFFF, 0x808080);
  const QImage* hatch = HatchBitmap();
  ASSERT_NE(hatch, nullptr);
  ASSERT_EQ(hatch->size(), QSize(8, 8));
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(ColorOf(hatch->pixel(x, y)), (x + y) % 2 ? 0x808080u : 0xFFFFFFu) << x << y;

  PixelPicture picture(12, 8);
  FillHatched(picture.canvas(), 0, 0, 10, 6);
  EXPECT_EQ(picture.At(0, 0), 0xFFFFFFu);
  EXPECT_EQ(picture.At(1, 0), 0x808080u);
  EXPECT_EQ(picture.At(8, 4), 0xFFFFFFu);
  // Without a pen the box fills one pixel less in width and height.
  EXPECT_EQ(picture.At(9, 0), kBackground);
  EXPECT_EQ(picture.At(0, 5), kBackground);
  // FillHatched has to put pen and brush back, or whatever is drawn next would be hatched and
  // without an outline.
  EXPECT_EQ(picture.canvas().Pen.Style, TPenStyle::Solid);
  EXPECT_EQ(picture.canvas().Brush.Bitmap, nullptr);

  // A later call repaints the same bitmap.
  MakeHatchBrush(0x0000FF, 0x00FF00);
  // The pointer stays the same and the pixels behind it change, so whoever holds it sees the new
  // colours.
  EXPECT_EQ(HatchBitmap(), hatch);
  EXPECT_EQ(ColorOf(hatch->pixel(0, 0)), 0x0000FFu);
  EXPECT_EQ(ColorOf(hatch->pixel(0, 1)), 0x00FF00u);
}

TEST(DrawRing, ShadowAtHalfBrightnessInsideTheBox) {
  PixelPicture picture(24, 20);
  DrawRing(picture.canvas(), 0, 0, 20, 16, 0x44F444);
  bool shadow = false;
  bool ring = false;
  for (const auto& [x, y] : picture.Changed()) {
    EXPECT_LT(x, 20);
    EXPECT_LT(y, 16);
    // The shadow halves each colour byte: 44 becomes 22 and F4 becomes 7A.
    shadow = shadow || picture.At(x, y) == 0x227A22u;
    ring = ring || picture.At(x, y) == 0x44F444u;
  }
  EXPECT_TRUE(shadow);
  EXPECT_TRUE(ring);
  // The brush was clear: the middle stays.
  EXPECT_EQ(picture.At(10, 8), kBackground);
  EXPECT_EQ(picture.canvas().Pen.Width, 1);
  EXPECT_EQ(picture.canvas().Brush.Style, TBrushStyle::Solid);
}

// A 3 x 2 bitmap whose pixel (x, y) has the colour 0x10 x (1 + x + 3 y).
QImage NumberedTile() {
  // Six different values let a pixel tell which tile pixel it came from; the red of qRgb is the
  // low byte of TColor.
  QImage tile(3, 2, QImage::Format_RGB32);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) tile.setPixel(x, y, qRgb(0x10 * (1 + x + 3 * y), 0, 0));
  return tile;
}

TEST(TileBitmap, TilesWithNegativeOffsets) {
  const QImage tile = NumberedTile();
  for (const auto& [ox, oy] : {std::pair{-4, -1}, std::pair{-3, -2}, std::pair{-7, -5}}) {
    PixelPicture picture(10, 8);
    TileBitmap(picture.canvas(), tile, 1, 1, 8, 6, ox, oy);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 10; ++x) {
        TColor expected = kBackground;
        if (x >= 1 && x < 8 && y >= 1 && y < 6) {
          // The pattern counts from the canvas origin, not from the area's corner. In C++ % keeps
          // the sign, so 3 is added before the second one: x = 1 with offset -3 gives -2, then 1.
          const int tx = ((x + ox) % 3 + 3) % 3;
          const int ty = ((y + oy) % 2 + 2) % 2;
          expected = static_cast<TColor>(0x10 * (1 + tx + 3 * ty));
        }
        EXPECT_EQ(picture.At(x, y), expected) << x << "," << y << " offset " << ox << "," << oy;
      }
    }
  }
}

TEST(TileBitmap, CopiesOnePiecePerTile) {
  TRecordingCanvas canvas;
  // With this offset column 1 and row 1 fall on the start of a tile (1 - 4 = -3, 1 - 1 = 0), so no
  // narrower piece comes first.
  TileBitmap(canvas, NumberedTile(), 1, 1, 8, 6, -4, -1);
  // Columns 1..7 in pieces of 3, 3, 1; rows 1..5 in bands of 2, 2, 1.
  EXPECT_EQ(canvas.Of(TCanvasOp::CopyRect).size(), 9u);
}

TEST(DimBitmap, WritesEverySecondPixelByTheImagesRows) {
  PixelPicture picture(8, 6);
  // In even rows of the image the dots start at the area's left edge, in odd rows one pixel
  // further right: row 1 starts at 2 and row 2 at 1.
  DimBitmap(picture.canvas(), 1, 1, 5, 3, 0x123456);
  EXPECT_EQ(picture.Changed(), (std::set<std::pair<int, int>>{
                                   {2, 1}, {4, 1}, {1, 2}, {3, 2}, {5, 2}, {2, 3}, {4, 3}}));
  // The colour is stored as the image's own pixel value with full alpha, without the swap of red
  // and blue that a TColor would need.
  EXPECT_EQ(picture.image().pixel(2, 1), 0xFF123456u);
}

// What lies left of or above the image is cut off the area, so nothing beyond it changes.
TEST(DimBitmap, ClipsAtTheImagesEdges) {
  PixelPicture above(8, 6);
  // Cutting off 3 columns and 2 rows leaves 3 x 3 pixels from (0, 0).
  DimBitmap(above.canvas(), -3, -2, 6, 5, 0x123456);
  EXPECT_EQ(above.Changed(),
            (std::set<std::pair<int, int>>{{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}}));

  PixelPicture beyond(8, 6);
  DimBitmap(beyond.canvas(), 6, 4, 10, 10, 0x123456);
  EXPECT_EQ(beyond.Changed(), (std::set<std::pair<int, int>>{{6, 4}, {7, 5}}));

  PixelPicture outside(8, 6);
  // One area starts just past the right edge and the other ends before column 0, at -5 + 4 = -1,
  // so nothing is left of either.
  DimBitmap(outside.canvas(), 8, 0, 4, 4, 0x123456);
  DimBitmap(outside.canvas(), -5, 0, 4, 4, 0x123456);
  EXPECT_TRUE(outside.Changed().empty());
}

TEST(DimBitmap, LeavesAnImageThatIsNot32Bit) {
  // This format has three bytes a pixel, so writing 32-bit values would spill into the neighbours.
  PixelPicture picture(8, 6, QImage::Format_RGB888);
  DimBitmap(picture.canvas(), 0, 0, 8, 6, 0x123456);
  EXPECT_TRUE(picture.Changed().empty());
}

}  // namespace
