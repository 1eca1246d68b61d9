// Grid steps, named points, the sheet's arrays and the percent-of-base conversion.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "TabFixtures.h"
#include "support/TestPrompts.h"

namespace {

class AxisHelpers : public TabFixture {};

TEST_F(AxisHelpers, TheGridStepIsChosenByTheSpan) {
  CAxe axis;
  axis.SetGridSteps(RpmGridSteps);
  ASSERT_EQ(axis.GridStepCount, 3);
  // span, the chosen entry's fourth value
  for (auto [span, spare] : {std::pair{0, 200.0},
                             {4000, 200.0},
                             {4001, 500.0},
                             {10000, 500.0},
                             {10001, 1000.0},
                             {30000, 1000.0}}) {
    // A limit belongs to the lower entry: 4000 still takes the first step and 4001 the second,
    // 10000 the second and 10001 the third.
    axis.ChooseGridStep(span);
    EXPECT_EQ(axis.CurGridStep.Spare, spare) << span;
  }
  axis.ChooseGridStep(4001);
  EXPECT_EQ(axis.CurGridStep.Threshold, 10000);
  EXPECT_EQ(axis.CurGridStep.LabelStep, 1000);

  // Without numeric values the steps are 1, and the threshold stays.
  axis.InterpByValue = 0;
  // A span of 30000 would pick the third entry, so the 10000 seen next is left over from the span
  // of 4001.
  axis.ChooseGridStep(30000);
  EXPECT_EQ(axis.CurGridStep.Threshold, 10000);
  EXPECT_EQ(axis.CurGridStep.RangeStep, 1.0);
  EXPECT_EQ(axis.CurGridStep.GridStep, 1.0);
  EXPECT_EQ(axis.CurGridStep.Spare, 1.0);
  EXPECT_EQ(axis.CurGridStep.LabelStep, 1.0);
  axis.InterpByValue = 1;
  axis.SetGridSteps(nullptr);
  EXPECT_EQ(axis.GridStepCount, 0);
  // With no entries there is nothing to choose from, and the step reads 1 as it did before the
  // call.
  axis.ChooseGridStep(5);
  EXPECT_EQ(axis.CurGridStep.GridStep, 1.0);
}

TEST_F(AxisHelpers, ASixthGridStepOverwritesTheFifth) {
  CAxe axis;
  // The thresholds run from 10 to 60. Five entries fit, so 60 takes the place of 50 and the count
  // stays at 5.
  for (int i = 1; i <= 6; ++i) axis.AddGridStep(TGridStep{10.0 * i, 1, 1, 1, 1});
  EXPECT_EQ(axis.GridStepCount, 5);
  EXPECT_EQ(axis.GridSteps[3].Threshold, 40);
  EXPECT_EQ(axis.GridSteps[4].Threshold, 60);

  // A longer list keeps its first four entries and its last one.
  TGridStep list[8];
  // The list is passed without a length and seven of its eight entries are filled; the eighth,
  // left as declared, is where reading stops.
  for (int i = 0; i < 7; ++i) list[i] = TGridStep{i + 1.0, 1, 1, 1, 1};
  axis.SetGridSteps(list);
  EXPECT_EQ(axis.GridStepCount, 5);
  EXPECT_EQ(axis.GridSteps[3].Threshold, 4);
  EXPECT_EQ(axis.GridSteps[4].Threshold, 7);
  // A new list replaces the old one instead of adding to it, so the count falls from 5 to 2.
  axis.SetGridSteps(AdvanceGridSteps);
  EXPECT_EQ(axis.GridStepCount, 2);
}

// A sheet whose X axis has four points and two sets of names. Parts 0 and 3 have a text, the
// second set has one for part 3, and the parts between stay null for the error cases.
class NamedPoints : public AxisHelpers {
 protected:
  void SetUp() override {
    AxisHelpers::SetUp();
    sheet.Alloc();
    sheet.X.Count = 4;
    sheet.X.StringViews = table;
    sheet.X.Parts[0] = table;
    // "Zero" and its end mark take five bytes, so "Three" starts at the sixth.
    sheet.X.Parts[3] = table + 5;
    sheet.X.AltStringViews = alt;
    sheet.X.AltParts[3] = alt;
  }
  // The boxes shown since SetUp.
  std::vector<std::string> Boxes() const {
    // Caption and icon are checked while the texts are collected, so a test compares the texts
    // alone.
    std::vector<std::string> texts;
    for (const auto& shown : TestPrompts().shown) {
      EXPECT_EQ(shown.caption, "Error");
      EXPECT_TRUE(shown.type & Mb::IconError);
      texts.push_back(shown.text);
    }
    return texts;
  }

