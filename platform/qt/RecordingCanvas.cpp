/*
 * Keeps a list of canvas calls instead of drawing them. The drawing methods go through Record,
 * which stores the points with copies of the current pen, brush and font, so later changes to
 * these do not alter earlier entries. Size and depth are just the numbers given to the
 * constructor, and PenPos moves as on the Qt canvas.
 */
#include "platform/qt/RecordingCanvas.h"

#include <QImage>

#include "platform/qt/CanvasFont.h"

TRecordingCanvas::TRecordingCanvas(int width, int height, int bitsPerPixel)
    : width_(width), height_(height), bitsPerPixel_(bitsPerPixel) {}

std::vector<TCanvasCall> TRecordingCanvas::Of(TCanvasOp op) const {
  std::vector<TCanvasCall> calls;
  for (const TCanvasCall& call : Calls)
    if (call.Op == op) calls.push_back(call);
  return calls;
}

TCanvasCall& TRecordingCanvas::Record(TCanvasOp op, std::vector<TPoint> points) {
  // The returned reference lets the caller add text or values, but it holds only until the next
  // Record, which may move the vector's elements.
  TCanvasCall& call = Calls.emplace_back();
  call.Op = op;
  call.Points = std::move(points);
  call.Pen = Pen;
  call.Brush = Brush;
  call.Font = Font;
  return call;
}

void TRecordingCanvas::LineTo(int x, int y) {
  // Recorded before PenPos changes, as the old position is the line's start.
  Record(TCanvasOp::LineTo, {PenPos, TPoint{x, y}});
  PenPos = TPoint{x, y};
}

void TRecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Record(TCanvasOp::Rectangle, {TPoint{x1, y1}, TPoint{x2, y2}});
}

void TRecordingCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  Record(TCanvasOp::Ellipse, {TPoint{x1, y1}, TPoint{x2, y2}});
}

void TRecordingCanvas::RoundRect(int x1, int y1, int x2, int y2, int cornerWidth,
                                 int cornerHeight) {
  Record(TCanvasOp::RoundRect, {TPoint{x1, y1}, TPoint{x2, y2}, TPoint{cornerWidth, cornerHeight}});
}

void TRecordingCanvas::Polygon(std::span<const TPoint> points) {
  Record(TCanvasOp::Polygon, {points.begin(), points.end()});
}

void TRecordingCanvas::Polyline(std::span<const TPoint> points) {
  Record(TCanvasOp::Polyline, {points.begin(), points.end()});
}

void TRecordingCanvas::TextOut(int x, int y, std::string_view text) {
  Record(TCanvasOp::TextOut, {TPoint{x, y}}).Text = std::string(text);
  // The next LineTo starts at the right end of the text, so the width has to come from the same
  // metrics as on the Qt canvas.
  PenPos = TPoint{x + TextWidth(text), y};
}

int TRecordingCanvas::TextWidth(std::string_view text) {
  return CanvasTextWidth(Font, PixelsPerInch, text);
}

int TRecordingCanvas::TextHeight(std::string_view) {
  return CanvasTextHeight(Font, PixelsPerInch);
}

void TRecordingCanvas::Draw(int x, int y, const QImage& bitmap) {
  // Only the bitmap's size is kept, not its pixels; a null image records 0 by 0.
  Record(TCanvasOp::Draw, {TPoint{x, y}, TPoint{bitmap.width(), bitmap.height()}});
}

void TRecordingCanvas::CopyRect(const TRect& destination, const QImage&, const TRect& source) {
  Record(TCanvasOp::CopyRect,
         {TPoint{destination.Left, destination.Top}, TPoint{destination.Right, destination.Bottom},
          TPoint{source.Left, source.Top}, TPoint{source.Right, source.Bottom}});
}

void TRecordingCanvas::SetPixel(int x, int y, TColor color) {
  Record(TCanvasOp::SetPixel, {TPoint{x, y}}).Value = color;
}

void TRecordingCanvas::WritePixels(int x, int y, int count, int step, uint32_t pixel) {
  // As on the Qt canvas, raw pixels exist only at 32 bits; at another depth no call is recorded.
  // Position and count are stored as given, without cutting them to the width.
  if (bitsPerPixel_ != 32) return;
  TCanvasCall& call = Record(TCanvasOp::WritePixels, {TPoint{x, y}});
  call.Value = pixel;
  call.Count = count;
  call.Step = step;
}
