#pragma once
// The canvas on a Qt paint device: an image (with direct pixel access) or a widget inside its
// paint event. The painter is opened on the first drawing call and closed by Finish and before
// every direct pixel access, so the image can be read or changed between drawing calls.
#include <QPainter>

#include "platform/qt/Canvas.h"

class QImage;
class QPaintDevice;

class TQtCanvas final : public TCanvas {
 public:
  explicit TQtCanvas(QImage* image);
  explicit TQtCanvas(QPaintDevice* device);
  ~TQtCanvas() override;
  TQtCanvas(const TQtCanvas&) = delete;
  TQtCanvas& operator=(const TQtCanvas&) = delete;

  // Ends the drawing so far; the next drawing call starts again.
  void Finish();

  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight) override;
  void Polygon(std::span<const TPoint> points) override;
  void Polyline(std::span<const TPoint> points) override;
  void TextOut(int x, int y, std::string_view text) override;
  int TextWidth(std::string_view text) override;
  int TextHeight(std::string_view text) override;
  void Draw(int x, int y, const QImage& bitmap) override;
  void CopyRect(const TRect& destination, const QImage& bitmap, const TRect& source) override;
  int BitsPerPixel() const override;
  int Width() const override;
  int Height() const override;
  void SetPixel(int x, int y, TColor color) override;
  void WritePixels(int x, int y, int count, int step, uint32_t pixel) override;

 private:
  // The open painter, or null when the device cannot be painted on (an empty image).
  QPainter* Painter();
  QBrush FillBrush() const;
  QPen ShapePen() const;
  // Draws the one-pixel segments from each point to the next, each without its end pixel.
  void PenSegments(std::span<const TPoint> points, bool closed);
  // An ellipse or a rounded rectangle inside the box, pen inside, right and bottom edge left out.
  void RoundShape(int x1, int y1, int x2, int y2, double radiusX, double radiusY);

  QPaintDevice* device_ = nullptr;
  QImage* image_ = nullptr;
  QPainter painter_;
};
