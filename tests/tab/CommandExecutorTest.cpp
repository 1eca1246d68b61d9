// The command executor: which command reaches which concern, interpolation of a rectangular
// selection, the axis choice, the sheet switch, the position and 3D preset buttons, "Monitor
// Lambda", and the scroll bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TabFixtures.h"

namespace {

// A control that logs the calls its commands make into the concerns around them.
class LoggingTab : public TTabModel {
 public:
  using TTabModel::TTabModel;

  // Holds the calls in the order they came. The overrides only log and never call the base class,
  // so a test sees what a command asked for, not its effect.
  std::vector<std::string> calls;

  void ClipboardCopy() override { calls.push_back("Copy"); }
  void ClipboardCopyTable() override { calls.push_back("CopyTable"); }
  void ClipboardPaste() override { calls.push_back("Paste"); }
  void ClipboardCopyGraph() override { calls.push_back("CopyGraph"); }
  void SetView(int request) override {
    if (request) calls.push_back("SetView " + std::to_string(request));
  }
  void LayoutHeader() override { calls.push_back("LayoutHeader"); }
  void UpdateVisibleRange() override { calls.push_back("UpdateVisibleRange"); }
  // A row of -1 stands for the X axis, as in the selections below.
  void ScrollIntoView(int col, int row) override {
    calls.push_back("ScrollIntoView " + std::to_string(col) + " " + std::to_string(row));
  }
};

class WindowCommands : public TabFixture {
 protected:
  // The log is cleared last, so that calls made while the tab was being filled are not taken for
  // those of a command.
  void SetUp() override {
    TabFixture::SetUp();
    MakeWindowTab(tab, measure);
    CountChanges(tab);
    tab.calls.clear();
  }
  // Cells of row 0 from first to last selected, as a click and a Shift click leave them.
  void SelectCells(int first, int last) {
    sheet.Sel.SelectOne(nullptr, first, 0);
    sheet.Sel.SelectRange(nullptr, last, 0);
  }

  LoggingTab tab{kAdvanceCurvesWidth, kAdvanceCurvesHeight, kAdvanceCurvesStyle, 96};
  // Bound while the fixture is constructed, so it must stay declared after tab.
  CSheet& sheet = tab.Sheets[0];
};

class GeneralCommands : public TabFixture {
 protected:
  void SetUp() override {
    TabFixture::SetUp();
    MakeGeneralTab(tab, measure);
    CountChanges(tab);
    tab.calls.clear();
  }

