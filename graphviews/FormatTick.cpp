/*
 * Turns a physical value into a tick label, choosing scale, decimals and suffix from a table by
 * the label step alone, so that labels with one step share one form.
 */
#include "graphviews/FormatTick.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

struct TickForm {
  double below;  // the form serves label steps below this
  double factor;
  int decimals;
  const char* suffix;
};

constexpr TickForm kForms[] = {
    {0.001, 1000.0, 2, "m"}, {0.01, 1000.0, 0, "m"}, {0.1, 1.0, 2, ""},
    {1.0, 1.0, 1, ""},       {1000.0, 1.0, 0, ""},   {1000000.0, 0.001, 0, "k"},
};
constexpr TickForm kMillions{0.0, 0.000001, 0, "M"};

// Room for the longest double printed in full.
constexpr std::size_t kWorkSize = 400;

}  // namespace

void FormatTick(char* out, std::size_t size, double step, double value) {
  if (!out || size == 0) return;
  const TickForm* form = &kMillions;
  // The bounds rise and the first one above the step wins: step 500 prints 3000 as "3000", step
  // 1000 prints it as "3k".
  for (const TickForm& f : kForms) {
    if (step < f.below) {
      form = &f;
      break;
    }
  }
  char text[kWorkSize];
  // The 8 bytes held back leave room for the suffix and the NUL.
  const auto printed = std::to_chars(text, text + kWorkSize - 8, value * form->factor,
                                     std::chars_format::fixed, form->decimals);
  std::size_t length = printed.ec == std::errc() ? static_cast<std::size_t>(printed.ptr - text) : 0;
  text[length] = '\0';
  std::strcat(text, form->suffix);
  length = std::strlen(text);
  if (length >= size) length = size - 1;
  std::memcpy(out, text, length);
  out[length] = '\0';
}
