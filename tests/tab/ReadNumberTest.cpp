// Typed numbers, read whatever the desktop's language (DesktopLocaleTest): the decimal point is
// "." also where the C library's own is ",".
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "DesktopLocale.h"
#include "TabFixtures.h"
#include "tab/ReadNumber.h"

namespace {

class ReadNumberTest : public DesktopLocaleTest {};

TEST_F(ReadNumberTest, ReadsTheNumberAtTheStart) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"12", 12.0},   {"-1.5", -1.5}, {"+3", 3.0},   {"  7.25", 7.25},
      {".5", 0.5},    {"5.", 5.0},    {"1e3", 1e3},  {"12abc", 12.0},
      {"2.5,1", 2.5}, {"-0", -0.0},   {"0007", 7.0}, {"99999999999", 99999999999.0},
  };
  for (const Case& c : cases) {
    double value = -123.0;
    EXPECT_TRUE(ReadNumber(c.text, &value)) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  // Infinity is a number to the reader; the editor refuses it.
  double value = 0.0;
  ASSERT_TRUE(ReadNumber("inf", &value));
  EXPECT_TRUE(std::isinf(value));
}

TEST_F(ReadNumberTest, RefusesATextWithoutANumber) {
  for (const char* text : {"", " ", "abc", "-", "+", ".", "+-1", "--1", ",5", "1e999"}) {
    double value = -123.0;
    EXPECT_FALSE(ReadNumber(text, &value)) << text;
    EXPECT_EQ(value, -123.0) << text;
  }
}

// The editor of the window's curve: "7.5" is seven and a half, and so is "7,5".
TEST_F(ReadNumberTest, TheEditorStoresTheSameNumberInEveryLanguage) {
  FixedWidthMeasure measure;
  TTabModel tab{kAdvanceCurvesWidth, kAdvanceCurvesHeight, kAdvanceCurvesStyle, 96};
  MakeWindowTab(tab, measure);
  for (const char* text : {"7.5", "7,5"}) {
    tab.BeginEdit(2, 0, 1);
    std::snprintf(tab.EditText, sizeof tab.EditText, "%s", text);
    EXPECT_EQ(tab.CommitEdit(), 1) << text;
    EXPECT_EQ(tab.Sheets[0].Data.Values[2], 8) << text;
    tab.Sheets[0].Data.Values[2] = 0;
  }
}

}  // namespace
