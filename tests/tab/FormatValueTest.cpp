// Value texts, checked whatever the desktop's language (DesktopLocaleTest).
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>

#include "DesktopLocale.h"
#include "tab/FormatValue.h"

namespace {

// Checks how a raw integer times a scale becomes text: digit grouping, trimmed zeros, the number
// of decimals and the cut at the buffer's end. Most checks go through Format, which hands back a
// string; the buffer test calls FormatValue directly because it has to see the bytes behind the
// text.
class FormatValueTest : public DesktopLocaleTest {};

// Returning std::string copies the text up to its NUL before the local buffer goes away, and lets
// EXPECT_EQ compare contents, not pointers.
std::string Format(int32_t raw, double scale, const char* unit = nullptr, int withUnit = 0) {
  char text[64];
  FormatValue(text, raw, scale, unit, withUnit);
  return text;
}

struct Case {
  int32_t raw;
  double scale;
  const char* unit;
  int withUnit;
  const char* text;
};

TEST_F(FormatValueTest, GroupsDigitsAndDropsTrailingZeros) {
  const Case cases[] = {
      {0, 1.0, nullptr, 0, "0"},
      {999, 1.0, nullptr, 0, "999"},
      {1000, 1.0, nullptr, 0, "1 000"},
      {-999, 1.0, nullptr, 0, "-999"},
      {-1000, 1.0, nullptr, 0, "-1 000"},
      {-123456, 1.0, nullptr, 0, "-123 456"},
      {1234567, 1.0, nullptr, 0, "1 234 567"},
      {15, 0.1, nullptr, 0, "1.5"},
      {20, 0.1, nullptr, 0, "2"},
      {-5, 0.1, nullptr, 0, "-0.5"},
      {12345, 0.1, nullptr, 0, "1 234.5"},
      {25, 100.0, "rpm", 1, "2 500 rpm"},
      {25, 100.0, "rpm", 0, "2 500"},
      {25, 100.0, "", 1, "2 500 "},
      {25, 100.0, nullptr, 1, "2 500"},
      {1500, 0.001, nullptr, 0, "1.5"},
      {30, 1.0, "°", 1, "30 °"},
  };
  // setlocale with a null locale only queries, so a failure names the active numeric locale
  // without changing it.
  for (const Case& c : cases)
    EXPECT_EQ(Format(c.raw, c.scale, c.unit, c.withUnit), c.text)
        << c.raw << " x " << c.scale << " under " << std::setlocale(LC_NUMERIC, nullptr);
}

TEST_F(FormatValueTest, DecimalsFollowTheScale) {
  EXPECT_EQ(ScaleDecimals(0.5), 1);
  EXPECT_EQ(ScaleDecimals(0.1), 1);
  EXPECT_EQ(ScaleDecimals(0.05), 2);
  EXPECT_EQ(ScaleDecimals(0.01), 2);
  EXPECT_EQ(ScaleDecimals(0.001), 3);
  // Being below 1 is not enough for a decimal: 0.999 gets none, while 0.5 gets one.
  EXPECT_EQ(ScaleDecimals(0.999), 0);
  EXPECT_EQ(ScaleDecimals(1.0), 0);
  EXPECT_EQ(ScaleDecimals(100.0), 0);
  EXPECT_EQ(ScaleDecimals(-0.1), 1);
  // 3 x 0.05 is not exactly 0.15 in binary; rounding to the scale's two decimals hides that.
  EXPECT_EQ(Format(3, 0.05), "0.15");
}

// A scale of 0 has no logarithm: no decimals. A tiny scale asks for more decimals than a
// double carries: 15 at most.
TEST_F(FormatValueTest, DecimalsStayWithinZeroToFifteen) {
  EXPECT_EQ(ScaleDecimals(0.0), 0);
  EXPECT_EQ(Format(123, 0.0), "0");
  EXPECT_EQ(ScaleDecimals(1e-20), 15);
  EXPECT_EQ(ScaleDecimals(1e-300), 15);
  EXPECT_EQ(Format(1, 1e-15), "0.000000000000001");
}

// The text is cut to the buffer: nothing is written past it, and it still ends with NUL.
TEST_F(FormatValueTest, NeverWritesPastTheBuffer) {
  char guarded[16];
  std::memset(guarded, '#', sizeof guarded);
  // The product, about 2.1e307, still fits a double but has 308 digits. Size 8 leaves seven
  // characters and the NUL, so the second half of the array stays as guard.
  FormatValue(guarded, 8, 2147483647, 1e298, "rpm", 1);
  EXPECT_EQ(std::strlen(guarded), 7u);
  EXPECT_EQ(std::string(guarded), "21 474 ");
  for (size_t i = 8; i < sizeof guarded; ++i) EXPECT_EQ(guarded[i], '#') << i;

  char full[64];
  FormatValue(full, 2147483647, 1e298, "rpm", 1);
  EXPECT_EQ(std::strlen(full), 63u);
  EXPECT_EQ(std::string(full, 9), "21 474 83");

  // With room for the NUL alone, the '#' must be overwritten.
  char one[1] = {'#'};
  FormatValue(one, 1, 5, 1.0, nullptr, 0);
  EXPECT_EQ(one[0], '\0');
}

}  // namespace
