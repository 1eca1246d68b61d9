#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "params/Defaults.h"
#include "params/IgnFile.h"
#include "params/Limits.h"
#include "support/TempDir.h"

namespace {
ParamImage DefaultImage() {
  ParamImage p{};
  SetDefaultParams(p);
  CheckParams(p);
  return p;
}

IgnFileTexts Texts() {
  IgnFileTexts t;
  t.FwDate = " 6.12.2022";
  t.FwTime = "09:05";
  t.Version = "1.007";
  t.ExeDate = "Dec  1 2026";
  t.ExeTime = "13:45:00";
  t.UnitKey = "RSKEY=109";
  return t;
}

// Parses text into a copy of the default image.
ParamImage Parse(const std::string& text, IgnReadResult* result = nullptr) {
  ParamImage p = DefaultImage();
  const IgnReadResult r = ParseIgnText(text, true, p);
  if (result) *result = r;
  return p;
}

const std::string kHead = "VARNHOLT_KEY     109 PELMOX/Pelmox\r\n               ";

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}
}  // namespace

TEST(IgnReader, DefaultImageReadsBackExactly) {
  ParamImage target{};
  target.fill(0x5A);  // bytes 18 and 95..99 keep these
  const IgnReadResult r = ParseIgnText(WriteIgnFile(DefaultImage(), Texts()), true, target);
  EXPECT_EQ(r.key, 109);
  EXPECT_EQ(r.messageSlot, -1);
  ParamImage want = DefaultImage();
  want[18] = 0x5A;
  for (int i = 95; i < 100; ++i) want[i] = 0x5A;
  EXPECT_EQ(target, want);
}

// Any image, in range or not, survives a write and a read: every byte but 18 and 95..99 has a
// key, and the preset defaults applied at BIKE are all overwritten by the keys after it.
TEST(IgnReader, RandomImagesRoundTrip) {
  std::mt19937 rng(109);
  for (int n = 0; n < 500; ++n) {
    ParamImage p;
    for (auto& b : p) b = static_cast<uint8_t>(rng());
    ParamImage back{};
    const IgnReadResult r = ParseIgnText(WriteIgnFile(p, Texts()), false, back);
    ASSERT_EQ(r.key, 109);
    for (int i = 0; i < kParamImageSize; ++i) {
      if (i == 18 || i >= 95) continue;
      ASSERT_EQ(back[i], p[i]) << "image " << n << " byte " << i;
    }
  }
}

// Unit texts that hold key words ("TEST", "BIKE") must not act when the file is read back.
TEST(IgnReader, KeyWordsInTheInformationLinesDoNothing) {
  ParamImage p = DefaultImage();
  p[90] = 77;
  p[3] = 30;
  IgnFileTexts t = Texts();
  t.Version = "PELMOX TEST 5";
  t.Extra = "BIKE 8";
  t.DateCode = "RPM 99 99";
  ParamImage back{};
  ParseIgnText(WriteIgnFile(p, t), false, back);
  EXPECT_EQ(back[90], 77);
  EXPECT_EQ(back[3], 30);
  EXPECT_EQ(back[19], p[19]);
  EXPECT_EQ(back[20], p[20]);
}

// A unit name with line breaks in it (as a faulty or hostile identity block could carry) is
// written so that the keys inside it stay text.
TEST(IgnReader, LineBreaksInUnitTextsCannotStartAKey) {
  ParamImage p = DefaultImage();
  p[3] = 30;
  IgnFileTexts t = Texts();
  t.Version = "NAME\r\nBIKE 8\r\nBASE_ADV 3";
  t.Extra = "\nGEBER_NR 3";
  ParamImage back = DefaultImage();
  ParseIgnText(WriteIgnFile(p, t), false, back);
  EXPECT_EQ(back[0], 0);
  EXPECT_EQ(back[3], 30);
  EXPECT_EQ(back[9], p[9]);
}

// The rest of an information line is passed over, but only the rest of that line: a line that
// holds nothing but the word, and every line after it, is read as usual.
TEST(IgnReader, InformationLinesEndAtTheirLineBreak) {
  ParamImage p = Parse(kHead + "\r\nHEX  x BASE_ADV 3\r\nGEBER_NR 2\r\n");
  EXPECT_EQ(p[3], 10);
  EXPECT_EQ(p[9], 2);
  p = Parse(kHead + "\r\nEXE\nBASE_ADV 12\nUNIT_INFORMATION\r\nGEBER_NR 2\r\n");
  EXPECT_EQ(p[3], 12);
  EXPECT_EQ(p[9], 2);
  p = Parse(kHead + "\r\nUNIT_INFORMATION BASE_ADV 12");  // to the end of the text
  EXPECT_EQ(p[3], 10);
}

