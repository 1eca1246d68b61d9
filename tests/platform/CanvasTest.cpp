// The canvas rules on an image, the recording canvas, and the one colour helper.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/qt/CanvasFont.h"
#include "platform/qt/Colors.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/RecordingCanvas.h"
#include "platform/qt/TBitmap.h"

namespace {

constexpr QRgb kBackground = 0xFF000000;
// TColor keeps red in its low byte and QRgb keeps blue there, so 0x0000FF is red here and must
// equal kRed once drawn.
constexpr TColor kPen = 0x0000FF;
constexpr TColor kFill = 0x00FF00;

// Draws on a small black image. At() calls Finish() before each read, so a test may mix drawing
// with checking pixels.
class CanvasTest : public ::testing::Test {
 protected:
  CanvasTest() : image_(20, 16, QImage::Format_RGB32), canvas_(&image_) {
    image_.fill(kBackground);
  }
  QRgb At(int x, int y) {
    canvas_.Finish();
    return image_.pixel(x, y);
  }
  // Counts every pixel that is no longer background. Compared with an exact number, it catches
  // stray or missing pixels that the single At() checks would pass over.
  int Changed() {
    int n = 0;
    for (int y = 0; y < image_.height(); ++y)
      for (int x = 0; x < image_.width(); ++x) n += At(x, y) != kBackground;
    return n;
  }

