#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/LangText.h"
#include "support/TestPrompts.h"

namespace {

// Each case works on its own writable copy of the literal.
std::vector<char> Buffer(const char* literal) {
  return std::vector<char>(literal, literal + std::strlen(literal) + 1);
}

class LangTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestPrompts().Clear();
    savedIndex_ = LngIndex;
  }
  void TearDown() override { LngIndex = savedIndex_; }

 private:
  int savedIndex_ = 0;
};

struct PickCase {
  const char* literal;
  int lngIndex;
  int language;
  const char* expected;
};

const char kIdentical[] =
    "###Unit and PC settings are identical##Einrichten des Einheit und der PC ist die "
    "gleichen##Nastavení v jednotce a PC je shodné";

const PickCase kPickCases[] = {
    {kIdentical, 2, -1, "Nastavení v jednotce a PC je shodné"},
    {kIdentical, 1, -1, "Einrichten des Einheit und der PC ist die gleichen"},
    {kIdentical, 0, -1, "Unit and PC settings are identical"},
    {kIdentical, 0, 2, "Nastavení v jednotce a PC je shodné"},
    {"###Monitor Lambda##Folge Lambda ##Sleduj Lambdu", 1, -1, "Folge Lambda"},
    {"###Monitor Lambda##Folge Lambda ##Sleduj Lambdu", 2, -1, "Sleduj Lambdu"},
    {"###Interpolation####Interpolace", 1, -1, "Interpolation"},
    {"###Interpolation####Interpolace", 2, -1, "Interpolace"},
    {"###Only English", 0, -1, "Only English"},
    {"###Only English", 1, -1, "Only English"},
    {"###Only English", 2, -1, "Only English"},
    {"###Two##Zwei", 2, -1, "Two"},
    {"###Save##..##Uložit", 1, -1, "Save"},
    {"###Save##..more##Uložit", 1, -1, "..more"},
    {"###Tabs\t\r\n##Tab \t##Tabulka", 0, -1, "Tabs"},
    {"###Tabs\t\r\n##Tab \t##Tabulka", 1, -1, "Tab"},
    {"###Blank##   ##Mezera", 1, -1, " "},
    {"###One##Eins##Jedna##Vier", 2, -1, "Jedna"},
    {"###English##Deutsch##Česky", 1, 5, "English"},
    {"###English##Deutsch##Česky", 1, -7, "English"},
    {"###English##Deutsch##Česky", 7, -1, "English"},
    {"###English##Deutsch##Česky", -2, -1, "English"},
    {"Plain text", 2, -1, "Plain text"},
    {"", 2, -1, ""},
};

}  // namespace

TEST_F(LangTextTest, PicksThePartOfTheLanguage) {
  for (const PickCase& c : kPickCases) {
    SCOPED_TRACE(std::string(c.literal) + " / " + std::to_string(c.lngIndex) + " / " +
                 std::to_string(c.language));
    LngIndex = c.lngIndex;
    auto text = Buffer(c.literal);
    EXPECT_STREQ(LangText(text.data(), c.language), c.expected);
    // The second call walks the split literal (in a buffer of the test's own, whose size it
    // names) and finds the same part.
    EXPECT_STREQ(LangText(text.data(), c.language, text.size()), c.expected);
  }
  EXPECT_TRUE(TestPrompts().shown.empty());
}

TEST_F(LangTextTest, SplitsInPlaceOnce) {
  auto text = Buffer("###Monitor Lambda##Folge Lambda ##Sleduj Lambdu");
  LngIndex = 1;
  const char* german = LangText(text.data());
  EXPECT_EQ(text[1], 3);
  EXPECT_EQ(static_cast<unsigned char>(text[2]), 14);  // "Monitor Lambda"
  // The German part's length before trimming its blank.
  EXPECT_EQ(static_cast<unsigned char>(german[-1]), 13);
  EXPECT_EQ(german, text.data() + 3 + 14 + 2);
  const std::vector<char> afterFirst = text;
  EXPECT_STREQ(LangText(text.data(), 2, text.size()), "Sleduj Lambdu");
  EXPECT_STREQ(LangText(text.data(), 0, text.size()), "Monitor Lambda");
  EXPECT_EQ(text, afterFirst);  // not split again
  // The last part keeps the '#' before it.
  EXPECT_EQ(text[3 + 14 + 2 + 13 + 1], '#');
}

TEST_F(LangTextTest, NullAndPlainTextsComeBackUnchanged) {
  EXPECT_EQ(LangText(nullptr), nullptr);
  char plain[] = "No hash";
  EXPECT_EQ(LangText(plain), plain);
  EXPECT_STREQ(plain, "No hash");
}

