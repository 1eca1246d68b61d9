/*
 * Checks how CheckParams corrects a parameter image in place, first on uniform images that expose
 * every lower and upper bound, then rule by rule, and finally on thousands of random images. Tests
 * of a single rule start from an image that is already valid or holds the defaults, change a few
 * bytes and run the check again, so the result can be traced to those bytes. Where a preset
 * matters, byte 0 is set before SetDefaultParams, and the bytes under test after it, because the
 * defaults would overwrite them. The last test calls the range helpers directly with runs that
 * leave the image.
 */
#include <gtest/gtest.h>

#include <random>

#include "params/Defaults.h"
#include "params/Limits.h"

namespace {
ParamImage Filled(uint8_t v) {
  ParamImage p;
  p.fill(v);
  return p;
}

// Takes the generator by reference, so repeated calls continue one sequence and give different
// images. The fixed seeds in the tests make a failure repeatable.
ParamImage Random(std::mt19937& rng) {
  ParamImage p;
  for (auto& b : p) b = static_cast<uint8_t>(rng());
  return p;
}

// Works on its own copy and returns it, so the caller's image stays as it was.
ParamImage Checked(ParamImage p) {
  CheckParams(p);
  return p;
}
}  // namespace

TEST(CheckParams, AllZeroImage) {
  const ParamImage p = Checked(Filled(0));
  EXPECT_EQ(p[1], 2);
  EXPECT_EQ(p[2], 2);
  EXPECT_EQ(p[4], 9);
  EXPECT_EQ(p[5], 9);
  EXPECT_EQ(p[6], 10);
  EXPECT_EQ(p[7], 10);
  EXPECT_EQ(p[24], 9);
  EXPECT_EQ(p[25], 9);
  EXPECT_EQ(p[10], 1);
  EXPECT_EQ(p[11], 1);
  EXPECT_EQ(p[20], 40);
  EXPECT_EQ(p[23], 1);
  // Zero is replaced by the upper limit 250 here, not by the lowest allowed value, 1.
  EXPECT_EQ(p[92], 250);
  for (int i = 0; i < 15; ++i) {
    // The lower bound rises with the point, from 3 to 17, so even an all-zero curve comes out
    // strictly rising.
    EXPECT_EQ(p[30 + i], 3 + i);
    EXPECT_EQ(p[45 + i], 3 + i);
    EXPECT_EQ(p[60 + i], 0);
    EXPECT_EQ(p[75 + i], 0);
  }
  // Everything else keeps its zero: lower bounds of 0 and the untouched bytes.
  for (int i : {0,  3,  8,  9,  12, 13, 14, 15, 16, 17, 18, 19, 21, 22,
                26, 27, 28, 29, 90, 91, 93, 94, 95, 96, 97, 98, 99})
    EXPECT_EQ(p[i], 0) << i;
}

TEST(CheckParams, All255Image) {
  const ParamImage p = Checked(Filled(255));
  EXPECT_EQ(p[22], 3);
  EXPECT_EQ(p[1], 15);
  EXPECT_EQ(p[2], 15);
  EXPECT_EQ(p[3], 40);
  for (int i : {4, 5, 6, 7, 24, 25, 10, 11, 12, 13}) EXPECT_EQ(p[i], 250) << i;
  EXPECT_EQ(p[14], 100);
  EXPECT_EQ(p[15], 100);
  for (int i = 0; i < 15; ++i) {
    // The upper bound rises too, from 236 to 250, which leaves each later point room to be larger
    // than the one before.
    EXPECT_EQ(p[30 + i], 236 + i);
    EXPECT_EQ(p[45 + i], 236 + i);
    EXPECT_EQ(p[60 + i], 60);
    EXPECT_EQ(p[75 + i], 60);
  }
  EXPECT_EQ(p[9], 3);
  EXPECT_EQ(p[16], 4);
  EXPECT_EQ(p[17], 4);
  // 255 is a value of its own for this byte and is kept, although 254 is not allowed.
  EXPECT_EQ(p[19], 255);
  EXPECT_EQ(p[20], 160);
  EXPECT_EQ(p[21], 1);
  EXPECT_EQ(p[23], 10);
  EXPECT_EQ(p[92], 250);
  for (int i : {0, 8, 18, 26, 27, 28, 29, 90, 91, 93, 94, 95, 96, 97, 98, 99})
    EXPECT_EQ(p[i], 255) << i;
}

