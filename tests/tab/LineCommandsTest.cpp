// Inserting and deleting columns and rows: the new line's values, the limits with their boxes,
// the deletion of selected lines, the delayed commit of "Remove column", and the sheets that
// follow a link group.
#include <gtest/gtest.h>

#include <vector>

#include "HandLayout.h"
#include "TabFixtures.h"
#include "foundation/LangText.h"
#include "support/TestPrompts.h"

namespace {

constexpr int kColumns = 1;
constexpr int kRows = 0;

std::vector<int> Points(const CAxe& axis) {
  return std::vector<int>(axis.Values.get(), axis.Values.get() + axis.Count);
}

std::vector<int> Row(const CSheet& sheet, int row) {
  const int32_t* first = sheet.Data.Values.get() + kMaxCols * row;
  return std::vector<int>(first, first + sheet.X.Count);
}

std::vector<int> Column(const CSheet& sheet, int col) {
  std::vector<int> cells;
  for (int r = 0; r < sheet.Y.Count; ++r) cells.push_back(sheet.Data.Values[col + kMaxCols * r]);
  return cells;
}

// The X points and row 0 of a sheet set to short lists, checked in.
void SetColumns(TTabModel& tab, CSheet& sheet, const std::vector<int>& points,
                const std::vector<int>& cells) {
  sheet.X.Count = static_cast<int>(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    sheet.X.Values[i] = points[i];
    sheet.Data.Values[i] = cells[i];
  }
  tab.AfterChange(&sheet,
                  TTabModel::kChangeX | TTabModel::kChangeCells | TTabModel::kChangeReorder);
}

// The boxes shown so far, as "caption: text".
std::vector<std::string> Boxes() {
  std::vector<std::string> boxes;
  for (const ScriptedPrompts::Shown& shown : TestPrompts().shown)
    if (shown.kind == "box") boxes.push_back(shown.caption + ": " + shown.text);
  return boxes;
}

class InsertColumn : public GeneralTabTest {
 protected:
  CSheet& sheet = tab.Sheets[0];
};

TEST_F(InsertColumn, ANewColumnTakesTheTruncatedMeanOfItsNeighboursOrACopyAtAnEnd) {
  // Without a gap between points the normalisation keeps what the insertion made.
  sheet.X.MinGap = 0;
  sheet.Data.MinRaw = -10;
  SetColumns(tab, sheet, {10, 20, 30}, {-3, 0, 7});
  tab.InsertLine(kColumns, 0);
  EXPECT_EQ(Points(sheet.X), (std::vector<int>{10, 10, 20, 30}));
  EXPECT_EQ(Row(sheet, 0), (std::vector<int>{-3, -3, 0, 7}));

  SetColumns(tab, sheet, {11, 20, 30}, {-3, 0, 7});
  sheet.Data.Values[kMaxCols * 5] = 21;
  sheet.Data.Values[1 + kMaxCols * 5] = 26;
  tab.InsertLine(kColumns, 1);
  EXPECT_EQ(Points(sheet.X), (std::vector<int>{11, 15, 20, 30}));
  EXPECT_EQ(Row(sheet, 0), (std::vector<int>{-3, -1, 0, 7}));
  // Every row gets the mean of its own neighbours.
  EXPECT_EQ(Row(sheet, 5)[1], 23);

  // With the axis's gap the commit pushes the copy at the start apart.
  sheet.X.MinGap = 1;
  SetColumns(tab, sheet, {10, 20, 30}, {1, 2, 3});
  tab.InsertLine(kColumns, 0);
  EXPECT_EQ(Points(sheet.X), (std::vector<int>{9, 10, 20, 30}));
}

TEST_F(InsertColumn, AnIndexOutsideTheAxisInsertsAtItsNearEnd) {
  sheet.X.MinGap = 0;
  SetColumns(tab, sheet, {10, 20, 30}, {1, 2, 3});
  tab.InsertLine(kColumns, -5);
  EXPECT_EQ(Points(sheet.X), (std::vector<int>{10, 10, 20, 30}));
  // Nothing larger stands in the slot beyond the points.
  sheet.X.Values[4] = 0;
  tab.InsertLine(kColumns, 99);
  EXPECT_EQ(Points(sheet.X), (std::vector<int>{10, 10, 20, 30, 30}));
  EXPECT_EQ(Row(sheet, 0), (std::vector<int>{1, 1, 2, 3, 3}));
}

TEST_F(InsertColumn, TheNewColumnIsSelectedAndOneChangeIsCommittedAtOnce) {
  SetColumns(tab, sheet, {10, 20, 30, 40}, {1, 2, 3, 4});
  tab.InsertLine(kColumns, 2);
  const TSel& sel = sheet.Sel;
  EXPECT_EQ(sel.Kind, 1);
  EXPECT_EQ(sel.Count, kGeneralTabRows);
  EXPECT_EQ(sel.Box[0], 2);
  EXPECT_EQ(sel.Box[2], 2);
  EXPECT_EQ(sel.Flags(2, kGeneralTabRows - 1) & kSelSelected, kSelSelected);
  EXPECT_EQ(sel.Flags(1, 0), 0);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(tab.ChangeCode, 0);
  EXPECT_EQ(tab.ChangeKinds, 0);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(InsertColumn, TheTableScrollsToTheNewColumn) {
  sheet.X.Count = 15;
  LayOutByHand(tab);
  ASSERT_EQ(tab.ShownCols, 8);
  tab.InsertLine(kColumns, 14);
  EXPECT_EQ(sheet.X.First, 14 - 8 + 1);
  EXPECT_EQ(sheet.Y.First, 0);
  tab.InsertLine(kColumns, 2);
  EXPECT_EQ(sheet.X.First, 2);
}

TEST_F(WindowTabTest, OnAReducedRowOnlyTheShownCellOfTheNewColumnIsSelected) {
  CSheet& sheet = tab.Sheets[0];
  tab.DoCommand(24);
  tab.InsertLine(kColumns, 3);
  EXPECT_EQ(sheet.Sel.Kind, 1);
  EXPECT_EQ(sheet.Sel.Count, 1);
  EXPECT_EQ(sheet.Sel.Flags(3, 0), kSelSelected);
}

TEST_F(WindowTabTest, AppendingKeepsALargerValueLeftInTheSlot) {
  CSheet& sheet = tab.Sheets[0];
  tab.DoCommand(24);
  ASSERT_EQ(sheet.X.Count, 14);
  // The removed last point's 150 still stands in the slot beyond the points.
  tab.DoCommand(23);
  EXPECT_EQ(sheet.X.Count, 15);
  EXPECT_EQ(sheet.X.Values[14], 150);
  EXPECT_EQ(sheet.Data.Values[14], 10);
  EXPECT_EQ(sheet.Sel.Count, 0);

  // A smaller value in the slot gives way to a copy of the last point (kept equal here, with
  // no gap between points).
  tab.DoCommand(24);
  sheet.X.MinGap = 0;
  sheet.X.Values[14] = 20;
  tab.DoCommand(23);
  EXPECT_EQ(sheet.X.Values[13], 140);
  EXPECT_EQ(sheet.X.Values[14], 140);
}

TEST_F(WindowTabTest, AtFifteenPointsTheLimitBoxAppearsAndNothingChanges) {
  CSheet& sheet = tab.Sheets[0];
  const std::vector<int> points = Points(sheet.X);
  tab.DoCommand(23);
  tab.InsertLine(kColumns, 4);
  EXPECT_EQ(Boxes(), (std::vector<std::string>(
                         2, "Error: Column count is on maximum !\nDelete some first...")));
  EXPECT_EQ(TestPrompts().shown[0].type & Mb::IconMask, Mb::IconError);
  EXPECT_EQ(Points(sheet.X), points);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(tab.ChangeCode, 0);

  TestPrompts().Clear();
  LngIndex = 1;
  tab.InsertLine(kColumns, 4);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{
                         "Error: Spaltenanzahl ist auf maximal !\nLöschen einige erste..."}));
}