  LoggingTab tab{kGeneralTabWidth, kGeneralTabHeight, kGeneralTabStyle, 96};
  CSheet& sheet = tab.Sheets[0];
};

TEST_F(WindowCommands, EachCodeReachesItsConcernAndOtherCodesDoNothing) {
  // Codes 5 to 7 ask for view 1, 2 and 4, one bit each. The empty lists are for codes next to ones
  // that do something, such as 100 before 101 and 1000 before 1001, and for a negative one.
  const std::pair<int, std::vector<std::string>> cases[] = {
      {0, {"Copy"}},
      {1, {"CopyTable"}},
      {2, {"Paste"}},
      {40, {"CopyGraph"}},
      {5, {"SetView 1"}},
      {6, {"SetView 2"}},
      {7, {"SetView 4"}},
      {25, {"LayoutHeader"}},
      {8, {}},
      {26, {}},
      {100, {}},
      {1000, {}},
      {-1, {}},
  };
  for (const auto& [code, calls] : cases) {
    tab.calls.clear();
    tab.DoCommand(code);
    EXPECT_EQ(tab.calls, calls) << "command " << code;
  }
  EXPECT_EQ(changes, 0);
}

TEST_F(WindowCommands, AddAndRemoveColumnClearTheSelectionAndLayTheHeaderOut) {
  // 24 takes one of the 15 columns away and 23 adds one, so 23 scrolls to column 14, the last one
  // again.
  tab.DoCommand(24);
  EXPECT_EQ(tab.calls, (std::vector<std::string>{"UpdateVisibleRange", "LayoutHeader"}));
  tab.calls.clear();
  tab.DoCommand(23);
  EXPECT_EQ(tab.calls, (std::vector<std::string>{"UpdateVisibleRange", "ScrollIntoView 14 -1",
                                                 "LayoutHeader"}));
  EXPECT_EQ(sheet.Sel.Count, 0);
  EXPECT_EQ(sheet.X.Count, 15);
}

TEST_F(WindowCommands, InterpolationNeedsMoreThanTwoSelectedItems) {
  sheet.Data.Values[1] = 30;
  SelectCells(0, 1);
  // Two items are both ends of the run, with nothing between them to compute. The selection then
  // stays, where a run that is carried out clears it.
  tab.DoCommand(101);
  EXPECT_EQ(sheet.Data.Values[0], 10);
  EXPECT_EQ(sheet.Data.Values[1], 30);
  EXPECT_EQ(sheet.Sel.Count, 2);
  EXPECT_EQ(changes, 0);
}

TEST_F(WindowCommands, InterpolatedCellsFollowTheRpmOfTheirPoints) {
  // Points at 1,000, 2,000 and 4,000 rpm holding 10, something, 30.
  sheet.X.Values[2] = 40;
  // The scale is 100, so 40 is 4,000 rpm; the next point moves from 40 to 45 to keep the points
  // rising.
  sheet.X.Values[3] = 45;
  tab.AfterChange(&sheet, TTabModel::kChangeX | TTabModel::kChangeReorder);
  sheet.Data.Values[1] = 55;
  sheet.Data.Values[2] = 30;
  SelectCells(0, 2);
  tab.DoCommand(101);
  // The ends 10 and 30 stay, and 2,000 rpm lies a third of the way from 1,000 to 4,000: 10 + 20 /
  // 3 = 16.67, rounded to 17. Going by index would give 20.
  EXPECT_EQ(sheet.Data.Values[1], 17);
  EXPECT_EQ(sheet.Data.Values[3], 10);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(tab.ChangeCode, 0);
  EXPECT_EQ(sheet.Sel.Count, 0);
  EXPECT_EQ(tab.RepaintFlags & 2, 2u);
}

TEST_F(WindowCommands, InterpolatedRpmPointsAreEvenlySpacedByIndex) {
  const int points[] = {10, 12, 13, 40};
  // Only the ends count: from 10 to 40 in three steps gives 10, 20, 30, 40, and the uneven 12 and
  // 13 are overwritten.
  for (int i = 0; i < 4; ++i) sheet.X.Values[i] = points[i];
  tab.AfterChange(&sheet, TTabModel::kChangeX | TTabModel::kChangeReorder);
  sheet.Sel.SelectOne(nullptr, 0, -1);
  sheet.Sel.SelectRange(nullptr, 3, -1);
  tab.DoCommand(101);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(sheet.X.Values[i] * sheet.X.Scale, 1000.0 * (i + 1));
  EXPECT_EQ(changes, 1);
}

TEST_F(WindowCommands, ASelectionThatIsNoRectangleIsNotInterpolated) {
  sheet.Data.Values[1] = 55;
  sheet.Data.Values[2] = 30;
  // A rectangle first, then three cells with a gap: its rectangle is stale.
  SelectCells(0, 2);
  TSel& sel = sheet.Sel;
  // The selection is put together by hand as a band: flags first, then UpdateBounds, then Commit.
  // Column 2 is the gap.
  sel.Clear();
  sel.BandKind = 1;
  for (int c : {0, 1, 3}) sel.CellFlags[c] = kSelInBand;
  sel.UpdateBounds();
  sel.Commit(nullptr);
  // Three items pass the limit of more than two, so only the missing rectangle can stop the
  // command.
  ASSERT_EQ(sel.Count, 3);
  ASSERT_EQ(sel.IsRect, 0);
  tab.DoCommand(101);
  EXPECT_EQ(sheet.Data.Values[1], 55);
  EXPECT_EQ(changes, 0);
}

TEST_F(WindowCommands, CellsThatAreNotEditableAreNotInterpolated) {
  sheet.Data.Values[1] = 55;
  sheet.Data.Editable = 0;
  SelectCells(0, 2);
  tab.DoCommand(101);
  // Cells 0 and 2 both hold 10, so an interpolation would have turned the 55 into 10.
  EXPECT_EQ(sheet.Data.Values[1], 55);
}

TEST_F(GeneralCommands, RowsAndBlocksAreInterpolatedToo) {
  // The row points are 0, 9, 18, 27 at first; these two leave that line but still rise, and the
  // command has to bring them back.
  sheet.Y.Values[1] = 5;
  sheet.Y.Values[2] = 7;
  tab.AfterChange(&sheet, TTabModel::kChangeY | TTabModel::kChangeReorder);
  sheet.Sel.SelectOne(nullptr, -1, 0);
  sheet.Sel.SelectRange(nullptr, -1, 3);
  tab.DoCommand(101);
  EXPECT_EQ((std::vector<int>(sheet.Y.Values.get(), sheet.Y.Values.get() + 4)),
            (std::vector<int>{0, 9, 18, 27}));

  // A 3 x 3 block from its corners, over evenly spaced points.
  const auto cell = [this](int c, int r) -> int32_t& {
    // A row takes kMaxCols values in the array, however many columns the sheet uses.
    return sheet.Data.Values[c + kMaxCols * r];
  };
  cell(0, 0) = 10;
  cell(2, 0) = 30;
  cell(0, 2) = 20;
  cell(2, 2) = 40;
  // This relies on the interpolation above, which made the first three rows evenly spaced again.
  sheet.Sel.SelectOne(nullptr, 0, 0);
  sheet.Sel.SelectRange(nullptr, 2, 2);
  tab.DoCommand(101);
  // Halfway along the edges lie (10 + 30) / 2 = 20 and (10 + 20) / 2 = 15; the centre is the mean
  // of the four corners, 100 / 4 = 25.
  EXPECT_EQ(cell(1, 0), 20);
  EXPECT_EQ(cell(0, 1), 15);
  EXPECT_EQ(cell(1, 1), 25);
  EXPECT_EQ(cell(3, 1), GeneralTabCell(0, 3, 1));
  EXPECT_EQ(changes, 2);
}

// Kinds of the X and Y axes, and whether "only X", "only Y" and "both" act on them.
struct AxisChoice {
  int xKind;
  int yKind;
  bool acts[3];
};

class AxisCommands : public GeneralCommands, public ::testing::WithParamInterface<AxisChoice> {};

TEST_P(AxisCommands, ObeyTheAxisKinds) {
  const AxisChoice& choice = GetParam();
  for (int code = 13; code <= 15; ++code) {
    sheet.X.Kind = choice.xKind;
    sheet.Y.Kind = choice.yKind;
    sheet.X.Single = sheet.Y.Single = 0;
    for (int b = 13; b <= 15; ++b) tab.Buttons[b].Down = 0;
    changes = 0;
    tab.DoCommand(code);
    const bool acts = choice.acts[code - 13];
    SCOPED_TRACE("command " + std::to_string(code));
    EXPECT_EQ(changes, acts ? 1 : 0);
    for (int b = 13; b <= 15; ++b) EXPECT_EQ(tab.Buttons[b].Down, acts && b == code ? 1 : 0);
    // The flags are crossed: "only Y" makes X single and "only X" makes Y single, while "both"
    // leaves the two at 0.
    EXPECT_EQ(sheet.X.Single, acts && code == 14 ? 1 : 0);
    EXPECT_EQ(sheet.Y.Single, acts && code == 13 ? 1 : 0);
  }
}

// The rows fit one rule: "only X" acts if Y is not 0 and X is not 2, "only Y" if X is not 0 and Y
// is not 2, and "both" if neither is 2.
INSTANTIATE_TEST_SUITE_P(Kinds, AxisCommands,
                         ::testing::Values(AxisChoice{1, 1, {true, true, true}},
                                           AxisChoice{2, 1, {false, true, false}},
                                           AxisChoice{1, 0, {false, true, true}},
                                           AxisChoice{0, 1, {true, false, true}},
                                           AxisChoice{0, 2, {true, false, false}}));

TEST_F(GeneralCommands, SheetOnOffTogglesAndTellsTheOwner) {
  tab.DoCommand(19);
  EXPECT_EQ(sheet.Enabled, 0);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(tab.RepaintFlags & 2, 2u);
  tab.DoCommand(19);
  EXPECT_EQ(sheet.Enabled, 1);
  EXPECT_EQ(changes, 2);
  // A sheet that is not shown is switched on, whatever its switch says.
  sheet.Shown = 0;
  tab.DoCommand(19);
  EXPECT_EQ(sheet.Enabled, 1);
  sheet.Enabled = 0;
  tab.DoCommand(19);
  EXPECT_EQ(sheet.Enabled, 1);
}

TEST_F(GeneralCommands, PositionCommandsSetTheModeAndTheirButtons) {
  // Each code differs from the mode before it, since a command for the current mode reports
  // nothing. The loop ends on 20, which the repeat below needs.
  for (int code : {21, 22, 20}) {
    changes = 0;
    tab.DoCommand(code);
    EXPECT_EQ(tab.PositionMode, code - 20);
    for (int b = 20; b <= 22; ++b) EXPECT_EQ(tab.Buttons[b].Down, b == code ? 1 : 0);
    EXPECT_EQ(changes, 1);
  }
  // The mode it has already changes nothing.
  tab.Buttons[21].Down = 1;
  // Button 21 is down as a marker: had the command gone through, it would have released it. The
  // count of 1 is left from the last round.
  tab.DoCommand(20);
  EXPECT_EQ(tab.Buttons[21].Down, 1);
  EXPECT_EQ(changes, 1);
}

TEST_F(GeneralCommands, PresetViewsSetTheAnglesAndTheirButtons) {
  const int angles[3][3] = {{-18, 0, 0}, {-5, 4, 0}, {-5, 24, 0}};
  for (int code : {16, 18, 17}) {
    tab.RepaintFlags = 0;
    tab.DoCommand(code);
    EXPECT_EQ(std::vector<int>(tab.Graph.Angles, tab.Graph.Angles + 3),
              std::vector<int>(angles[code - 16], angles[code - 16] + 3));
    for (int b = 16; b <= 18; ++b) EXPECT_EQ(tab.Buttons[b].Down, b == code ? 1 : 0);
    EXPECT_EQ(tab.RepaintFlags & 2, 2u);
  }
}

TEST_F(GeneralCommands, EditableCommandsFollowTheirButtons) {
  // The command takes over the button's state instead of toggling, so the button has to be set
  // first.
  tab.Buttons[10].Down = 0;
  tab.DoCommand(10);
  EXPECT_EQ(sheet.X.Editable, 0);
  tab.Buttons[12].Down = 0;
  tab.DoCommand(12);
  EXPECT_EQ(sheet.Data.Editable, 0);
  tab.Buttons[12].Down = 1;
  tab.DoCommand(12);
  EXPECT_EQ(sheet.Data.Editable, 1);
  EXPECT_EQ(sheet.Y.Editable, 1);
}

TEST_F(GeneralCommands, MonitorLambdaClearsTheLambdaArraysWhereThereAreAny) {
  CSheet& recording = tab.Sheets[1];
  // Only this sheet gets an array; the first one has none, and the command must pass over it.
  recording.Flags |= kSheetLambda;
  recording.Lambda = std::make_unique<uint8_t[]>(kMaxCells);
  std::fill_n(recording.Lambda.get(), kMaxCells, 7);
  ASSERT_FALSE(sheet.Lambda);
  // Switching on leaves the array as it is; switching off sets all of it to 0.
  tab.DoCommand(25);
  EXPECT_EQ(tab.MonitorLambda, 1);
  EXPECT_EQ(recording.Lambda[kMaxCells - 1], 7);
  tab.DoCommand(25);
  EXPECT_EQ(tab.MonitorLambda, 0);
  EXPECT_EQ(std::count(recording.Lambda.get(), recording.Lambda.get() + kMaxCells, 0), kMaxCells);
  EXPECT_FALSE(sheet.Lambda);
}

TEST_F(GeneralCommands, ScrollCommandsTakeTheScrollBarsPositions) {
  tab.SpinShown = 1;
  tab.HScroll.Position = 4;
  tab.DoCommand(1001);
  EXPECT_EQ(sheet.X.First, 4);
  EXPECT_EQ(tab.SpinShown, 0);
  EXPECT_EQ(tab.RepaintFlags & 1, 1u);
  tab.VScroll.Position = 3;
  tab.DoCommand(1002);
  EXPECT_EQ(sheet.Y.First, 3);
  EXPECT_EQ(tab.calls, (std::vector<std::string>(2, "UpdateVisibleRange")));
}

TEST_F(GeneralCommands, TheColumnsFollowAHeldScrollArrowAsItRepeats) {
  // The bar below the eight shown of twenty columns, as the layout places it.
  TTabScroll& bar = tab.HScroll;
  bar.Horizontal = 1;
  bar.Visible = 1;
  bar.Rect = TRect{90, 300, 290, 315};
  bar.Total = kGeneralTabCols;
  bar.Page = 8;
  bar.MouseX = 285;
  bar.MouseY = 307;
  bar.MouseMove();
  // The press itself moves the bar by one, before any tick; command 1001 then carries that to the
  // sheet.
  ASSERT_EQ(bar.MouseDown() & kScrollMoved, kScrollMoved);
  tab.DoCommand(1001);
  EXPECT_EQ(sheet.X.First, 1);
  for (int tick = 0; tick < 6; ++tick) {
    tab.Tick();
    EXPECT_EQ(sheet.X.First, bar.Position) << "tick " << tick;
  }
  // From 1 to 5 in six ticks: some ticks pass without a step.
  EXPECT_EQ(sheet.X.First, 5);
}

}  // namespace
