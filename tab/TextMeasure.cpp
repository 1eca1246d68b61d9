/*
 * Implements the text measuring interface by passing each request on to the canvas font functions,
 * through one shared object without state.
 */
#include "tab/TextMeasure.h"

#include "platform/qt/CanvasFont.h"

namespace {

class CanvasMetrics final : public ITextMeasure {
 public:
  int TextWidth(const TFont& font, int pixelsPerInch, std::string_view text) override {
    return CanvasTextWidth(font, pixelsPerInch, text);
  }
  int TextHeight(const TFont& font, int pixelsPerInch) override {
    return CanvasTextHeight(font, pixelsPerInch);
  }
};

}  // namespace

ITextMeasure& CanvasTextMeasure() {
  // Built on the first call and kept until the program ends, so the reference stays valid.
  static CanvasMetrics metrics;
  return metrics;
}