  // Declared before canvas_, which is built with a pointer to it and must be destroyed first.
  QImage image_;
  TQtCanvas canvas_;
};

const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGreen = qRgb(0, 255, 0);

TEST_F(CanvasTest, LineToLeavesOutItsEndPixelAndMovesThePen) {
  canvas_.Pen.Color = kPen;
  canvas_.MoveTo(2, 3);
  canvas_.LineTo(7, 3);
  EXPECT_EQ(At(2, 3), kRed);
  EXPECT_EQ(At(6, 3), kRed);
  EXPECT_EQ(At(7, 3), kBackground);
  EXPECT_EQ(canvas_.PenPos.X, 7);
  // Starts at the pen position (7, 3) and so fills the pixel the first line left out.
  canvas_.LineTo(7, 8);
  EXPECT_EQ(At(7, 3), kRed);
  EXPECT_EQ(At(7, 7), kRed);
  EXPECT_EQ(At(7, 8), kBackground);
  canvas_.LineTo(3, 12);  // a diagonal
  EXPECT_EQ(At(4, 11), kRed);
  EXPECT_EQ(At(3, 12), kBackground);
  // Columns 2..6 of row 3, rows 3..7 of column 7, then the diagonal (7,8), (6,9), (5,10), (4,11).
  EXPECT_EQ(Changed(), 5 + 5 + 4);
}

TEST_F(CanvasTest, RectangleLeavesOutItsRightAndBottomEdge) {
  canvas_.Pen.Color = kPen;
  canvas_.Brush.Color = kFill;
  canvas_.Rectangle(2, 2, 8, 6);
  EXPECT_EQ(At(2, 2), kRed);
  EXPECT_EQ(At(7, 5), kRed);
  EXPECT_EQ(At(3, 3), kGreen);
  EXPECT_EQ(At(6, 4), kGreen);
  EXPECT_EQ(At(8, 4), kBackground);
  EXPECT_EQ(At(4, 6), kBackground);
  // Columns 2..7 and rows 2..5, border included.
  EXPECT_EQ(Changed(), 6 * 4);
}

TEST_F(CanvasTest, AWidePenStaysInsideTheBox) {
  canvas_.Pen.Color = kPen;
  canvas_.Pen.Width = 2;
  canvas_.Brush.Color = kFill;
  // The border is two pixels thick and grows inwards: the box covers columns 2..9 and rows 2..8,
  // the fill only columns 4..7 and rows 4..6.
  canvas_.Rectangle(2, 2, 10, 9);
  EXPECT_EQ(At(3, 3), kRed);
  EXPECT_EQ(At(8, 7), kRed);
  EXPECT_EQ(At(4, 4), kGreen);
  EXPECT_EQ(At(7, 6), kGreen);
  EXPECT_EQ(Changed(), 8 * 7);
}

// Without a pen the fill stops one pixel short on the right and at the bottom.
TEST_F(CanvasTest, AClearPenFillsOnePixelLess) {
  canvas_.Pen.Style = TPenStyle::Clear;
  canvas_.Brush.Color = kFill;
  canvas_.Rectangle(2, 2, 8, 6);
  EXPECT_EQ(At(2, 2), kGreen);
  EXPECT_EQ(At(6, 4), kGreen);
  EXPECT_EQ(At(7, 4), kBackground);
  EXPECT_EQ(At(6, 5), kBackground);
  // Columns 2..6 and rows 2..4, against 6 by 4 for the same box with a pen.
  EXPECT_EQ(Changed(), 5 * 3);
}

TEST_F(CanvasTest, EllipseStaysInItsBoxAndAClearBrushLeavesTheMiddle) {
  canvas_.Pen.Color = kPen;
  canvas_.Pen.Width = 3;
  canvas_.Brush.Style = TBrushStyle::Clear;
  canvas_.Ellipse(2, 2, 16, 14);
  // The exact number of pixels on the curve is left open; this only makes sure the loop below has
  // something to check.
  EXPECT_GT(Changed(), 20);
  for (int y = 0; y < image_.height(); ++y) {
    for (int x = 0; x < image_.width(); ++x) {
      if (At(x, y) == kBackground) continue;
      EXPECT_TRUE(x >= 2 && x < 16 && y >= 2 && y < 14) << x << "," << y;
      // Plain pen colour throughout also means that no edge pixel is blended with the background.
      EXPECT_EQ(At(x, y), kRed);
    }
  }
  EXPECT_EQ(At(9, 8), kBackground);
}

TEST_F(CanvasTest, PolygonFillsAndOutlinesEveryVertex) {
  canvas_.Pen.Color = kPen;
  canvas_.Brush.Color = kFill;
  // The slanted side runs where x + y = 10: (5,5) lies on it, (3,3) inside and (6,6) outside.
  const TPoint triangle[3] = {{2, 2}, {2, 8}, {8, 2}};
  canvas_.Polygon(triangle);
  EXPECT_EQ(At(2, 8), kRed);
  EXPECT_EQ(At(8, 2), kRed);
  EXPECT_EQ(At(5, 5), kRed);
  EXPECT_EQ(At(3, 3), kGreen);
  EXPECT_EQ(At(6, 6), kBackground);
  // An open line leaves out its last point as LineTo() does, while the closed polygon above draws
  // all its corners.
  const TPoint line[3] = {{10, 10}, {14, 10}, {14, 14}};
  canvas_.Polyline(line);
  EXPECT_EQ(At(10, 10), kRed);
  EXPECT_EQ(At(14, 13), kRed);
  EXPECT_EQ(At(14, 14), kBackground);
}

TEST_F(CanvasTest, TextSitsAtItsTopLeftOnTheBrushUnlessClear) {
  canvas_.Font.Color = clWhite;
  canvas_.Brush.Color = kFill;
  const int width = canvas_.TextWidth("Ag");
  const int height = canvas_.TextHeight("Ag");
  EXPECT_GT(width, 0);
  EXPECT_GT(height, 0);
  canvas_.TextOut(3, 2, "Ag");
  EXPECT_EQ(canvas_.PenPos.X, 3 + width);
  EXPECT_EQ(At(3, 2), kGreen);
  // The brush fills the measured box exactly: columns 3 to 3 + width - 1 and rows 2 to 2 + height
  // - 1. TextOut() also moves the pen to the box's right end.
  EXPECT_EQ(At(3 + width - 1, 2 + height - 1), kGreen);
  EXPECT_EQ(At(3 + width, 2), kBackground);
  EXPECT_EQ(At(2, 2), kBackground);
  // Wipes the filled box, so that what is found below comes from the second TextOut() alone.
  image_.fill(kBackground);
  canvas_.Brush.Style = TBrushStyle::Clear;
  canvas_.TextOut(3, 2, "Ag");
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < image_.width(); ++x) EXPECT_EQ(At(x, y), kBackground);
  EXPECT_GT(Changed(), 0);
}

