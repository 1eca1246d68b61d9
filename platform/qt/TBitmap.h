#pragma once
// A 32-bit off-screen bitmap with its canvas, as the curve control draws into one and copies it
// to the screen. The canvas keeps its pen, brush and font for the bitmap's whole life.
#include <QImage>

#include "platform/qt/QtCanvas.h"

class TBitmap {
 public:
  TBitmap() = default;
  TBitmap(int width, int height);
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  // A new white picture of that size (none for a size of 0); the canvas state stays.
  void SetSize(int width, int height);
  TCanvas& Canvas() { return canvas_; }
  // The picture with all drawing so far in it.
  const QImage& Image();

 private:
  QImage image_;
  TQtCanvas canvas_{&image_};
};
