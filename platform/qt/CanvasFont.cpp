/*
 * Turns a font record and a resolution into a Qt font sized in pixels, and takes text width and
 * height from that same font, so measurements and font agree.
 */
#include "platform/qt/CanvasFont.h"

#include <QFontMetrics>
#include <QString>
#include <cstdlib>

namespace {
constexpr const char* kCanvasFace = "DejaVu Sans Condensed";
}  // namespace

int CanvasPixelSize(int points, int pixelsPerInch) {
  const long long scaled = static_cast<long long>(std::abs(points)) * pixelsPerInch;
  // Adding 36, half of 72, rounds the division to the nearest pixel: 10 points at 96 dpi give (960
  // + 36) / 72 = 13.
  const long long pixels = (scaled + 36) / 72;
  return pixels < 1 ? 1 : static_cast<int>(pixels);
}

QFont CanvasFont(const TFont& font, int pixelsPerInch) {
  QFont qfont(QString::fromLatin1(kCanvasFace));
  qfont.setPixelSize(CanvasPixelSize(font.Size, pixelsPerInch));
  qfont.setBold(font.Bold);
  qfont.setItalic(font.Italic);
  return qfont;
}

int CanvasTextWidth(const TFont& font, int pixelsPerInch, std::string_view text) {
  const QFontMetrics metrics(CanvasFont(font, pixelsPerInch));
  return metrics.horizontalAdvance(
      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

int CanvasTextHeight(const TFont& font, int pixelsPerInch) {
  return QFontMetrics(CanvasFont(font, pixelsPerInch)).height();
}