TEST_F(CanvasTest, UpwardTextStandsRightOfAndAboveItsPoint) {
  canvas_.Font.Color = clWhite;
  // Orientation counts tenths of a degree, so 900 is a quarter turn and the text runs upwards. Its
  // point becomes the lower left corner, hence y = 15, the image's last row.
  canvas_.Font.Orientation = 900;
  canvas_.Brush.Style = TBrushStyle::Clear;
  canvas_.TextOut(4, 15, "W");
  for (int y = 0; y < image_.height(); ++y)
    for (int x = 0; x < image_.width(); ++x)
      if (At(x, y) != kBackground) EXPECT_TRUE(x >= 4 && y <= 15) << x << "," << y;
  EXPECT_GT(Changed(), 0);
}

TEST(CanvasFont, PointsAtTheControlsDpi) {
  // Pixels are points * dpi / 72, rounded: 8 * 96 / 72 = 10.67 gives 11, and 8 * 120 / 72 = 13.33
  // gives 13. The sign is dropped, and the result is at least 1 because QFont takes no pixel size
  // of zero.
  EXPECT_EQ(CanvasPixelSize(8, 96), 11);
  EXPECT_EQ(CanvasPixelSize(8, 120), 13);
  EXPECT_EQ(CanvasPixelSize(9, 96), 12);
  EXPECT_EQ(CanvasPixelSize(-12, 96), 16);
  EXPECT_EQ(CanvasPixelSize(0, 96), 1);
  TFont font;
  font.Size = 13;
  font.Bold = true;
  font.Italic = true;
  const QFont qfont = CanvasFont(font, 96);
  EXPECT_EQ(qfont.pixelSize(), 17);
  EXPECT_TRUE(qfont.bold());
  EXPECT_TRUE(qfont.italic());
  EXPECT_EQ(qfont.family(), "DejaVu Sans Condensed");
}

TEST_F(CanvasTest, BitmapsAreDrawnAndCopied) {
  QImage source(4, 3, QImage::Format_RGB32);
  source.fill(kGreen);
  source.setPixel(3, 2, kRed);
  canvas_.Draw(1, 1, source);
  EXPECT_EQ(At(1, 1), kGreen);
  EXPECT_EQ(At(4, 3), kRed);
  EXPECT_EQ(At(5, 3), kBackground);
  // The right and bottom edges are exclusive in both rectangles, so this copies two pixels of one
  // row: source (2,2) in green and (3,2) in red.
  canvas_.CopyRect(TRect{10, 10, 12, 11}, source, TRect{2, 2, 4, 3});
  EXPECT_EQ(At(10, 10), kGreen);
  EXPECT_EQ(At(11, 10), kRed);
  EXPECT_EQ(At(12, 10), kBackground);
  EXPECT_EQ(At(10, 11), kBackground);
}

TEST_F(CanvasTest, PixelsAreWrittenDirectly) {
  EXPECT_EQ(canvas_.BitsPerPixel(), 32);
  canvas_.Pen.Color = kPen;
  canvas_.Rectangle(0, 0, 2, 2);
  // Four pixels with a step of 2 from x = 15 would be 15, 17, 19 and 21; the last lies beyond the
  // 20 columns and is dropped. The value is in QRgb order, not TColor order.
  canvas_.WritePixels(15, 5, 4, 2, 0x123456);
  EXPECT_EQ(At(15, 5), 0xFF123456u);
  EXPECT_EQ(At(16, 5), kBackground);
  EXPECT_EQ(At(17, 5), 0xFF123456u);
  EXPECT_EQ(At(19, 5), 0xFF123456u);
  // Row 99 is outside the image, so nothing may be written.
  canvas_.WritePixels(0, 99, 4, 1, 0x123456);
  canvas_.SetPixel(9, 9, kPen);
  EXPECT_EQ(At(9, 9), kRed);
  // Drawing goes on after the direct writes.
  canvas_.Rectangle(4, 4, 6, 6);
  EXPECT_EQ(At(4, 4), kRed);
  EXPECT_EQ(At(0, 0), kRed);
}

TEST(Canvas, AnImageThatIsNot32BitTakesNoRawPixels) {
  QImage image(4, 4, QImage::Format_RGB888);
  image.fill(Qt::black);
  TQtCanvas canvas(&image);
  EXPECT_EQ(canvas.BitsPerPixel(), 24);
  // Raw values are 32-bit pixels, so on a 24-bit image the call must leave the black as it is.
  canvas.WritePixels(0, 0, 4, 1, 0xFFFFFF);
  canvas.Finish();
  EXPECT_EQ(image.pixel(0, 0), 0xFF000000u);
}

