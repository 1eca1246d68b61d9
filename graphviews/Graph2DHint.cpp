// The text that the hint and the status line show for the hovered or dragged 2D item. It is cut
// to the graph state's buffer, never between the bytes of one character.
#include <cstdio>
#include <cstring>

#include "foundation/LangText.h"
#include "graphviews/Graph2DParts.h"
#include "tab/FormatValue.h"

namespace {

constexpr int kValueSize = 64;

const char* AxisLabel(CAxe& axis) {
  const char* label = LangText(axis.Label, -1, sizeof axis.Label);
  return label ? label : "";
}

// A UTF-8 text cut at a byte limit loses the start of a character it cut through.
void DropCutCharacter(char* text) {
  // Steps back over the continuation bytes at the end to the last lead byte, then compares the
  // bytes present with the length that the lead byte announces.
  size_t n = std::strlen(text);
  size_t start = n;
  while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) --start;
  if (start == 0) return;
  const auto lead = static_cast<unsigned char>(text[start - 1]);
  // A text ending in the lone byte 0xC3 has 1 byte of a character of 2, so that byte goes; a
  // complete last character stays.
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (n - (start - 1) < length) text[start - 1] = '\0';
}

}  // namespace

void TTabModel::DragText2D() {
  TTabGraph& g = Graph;
  if (!Ready2D(*this)) return;
  char* const text = g.HintText;
  const size_t size = sizeof g.HintText;
  // The prefix depends on Dragging, so the press and the release change that flag first and then
  // call this again.
  const char* prefix = g.Dragging ? LANG_TEXT("###Dragging: ##Ziehen: ##Tažení: ") : "";
  CAxe& h = *g.AxisH;
  CAxe& v = *g.AxisV;
  char hValue[kValueSize];
  char vValue[kValueSize];

  int curve = 0;
  int point = 0;
  if (HoveredPoint(*this, &curve, &point)) {
    FormatValue(hValue, PointH(*this, point), h.Scale, UnitOf(h), 1);
    const int32_t cell = v.Values[PointCell(g, curve, point)];
    // In percent mode the cell is shown unscaled, as a percentage.
    if (ShowsPercent(*CurSheet)) {
      FormatValue(vValue, cell, 1.0, "%", 1);
    } else {
      FormatValue(vValue, cell, v.Scale, UnitOf(v), 1);
    }
    if (g.CurveCount > 1) {
      CAxe& c = *g.AxisC;
      char cValue[kValueSize];
      // A curve axis without point values shows the curve's index instead.
      FormatValue(cValue, HasPointValues(c) ? c.Values[curve] : curve, c.Scale, UnitOf(c), 1);
      std::snprintf(text, size, "%s%s = %s; %s = %s; %s = %s", prefix, AxisLabel(c), cValue,
                    AxisLabel(h), hValue, AxisLabel(v), vValue);
    } else {
      std::snprintf(text, size, "%s%s = %s; %s = %s", prefix, AxisLabel(h), hValue, AxisLabel(v),
                    vValue);
    }
  } else if (g.Hovered == -1) {
    // DragStep2D stores the base advance and both limiters already multiplied by the axis scale,
    // hence the factor 1.0 here and below.
    FormatValue(vValue, BaseAdvance, 1.0, UnitOf(v), 1);
    std::snprintf(text, size, "%s%s = %s", prefix,
                  LANG_TEXT("###Base advance##Base vorrücken##Základní předstih"), vValue);
  } else if (g.Hovered == -2) {
    FormatValue(hValue, LimiterRpm, 1.0, UnitOf(h), 1);
    std::snprintf(text, size, "%s%s = %s", prefix, LANG_TEXT("###Limiter##Limiter##Omezovač"),
                  hValue);
  } else if (g.Hovered == -3) {
    FormatValue(hValue, StartLimiterRpm, 1.0, UnitOf(h), 1);
    std::snprintf(text, size, "%s%s = %s", prefix,
                  LANG_TEXT("###Start limiter##Start limiter##Startovací omezovač"), hValue);
  } else {
    // With no item hovered the buffer keeps its earlier text.
    return;
  }
  DropCutCharacter(text);
}