TEST_F(GeneralTabTest, RowsHaveTheirOwnLimitBox) {
  tab.InsertLine(kRows, 3);
  EXPECT_EQ(Boxes(),
            (std::vector<std::string>{"Error: Row count is on maximum !\nDelete some first..."}));
  EXPECT_EQ(tab.Sheets[0].Y.Count, kGeneralTabRows);
}

TEST_F(GeneralTabTest, ARowInsertedInsideTakesTheMeanOfTheRowsBesideIt) {
  CSheet& sheet = tab.Sheets[0];
  sheet.Y.Count = 4;
  tab.InsertLine(kRows, 2);
  EXPECT_EQ(Points(sheet.Y), (std::vector<int>{0, 9, 13, 18, 27}));
  EXPECT_EQ(Row(sheet, 2)[0], (GeneralTabCell(0, 0, 1) + GeneralTabCell(0, 0, 2)) / 2);
  EXPECT_EQ(Row(sheet, 3)[0], GeneralTabCell(0, 0, 2));
  EXPECT_EQ(sheet.Sel.Count, kGeneralTabCols);
  EXPECT_EQ(changes, 1);
}

TEST_F(GeneralTabTest, AxesThatTakeNoNewPointsAreLeftAlone) {
  CSheet& sheet = tab.Sheets[0];
  sheet.X.Count = 10;
  sheet.X.Insertable = 0;
  tab.InsertLine(kColumns, 3);
  tab.DeleteLine(kColumns, 3);
  tab.DeleteSelectedLines(kColumns);
  EXPECT_EQ(sheet.X.Count, 10);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(changes, 0);
}