TEST(IgnReader, ValueRules) {
  struct Case {
    const char* body;
    int byte;
    int value;
  };
  const Case cases[] = {
      {"RPM 2 -15 ", 19, 2},
      {"RPM 2 -15 ", 20, 85},
      {"RPM 2 -150 ", 20, 0},          // -50 is out of range
      {"LIMITER 8050 0 0 0 ", 4, 80},  // truncating division
      {"BASE_ADV 08 ", 3, 8},
      {"BASE_ADV 256 ", 3, 0},
      {"BASE_ADV -1 ", 3, 0},
      {"BASE_ADV 99999999999999999999999 ", 3, 0},  // overflow is out of range, never UB
      {"BASE_ADV 4294967300 ", 3, 0},
      {"TEST 25599 ", 90, 255},
      {"PILOT_LIGHT_PWM 59 ", 23, 5},
      {"CLUTCH 103 550 7 1299 ", 12, 20},
      {"CLUTCH 103 550 7 1299 ", 14, 5},
      {"CLUTCH 103 550 7 1299 ", 13, 1},
      {"CLUTCH 103 550 7 1299 ", 15, 12},
      // Missing values come from the numbers further on, across lines and letters.
      {"INPUT 2\r\nAB 3 ", 17, 3},
      {"POLARITA x1y ", 8, 1},
      // A lone "-" gives no number: the byte stays.
      {"GEBER_NR - ", 9, 1},
      // No number left: the bytes keep their values.
      {"SOFT_LIMITER ", 24, 85},
  };
  for (const Case& c : cases) {
    const ParamImage p = Parse(kHead + "\r\n" + c.body + "\r\n");
    EXPECT_EQ(p[c.byte], c.value) << c.body << " byte " << c.byte;
  }
}

TEST(IgnReader, SeparatorsCrLfTabsAndBlanksReadAlike) {
  const std::string blanks = kHead + "\nBASE_ADV 12\nINPUT 2 0\nAB 1\n";
  const std::string crlfTabs = kHead + "\r\nBASE_ADV\t12\r\nINPUT\t\t2\t0\r\nAB  \t 1\r\n";
  EXPECT_EQ(Parse(blanks), Parse(crlfTabs));
  const ParamImage p = Parse(crlfTabs);
  EXPECT_EQ(p[3], 12);
  EXPECT_EQ(p[16], 2);
  EXPECT_EQ(p[17], 0);
  EXPECT_EQ(p[22], 1);
}

TEST(IgnReader, BikeAppliesThePresetDefaultsAtItsPlace) {
  const ParamImage p = Parse(kHead + "\r\nBASE_ADV 30\r\nBIKE 8\r\nGEBER_NR 2\r\n");
  EXPECT_EQ(p[0], 8);
  EXPECT_EQ(p[3], 22);  // the earlier BASE_ADV is overwritten by preset 8's defaults
  EXPECT_EQ(p[8], 1);
  EXPECT_EQ(p[9], 2);  // keys after BIKE override the defaults
}

TEST(IgnReader, TheLastWordWithoutASeparatorIsNotUsed) {
  ParamImage p = DefaultImage();
  p[0] = 3;
  p[3] = 33;
  ParseIgnText(kHead + "\r\nBIKE", false, p);
  EXPECT_EQ(p[3], 33);  // no defaults applied
}

TEST(IgnReader, TheTextEndsAtItsFirstNul) {
  std::string text = kHead + "\r\nBASE_ADV 12\r\n";
  text += '\0';
  text += "GEBER_NR 3\r\n";
  const ParamImage p = Parse(text);
  EXPECT_EQ(p[3], 12);
  EXPECT_EQ(p[9], 1);
}

