/*
 * Holds an image and closes its canvas's painter before the image is replaced or handed out.
 */
#include "platform/qt/TBitmap.h"

TBitmap::TBitmap(int width, int height) {
  SetSize(width, height);
}

void TBitmap::SetSize(int width, int height) {
  canvas_.Finish();
  if (width <= 0 || height <= 0) {
    image_ = QImage();
    return;
  }
  image_ = QImage(width, height, QImage::Format_RGB32);
  image_.fill(Qt::white);
}

const QImage& TBitmap::Image() {
  canvas_.Finish();
  return image_;
}
