#pragma once
// The canvas font as Qt sees it, shared by the canvas implementations so that they measure text
// alike.
#include <QFont>
#include <string_view>

#include "platform/qt/Canvas.h"

// Pixel size of a font of `points` points at `pixelsPerInch`: points x dpi / 72, rounded half
// away from zero (a negative size counts by its amount), at least 1.
int CanvasPixelSize(int points, int pixelsPerInch);
QFont CanvasFont(const TFont& font, int pixelsPerInch);
int CanvasTextWidth(const TFont& font, int pixelsPerInch, std::string_view text);
int CanvasTextHeight(const TFont& font, int pixelsPerInch);
