/*
 * Turns canvas calls into QPainter drawing on an image or another paint device. Drawing methods
 * get their painter from Painter(), which opens it on demand and leaves it open, so a change such
 * as a clip or a rotation has to be undone before the method returns. Boxes leave out their right
 * and bottom edge, and one-pixel lines are computed here pixel by pixel instead of being left to
 * Qt. Direct writes to the image call Finish first, because an open painter and raw pixel access
 * must not overlap.
 */
#include "platform/qt/QtCanvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPolygon>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/qt/CanvasFont.h"
#include "platform/qt/Colors.h"

namespace {

// The pixels of a one-pixel line from (x0, y0) towards (x1, y1), the end pixel left out.
void AppendLinePixels(QPolygon& pixels, int x0, int y0, int x1, int y1) {
  // Bresenham's line: err holds the distance from the ideal line and decides whether x, y or both
  // advance. From (0, 0) to (3, 1) it yields (0, 0), (1, 0) and (2, 1). Equal ends yield nothing.
  const int dx = std::abs(x1 - x0);
  const int dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1;
  const int sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  int x = x0;
  int y = y0;
  while (x != x1 || y != y1) {
    pixels.append(QPoint(x, y));
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

QRect ToQRect(const TRect& r) {
  // Right and Bottom lie outside the box: Left 2 and Right 5 give a width of 3, pixels 2 to 4.
  return QRect(QPoint(r.Left, r.Top), QSize(r.Right - r.Left, r.Bottom - r.Top));
}

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Corners in order, so that a box given right to left still covers the same pixels.
void Order(int& a, int& b) {
  if (b < a) std::swap(a, b);
}

}  // namespace

TQtCanvas::TQtCanvas(QImage* image) : device_(image), image_(image) {}

// image_ stays null here, so BitsPerPixel reports 0, WritePixels does nothing and SetPixel goes
// through the painter.
TQtCanvas::TQtCanvas(QPaintDevice* device) : device_(device) {}

TQtCanvas::~TQtCanvas() {
  Finish();
}

void TQtCanvas::Finish() {
  if (painter_.isActive()) painter_.end();
}

QPainter* TQtCanvas::Painter() {
  if (painter_.isActive()) return &painter_;
  if (!device_ || device_->width() <= 0 || device_->height() <= 0) return nullptr;
  if (!painter_.begin(device_)) return nullptr;
  // begin resets the painter's settings, so this has to be set at each opening.
  painter_.setRenderHint(QPainter::Antialiasing, false);
  return &painter_;
}

QBrush TQtCanvas::FillBrush() const {
  // A bitmap goes before the style: it fills even when the style is Clear.
  if (Brush.Bitmap && !Brush.Bitmap->isNull()) return QBrush(*Brush.Bitmap);
  if (Brush.Style == TBrushStyle::Clear) return QBrush(Qt::NoBrush);
  return QBrush(ToQColor(Brush.Color));
}

QPen TQtCanvas::ShapePen() const {
  if (Pen.Style == TPenStyle::Clear) return QPen(Qt::NoPen);
  // Width 0 is Qt's one-pixel pen.
  QPen pen(ToQColor(Pen.Color), Pen.Width > 1 ? Pen.Width : 0);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

void TQtCanvas::PenSegments(std::span<const TPoint> points, bool closed) {
  QPainter* p = Painter();
  if (!p || points.empty() || Pen.Style == TPenStyle::Clear) return;
  if (Pen.Width > 1) {
    QPolygon line;
    for (const TPoint& point : points) line.append(QPoint(point.X, point.Y));
    p->setPen(ShapePen());
    p->setBrush(Qt::NoBrush);
    if (closed) {
      p->drawPolygon(line);
    } else if (line.size() == 1) {
      p->drawPoint(line.first());
    } else {
      p->drawPolyline(line);
    }
    return;
  }
  // Each segment omits its end pixel and the next one starts there, so a joint is drawn once. An
  // open line therefore lacks its very last pixel, while the closing segment of a polygon leads
  // back to the first point.
  QPolygon pixels;
  for (size_t i = 0; i + 1 < points.size(); ++i)
    AppendLinePixels(pixels, points[i].X, points[i].Y, points[i + 1].X, points[i + 1].Y);
  if (closed && points.size() > 1)
    AppendLinePixels(pixels, points.back().X, points.back().Y, points[0].X, points[0].Y);
  // A single closed point has no segment, so its pixel is added by hand.
  if (closed && points.size() == 1) pixels.append(QPoint(points[0].X, points[0].Y));
  if (pixels.isEmpty()) return;
  p->setPen(QPen(ToQColor(Pen.Color), 0));
  p->drawPoints(pixels);
}

void TQtCanvas::LineTo(int x, int y) {
  const TPoint segment[2] = {PenPos, TPoint{x, y}};
  PenSegments(segment, false);
  // The position moves even when the pen is clear or no painter could be opened.
  PenPos = TPoint{x, y};
}

void TQtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Order(x1, x2);
  Order(y1, y2);
  QPainter* p = Painter();
  if (!p) return;
  const QBrush brush = FillBrush();
  if (Pen.Style == TPenStyle::Clear) {
    // Without a pen the fill ends one pixel earlier at the right and bottom: a box from 0 to 10
    // fills pixels 0 to 8.
    if (brush.style() != Qt::NoBrush) p->fillRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1), brush);
    return;
  }
  const int w = std::max(1, Pen.Width);
  const QColor pen = ToQColor(Pen.Color);
  // The inside is filled only if the outline leaves room: a box 10 wide with a pen of 3 has 4
  // pixels inside, one 6 wide has none.
  if (brush.style() != Qt::NoBrush && x2 - x1 > 2 * w && y2 - y1 > 2 * w)
    p->fillRect(QRect(x1 + w, y1 + w, x2 - x1 - 2 * w, y2 - y1 - 2 * w), brush);
  // The outline: four bands of the pen's width inside the box.
  const int bandW = std::min(w, x2 - x1);
  // A band is never thicker than the box, so a wide pen on a small box stays within it.
  const int bandH = std::min(w, y2 - y1);
  p->fillRect(QRect(x1, y1, x2 - x1, bandH), pen);
  p->fillRect(QRect(x1, y2 - bandH, x2 - x1, bandH), pen);
  p->fillRect(QRect(x1, y1, bandW, y2 - y1), pen);
  p->fillRect(QRect(x2 - bandW, y1, bandW, y2 - y1), pen);
}

