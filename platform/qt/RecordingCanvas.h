#pragma once
// A canvas that draws nothing and keeps every drawing call with the pen, brush and font it was
// made with, so that tests check what stands where (texts, positions, colours, shapes) without
// comparing rasterised text. Text is measured with the same font metrics as on the Qt canvas.
#include <string>
#include <vector>

#include "platform/qt/Canvas.h"

enum class TCanvasOp {
  LineTo,
  Rectangle,
  Ellipse,
  RoundRect,
  Polygon,
  Polyline,
  TextOut,
  Draw,
  CopyRect,
  SetPixel,
  WritePixels,
};

struct TCanvasCall {
  TCanvasOp Op = TCanvasOp::LineTo;
  // LineTo: from and to. Rectangle, Ellipse, RoundRect: the two corners (RoundRect then the
  // corner size). Polygon, Polyline: the points. TextOut, SetPixel, WritePixels: the position.
  // Draw: the top-left corner and the bitmap's size. CopyRect: the destination's corners, then
  // the source's.
  std::vector<TPoint> Points;
  std::string Text;
  TPen Pen;
  TBrush Brush;
  TFont Font;
  // SetPixel: the colour; WritePixels: the raw value, the pixel count and their distance.
  uint32_t Value = 0;
  int Count = 0;
  int Step = 0;
};

class TRecordingCanvas final : public TCanvas {
 public:
  explicit TRecordingCanvas(int width = 500, int height = 200, int bitsPerPixel = 32);

  std::vector<TCanvasCall> Calls;

  // The calls of one kind, in order.
  std::vector<TCanvasCall> Of(TCanvasOp op) const;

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
  int BitsPerPixel() const override { return bitsPerPixel_; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetPixel(int x, int y, TColor color) override;
  void WritePixels(int x, int y, int count, int step, uint32_t pixel) override;

 private:
  TCanvasCall& Record(TCanvasOp op, std::vector<TPoint> points);

  int width_;
  int height_;
  int bitsPerPixel_;
};
