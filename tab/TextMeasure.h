#pragma once
// How the curve control measures its texts: the width of a text and the height of a line in a
// canvas font. The control measures through this interface, so that a test can put a fake of
// fixed character widths in its place; the program measures with the canvas's own metrics.
#include <string_view>

#include "platform/qt/Canvas.h"

class ITextMeasure {
 public:
  virtual ~ITextMeasure() = default;
  // Texts are UTF-8.
  virtual int TextWidth(const TFont& font, int pixelsPerInch, std::string_view text) = 0;
  virtual int TextHeight(const TFont& font, int pixelsPerInch) = 0;
};

// The metrics that the canvases draw with, shared by every control.
ITextMeasure& CanvasTextMeasure();