TEST(TBitmap, KeepsItsCanvasStateAcrossSizes) {
  TBitmap bitmap(6, 4);
  EXPECT_EQ(bitmap.Image().format(), QImage::Format_RGB32);
  EXPECT_EQ(bitmap.Image().pixel(5, 3), 0xFFFFFFFFu);
  bitmap.Canvas().Pen.Color = kPen;
  bitmap.Canvas().Rectangle(0, 0, 6, 4);
  // The image is replaced but the pen set before stays in force. Pixel (9,7) lies outside the old
  // 6 by 4 size, so finding it red shows that the canvas draws on the new image.
  bitmap.SetSize(10, 8);
  EXPECT_EQ(bitmap.Width(), 10);
  EXPECT_EQ(bitmap.Canvas().Pen.Color, kPen);
  bitmap.Canvas().Rectangle(0, 0, 10, 8);
  EXPECT_EQ(bitmap.Image().pixel(9, 7), kRed);
  bitmap.SetSize(0, 0);
  EXPECT_TRUE(bitmap.Image().isNull());
  bitmap.Canvas().Rectangle(0, 0, 10, 8);  // nothing to draw on
}

TEST(RecordingCanvas, KeepsEveryDrawingCallWithItsState) {
  TRecordingCanvas canvas;
  canvas.Pen.Color = kPen;
  canvas.Pen.Width = 3;
  canvas.MoveTo(1, 2);
  canvas.LineTo(5, 6);
  canvas.Font.Size = 9;
  canvas.Font.Bold = true;
  canvas.Font.Color = 0x808080;
  canvas.Brush.Style = TBrushStyle::Clear;
  canvas.TextOut(10, 20, "Advance A");
  canvas.WritePixels(3, 4, 5, 2, 0xABCDEF);
  // Three calls out of five: MoveTo() only sets the pen position, which then appears as the line's
  // first point, and WritePixels() counts as one call.
  ASSERT_EQ(canvas.Calls.size(), 3u);
  const TCanvasCall& line = canvas.Calls[0];
  EXPECT_EQ(line.Op, TCanvasOp::LineTo);
  EXPECT_EQ(line.Points[0].X, 1);
  EXPECT_EQ(line.Points[1].Y, 6);
  EXPECT_EQ(line.Pen.Width, 3);
  // Each record carries the pen, brush and font in force at its call, so later changes to the
  // canvas do not alter it.
  const TCanvasCall text = canvas.Of(TCanvasOp::TextOut).at(0);
  EXPECT_EQ(text.Text, "Advance A");
  EXPECT_EQ(text.Points[0].X, 10);
  EXPECT_EQ(text.Font.Color, 0x808080u);
  EXPECT_TRUE(text.Font.Bold);
  EXPECT_EQ(text.Brush.Style, TBrushStyle::Clear);
  EXPECT_EQ(canvas.PenPos.X, 10 + canvas.TextWidth("Advance A"));
  // It measures as the image canvas does.
  QImage image(4, 4, QImage::Format_RGB32);
  TQtCanvas real(&image);
  real.Font = canvas.Font;
  EXPECT_EQ(real.TextWidth("Advance A"), canvas.TextWidth("Advance A"));
  EXPECT_EQ(canvas.Calls[2].Count, 5);
  EXPECT_EQ(canvas.Calls[2].Value, 0xABCDEFu);
  // Set to 24 bits, the recorder drops raw pixels just as the image canvas does.
  TRecordingCanvas shallow(10, 10, 24);
  shallow.WritePixels(0, 0, 1, 1, 0);
  EXPECT_TRUE(shallow.Calls.empty());
}

TEST(ToQColor, SwapsRedAndBlueOnce) {
  EXPECT_EQ(ToQColor(0x0000FF), QColor(255, 0, 0));
  // Three different bytes expose a wrong order: blue 0xFF, green 0x88 = 136, red 0x44 = 68. A
  // second swap would give (255, 136, 68).
  EXPECT_EQ(ToQColor(0xFF8844), QColor(68, 136, 255));
}

}  // namespace