TEST(IgnReader, VersionsAndTheirMessages) {
  struct Case {
    std::string text;
    int key;
    int slot;
  };
  const Case cases[] = {
      {"VARNHOLT_KEY 109 \n", 109, -1},
      {"VARNHOLT_KEY 92 \n", 92, kMsgIgnOlderVersion},
      {"VARNHOLT_KEY 19 \n", 19, kMsgIgnOlderVersion},
      {"VARNHOLT_KEY 67 \n", 67, kMsgIgnOlderVersion},
      {"VARNHOLT_KEY 110 \nBASE_ADV 12 \n", 0, kMsgIgnUnmatchedVersion},
      {"VARNHOLT_KEY 4294967405 \nBASE_ADV 12 \n", 0, kMsgIgnUnmatchedVersion},
      {"VARNHOLT_KEY \nBASE_ADV x\n", 0, kMsgIgnUnmatchedVersion},
      {"some text\nBASE_ADV 12 \n", 0, -1},  // no key word: nothing shown, nothing read
      {"", 0, -1},
      // Only the first key word counts.
      {"VARNHOLT_KEY 110 \nVARNHOLT_KEY 109 \n", 0, kMsgIgnUnmatchedVersion},
  };
  for (const Case& c : cases) {
    IgnReadResult r;
    const ParamImage p = Parse(c.text, &r);
    EXPECT_EQ(r.key, c.key) << c.text;
    EXPECT_EQ(r.messageSlot, c.slot) << c.text;
    if (c.key == 0) {
      EXPECT_EQ(p, DefaultImage()) << c.text;
    }
    ParamImage q = DefaultImage();
    EXPECT_EQ(ParseIgnText(c.text, false, q).messageSlot, -1) << "silent reading: " << c.text;
  }
  EXPECT_EQ(Parse("VARNHOLT_KEY 109 \nBASE_ADV 12 \n")[3], 12);
}

// Version 92: two point counts, B values of pilot light and clutch, four limiters in 100 rpm;
// the soft limiters then take the limiter values, and curve B is read as it stands.
TEST(IgnReader, Version92) {
  const std::string text =
      "VARNHOLT_KEY    92 \r\n"
      "POCET_BODU 7 9 \r\n"
      "LIMITER 9000 12000 8000 11000 \r\n"
      "SOFT_LIMITER 5000 5000 \r\n"
      "PILOT_LIGHT 10000 9000 \r\n"
      "CLUTCH 50 300 60 400 \r\n"
      "ADVANCE_B 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 \r\n"
      "AB 1 \r\n";
  IgnReadResult r;
  const ParamImage p = Parse(text, &r);
  EXPECT_EQ(r.key, 92);
  EXPECT_EQ(p[1], 7);
  EXPECT_EQ(p[2], 9);
  EXPECT_EQ(p[4], 90);
  EXPECT_EQ(p[6], 120);
  EXPECT_EQ(p[5], 80);
  EXPECT_EQ(p[7], 110);
  EXPECT_EQ(p[24], 120);  // soft limiters from the limiters, whatever the file said
  EXPECT_EQ(p[25], 110);
  EXPECT_EQ(p[10], 100);
  EXPECT_EQ(p[11], 90);
  EXPECT_EQ(p[12], 10);
  EXPECT_EQ(p[14], 3);
  EXPECT_EQ(p[13], 12);
  EXPECT_EQ(p[15], 4);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(p[75 + i], i + 1);
  EXPECT_EQ(p[22], 1);
}

// Version 46: limiters in their own units with the curve-B offset; curve B and every B
// setting are derived from A, and the curve selection goes back to A.
TEST(IgnReader, Version46DerivesCurveBFromCurveA) {
  const std::string text =
      "VARNHOLT_KEY    46 \r\n"
      "POCET_BODU 5 9 \r\n"
      "RPM_ADV 1000 2000 3000 4000 5000 6000 7000 8000 9000 10000 11000 12000 13000 14000 "
      "15000 \r\n"
      "ADVANCE 2 4 10 20 30 30 30 30 30 30 30 30 30 30 30 \r\n"
      "LIMITER 120 125 4 \r\n"
      "PILOT_LIGHT 11000 9000 \r\n"
      "CLUTCH 50 300 60 400 \r\n"
      "AB 1 \r\n";
  IgnReadResult r;
  const ParamImage p = Parse(text, &r);
  EXPECT_EQ(r.key, 46);
  EXPECT_EQ(r.messageSlot, kMsgIgnOlderVersion);
  EXPECT_EQ(p[4], 120);
  EXPECT_EQ(p[6], 125);
  EXPECT_EQ(p[1], 5);
  EXPECT_EQ(p[2], 5);
  EXPECT_EQ(p[75], 0);  // 2 - 4 wraps above 128
  EXPECT_EQ(p[76], 0);  // 4 - 4
  EXPECT_EQ(p[77], 6);
  EXPECT_EQ(p[78], 16);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(p[45 + i], p[30 + i]);
  EXPECT_EQ(p[30], 10);
  EXPECT_EQ(p[10], 110);
  EXPECT_EQ(p[11], 110);  // the second PILOT_LIGHT value is not read before version 92
  EXPECT_EQ(p[12], 10);
  EXPECT_EQ(p[13], 10);
  EXPECT_EQ(p[14], 3);
  EXPECT_EQ(p[15], 3);
  EXPECT_EQ(p[5], 120);
  EXPECT_EQ(p[7], 125);
  EXPECT_EQ(p[24], 125);
  EXPECT_EQ(p[25], 125);
  EXPECT_EQ(p[22], 0);
}

