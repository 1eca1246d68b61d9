/*
 * Checks what the default functions write into a parameter image and what they must leave alone,
 * with byte 0 choosing the preset. Two of the tests fill an image with repeatable noise, keep a
 * copy, run the function, and compare byte by byte with the expected values or with the copy, so
 * that a stray write shows as well as a wrong value. Others run the limit check after the
 * defaults, and the last one fixes the order of the preset list.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

#include "params/Defaults.h"
#include "params/Limits.h"

namespace {
// The defaults every preset shares, written out byte by byte.
std::map<int, int> CommonDefaults() {
  // Bytes 3 and 8 are missing because they depend on the preset; the caller adds them. A byte with
  // no entry counts as one that must stay untouched.
  std::map<int, int> d = {{1, 15},   {2, 15},   {4, 100},  {5, 100}, {6, 150}, {7, 150}, {9, 1},
                          {10, 120}, {11, 120}, {12, 20},  {13, 20}, {14, 5},  {15, 5},  {16, 1},
                          {17, 3},   {19, 1},   {20, 100}, {21, 0},  {22, 0},  {23, 10}, {24, 85},
                          {25, 85},  {26, 0},   {27, 0},   {28, 0},  {29, 0},  {90, 50}, {91, 0},
                          {92, 250}, {93, 0},   {94, 0}};
  // Four rows of 15: bytes 30 to 44 and 45 to 59 rise from 10 to 150, 60 to 74 hold 10 and 75 to
  // 89 hold 4.
  for (int i = 0; i < 15; ++i) {
    d[30 + i] = 10 * (i + 1);
    d[45 + i] = 10 * (i + 1);
    d[60 + i] = 10;
    d[75 + i] = 4;
  }
  return d;
}

ParamImage Noise(unsigned seed) {
  std::mt19937 rng(seed);
  ParamImage p;
  for (auto& b : p) b = static_cast<uint8_t>(rng());
  return p;
}

struct PresetCase {
  int preset;
  int baseAdvance;
  int polarity;
};
}  // namespace

class PresetDefaults : public ::testing::TestWithParam<PresetCase> {};

// Every byte the defaults write has its value; bytes 0, 18 and 95..99 keep whatever they held,
// and the polarity is written even when the image held another value before.
TEST_P(PresetDefaults, WritesTheTableAndNothingElse) {
  const PresetCase c = GetParam();
  for (unsigned seed : {1u, 2u, 3u}) {
    ParamImage p = Noise(seed);
    p[0] = static_cast<uint8_t>(c.preset);
    // Seeds 1 and 3 give 2, seed 2 gives 1, so whichever polarity is expected, at least one run
    // starts from another value.
    p[8] = 1 + (seed % 2);  // never the positive polarity beforehand
    const ParamImage before = p;
    SetDefaultParams(p);
    std::map<int, int> want = CommonDefaults();
    want[3] = c.baseAdvance;
    want[8] = c.polarity;
    for (int i = 0; i < kParamImageSize; ++i) {
      if (want.count(i))
        EXPECT_EQ(p[i], want[i]) << "preset " << c.preset << " byte " << i;
      else
        EXPECT_EQ(p[i], before[i]) << "preset " << c.preset << " byte " << i << " was touched";
    }
  }
}

// Codes 10 and 200 have no entry in the preset list and get base advance 10 and polarity 0.
INSTANTIATE_TEST_SUITE_P(
    AllPresets, PresetDefaults,
    ::testing::Values(PresetCase{0, 10, 2}, PresetCase{1, 10, 0}, PresetCase{2, 10, 0},
                      PresetCase{3, 10, 1}, PresetCase{4, 10, 2}, PresetCase{5, 10, 2},
                      PresetCase{6, 10, 0}, PresetCase{7, 10, 0}, PresetCase{8, 22, 1},
                      PresetCase{9, 10, 2}, PresetCase{10, 10, 0}, PresetCase{200, 10, 0}),
    [](const auto& info) { return "Preset" + std::to_string(info.param.preset); });

TEST(BikeDefaults, ChangeOnlyIgnitionsAndPolarity) {
  const std::map<int, int> polarity = {{0, 2}, {1, 0}, {2, 0}, {3, 1}, {4, 2}, {5, 2},
                                       {6, 0}, {7, 0}, {8, 1}, {9, 2}, {42, 0}};
  for (auto [preset, pol] : polarity) {
    ParamImage p = Noise(7);
    p[0] = static_cast<uint8_t>(preset);
    p[8] = 1;
    // Starts away from the expected 1, so the value found below must have been written.
    p[9] = 3;
    const ParamImage before = p;
    SetBikeDefaults(p);
    EXPECT_EQ(p[9], 1);
    EXPECT_EQ(p[8], pol) << "preset " << preset;
    for (int i = 0; i < kParamImageSize; ++i) {
      if (i == 8 || i == 9) continue;
      EXPECT_EQ(p[i], before[i]) << "preset " << preset << " byte " << i;
    }
  }
}

// "2T SEM": base advance 10, so the limits then cap every advance point of both curves at 10.
TEST(PresetDefaults, TwoStrokeCapsTheAdvancesAfterTheLimits) {
  ParamImage p{};
  p[0] = 7;
  SetDefaultParams(p);
  // Has to follow the defaults, which would put 10 and 4 back here; 30 lies above the base
  // advance, so the limits have something to cut.
  for (int i = 60; i < 90; ++i) p[i] = 30;
  CheckParams(p);
  for (int i = 60; i < 90; ++i) EXPECT_EQ(p[i], 10) << i;
}

TEST(PresetDefaults, AnUnknownPresetStaysThroughDefaultsAndLimits) {
  ParamImage p{};
  p[0] = 12;
  SetDefaultParams(p);
  SetBikeDefaults(p);
  CheckParams(p);
  EXPECT_EQ(p[0], 12);
  EXPECT_EQ(BikePresetItem(12), -1);
}

TEST(PresetList, ItemOrderAndCodes) {
  const std::vector<std::pair<int, std::string>> want = {
      {0, "Standard"},
      {4, "Honda CBF250"},
      {6, "Husaberg 4T SEM"},
      {1,
       "###Kawasaki KLR 600 older model##Kawasaki KLR 600 alter model##Kawasaki KLR 600 "
       "starší model"},
      {3, "KTM 4T SEM"},
      {9, "Suzuki DR650SE"},
      {5, "Suzuki Freewind"},
      {2, "###Yamaha XT 600 older model##Yamaha XT 600 alter model##Yamaha XT 600 starší model"},
      {7, "2T SEM"},
      {8, "###Start of lobe##Beginn das Leitstück##Začátek palce"}};
  // Stops here on a wrong size, since the loop indexes both lists.
  ASSERT_EQ(kBikePresets.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(kBikePresets[i].code, want[i].first);
    EXPECT_EQ(kBikePresets[i].text, want[i].second);
    // Code and position differ: code 4 stands second in the list, so it gives item 1.
    EXPECT_EQ(BikePresetItem(want[i].first), static_cast<int>(i));
  }
}
