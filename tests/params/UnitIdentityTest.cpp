/*
 * Checks how the bytes of a unit information block become the texts shown for a unit: version,
 * firmware date and time, date code, serial number, last update and extra characters. Version107()
 * supplies a block with only B0..B8 set. The tests overwrite a few bytes of it, call
 * DecodeUnitInfo() and compare the texts. UtcZone pins the time zone while the last-update text is
 * checked. The last test feeds shortened and random blocks, where only lengths and bounds can be
 * predicted.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <random>
#include <vector>

#include "params/UnitIdentity.h"

namespace {
// B0..B2 are characters and B3 is a number printed with two digits, so '1', '.', '0', 7 gives
// "1.007". B4..B8 are day, month, year, hour and minute. The rest stays zero, which leaves the
// other texts empty.
UnitInfoBlock Version107() {
  UnitInfoBlock b{};
  b[0] = '1';
  b[1] = '.';
  b[2] = '0';
  b[3] = 7;
  b[4] = 6;
  b[5] = 12;
  b[6] = 22;
  b[7] = 9;
  b[8] = 5;
  return b;
}

// Runs the body with the time zone set to UTC and restores the old one afterwards.
class UtcZone {
 public:
  UtcZone() {
    // The value is copied into old_ before setenv(), which may invalidate the pointer getenv()
    // returned.
    const char* old = std::getenv("TZ");
    had_ = old != nullptr;
    if (had_) old_ = old;
    setenv("TZ", "UTC", 1);
    tzset();
  }
  ~UtcZone() {
    // A variable that was not set is removed again, because an empty TZ is not the same as none.
    if (had_)
      setenv("TZ", old_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  bool had_ = false;
  std::string old_;
};
}  // namespace

TEST(UnitIdentity, VersionDateAndTime) {
  const UnitIdentityTexts t = DecodeUnitInfo(Version107());
  EXPECT_EQ(t.VersionText, "1.007");
  EXPECT_EQ(t.FwDateText, " 6.12.2022");
  EXPECT_EQ(t.FwTimeText, "09:05");
  EXPECT_EQ(t.DateCodeText, "");
  EXPECT_EQ(t.SerialText, "");
  EXPECT_EQ(t.LastUpdateText, "");
  EXPECT_EQ(t.ExtraText, "");
}

TEST(UnitIdentity, DaysAndMonths) {
  struct Case {
    uint8_t day, month;
    const char* text;
  };
  // The day is padded with a space, as is a month found from its code: 25 gives " 1". A code that
  // stands for no month, such as 0 or 200, gives "00".
  const Case cases[] = {{15, 12, "15.12.2022"}, {5, 25, " 5. 1.2022"}, {5, 0, " 5.00.2022"},
                        {31, 51, "31.11.2022"}, {1, 38, " 1.10.2022"}, {9, 39, " 9. 5.2022"},
                        {10, 200, "10.00.2022"}};
  for (const Case& c : cases) {
    UnitInfoBlock b = Version107();
    b[4] = c.day;
    b[5] = c.month;
    EXPECT_EQ(DecodeUnitInfo(b).FwDateText, c.text);
  }
  // The index is the month less one: code 25 stands first for January, 12 last for December.
  const int codes[12] = {25, 13, 32, 35, 39, 45, 43, 29, 40, 38, 51, 12};
  for (int m = 0; m < 12; ++m) EXPECT_EQ(MonthFromCode(static_cast<uint8_t>(codes[m])), m + 1);
}

TEST(UnitIdentity, NameReplacesTheVersionAndEndsTheDateCode) {
  UnitInfoBlock b = Version107();
  b[16] = 'X';
  b[17] = 'Y';
  b[31] = 0xC1;
  b[32] = 6;
  b[33] = 12;
  b[34] = 22;
  UnitIdentityTexts t = DecodeUnitInfo(b);
  // The name runs to the first zero byte: X, Y, then B18..B30 are 0.
  EXPECT_EQ(t.VersionText, "XY");
  // The date is built from B34, B33 and B32 as year, month, day: 22, 12, 6 gives "221206". The
  // version text ends it, here the name.
  EXPECT_EQ(t.DateCodeText, "221206A+XY");
}

TEST(UnitIdentity, DateCodeForms) {
  UnitInfoBlock b = Version107();
  b[31] = 0xC1;
  b[32] = 6;
  b[33] = 12;
  b[34] = 22;
  EXPECT_EQ(DecodeUnitInfo(b).DateCodeText, "221206A+1.007");
  // 0xC1 and 0x41 differ only in the top bit, which selects '+' or '_' after the letter A.
  b[31] = 0x41;
  EXPECT_EQ(DecodeUnitInfo(b).DateCodeText, "221206A_1.007");
  // Year 255 drops the date part but keeps the version; 255 in B31 then empties the whole text.
  b[34] = 255;
  EXPECT_EQ(DecodeUnitInfo(b).DateCodeText, "1.007");
  b[31] = 255;
  EXPECT_EQ(DecodeUnitInfo(b).DateCodeText, "");
}

TEST(UnitIdentity, SerialNumber) {
  UnitInfoBlock b = Version107();
  // The bytes are read from the top down: B46..B44 give 101112, B43..B41 give 010203, and B40 with
  // B39 gives 0072f.
  const uint8_t sn[8] = {0x2F, 7, 3, 2, 1, 12, 11, 10};
  for (int i = 0; i < 8; ++i) b[39 + i] = sn[i];
  EXPECT_EQ(DecodeUnitInfo(b).SerialText, "101112-010203-0072f");
  b[46] = 255;
  EXPECT_EQ(DecodeUnitInfo(b).SerialText, "none SN");
  // A zero in B39 wins over the 255 still in B46.
  b[39] = 0;
  EXPECT_EQ(DecodeUnitInfo(b).SerialText, "");
}

TEST(UnitIdentity, ExtraCharacters) {
  struct Case {
    uint8_t b47, b48, b49;
    const char* text;
  };
  // Both 0 and 255 count as unused. A run of unused bytes before a used one gives a single '~', so
  // 0, 0, 'C' is "~C"; unused bytes at the end give nothing.
  const Case cases[] = {{0, 'A', 'B', "~AB"}, {'A', 255, 'B', "A~B"}, {'A', 'B', 0, "AB"},
                        {0, 0, 'C', "~C"},    {'A', 0, 0, "A"},       {255, 255, 255, ""}};
  for (const Case& c : cases) {
    UnitInfoBlock b = Version107();
    b[47] = c.b47;
    b[48] = c.b48;
    b[49] = c.b49;
    EXPECT_EQ(DecodeUnitInfo(b).ExtraText, c.text);
  }
}

TEST(UnitIdentity, LastUpdate) {
  UtcZone utc;
  UnitInfoBlock b = Version107();
  // 1670329845 = 2022-12-06 12:30:45 UTC, little-endian in B35..B38.
  const uint32_t stamp = 1670329845u;
  // The stamp is 0x638F35F5, so B35..B38 become F5, 35, 8F, 63.
  for (int i = 0; i < 4; ++i) b[35 + i] = static_cast<uint8_t>(stamp >> (8 * i));
  EXPECT_EQ(DecodeUnitInfo(b).LastUpdateText, "(last update: 06.12.2022-12:30:45)");
  b[35] = 0;  // unset, whatever the other three bytes hold
  EXPECT_EQ(DecodeUnitInfo(b).LastUpdateText, "");
  EXPECT_EQ(FormatLastUpdate(-1), "");
}

// Short and garbage blocks decode without reading past their end (the sanitizer build checks
// the reads); a short block reads as if the missing bytes were zero.
TEST(UnitIdentity, TruncatedAndGarbageBlocksStayInBounds) {
  const UnitInfoBlock full = Version107();
  for (size_t n = 0; n <= full.size(); ++n) {
    std::vector<uint8_t> part(full.begin(), full.begin() + n);
    const UnitIdentityTexts t = DecodeUnitInfo(part);
    EXPECT_LE(t.VersionText.size(), 30u);
  }
  // The missing B3 reads as zero and prints as "00". An empty block, whose first byte also reads
  // as zero, gives no version at all.
  EXPECT_EQ(DecodeUnitInfo(std::vector<uint8_t>{'V', '2', 'x'}).VersionText, "V2x00");
  EXPECT_EQ(DecodeUnitInfo({}).VersionText, "");

  // The fixed seed repeats the same blocks on every run. Lengths run from 0 to 79, so blocks
  // longer than 50 bytes occur as well.
  std::mt19937 rng(9);
  for (int n = 0; n < 2000; ++n) {
    std::vector<uint8_t> junk(rng() % 80);
    for (auto& c : junk) c = static_cast<uint8_t>(rng());
    const UnitIdentityTexts t = DecodeUnitInfo(junk);
    EXPECT_LE(t.VersionText.size(), 30u);
    EXPECT_EQ(t.FwDateText.size(), 10u);
    EXPECT_EQ(t.FwTimeText.size(), 5u);
    EXPECT_LE(t.ExtraText.size(), 5u);
  }
  // A name without a zero byte stops after its 30 bytes.
  UnitInfoBlock b{};
  for (int i = 16; i < 50; ++i) b[i] = 'N';
  EXPECT_EQ(DecodeUnitInfo(b).VersionText, std::string(30, 'N'));
}