  CSheet sheet;
  char table[16] = "Zero\0Three";
  char alt[8] = "Drei";
};

TEST_F(NamedPoints, APointShowsThePartOfItsValue) {
  // The thousands of a value do not count: 1003 shows part 3, while 0 and 2000 both show part 0.
  sheet.X.Values[0] = 1003;
  sheet.X.Values[1] = 0;
  sheet.X.Values[2] = 2000;
  EXPECT_STREQ(sheet.X.StringView(0, 0), "Three");
  EXPECT_STREQ(sheet.X.StringView(1, 0), "Zero");
  EXPECT_STREQ(sheet.X.StringView(2, 0), "Zero");
  EXPECT_STREQ(sheet.X.StringView(0, 1), "Drei");
  // Without a second set, asking for it falls back to the first.
  sheet.X.AltStringViews = nullptr;
  EXPECT_STREQ(sheet.X.StringView(0, 1), "Three");
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(NamedPoints, BadIndexesAndPartsShowABoxAndGiveNoText) {
  // 9 and -1003 lead outside the parts, and 1001 leads to part 1, which has no text. Points 4 and
  // -1 lie outside the count of 4. The boxes are compared in the order of these calls.
  sheet.X.Values[0] = 9;
  sheet.X.Values[1] = -1003;
  sheet.X.Values[2] = 1001;
  EXPECT_EQ(sheet.X.StringView(0, 0), nullptr);
  EXPECT_EQ(sheet.X.StringView(1, 0), nullptr);
  EXPECT_EQ(sheet.X.StringView(2, 0), nullptr);
  EXPECT_EQ(sheet.X.StringView(4, 0), nullptr);
  EXPECT_EQ(sheet.X.StringView(-1, 0), nullptr);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{
                         "Spatny index stringview >MAXSV", "Spatny index stringview >MAXSV",
                         "Spatny stringview (part is NULL)", "Spatny index stringview >n",
                         "Spatny index stringview >n"}));
}

TEST_F(AxisHelpers, AllocMakesTheArraysItsFlagsAskFor) {
  CSheet plain;
  plain.Flags = kSheetLive;
  plain.Alloc();
  EXPECT_TRUE(plain.Data.Values && plain.Data.Marks && plain.X.Values && plain.X.Saved &&
              plain.X.PushedFrom && plain.X.Pushed && plain.X.Marks && plain.Y.Values &&
              plain.Y.Saved);
  // Data gets no Saved or Pushed array here although the axes do, and the base and lambda arrays
  // wait for their flags.
  EXPECT_FALSE(plain.Data.Saved || plain.Data.Pushed || plain.BaseTable || plain.Lambda);
  // Reading the last element shows that the array is zeroed over its full length.
  EXPECT_EQ(plain.Data.Values[kMaxCells - 1], 0);
  EXPECT_EQ(plain.X.Values[kMaxCols - 1], 0);
  EXPECT_EQ(plain.Y.Pushed[kMaxRows - 1], 0);

  CSheet full;
  full.Flags = kSheetPercent | kSheetLambda;
  full.Alloc();
  EXPECT_TRUE(full.BaseTable && full.BaseX && full.BaseY && full.BaseAtGrid && full.AbsValues &&
              full.Lambda);
  EXPECT_EQ(full.BaseTable[kMaxCells - 1], 0);
  EXPECT_EQ(full.Lambda[kMaxCells - 1], 0);
  // These two are filled by hand so that Free is checked on them as well; the text comes from
  // new[] and carries the ownership mark, which Free must also clear.
  full.X.RefValues = std::make_unique<int32_t[]>(15);
  full.X.StringViews = new char[8]{"Coolant"};
  full.X.OwnsStringViews[0] = 1;
  full.Free();
  EXPECT_FALSE(full.Data.Values || full.X.Values || full.X.Saved || full.Y.Pushed ||
               full.X.RefValues || full.BaseTable || full.BaseX || full.BaseY || full.BaseAtGrid ||
               full.AbsValues || full.Lambda || full.X.StringViews);
  EXPECT_EQ(full.X.OwnsStringViews[0], 0);
}