TEST(CheckParams, EngineSpeedsStayStrictlyRising) {
  ParamImage p = Checked(Filled(0));
  // A point that does not exceed its corrected predecessor becomes that value plus one: 50, 40
  // gives 50, 51, and 60, 60, 55 gives 60, 61, 62.
  const uint8_t points[15] = {50, 40, 60, 60, 55, 70, 70, 70, 100, 90, 200, 250, 250, 1, 250};
  for (int i = 0; i < 15; ++i) p[30 + i] = points[i];
  CheckParams(p);
  EXPECT_EQ(p[30], 50);
  EXPECT_EQ(p[31], 51);
  EXPECT_EQ(p[32], 60);
  EXPECT_EQ(p[33], 61);
  EXPECT_EQ(p[34], 62);
  EXPECT_EQ(p[35], 70);
  EXPECT_EQ(p[36], 71);
  EXPECT_EQ(p[37], 72);
  // The high bounds ramp down to 250 at the last point: 236+i.
  EXPECT_EQ(p[40], 200);
  EXPECT_EQ(p[41], 247);
  EXPECT_EQ(p[42], 248);
  // The input was 1; after 248 it is lifted to 249.
  EXPECT_EQ(p[43], 249);
  EXPECT_EQ(p[44], 250);
  for (int i = 1; i < 15; ++i) EXPECT_GT(p[30 + i], p[29 + i]);
}

TEST(CheckParams, PointsPastTheUsedCountTakeTheLastUsedPoint) {
  ParamImage p = Checked(Filled(0));
  p[1] = 5;
  for (int i = 0; i < 15; ++i) p[60 + i] = static_cast<uint8_t>(10 + i);
  p[64] = 90;  // point 5, above the advance limit
  CheckParams(p);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(p[60 + i], 10 + i);
  // The fill carries the limited value 60, not the 90 that was put in.
  for (int i = 4; i < 15; ++i) EXPECT_EQ(p[60 + i], 60) << i;
  // The engine speeds past the used count are not filled.
  EXPECT_EQ(p[44], 17);
}

TEST(CheckParams, StartLimiterFollowsTheLimiterNeverTheOtherWay) {
  ParamImage p = Checked(Filled(0));
  // Curve A breaks the rule and its start limiter drops from 200 to 150. Curve B, with 100 below
  // 120, already keeps it and must not change.
  p[4] = 200;
  p[6] = 150;
  p[5] = 100;
  p[7] = 120;
  CheckParams(p);
  EXPECT_EQ(p[4], 150);
  EXPECT_EQ(p[6], 150);
  EXPECT_EQ(p[5], 100);
  EXPECT_EQ(p[7], 120);
}

TEST(CheckParams, TwoStrokePresetCapsBothCurvesAtTheBaseAdvance) {
  ParamImage p{};
  p[0] = 7;
  SetDefaultParams(p);
  p[3] = 8;
  p[1] = 4;
  // Both curves get 2, 4, 6, 8, 10 and so on. With four points used, curve A ends its used part
  // exactly at the base advance of 8.
  for (int i = 0; i < 15; ++i) p[60 + i] = p[75 + i] = static_cast<uint8_t>(2 * i + 2);
  CheckParams(p);
  for (int i = 60; i < 90; ++i) EXPECT_LE(p[i], 8) << i;
  EXPECT_EQ(p[60], 2);
  EXPECT_EQ(p[63], 8);
  EXPECT_EQ(p[74], 8);  // a filled point, capped as well
  // Another preset keeps the advances above the base advance.
  p[0] = 0;
  // Well above the base advance of 8 but below the general limit of 60, and within the four used
  // points, so no other rule touches it.
  p[61] = 30;
  CheckParams(p);
  EXPECT_EQ(p[61], 30);
}

TEST(CheckParams, SingleByteRules) {
  struct Case {
    int byte;
    uint8_t in;
    uint8_t out;
  };
  // Not every byte goes to its nearest limit: byte 19 turns both 7 and 254 into 1, and byte 92
  // turns 0 into 250.
  const Case cases[] = {
      {19, 0, 0},     {19, 6, 6},     {19, 7, 1},     {19, 254, 1},   {19, 255, 255},
      {92, 0, 250},   {92, 1, 1},     {92, 249, 249}, {92, 250, 250}, {92, 251, 250},
      {22, 4, 3},     {3, 41, 40},    {9, 4, 3},      {16, 5, 4},     {17, 9, 4},
      {20, 39, 40},   {20, 161, 160}, {21, 2, 1},     {23, 0, 1},     {23, 11, 10},
      {14, 101, 100}, {12, 251, 250}, {10, 0, 1},     {24, 8, 9},     {6, 9, 10},
  };
  for (const Case& c : cases) {
    ParamImage p{};
    SetDefaultParams(p);
    p[c.byte] = c.in;
    CheckParams(p);
    EXPECT_EQ(p[c.byte], c.out) << "byte " << c.byte << " from " << int(c.in);
  }
}

