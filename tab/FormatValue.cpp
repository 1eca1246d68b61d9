/*
 * Turns a raw integer and its scale into display text in a local buffer. The product is printed
 * with the decimals ScaleDecimals picks, then grouped, then stripped of trailing zeros, each step
 * editing in place and keeping length in step with the NUL. Only the last copy looks at the
 * caller's size, so a short buffer cuts finished text.
 */
#include "tab/FormatValue.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "foundation/MathFacade.h"

namespace {

constexpr int kMaxDecimals = 15;
// Room for the longest double printed with 15 decimals (309 digits), its digit groups, the
// sign and the point.
constexpr std::size_t kWorkSize = 512;

}  // namespace

int ScaleDecimals(double scale) {
  const double magnitude = std::fabs(scale);
  // The negated test also catches NaN, which is not greater than anything.
  if (!(magnitude > 0.0) || magnitude >= 1.0) return 0;
  const double decimals = 0.99 - MathLog10(magnitude);
  if (!(decimals > 0.0)) return 0;
  if (decimals >= kMaxDecimals) return kMaxDecimals;
  // A scale of 0.02 gives 0.99 + 1.699 = 2.689, so two decimals.
  return static_cast<int>(decimals);
}

void FormatValue(char* out, std::size_t size, int32_t raw, double scale, const char* unit,
                 int withUnit) {
  if (!out || size == 0) return;
  char text[kWorkSize];
  const double value = static_cast<double>(raw) * scale;
  const auto printed = std::to_chars(text, text + kWorkSize - 1, value, std::chars_format::fixed,
                                     ScaleDecimals(scale));
  std::size_t length = printed.ec == std::errc() ? static_cast<std::size_t>(printed.ptr - text) : 0;
  text[length] = '\0';

  // Digit groups of the integer part, never between the minus sign and the first digit.
  const char* point = std::strchr(text, '.');
  std::size_t p = point ? static_cast<std::size_t>(point - text) : length;
  const std::size_t firstDigit = text[0] == '-' ? 1 : 0;
  // Works from the right: "-1234567" becomes "-1234 567", then "-1 234 567", where p = 2 ends the
  // loop.
  while (p > firstDigit + 3 && length + 1 < kWorkSize) {
    p -= 3;
    std::memmove(text + p + 1, text + p, length - p + 1);
    text[p] = ' ';
    ++length;
  }

  // Without a point the zeros count: 1200 must not shrink to 12.
  if (std::strchr(text, '.')) {
    while (length > 0 && text[length - 1] == '0') text[--length] = '\0';
    if (length > 0 && text[length - 1] == '.') text[--length] = '\0';
  }

  std::size_t written = 0;
  auto append = [&](const char* part) {
    for (; *part && written + 1 < size; ++part) out[written++] = *part;
  };
  append(text);
  if (unit && withUnit) {
    append(" ");
    append(unit);
  }
  out[written] = '\0';
}