void TQtCanvas::RoundShape(int x1, int y1, int x2, int y2, double radiusX, double radiusY) {
  Order(x1, x2);
  Order(y1, y2);
  QPainter* p = Painter();
  if (!p || x2 <= x1 || y2 <= y1) return;
  // The painter stays open after this call, so without save and restore the clip would cut off
  // later drawing.
  p->save();
  p->setClipRect(QRect(x1, y1, x2 - x1, y2 - y1));
  p->setPen(ShapePen());
  p->setBrush(FillBrush());
  // The pen's centre line lies half its width inside the box.
  const double inset = Pen.Style == TPenStyle::Clear ? 0.0 : std::max(1, Pen.Width) / 2.0;
  // A clear pen still takes one pixel off the right and bottom, as in Rectangle. With a pen of 3,
  // a box from 0 to 10 becomes 1.5 to 8.5, and the stroke reaches exactly to its edges.
  const double shrink = Pen.Style == TPenStyle::Clear ? 1.0 : 2.0 * inset;
  const QRectF box(x1 + inset, y1 + inset, (x2 - x1) - shrink, (y2 - y1) - shrink);
  // A negative radius is the mark by which Ellipse asks for an ellipse.
  if (radiusX < 0) {
    p->drawEllipse(box);
  } else {
    p->drawRoundedRect(box, radiusX, radiusY);
  }
  p->restore();
}

void TQtCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  RoundShape(x1, y1, x2, y2, -1.0, -1.0);
}

void TQtCanvas::RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight) {
  // The corner size is a full width and height while Qt takes radii, so 8 becomes 4.0. Raising
  // negative sizes to 0 also keeps them from being taken for the ellipse mark.
  RoundShape(x1, y1, x2, y2, std::max(0, cornerWidth) / 2.0, std::max(0, cornerHeight) / 2.0);
}