TEST_F(LangTextTest, MalformedLiteralsShowCzechErrorBoxes) {
  struct BadCase {
    const char* literal;
    const char* box;
  };
  const BadCase cases[] = {
      {"##Two hashes only##Zwei",
       "Chybi ### na zacatku v jazykovem retezci !\n##Two hashes only##Zwei"},
      {"#xSplit garbage", "Chybny pocet jazykovych mutaci (120 > 3 || 120==0) !\n "},
      {"#", "Chybny pocet jazykovych mutaci (0 > 3 || 0==0) !\n "},
      {"#\x04\x02"
       "ab",
       "Chybny pocet jazykovych mutaci (4 > 3 || 4==0) !\n "},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.literal);
    TestPrompts().Clear();
    auto text = Buffer(c.literal);
    EXPECT_EQ(LangText(text.data()), text.data());
    ASSERT_EQ(TestPrompts().shown.size(), 1u);
    EXPECT_EQ(TestPrompts().shown[0].text, c.box);
    EXPECT_EQ(TestPrompts().shown[0].caption, "Error");
    EXPECT_EQ(TestPrompts().shown[0].type, Mb::Ok);
  }
}

TEST_F(LangTextTest, TooLongPartLeavesTheEarlierPartsWorking) {
  const std::string longGerman(256, 'g');
  const std::string literal = "###Short##" + longGerman + "##Krátký";
  auto text = Buffer(literal.c_str());
  LngIndex = 2;
  EXPECT_EQ(LangText(text.data()), text.data());
  ASSERT_EQ(TestPrompts().shown.size(), 1u);
  EXPECT_EQ(TestPrompts().shown[0].text,
            "Prilis dlouha jazykova mutace (>255 chars) !\n" + literal);
  // Now taken as split with two parts: English works, the long part comes back whole, the
  // Czech part is out of reach.
  TestPrompts().Clear();
  EXPECT_STREQ(LangText(text.data(), 0, text.size()), "Short");
  EXPECT_EQ(LangText(text.data(), 1, text.size()), longGerman);
  EXPECT_STREQ(LangText(text.data(), 2, text.size()), "Short");
  EXPECT_TRUE(TestPrompts().shown.empty());
}

TEST_F(LangTextTest, PartOf255CharactersIsAccepted) {
  const std::string german(255, 'g');
  auto text = Buffer(("###E##" + german + "##C").c_str());
  EXPECT_EQ(LangText(text.data(), 1), german);
  EXPECT_STREQ(LangText(text.data(), 2, text.size()), "C");
  EXPECT_TRUE(TestPrompts().shown.empty());
}

TEST_F(LangTextTest, LiteralsAreSplitInOwnedCopies) {
  static const char literal[] = "###Yes##Ja##Ano";
  char* copy = LangLiteral(literal);
  EXPECT_NE(copy, literal);
  EXPECT_EQ(LangLiteral(literal), copy);  // one copy per literal
  EXPECT_STREQ(LangText(copy, 2), "Ano");
  EXPECT_STREQ(literal, "###Yes##Ja##Ano");  // the literal itself is never written
  LngIndex = 1;
  EXPECT_STREQ(LANG_TEXT("###Close##Schließen##Zavřít"), "Schließen");
  EXPECT_STREQ(LANG_TEXT("###Close##Schließen##Zavřít"), "Schließen");
  EXPECT_EQ(LangLiteral(nullptr), nullptr);
}

// A text that looks split but whose stored lengths point past its end: the walk stays inside
// the text's own bytes and gives the whole text back. Each text lies in a heap buffer of its
// exact size, so a walk past the end is caught by the address checker.
TEST_F(LangTextTest, StoredLengthsBeyondTheTextGiveTheWholeText) {
  struct Case {
    std::vector<char> bytes;  // the NUL included
    int language;
  };
  const Case cases[] = {
      {{'#', 2, char(0xFF), 0}, 1},
      {{'#', 3, 5, 'a', 'b', 0}, 2},
      {{'#', 3, 2, 'a', 'b', 0, 40, 'c', 0}, 2},
      {{'#', 1, 0}, 0},
      {{'#', 2, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    auto text = std::make_unique<char[]>(c.bytes.size());
    std::copy(c.bytes.begin(), c.bytes.end(), text.get());
    EXPECT_EQ(LangText(text.get(), c.language), text.get());
    EXPECT_EQ(LangText(text.get(), c.language, c.bytes.size()), text.get());
  }
  // Within its bytes the same walk finds the part.
  const std::vector<char> fits = {'#', 2, 2, 'a', 'b', 0, '#', 'c', 0};
  auto text = std::make_unique<char[]>(fits.size());
  std::copy(fits.begin(), fits.end(), text.get());
  EXPECT_STREQ(LangText(text.get(), 1, fits.size()), "c");
  EXPECT_TRUE(TestPrompts().shown.empty());
}
