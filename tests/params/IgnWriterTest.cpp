#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "params/Defaults.h"
#include "params/IgnFile.h"
#include "params/Limits.h"
#include "support/FileBytes.h"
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

// The file written from the default image (preset 0) with the sample texts, kept beside this
// test: key line, continuation, one line per key with the values in "%5i " columns from column
// 15 (21 for the long keys), the closing lines, CR LF breaks and no break after the last line.
std::string GoldenFile() {
  return ReadAll(std::filesystem::path(__FILE__).parent_path() / "IgnDefaultGolden.ign");
}

// Splits at CR LF; a lone LF or CR stays inside its line, so a wrong line end shows.
std::vector<std::string> CrLfLines(const std::string& s) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t at; (at = s.find("\r\n", from)) != std::string::npos; from = at + 2)
    lines.push_back(s.substr(from, at - from));
  lines.push_back(s.substr(from));
  return lines;
}
}  // namespace

TEST(IgnWriter, DefaultImageMatchesTheGoldenFileLineByLine) {
  const std::string golden = GoldenFile();
  ASSERT_FALSE(golden.empty()) << "golden file missing";
  const std::string written = WriteIgnFile(DefaultImage(), SampleTexts());
  const std::vector<std::string> want = CrLfLines(golden);
  const std::vector<std::string> got = CrLfLines(written);
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << "line " << i + 1;
  EXPECT_EQ(written, golden);
}

// The golden file itself against the format: every key line has its key, blanks up to the
// value column max(15, ((length - 2) / 6 + 1) * 6 + 3) and then fields of "%5i ", the values
// scale * byte + add of the default image.
TEST(IgnWriter, GoldenFileFollowsTheColumnRule) {
  struct Key {
    const char* word;
    std::vector<int> values;
  };
  std::vector<int> rpm, advA, advB;
  for (int i = 1; i <= 15; ++i) {
    rpm.push_back(1000 * i);
    advA.push_back(10);
    advB.push_back(4);
  }
  const std::vector<Key> keys = {
      {"BIKE", {0}},
      {"AB", {0}},
      {"POCET_BODU", {15, 15}},
      {"RPM_ADV_A", rpm},
      {"ADVANCE_A", advA},
      {"RPM_ADV_B", rpm},
      {"ADVANCE_B", advB},
      {"BASE_ADV", {10}},
      {"LIMITER", {10000, 15000, 10000, 15000}},
      {"START_LIMITER_DELAY", {0, 0}},
      {"SOFT_LIMITER", {8500, 8500}},
      {"POLARITA", {2}},
      {"GEBER_NR", {1}},
      {"PILOT_LIGHT", {12000, 12000}},
      {"PILOT_LIGHT_PWM", {100}},
      {"REV_OUT_PILOT_LIGHT", {0}},
      {"CLUTCH", {100, 500, 100, 500}},
      {"SPARK_BEFORE_LOBE", {0}},
      {"SPECIAL_START_PERC", {0}},
      {"FOUR_STROKE", {0}},
      {"NO_LOBE_CHECK", {0}},
      {"MAX_LOBE_LEN", {250}},
      {"SYNC_POLARITY", {0}},
      {"RPM", {1, 0}},
      {"INPUT", {1, 3}},
      {"TEST", {5000}},
      {"VERSIONS", {}},
  };
  const std::vector<std::string> lines = CrLfLines(GoldenFile());
  ASSERT_EQ(lines.size(), 2 + keys.size() + 4);
  EXPECT_EQ(lines[0], "VARNHOLT_KEY     109 PELMOX/Pelmox");
  EXPECT_EQ(lines[1], std::string(15, ' '));
  for (size_t k = 0; k < keys.size(); ++k) {
    const std::string& line = lines[2 + k];
    const std::string word = keys[k].word;
    const int length = static_cast<int>(word.size());
    const size_t column = static_cast<size_t>(std::max(15, ((length - 2) / 6 + 1) * 6 + 3));
    ASSERT_EQ(line.size(), column + 6 * keys[k].values.size()) << word;
    EXPECT_EQ(line.substr(0, word.size()), word);
    EXPECT_EQ(line.find_first_not_of(' ', word.size()),
              keys[k].values.empty() ? std::string::npos : line.find_first_not_of(' ', column))
        << word;
    for (size_t v = 0; v < keys[k].values.size(); ++v) {
      const std::string field = line.substr(column + 6 * v, 6);
      EXPECT_EQ(field.back(), ' ') << word;
      EXPECT_EQ(std::stoi(field), keys[k].values[v]) << word << " value " << v;
      EXPECT_EQ(field.substr(0, 5), std::string(5 - std::to_string(keys[k].values[v]).size(), ' ') +
                                        std::to_string(keys[k].values[v]))
          << word << " value " << v;
    }
  }
  const size_t tail = 2 + keys.size();
  EXPECT_EQ(lines[tail], "HEX   6.12.2022\t09:05\t1.007");
  EXPECT_EQ(lines[tail + 1], "EXE  Dec  1 2026\t13:45:00");
  EXPECT_EQ(lines[tail + 2], std::string(15, ' '));
  EXPECT_EQ(lines[tail + 3],
            "UNIT_INFORMATION  221206A+1.007   RSKEY=109   (101112-010203-0072f)      ~AB");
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

// Texts go into the file in Windows-1250. A control character inside a text (the texts come
// from the unit) is written as '?', so it can neither break the line nor split a field.
TEST(IgnWriter, TextsInTheFileCodePageWithoutControlCharacters) {
  IgnFileTexts t = SampleTexts();
  t.Version = "Začátek";
  t.Extra = "A\nB\rC\tD";
  t.Serial = std::string(
      "S\x00"
      "1\x7f",
      4);
  t.DateCode = "X\r\nBIKE 8";
  const std::string s = WriteIgnFile(DefaultImage(), t);
  EXPECT_NE(s.find("\t09:05\tZa\xE8\xE1tek\r\nEXE  "), std::string::npos);
  EXPECT_NE(s.find("\r\nUNIT_INFORMATION  X??BIKE 8   RSKEY=109   (S?1?)      A?B?C?D"),
            std::string::npos);
  EXPECT_EQ(s.substr(s.size() - 7), "A?B?C?D");
  // The closing lines are still the last four lines of the file.
  EXPECT_EQ(CrLfLines(s).size(), CrLfLines(GoldenFile()).size());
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