TEST(IgnReader, Version46StartLimiterAboveTheLimiterIsLowered) {
  const ParamImage p = Parse("VARNHOLT_KEY 46 \r\nLIMITER 130 110 0 \r\n");
  EXPECT_EQ(p[4], 110);
  EXPECT_EQ(p[6], 110);
}

// Version 27: LIMITER holds only the limiter, and no offset follows.
TEST(IgnReader, Version27LimiterOnly) {
  ParamImage p = DefaultImage();
  p[4] = 140;
  ParseIgnText("VARNHOLT_KEY 27 \r\nLIMITER 120 \r\nBASE_ADV 5 \r\n", false, p);
  EXPECT_EQ(p[6], 120);
  EXPECT_EQ(p[4], 120);  // kept, then at most byte 6
  EXPECT_EQ(p[3], 5);
  EXPECT_EQ(p[75], 10);  // curve B = curve A without an offset
}

TEST(IgnReader, OffsetUsesTheLowByte) {
  const std::string advances = "ADVANCE 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 \r\n";
  const ParamImage p = Parse("VARNHOLT_KEY 33 \r\n" + advances + "LIMITER 100 120 260 \r\n");
  EXPECT_EQ(p[60], 20);
  EXPECT_EQ(p[75], 16);  // 260 & 0xFF = 4
  const ParamImage q =
      Parse("VARNHOLT_KEY 33 \r\n" + advances + "LIMITER 100 120 99999999999999 \r\n");
  EXPECT_EQ(q[75], 20);  // a number past the integer range gives no offset
}

TEST(IgnLoad, ReadsAFileAndRefusesWhatItCannotRead) {
  TempDir dir;
  const auto good = dir.Path() / "good.ign";
  ParamImage src = DefaultImage();
  src[3] = 17;
  WriteFile(good, WriteIgnFile(src, Texts()));
  ParamImage p = DefaultImage();
  IgnLoadResult r = LoadIgnFile(good.string(), true, p);
  EXPECT_EQ(r.status, IgnLoadStatus::Read);
  EXPECT_EQ(r.read.key, 109);
  EXPECT_EQ(p[3], 17);

  const ParamImage before = DefaultImage();
  p = before;
  r = LoadIgnFile((dir.Path() / "missing.ign").string(), true, p);
  EXPECT_EQ(r.status, IgnLoadStatus::CannotOpen);
  EXPECT_EQ(r.read.key, 0);
  EXPECT_EQ(p, before);

  r = LoadIgnFile(dir.Str(), true, p);  // a folder
  EXPECT_EQ(r.status, IgnLoadStatus::CannotOpen);

  const auto fifo = dir.Path() / "pipe.ign";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  r = LoadIgnFile(fifo.string(), true, p);  // must not wait for a writer
  EXPECT_EQ(r.status, IgnLoadStatus::CannotOpen);
  EXPECT_EQ(p, before);
}

TEST(IgnLoad, SizeLimit) {
  TempDir dir;
  const auto big = dir.Path() / "big.ign";
  const std::string head = "VARNHOLT_KEY 109 \nBASE_ADV 12 \n";
  WriteFile(big, head);
  std::filesystem::resize_file(big, kIgnFileSizeLimit);
  ParamImage p = DefaultImage();
  const ParamImage before = p;
  IgnLoadResult r = LoadIgnFile(big.string(), true, p);
  EXPECT_EQ(r.status, IgnLoadStatus::TooLarge);
  EXPECT_EQ(r.read.key, 0);
  EXPECT_EQ(p, before);

  std::filesystem::resize_file(big, kIgnFileSizeLimit - 1);
  r = LoadIgnFile(big.string(), true, p);
  EXPECT_EQ(r.status, IgnLoadStatus::Read);
  EXPECT_EQ(r.read.key, 109);
  EXPECT_EQ(p[3], 12);
}