TEST(CheckParams, CurveSelectionAEqualsBCopiesEveryASetting) {
  std::mt19937 rng(5);
  ParamImage p = Random(rng);
  p[22] = 3;
  // Point counts within their range and different, so that the copy shows.
  p[1] = 7;
  p[2] = 12;
  CheckParams(p);
  // The copy runs from A to B: A keeps its 7 and B's 12 gives way.
  EXPECT_EQ(p[1], 7);
  EXPECT_EQ(p[7], p[6]);
  EXPECT_EQ(p[25], p[24]);
  EXPECT_EQ(p[5], p[4]);
  EXPECT_EQ(p[11], p[10]);
  EXPECT_EQ(p[13], p[12]);
  EXPECT_EQ(p[15], p[14]);
  EXPECT_EQ(p[2], p[1]);
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(p[45 + i], p[30 + i]);
    EXPECT_EQ(p[75 + i], p[60 + i]);
  }
  const ParamImage once = p;
  CheckParams(p);
  EXPECT_EQ(p, once);
}

TEST(CheckParams, StartLimiterDelaysAreNotCopiedByAEqualsB) {
  ParamImage p{};
  SetDefaultParams(p);
  p[22] = 3;
  p[93] = 7;
  p[94] = 9;
  CheckParams(p);
  EXPECT_EQ(p[93], 7);
  EXPECT_EQ(p[94], 9);
}

// Over many random images: a second run changes nothing, every byte ends in its range, and
// the bytes the rules leave alone are exactly as they were.
TEST(CheckParams, IdempotentInRangeAndLeavesItsOwnBytesAlone) {
  std::mt19937 rng(20261221);
  for (int n = 0; n < 5000; ++n) {
    ParamImage p = Random(rng);
    // A random byte hits one given value only about once in 256 images, so both special cases are
    // forced often; every twentieth image has them together.
    if (n % 4 == 0) p[22] = 3;
    if (n % 5 == 0) p[0] = 7;
    // Taken after the forced bytes, since byte 0 is among those compared with it.
    const ParamImage before = p;
    CheckParams(p);
    const ParamImage once = p;
    CheckParams(p);
    ASSERT_EQ(p, once) << "image " << n;
    for (int i : {0, 8, 18, 26, 27, 28, 29, 90, 91, 93, 94, 95, 96, 97, 98, 99})
      ASSERT_EQ(p[i], before[i]) << "image " << n << " byte " << i;
    ASSERT_LE(p[22], 3);
    ASSERT_GE(p[1], 2);
    ASSERT_LE(p[1], 15);
    for (int c : {30, 45}) {
      for (int i = 0; i < 15; ++i) {
        ASSERT_GE(p[c + i], 3 + i);
        ASSERT_LE(p[c + i], 236 + i);
        // The first point has no predecessor; for the curve at 45, the byte before it belongs to
        // the other curve.
        if (i) {
          ASSERT_GT(p[c + i], p[c + i - 1]);
        }
      }
    }
    for (int i = 60; i < 90; ++i) ASSERT_LE(p[i], 60);
    ASSERT_LE(p[4], p[6]);
    ASSERT_LE(p[5], p[7]);
    ASSERT_TRUE(p[92] >= 1 && p[92] <= 250);
  }
}

TEST(CheckParams, LanguageIndexFallsBackToEnglish) {
  for (auto [in, out] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}, {99, 0}}) {
    ParamImage p{};
    int lang = in;
    // The index is corrected through the pointer, and anything outside 0 to 2 becomes 0. The other
    // tests omit this argument.
    CheckParams(p, &lang);
    EXPECT_EQ(lang, out) << in;
  }
}

TEST(LimitParams, RunsAreCutAtTheEndOfTheImage) {
  ParamImage p = Filled(255);
  // Fifteen bytes from 95 would end at 109, so only 95 to 99 are limited. The upper bound still
  // reaches 250 at the last byte left, which gives 246 at byte 95.
  LimitParams(p, 1, 95, 3, 250, 15, 1);
  EXPECT_EQ(p[99], 250);
  EXPECT_EQ(p[95], 246);
  LimitParams(p, 0, -3, 0, 1, 5, 0);  // no byte before the image is touched
  FillUnusedPoints(p, 90, 15, 3);     // a fill past the end does nothing
  EXPECT_EQ(p[93], 255);
}
