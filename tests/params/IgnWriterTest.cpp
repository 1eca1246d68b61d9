#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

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

IgnFileTexts SampleTexts() {
  IgnFileTexts t;
  t.FwDate = " 6.12.2022";
  t.FwTime = "09:05";
  t.Version = "1.007";
  t.ExeDate = "Dec  1 2026";
  t.ExeTime = "13:45:00";
  t.DateCode = "221206A+1.007";
  t.UnitKey = "RSKEY=109";
  t.Serial = "101112-010203-0072f";
  t.LastUpdate = "";
  t.Extra = "~AB";
  return t;
}

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
}  // namespace

// The default image, byte for byte: key line, continuation, one line per key with the values
// in "%5i " columns from column 15 (21 for the long keys), the closing lines, CR LF breaks and
// no break after the last line.
TEST(IgnWriter, DefaultImageGoldenBytes) {
  const std::string want =
      "VARNHOLT_KEY     109 PELMOX/Pelmox\r\n"
      "               \r\n"
      "BIKE               0 \r\n"
      "AB                 0 \r\n"
      "POCET_BODU        15    15 \r\n"
      "RPM_ADV_A       1000  2000  3000  4000  5000  6000  7000  8000  9000 10000 11000 12000 "
      "13000 14000 15000 \r\n"
      "ADVANCE_A         10    10    10    10    10    10    10    10    10    10    10    10 "
      "   10    10    10 \r\n"
      "RPM_ADV_B       1000  2000  3000  4000  5000  6000  7000  8000  9000 10000 11000 12000 "
      "13000 14000 15000 \r\n"
      "ADVANCE_B          4     4     4     4     4     4     4     4     4     4     4     4 "
      "    4     4     4 \r\n"
      "BASE_ADV          10 \r\n"
      "LIMITER        10000 15000 10000 15000 \r\n"
      "START_LIMITER_DELAY      0     0 \r\n"
      "SOFT_LIMITER    8500  8500 \r\n"
      "POLARITA           2 \r\n"
      "GEBER_NR           1 \r\n"
      "PILOT_LIGHT    12000 12000 \r\n"
      "PILOT_LIGHT_PWM        100 \r\n"
      "REV_OUT_PILOT_LIGHT      0 \r\n"
      "CLUTCH           100   500   100   500 \r\n"
      "SPARK_BEFORE_LOBE        0 \r\n"
      "SPECIAL_START_PERC       0 \r\n"
      "FOUR_STROKE        0 \r\n"
      "NO_LOBE_CHECK      0 \r\n"
      "MAX_LOBE_LEN     250 \r\n"
      "SYNC_POLARITY      0 \r\n"
      "RPM                1     0 \r\n"
      "INPUT              1     3 \r\n"
      "TEST            5000 \r\n"
      "VERSIONS       \r\n"
      "HEX   6.12.2022\t09:05\t1.007\r\n"
      "EXE  Dec  1 2026\t13:45:00\r\n"
      "               \r\n"
      "UNIT_INFORMATION  221206A+1.007   RSKEY=109   (101112-010203-0072f)      ~AB";
  EXPECT_EQ(WriteIgnFile(DefaultImage(), SampleTexts()), want);
}

TEST(IgnWriter, NegativeAndWideValues) {
  ParamImage p = DefaultImage();
  p[20] = 40;   // -60 %
  p[19] = 255;  // "pickup"
  p[90] = 255;
  const std::string s = WriteIgnFile(p, SampleTexts());
  EXPECT_NE(s.find("\r\nRPM              255   -60 \r\n"), std::string::npos);
  EXPECT_NE(s.find("\r\nTEST           25500 \r\n"), std::string::npos);
}

// Texts go into the file in Windows-1250, and a line break inside a text goes out as CR LF
// like every other.
TEST(IgnWriter, TextsInTheFileCodePage) {
  IgnFileTexts t = SampleTexts();
  t.Version = "Začátek";
  t.Extra = "A\nB";
  const std::string s = WriteIgnFile(DefaultImage(), t);
  EXPECT_NE(s.find("\t09:05\tZa\xE8\xE1tek\r\nEXE  "), std::string::npos);
  EXPECT_EQ(s.substr(s.size() - 4), "A\r\nB");
}

TEST(IgnWriter, SaveWritesTheFileAndReportsFailure) {
  TempDir dir;
  const auto file = dir.Path() / "set.ign";
  const AtomicWriteResult ok = SaveIgnFile(file.string(), DefaultImage(), SampleTexts());
  ASSERT_TRUE(ok.ok) << ok.message;
  EXPECT_EQ(ReadAll(file), WriteIgnFile(DefaultImage(), SampleTexts()));

  const AtomicWriteResult bad =
      SaveIgnFile((dir.Path() / "missing" / "set.ign").string(), DefaultImage(), SampleTexts());
  EXPECT_FALSE(bad.ok);
  EXPECT_NE(bad.error, 0);
}
