#include <gtest/gtest.h>

#include "params/CodePage1250.h"

TEST(CodePage1250, CzechAndGermanLettersBothWays) {
  const std::string utf8 = "Začátek palce, Beginn das Leitstück, Nastavení se liší";
  const std::string cp = Utf8ToCp1250(utf8);
  EXPECT_EQ(cp.substr(0, 7), "Za\xE8\xE1tek");
  EXPECT_EQ(Cp1250ToUtf8(cp), utf8);
  EXPECT_EQ(Utf8ToCp1250("plain ASCII\t\r\n"), "plain ASCII\t\r\n");
}

// Characters without a counterpart and malformed sequences become one '?' each; the rest of
// the text is kept.
TEST(CodePage1250, UnconvertibleCharactersBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1250("a\xE2\x82\xAC b"), "a\x80 b");  // the euro sign exists
  EXPECT_EQ(Utf8ToCp1250("a\xE6\x97\xA5 b"), "a? b");     // a CJK character does not
  EXPECT_EQ(Utf8ToCp1250("a\xC3z"), "a?z");               // cut-off sequence
  EXPECT_EQ(Utf8ToCp1250("ab\xE2\x82"), "ab?");           // cut off at the end
  EXPECT_EQ(Cp1250ToUtf8("a\x81z"), "a?z");               // 0x81 is unassigned
  EXPECT_EQ(Cp1250ToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}