TEST_F(WindowTabTest, DeletingTheLastPointOrAPointOfAReducedAxisDoesNothing) {
  CSheet& sheet = tab.Sheets[0];
  sheet.X.Count = 1;
  tab.DoCommand(24);
  tab.DeleteLine(kColumns, 0);
  EXPECT_EQ(sheet.X.Count, 1);
  // The row is reduced to one index.
  tab.DeleteLine(kRows, 0);
  EXPECT_EQ(sheet.Y.Count, 1);
  for (int i = 0; i < 10; ++i) tab.Tick();
  EXPECT_EQ(changes, 0);
}

TEST_F(WindowTabTest, RemoveColumnTellsTheOwnerFiveTicksAfterTheClick) {
  CSheet& sheet = tab.Sheets[0];
  // "Remove column" where the layout puts it beside the table, placed here by hand.
  TTabButton& remove = tab.Buttons[24];
  remove.Visible = 0x10;
  remove.Rect = TRect{1060, 120, 1075, 135};
  tab.SetMousePos(1067, 127);
  tab.ProcessLButtonDown();
  tab.ProcessLButtonUp();
  EXPECT_EQ(sheet.X.Count, 14);
  EXPECT_EQ(sheet.Sel.Count, 0);
  for (int tick = 1; tick <= 4; ++tick) {
    tab.Tick();
    EXPECT_EQ(changes, 0) << "tick " << tick;
  }
  tab.Tick();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(tab.ChangeCode, 0);
}

class DeleteSelected : public GeneralTabTest {
 protected:
  // Cells marked for a band and committed as the selection.
  void SelectCells(const std::vector<std::pair<int, int>>& cells) {
    TSel& sel = sheet.Sel;
    sel.Clear();
    sel.BandKind = 1;
    for (const auto& [c, r] : cells) sel.CellFlags[c + kMaxCols * r] |= kSelInBand;
    sel.UpdateBounds();
    sel.Commit(nullptr);
  }
  std::vector<std::pair<int, int>> WholeColumn(int col) {
    std::vector<std::pair<int, int>> cells;
    for (int r = 0; r < kGeneralTabRows; ++r) cells.emplace_back(col, r);
    return cells;
  }

  CSheet& sheet = tab.Sheets[0];
};

TEST_F(DeleteSelected, OnlyFullySelectedColumnsGoAndThePartlySelectedOneStaysSelected) {
  std::vector<std::pair<int, int>> cells = WholeColumn(5);
  const std::vector<std::pair<int, int>> six = WholeColumn(6);
  cells.insert(cells.end(), six.begin(), six.end());
  for (int r = 0; r < 4; ++r) cells.emplace_back(3, r);
  SelectCells(cells);
  tab.DeleteSelectedLines(kColumns);
  EXPECT_EQ(sheet.X.Count, kGeneralTabCols - 2);
  EXPECT_EQ(sheet.X.Values[5], 80);
  EXPECT_EQ(sheet.Data.Values[5], GeneralTabCell(0, 7, 0));
  // What is left of the selection: the four cells of column 3, one column wide.
  EXPECT_EQ(sheet.Sel.Kind, 1);
  EXPECT_EQ(sheet.Sel.Count, 4);
  EXPECT_EQ(sheet.Sel.Box[0], 3);
  EXPECT_EQ(sheet.Sel.Box[3], 3);
  EXPECT_EQ(sheet.Sel.IsRect, 1);
  EXPECT_EQ(sheet.Sel.Rect[2], 0);
  EXPECT_EQ(sheet.Sel.Rect[3], 3);
  // Both deletions are one change, told at once.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(tab.ChangeCode, 0);
}