class PercentSheet : public AxisHelpers {
 protected:
  void SetUp() override {
    AxisHelpers::SetUp();
    sheet.Flags = kSheetPercent;
    sheet.Alloc();
    sheet.PercentShown = 1;
  }
  // Converts one percentage in the first cell. The base at the grid is written directly, so
  // ResampleBase need not run first.
  int Abs(int percent, int base) {
    sheet.Data.Values[0] = percent;
    sheet.BaseAtGrid[0] = base;
    sheet.ProcToVal();
    return sheet.AbsValues[0];
  }

  CSheet sheet;
};

// Percent of base, rounded half away from zero; a base of 0 counts as 1; the product is taken
// in 64 bits and the result held within 32 bits.
TEST_F(PercentSheet, PercentagesBecomeAbsoluteValues) {
  // -50 percent of 3 is -1.5 and goes to -2, while 49 percent is 1.47 and goes to 1.
  EXPECT_EQ(Abs(-50, 3), -2);
  EXPECT_EQ(Abs(50, 3), 2);
  EXPECT_EQ(Abs(50, -3), -2);
  EXPECT_EQ(Abs(-50, -3), 2);
  EXPECT_EQ(Abs(49, 3), 1);
  // 250 percent of 1 is 2.5, rounded up to 3.
  EXPECT_EQ(Abs(250, 0), 3);
  EXPECT_EQ(Abs(120, 1000), 1200);
  EXPECT_EQ(Abs(INT_MAX, INT_MAX), INT_MAX);
  EXPECT_EQ(Abs(INT_MIN, INT_MAX), INT_MIN);
  // The product needs more than 32 bits, but dividing by 100 gives INT_MAX exactly, without any
  // limiting.
  EXPECT_EQ(Abs(INT_MAX, 100), INT_MAX);

  // Absolute values are copied.
  sheet.PercentShown = 0;
  sheet.Data.Values[7] = 77;
  sheet.ProcToVal();
  EXPECT_EQ(sheet.AbsValues[7], 77);
  // Not a percent sheet: nothing.
  sheet.Flags = 0;
  // 78 differs from the earlier 77, so a copy made by mistake would show.
  sheet.Data.Values[7] = 78;
  sheet.ProcToVal();
  EXPECT_EQ(sheet.AbsValues[7], 77);
}

TEST_F(PercentSheet, TheBaseIsResampledOntoTheSheetsGrid) {
  // A base of 2 x 2 points: value = x + 2 y over x and y of 0 and 100.
  sheet.BaseXCount = 2;
  sheet.BaseYCount = 2;
  sheet.BaseX[1] = 100;
  sheet.BaseY[1] = 100;
  sheet.BaseTable[1] = 100;
  // Rows lie kMaxCols apart whatever the count, so this is x = 0, y = 100. The entries at index 0
  // keep the zeros from Alloc.
  sheet.BaseTable[kMaxCols] = 200;
  sheet.BaseTable[kMaxCols + 1] = 300;
  sheet.X.Count = 4;
  sheet.Y.Count = 2;
  const int xs[4] = {-20, 25, 50, 150};
  for (int i = 0; i < 4; ++i) sheet.X.Values[i] = xs[i];
  sheet.Y.Values[0] = 25;
  sheet.Y.Values[1] = 99;
  sheet.ResampleBase();
  // Outside the base the nearest edge holds.
  EXPECT_EQ(sheet.BaseAtGrid[0], 50);
  // At y = 25 the row adds 50 to x: 25 gives 75, and 150, held at 100, gives 150.
  EXPECT_EQ(sheet.BaseAtGrid[1], 75);
  EXPECT_EQ(sheet.BaseAtGrid[2], 100);
  EXPECT_EQ(sheet.BaseAtGrid[3], 150);
  // The third column of the second row: 50 + 2 * 99 = 248.
  EXPECT_EQ(sheet.BaseAtGrid[kMaxCols + 2], 248);

  // Two base points at one place: halfway between their values.
  sheet.BaseX[1] = 0;
  sheet.ResampleBase();
  // Halfway between 0 and 100 is 50, and y = 25 adds another 50.
  EXPECT_EQ(sheet.BaseAtGrid[0], 100);
  // One base point serves alone.
  sheet.BaseXCount = 1;
  sheet.ResampleBase();
  // Only y still counts: 0 + 2 * 25 = 50, even for the point at x = 150.
  EXPECT_EQ(sheet.BaseAtGrid[3], 50);
}

}  // namespace
