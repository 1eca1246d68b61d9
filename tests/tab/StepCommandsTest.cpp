// Stepping values: "+" and "-" on a selection, the live cell and the base advance; the spin
// pair with its merge keys and its auto-repeat; the step of a cell; what the selection counts.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "TabFixtures.h"
#include "tab/LogStepTable.h"

namespace {

// Runs the model's timer by hand, so the delays below are exact tick counts and not real time.
void Ticks(TTabModel& tab, int n) {
  for (int i = 0; i < n; ++i) tab.Tick();
}

// The three ways to press "+": the tool button's command, the key, and the menu's call (F5).
struct PlusWay {
  // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  std::function<void(TTabModel&)> press;
};

// WindowTabTest is already a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second ::testing::Test base.
class FivePlusPresses : public WindowTabTest, public ::testing::WithParamInterface<PlusWay> {};

TEST_P(FivePlusPresses, WithinFiveTicksOfEachOtherAddFiveAndNotifyOnce) {
  CSheet& sheet = tab.Sheets[0];
  sheet.Sel.SelectOne(nullptr, 2, 0);
  for (int press = 0; press < 5; ++press) {
    // Four ticks is one short of the quiet time after which a change is reported, so each press
    // joins the change before it. The cell goes from 10 to 15.
    if (press > 0) Ticks(tab, 4);
    GetParam().press(tab);
  }
  EXPECT_EQ(sheet.Data.Values[2], 15);
  EXPECT_EQ(sheet.Data.Values[1], 10);
  // The quiet time counts from the last press: nothing after four ticks, one notification on the
  // fifth, and no second one in the ten that follow.
  Ticks(tab, 4);
  EXPECT_EQ(changes, 0);
  Ticks(tab, 1);
  EXPECT_EQ(changes, 1);
  Ticks(tab, 10);
  EXPECT_EQ(changes, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FivePlusPresses,
    ::testing::Values(PlusWay{"Button", [](TTabModel& tab) { tab.DoCommand(3); }},
                      PlusWay{"Key", [](TTabModel& tab) { tab.KeyInput(0, '+'); }},
                      PlusWay{"Menu", [](TTabModel& tab) { tab.IncrementSelection(1); }}),
    [](const ::testing::TestParamInfo<PlusWay>& info) { return std::string(info.param.name); });

// X values are stored in hundreds of rpm, so a step of 1 takes the stored 50 to 51, which is 5100
// rpm. Two steps down with command 4 then leave 49, and the cell under the point keeps its 10.
TEST_F(WindowTabTest, PlusOnASelectedRpmPointAddsAHundredRpm) {
  CSheet& sheet = tab.Sheets[0];
  sheet.Sel.SelectOne(nullptr, 4, -1);
  tab.IncrementSelection(1);
  EXPECT_EQ(sheet.X.Values[4] * sheet.X.Scale, 5100.0);
  // The merge key of a stepped selection: 0x10000 stands for X points and the low part is the
  // number of selected items, here 1.
  EXPECT_EQ(tab.ChangeCode, 0x600000 + 0x10000 + 1);
  EXPECT_EQ(tab.ChangeKinds, TTabModel::kChangeX);
  tab.DoCommand(4);
  tab.DoCommand(4);
  EXPECT_EQ(sheet.X.Values[4], 49);
  EXPECT_EQ(sheet.Data.Values[4], 10);
}

// The live cell is the fallback target when nothing is selected. Its merge key is 0x240000 plus
// the column plus 1, here 2 + 1.
TEST_F(WindowTabTest, WithoutASelectionPlusStepsTheLiveCell) {
  CSheet& sheet = tab.Sheets[0];
  tab.LiveRpm = 3000;
  tab.UpdateLivePosition();
  ASSERT_EQ(sheet.LiveCol, 2);
  tab.IncrementSelection(1);
  EXPECT_EQ(sheet.Data.Values[2], 11);
  EXPECT_EQ(tab.ChangeCode, 0x240000 + 2 + 1);
  EXPECT_EQ(tab.ChangeKinds, TTabModel::kChangeCells);
  tab.IncrementSelection(-1);
  tab.IncrementSelection(-1);
  EXPECT_EQ(sheet.Data.Values[2], 9);

  // Without a live point nothing steps.
  tab.LiveRpm = 0;
  tab.UpdateLivePosition();
  tab.IncrementSelection(1);
  EXPECT_EQ(sheet.Data.Values[2], 9);
}

// 500 rpm is a live speed below the first point, so the live column is -1 and the base advance
// takes the step. That differs from a speed of 0, where nothing steps at all.
TEST_F(WindowTabTest, BeforeTheFirstPointPlusStepsTheBaseAdvanceWithinTheDataRange) {
  tab.LiveRpm = 500;
  tab.UpdateLivePosition();
  ASSERT_EQ(tab.Sheets[0].LiveCol, -1);
  tab.IncrementSelection(1);
  EXPECT_EQ(tab.BaseAdvance, 11);
  EXPECT_EQ(tab.ChangeCode, 0x240000);
  EXPECT_EQ(tab.ChangeKinds, TTabModel::kChangeCells);
  // 60 is the top of the data axis, so a further step up is held there.
  tab.BaseAdvance = 60;
  tab.IncrementSelection(1);
  EXPECT_EQ(tab.BaseAdvance, 60);
  EXPECT_EQ(tab.Sheets[0].Data.Values[0], 10);
}

TEST_F(GeneralTabTest, ASelectionWithNothingEditableChangesNothing) {
  CSheet& sheet = tab.Sheets[0];
  sheet.Sel.SelectOne(nullptr, 1, 1);
  sheet.Sel.SelectRange(nullptr, 2, 1);
  sheet.Data.Editable = 0;
  tab.IncrementSelection(1);
  EXPECT_EQ(sheet.Data.Values[1 + kMaxCols], GeneralTabCell(0, 1, 1));
  // The key is set even though no cell moved: it counts the two selected cells but lacks the
  // 0x40000 that stepped cells add. The empty ChangeKinds is what tells that nothing changed.
  EXPECT_EQ(tab.ChangeCode, 0x600000 + 2);
  EXPECT_EQ(tab.ChangeKinds, 0);
}

// One spin step: the spin pair on (col, row), what is selected first, the merge key and kinds
// it is reported with, and the value that moves by the step.
struct SpinCase {
  const char* name;
  int col;
  int row;
  // Null leaves the sheet without a selection, so the step goes to the spin pair's own item; the
  // test checks for null before calling it.
  std::function<void(TSel&)> select;
  int key;
  int kinds;
  // Returns a reference into the sheet, so the lambdas must spell out int32_t& as their return
  // type; a deduced one would be a plain value and not convert.
  std::function<int32_t&(CSheet&)> moved;
};

class SpinSteps : public GeneralTabTest, public ::testing::WithParamInterface<SpinCase> {};

// The selection cases look at another selected item than the one under the spin pair, which proves
// that the whole selection moves and not just that item.
TEST_P(SpinSteps, StepTheItemOrItsSelectionUnderTheirKey) {
  const SpinCase& c = GetParam();
  CSheet& sheet = tab.Sheets[0];
  if (c.select) c.select(sheet.Sel);
  const int before = c.moved(sheet);
  tab.SpinShown = 1;
  tab.SpinCol = c.col;
  tab.SpinRow = c.row;
  tab.SpinStep(1);
  EXPECT_EQ(c.moved(sheet), before + 1);
  EXPECT_EQ(tab.ChangeCode, c.key);
  EXPECT_EQ(tab.ChangeKinds, c.kinds);
  EXPECT_EQ(tab.RepaintFlags & 2, 2u);
  // Without the spin pair shown nothing steps.
  tab.SpinShown = 0;
  tab.SpinStep(1);
  EXPECT_EQ(c.moved(sheet), before + 1);
}

constexpr int kX = TTabModel::kChangeX;
constexpr int kY = TTabModel::kChangeY;
constexpr int kCells = TTabModel::kChangeCells;

int32_t& XPoint(CSheet& s, int i) {
  return s.X.Values[i];
}
int32_t& YPoint(CSheet& s, int i) {
  return s.Y.Values[i];
}
// Rows are kMaxCols apart however many columns the sheet uses: cell (2, 3) is at 2 + 3 * kMaxCols.
int32_t& CellAt(CSheet& s, int c, int r) {
  return s.Data.Values[c + kMaxCols * r];
}

// Single items and selections have separate keys. An X point gives 0x110001 plus its column; a Y
// point 0x120000, plus 1 in the upper rows; a cell 0x140000 plus its column, plus 1 in the upper
// rows. Row 3 counts as upper, row 9 as lower. Selections use 0x510000, 0x520000 and 0x540000 plus
// the number of selected items: 2, 3 and 4 here.
INSTANTIATE_TEST_SUITE_P(
    Items, SpinSteps,
    ::testing::Values(
        SpinCase{"XPoint", 3, -1, nullptr, 0x110001 + 3, kX,
                 [](CSheet& s) -> int32_t& { return XPoint(s, 3); }},
        SpinCase{"SelectedXPoints", 3, -1,
                 [](TSel& sel) {
                   sel.SelectOne(nullptr, 3, -1);
                   sel.SelectRange(nullptr, 4, -1);
                 },
                 0x510000 + 2, kX, [](CSheet& s) -> int32_t& { return XPoint(s, 4); }},
        SpinCase{"UpperYPoint", -1, 3, nullptr, 0x120001, kY,
                 [](CSheet& s) -> int32_t& { return YPoint(s, 3); }},
        SpinCase{"LowerYPoint", -1, 9, nullptr, 0x120000, kY,
                 [](CSheet& s) -> int32_t& { return YPoint(s, 9); }},
        SpinCase{"SelectedYPoints", -1, 3,
                 [](TSel& sel) {
                   sel.SelectOne(nullptr, -1, 3);
                   sel.SelectRange(nullptr, -1, 5);
                 },
                 0x520000 + 3, kY, [](CSheet& s) -> int32_t& { return YPoint(s, 5); }},
        SpinCase{"UpperCell", 2, 3, nullptr, 0x140000 + 2 + 1, kCells,
                 [](CSheet& s) -> int32_t& { return CellAt(s, 2, 3); }},
        SpinCase{"LowerCell", 2, 9, nullptr, 0x140000 + 2, kCells,
                 [](CSheet& s) -> int32_t& { return CellAt(s, 2, 9); }},
        SpinCase{"SelectedCells", 2, 3,
                 [](TSel& sel) {
                   sel.SelectOne(nullptr, 2, 3);
                   sel.SelectRange(nullptr, 3, 4);
                 },
                 0x540000 + 4, kCells, [](CSheet& s) -> int32_t& { return CellAt(s, 3, 4); }}),
    [](const ::testing::TestParamInfo<SpinCase>& info) { return std::string(info.param.name); });

// Tries an X point first and then a cell of the same column. Unlike a step of a selection, a
// refused spin step leaves no merge key either.
TEST_F(GeneralTabTest, ASpinStepOfAnAxisThatIsNotEditableChangesNothing) {
  CSheet& sheet = tab.Sheets[0];
  sheet.X.Editable = 0;
  sheet.Data.Editable = 0;
  tab.SpinShown = 1;
  tab.SpinCol = 3;
  tab.SpinRow = -1;
  tab.SpinStep(1);
  tab.SpinRow = 2;
  tab.SpinStep(1);
  EXPECT_EQ(sheet.X.Values[3], 40);
  EXPECT_EQ(CellAt(sheet, 3, 2), GeneralTabCell(0, 3, 2));
  EXPECT_EQ(tab.ChangeCode, 0);
}

// The press counts from SpinPressTick: 15 ticks pass without a step, the 16th gives 11, and 30
// more give 41. Steps on successive ticks never leave the five quiet ticks a notification needs,
// so the single one comes after the release.
TEST_F(WindowTabTest, AHeldSpinButtonStepsByOneFromTheSixteenthTickAndIsOneChange) {
  CSheet& sheet = tab.Sheets[0];
  tab.SpinShown = 1;
  tab.SpinCol = 2;
  tab.SpinRow = 0;
  tab.SpinHover = 1;
  tab.SpinUpPressed = 1;
  tab.SpinPressTick = tab.TickCount;
  Ticks(tab, 15);
  EXPECT_EQ(sheet.Data.Values[2], 10);
  Ticks(tab, 1);
  EXPECT_EQ(sheet.Data.Values[2], 11);
  // The curves allow no fast repeat: a step of 1 on every tick, also after 36 ticks.
  Ticks(tab, 30);
  EXPECT_EQ(sheet.Data.Values[2], 41);
  EXPECT_EQ(changes, 0);
  tab.SpinUpPressed = 0;
  Ticks(tab, 5);
  EXPECT_EQ(sheet.Data.Values[2], 41);
  EXPECT_EQ(changes, 1);
}

// A cell of the general control's first sheet set to v, with flags added and its data axis
// open wide; CellStep of it.
class CellSteps : public GeneralTabTest {
 protected:
  void SetUp() override {
    GeneralTabTest::SetUp();
    // The wide range keeps the tested values and their steps clear of the axis limits.
    sheet.Data.MinRaw = -100000000;
    sheet.Data.MaxRaw = 100000000;
  }
  // Writes the value afresh for each call, so the cases don't depend on their order; the result is
  // the step, not the new value.
  int Step(int v, int n) {
    sheet.Data.Values[0] = v;
    return tab.CellStep(0, 0, n);
  }

  // Bound when the fixture is constructed, before SetUp fills the sheet; this works because the
  // base class with its tab is constructed first.
  CSheet& sheet = tab.Sheets[0];
};

TEST_F(CellSteps, WithoutStepFlagsACellStepsByN) {
  EXPECT_EQ(Step(1000, 1), 1);
  EXPECT_EQ(Step(1000, -10), -10);
  EXPECT_EQ(Step(1000, 0), 0);
}

// The target is rounded to tens and the step is the distance to it: 1000 goes to 1010, a step of
// 10. From 200 the target 202 rounds back to 200, so the step falls back to 1. For negative values
// the sign turns, so a positive n moves away from zero.
TEST_F(CellSteps, OnePercentStepsFollowTheLogTableHeldToTens) {
  sheet.Flags |= kSheetLogSteps;
  struct Case {
    int v;
    int n;
    int step;
  };
  const Case cases[] = {
      {1000, 1, 10}, {1000, -1, -10}, {5000, 1, 50}, {-1000, 1, -10}, {-1000, -1, 10},
      {200, 1, 1},   {200, -1, -1},   {101, 1, -1},  {50, 1, 1},      {50, -1, -1},
      {-50, 1, -1},  {100, 1, 1},     {0, 1, 1},     {1000, 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Step(c.v, c.n), c.step) << c.v << " by " << c.n;
}

TEST_F(CellSteps, AOnePercentWalkThatWouldLeaveTheTableStepsByTheDivisor) {
  sheet.Flags |= kSheetLogSteps;
  // The fallback step is n times the divisor, cut to a whole number: 2.5 gives 2, and -10 steps
  // give -25. The odd divisor tells the fallback apart from a step by n.
  sheet.Data.Divisor = 2.5;
  const int top = static_cast<int>(std::ceil(LogStepTable[kLogSteps - 1]));
  // Lies just above the last entry but one; the assertion makes sure that it is still below the
  // last, so that the walk starts inside the final interval.
  const int belowTop = static_cast<int>(LogStepTable[kLogSteps - 2]) + 1;
  ASSERT_LT(belowTop, LogStepTable[kLogSteps - 1]);
  // At and beyond the last entry, inside the last interval going up, and near the first
  // entry going down further than the table reaches.
  EXPECT_EQ(Step(top, 1), 2);
  EXPECT_EQ(Step(top + 1000, -1), -2);
  EXPECT_EQ(Step(belowTop, 1), 2);
  EXPECT_EQ(Step(101, -10), -25);
  EXPECT_EQ(Step(50, -1), -2);
  EXPECT_EQ(Step(-50, 1), -2);
  // A walk that stays inside the table follows it.
  EXPECT_EQ(Step(101, -1), -1);
}

// The step comes from the base and not from the cell's own 7. Halves round away from zero: 150
// gives 1.5 and so 2, while 249 gives 2.49 and so 2. A result of zero, as 0.3 from 30, becomes a
// step of 1 in the direction of n. A negative base turns the sign.
TEST_F(CellSteps, PercentStepsAreNPercentOfTheBaseAndNeverNothing) {
  sheet.Flags |= kSheetPercent;
  EXPECT_EQ(Step(10, 1), 1) << "without a resampled base";
  sheet.BaseAtGrid = std::make_unique<int32_t[]>(kMaxCells);
  struct Case {
    int base;
    int n;
    int step;
  };
  const Case cases[] = {{150, 1, 2}, {30, 1, 1},  {-150, 1, -2},   {150, -1, -2}, {30, -1, -1},
                        {0, 1, 1},   {0, -1, -1}, {1000, 10, 100}, {249, 1, 2},   {-249, 1, -2}};
  for (const Case& c : cases) {
    sheet.BaseAtGrid[0] = c.base;
    EXPECT_EQ(Step(7, c.n), c.step) << "base " << c.base << " by " << c.n;
  }
  // While the cells show percentages a step is n.
  sheet.PercentShown = 1;
  EXPECT_EQ(Step(7, 1), 1);
}

TEST_F(WindowTabTest, TheSelectionCountsItsCellsColumnsAndBand) {
  CSheet& sheet = tab.Sheets[0];
  // Starting at -1 shows that both counts are written even when nothing is selected.
  int count = -1;
  int editable = -1;
  EXPECT_EQ(tab.GetSelectionKind(&count, &editable), 0);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(editable, 0);

  sheet.Sel.SelectOne(nullptr, 0, 0);
  sheet.Sel.SelectRange(nullptr, 2, 0);
  EXPECT_EQ(tab.GetSelectionKind(&count, &editable), 1);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(editable, 3);
  sheet.Data.Editable = 0;
  EXPECT_EQ(tab.GetSelectionKind(&count, &editable), 1);
  EXPECT_EQ(editable, 0);

  // The cells are still not editable here; a column header counts by the X axis's own setting.
  sheet.Sel.SelectOne(nullptr, 5, -1);
  EXPECT_EQ(tab.GetSelectionKind(&count, &editable), 2);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(editable, 1);

  // A band being dragged counts before it is committed.
  sheet.Sel.Clear();
  // Builds the band by hand from two flagged cells of the first row; UpdateBounds then has to
  // derive the count from the flags.
  sheet.Sel.BandKind = 1 | kBandInTable;
  sheet.Sel.CellFlags[7] = kSelInBand;
  sheet.Sel.CellFlags[8] = kSelInBand;
  sheet.Sel.UpdateBounds();
  EXPECT_EQ(tab.GetSelectionKind(&count, &editable), 1);
  EXPECT_EQ(count, 2);
}

TEST_F(GeneralTabTest, RowsCountAsRowsWhereTheYAxisIsNotReduced) {
  CSheet& sheet = tab.Sheets[0];
  int count = 0;
  int editable = 0;
  sheet.Sel.SelectOne(nullptr, -1, 1);
  sheet.Sel.SelectRange(nullptr, -1, 4);
  EXPECT_EQ(tab.GetSelectionKind(&count, &editable), 4);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(editable, 4);
  // Reduced to one index, the Y axis has no rows of its own to count.
  sheet.Y.Single = 1;
  EXPECT_EQ(tab.GetSelectionKind(&count, &editable), 0);
}

}  // namespace