TEST_F(DeleteSelected, ASelectionOfColumnsGoesDownToTheAxisMinimum) {
  // Columns 0 to 3 of 4; the axis keeps at least 2 points.
  sheet.X.Count = 4;
  sheet.Sel.SelectOne(nullptr, 0, -1);
  sheet.Sel.SelectRange(nullptr, 3, -1);
  ASSERT_EQ(sheet.Sel.Kind, 2);
  tab.DeleteSelectedLines(kColumns);
  EXPECT_EQ(sheet.X.Count, 2);
  EXPECT_EQ(Points(sheet.X), (std::vector<int>{30, 40}));
  // The two columns that had to stay are still selected.
  EXPECT_EQ(sheet.Sel.Kind, 2);
  EXPECT_EQ(sheet.Sel.Count, 2);
  EXPECT_EQ(changes, 1);
}

TEST_F(DeleteSelected, RowsGoTheSameWay) {
  sheet.Sel.SelectOne(nullptr, -1, 2);
  tab.DeleteSelectedLines(kRows);
  EXPECT_EQ(sheet.Y.Count, kGeneralTabRows - 1);
  EXPECT_EQ(sheet.Y.Values[2], 27);
  EXPECT_EQ(Column(sheet, 0)[2], GeneralTabCell(0, 0, 3));
  EXPECT_EQ(sheet.Sel.Count, 0);
  EXPECT_EQ(sheet.Sel.Kind, 0);
}

class LinkedSheets : public GeneralTabTest {
 protected:
  void SetUp() override {
    GeneralTabTest::SetUp();
    leader.LinkGroup = 1;
    follower.LinkedTo = 1;
    for (CSheet* sheet : {&leader, &follower}) sheet->X.Count = 10;
  }

  CSheet& leader = tab.Sheets[0];
  CSheet& follower = tab.Sheets[1];
};

TEST_F(LinkedSheets, AFollowerInsertsAndDeletesWithItsLeader) {
  tab.InsertLine(kColumns, 4);
  EXPECT_EQ(leader.X.Count, 11);
  EXPECT_EQ(follower.X.Count, 11);
  EXPECT_EQ(follower.X.Values[4], 45);
  EXPECT_EQ(follower.Data.Values[4], (GeneralTabCell(1, 3, 0) + GeneralTabCell(1, 4, 0)) / 2);
  EXPECT_EQ(tab.CurSheet, &leader);
  EXPECT_EQ(changes, 1);

  follower.Sel.SelectOne(nullptr, 2, 2);
  tab.DeleteLine(kColumns, 4);
  EXPECT_EQ(follower.X.Count, 10);
  EXPECT_EQ(follower.X.Values[4], 50);
  EXPECT_EQ(follower.Sel.Count, 0);
  EXPECT_EQ(tab.CurSheet, &leader);

  leader.Y.Count = 6;
  follower.Y.Count = 6;
  tab.InsertLine(kRows, 6);
  EXPECT_EQ(follower.Y.Count, 7);
  EXPECT_EQ(tab.CurSheetIndex, 0);
}

TEST_F(LinkedSheets, AFollowerWithoutRoomStaysAsItIsAndShowsNoBox) {
  // The follower's axis fills its arrays.
  follower.X.Max = follower.X.Count = kMaxCols;
  for (int c = 0; c < kMaxCols; ++c) follower.X.Values[c] = 5 + 3 * c;
  tab.AfterChange(&follower, TTabModel::kChangeX | TTabModel::kChangeReorder);
  const std::vector<int> points = Points(follower.X);
  tab.InsertLine(kColumns, 9);
  EXPECT_EQ(leader.X.Count, 11);
  EXPECT_EQ(follower.X.Count, kMaxCols);
  EXPECT_EQ(Points(follower.X), points);
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
