#pragma once
// An image with a canvas on it, read back pixel by pixel as canvas colours (0x00BBGGRR).
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <initializer_list>
#include <set>
#include <utility>

#include "platform/qt/QtCanvas.h"

// The colour a new picture is filled with, one no drawing here uses.
constexpr TColor kPictureBackground = 0x010203;

inline TColor ColorOf(QRgb rgb) {
  return static_cast<TColor>(qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16);
}

class PixelPicture {
 public:
  PixelPicture(int width, int height, QImage::Format format = QImage::Format_RGB32)
      : image_(width, height, format), canvas_(&image_) {
    image_.fill(QColor(0x03, 0x02, 0x01));
  }
  TCanvas& canvas() { return canvas_; }
  TColor At(int x, int y) {
    canvas_.Finish();
    return ColorOf(image_.pixel(x, y));
  }
  // The pixels that are no longer the background colour.
  std::set<std::pair<int, int>> Changed() {
    std::set<std::pair<int, int>> changed;
    for (int y = 0; y < image_.height(); ++y)
      for (int x = 0; x < image_.width(); ++x)
        if (At(x, y) != kPictureBackground) changed.insert({x, y});
    return changed;
  }
  const QImage& image() {
    canvas_.Finish();
    return image_;
  }

 private:
  QImage image_;
  TQtCanvas canvas_;
};

// A pixel a test expects: where and in which colour.
struct PixelProbe {
  int x;
  int y;
  TColor color;
};

inline void ExpectPixels(PixelPicture& picture, std::initializer_list<PixelProbe> probes) {
  for (const PixelProbe& p : probes)
    EXPECT_EQ(picture.At(p.x, p.y), p.color) << "at " << p.x << "," << p.y;
}