void TQtCanvas::Polygon(std::span<const TPoint> points) {
  QPainter* p = Painter();
  if (!p || points.empty()) return;
  const QBrush brush = FillBrush();
  if (brush.style() != Qt::NoBrush) {
    QPolygon shape;
    for (const TPoint& point : points) shape.append(QPoint(point.X, point.Y));
    // The area is filled without a pen first; the outline then goes over it with the same pixel
    // rules as a polyline.
    p->setPen(Qt::NoPen);
    p->setBrush(brush);
    p->drawPolygon(shape, Qt::OddEvenFill);
  }
  PenSegments(points, true);
}

void TQtCanvas::Polyline(std::span<const TPoint> points) {
  PenSegments(points, false);
}

void TQtCanvas::TextOut(int x, int y, std::string_view text) {
  const int width = TextWidth(text);
  QPainter* p = Painter();
  if (p && !text.empty()) {
    const QFont font = CanvasFont(Font, PixelsPerInch);
    const QFontMetrics metrics(font);
    p->save();
    p->translate(x, y);
    // Orientation counts tenths of a degree counterclockwise, while Qt turns clockwise in degrees:
    // 900 becomes -90. The turn is around (x, y), which translate has made the origin.
    if (Font.Orientation != 0) p->rotate(-Font.Orientation / 10.0);
    if (Brush.Style != TBrushStyle::Clear)
      p->fillRect(QRect(0, 0, width, metrics.height()), ToQColor(Brush.Color));
    p->setFont(font);
    p->setPen(ToQColor(Font.Color));
    // The given y is the top of the text, but drawText wants the baseline, hence the ascent.
    p->drawText(QPoint(0, metrics.ascent()), ToQString(text));
    p->restore();
  }
  PenPos = TPoint{x + width, y};
}

int TQtCanvas::TextWidth(std::string_view text) {
  return CanvasTextWidth(Font, PixelsPerInch, text);
}

int TQtCanvas::TextHeight(std::string_view) {
  return CanvasTextHeight(Font, PixelsPerInch);
}

void TQtCanvas::Draw(int x, int y, const QImage& bitmap) {
  QPainter* p = Painter();
  if (p && !bitmap.isNull()) p->drawImage(QPoint(x, y), bitmap);
}

void TQtCanvas::CopyRect(const TRect& destination, const QImage& bitmap, const TRect& source) {
  QPainter* p = Painter();
  if (!p || bitmap.isNull()) return;
  // Source mode replaces the target pixels, alpha included, instead of blending. The usual mode is
  // set again below because the painter stays open for later calls.
  p->setCompositionMode(QPainter::CompositionMode_Source);
  p->drawImage(ToQRect(destination), bitmap, ToQRect(source));
  p->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

int TQtCanvas::BitsPerPixel() const {
  return image_ ? image_->depth() : 0;
}

int TQtCanvas::Width() const {
  return device_ ? device_->width() : 0;
}

int TQtCanvas::Height() const {
  return device_ ? device_->height() : 0;
}

void TQtCanvas::SetPixel(int x, int y, TColor color) {
  if (!image_) {
    if (QPainter* p = Painter()) {
      p->setPen(QPen(ToQColor(color), 0));
      p->drawPoint(x, y);
    }
    return;
  }
  if (!image_->valid(x, y)) return;
  // The painter must be closed before the image is changed directly; the next drawing call opens
  // it again.
  Finish();
  image_->setPixelColor(x, y, ToQColor(color));
}

void TQtCanvas::WritePixels(int x, int y, int count, int step, uint32_t pixel) {
  if (!image_ || image_->depth() != 32 || y < 0 || y >= image_->height() || step < 1) return;
  Finish();
  auto* line = reinterpret_cast<uint32_t*>(image_->scanLine(y));
  // The image's alpha byte stays opaque.
  const uint32_t value = pixel | 0xFF000000u;
  for (int i = 0; i < count; ++i) {
    // With x = -2 and step 3 the positions are -2, 1, 4 and so on: those left of the image are
    // skipped, and the first one past the right edge ends the loop.
    const int px = x + i * step;
    if (px >= image_->width()) break;
    if (px >= 0) line[px] = value;
  }
}
