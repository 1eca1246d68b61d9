// The change bracket on the window's control: merged edits, codes that commit, the bracket of
// an edit, and what a commit does.
#include <gtest/gtest.h>

#include <vector>

#include "TabFixtures.h"

namespace {

constexpr int kKey = 0x610003;
constexpr int kOtherKey = 0x610004;

class ChangeBracket : public WindowTabTest {
 protected:
  void SetUp() override {
    WindowTabTest::SetUp();
    tab.OnChange = [this] { notified.push_back(tab.TickCount); };
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) tab.Tick();
  }
  // An increment of cell 0 of curve A, as an edit makes it: reported before and after.
  void Increment(int key) {
    tab.NoteChange(0, key);
    ++tab.Sheets[0].Data.Values[0];
    tab.NoteChange(TTabModel::kChangeCells, key);
  }

  // The ticks on which the owner heard of a change.
  std::vector<int> notified;
};

TEST_F(ChangeBracket, QuickEditsOfOneItemNotifyOnceFiveTicksAfterTheLast) {
  for (int press = 0; press < 5; ++press) {
    Increment(kKey);
    Ticks(press == 4 ? 0 : 4);
  }
  const int last = tab.TickCount;
  EXPECT_TRUE(notified.empty());
  EXPECT_EQ(tab.ChangeCode, kKey);
  EXPECT_EQ(tab.ChangeKinds, TTabModel::kChangeCells);
  Ticks(4);
  EXPECT_TRUE(notified.empty());
  Ticks(1);
  EXPECT_EQ(notified, (std::vector<int>{last + 5}));
  EXPECT_EQ(tab.Sheets[0].Data.Values[0], 15);
  EXPECT_EQ(tab.ChangeKinds, 0);
  EXPECT_EQ(tab.ChangeCode, 0);
  EXPECT_EQ(tab.ChangeDeadline, 0);
  Ticks(20);
  EXPECT_EQ(notified.size(), 1u);
}

TEST_F(ChangeBracket, AnotherCodeOrCodeZeroCommitsAtOnce) {
  Increment(kKey);
  Ticks(2);
  // The edit of another item commits the pending one at once, and is pending itself.
  Increment(kOtherKey);
  EXPECT_EQ(notified, (std::vector<int>{2}));
  EXPECT_EQ(tab.ChangeCode, kOtherKey);
  Ticks(5);
  EXPECT_EQ(notified, (std::vector<int>{2, 7}));

  // A drag that begins after an increment commits the increment, and its own bracket opens.
  Increment(kKey);
  tab.NoteChange(0, TTabModel::CHANGE_BEGIN);
  EXPECT_EQ(notified.size(), 3u);
  EXPECT_EQ(tab.ChangeCode, TTabModel::CHANGE_BEGIN);
  Ticks(10);
  EXPECT_EQ(notified.size(), 3u);

  tab.Sheets[0].Data.Values[1] = 12;
  tab.NoteChange(TTabModel::kChangeCells, TTabModel::CHANGE_END);
  EXPECT_EQ(notified.size(), 4u);
  EXPECT_EQ(tab.ChangeKinds, 0);

  tab.Sheets[0].Data.Values[1] = 13;
  tab.NoteChange(TTabModel::kChangeCells, 0);
  EXPECT_EQ(notified.size(), 5u);
  EXPECT_EQ(tab.ChangeKinds, 0);
  // With nothing changed nobody is told.
  tab.NoteChange(0, 0);
  Ticks(10);
  EXPECT_EQ(notified.size(), 5u);
}

TEST_F(ChangeBracket, AnEditBracketWaitsForItsEnd) {
  tab.NoteChange(0, TTabModel::CHANGE_BEGIN);
  Ticks(10);
  EXPECT_TRUE(notified.empty());
  EXPECT_EQ(tab.ChangeCode, TTabModel::CHANGE_BEGIN);
  tab.Sheets[0].Data.Values[2] = 70;
  tab.NoteChange(TTabModel::kChangeCells, TTabModel::CHANGE_END);
  EXPECT_EQ(notified.size(), 1u);
  // The change was checked: the advance is held within 0 to 60 degrees.
  EXPECT_EQ(tab.Sheets[0].Data.Values[2], 60);
  EXPECT_EQ(tab.ChangeCode, 0);
}

TEST_F(ChangeBracket, AnEndWithoutABeginChangesNothing) {
  tab.Sheets[0].Data.Values[3] = 99;
  tab.NoteChange(TTabModel::kChangeCells, TTabModel::CHANGE_END);
  EXPECT_TRUE(notified.empty());
  EXPECT_EQ(tab.ChangeKinds, 0);
  EXPECT_EQ(tab.ChangeCode, 0);
  EXPECT_EQ(tab.Sheets[0].Data.Values[3], 99);

  // Nor does it end a pending merge.
  Increment(kKey);
  const int deadline = tab.ChangeDeadline;
  tab.NoteChange(TTabModel::kChangeX, TTabModel::CHANGE_END);
  EXPECT_TRUE(notified.empty());
  EXPECT_EQ(tab.ChangeKinds, TTabModel::kChangeCells);
  EXPECT_EQ(tab.ChangeCode, kKey);
  EXPECT_EQ(tab.ChangeDeadline, deadline);
}

// A commit recomputes a percent sheet's absolute values, tells the owner, and after a change
// of the points resamples the base onto them.
TEST_F(ChangeBracket, ACommitRecomputesPercentValues) {
  const int i = tab.AddSheet("Percent", "RPM", "TP", nullptr, 4, 1, kSheetPercent);
  ASSERT_EQ(i, 2);
  tab.SelectSheet(i);
  CSheet& sheet = tab.Sheets[i];
  sheet.PercentShown = 1;
  sheet.BaseXCount = sheet.BaseYCount = 2;
  sheet.BaseX[1] = 100;
  sheet.BaseY[1] = 100;
  sheet.BaseTable[1] = 1000;
  sheet.BaseTable[kMaxCols + 1] = 1000;
  for (int c = 0; c < 4; ++c) sheet.BaseAtGrid[c] = 200;
  sheet.Data.Values[0] = 50;
  tab.NoteChange(TTabModel::kChangeCells, 0);
  EXPECT_EQ(sheet.AbsValues[0], 100);
  EXPECT_EQ(sheet.BaseAtGrid[0], 200);
  EXPECT_EQ(notified.size(), 1u);

  sheet.X.Values[3] = 50;
  tab.NoteChange(TTabModel::kChangeX, 0);
  EXPECT_EQ(sheet.BaseAtGrid[0], 0);
  EXPECT_EQ(sheet.BaseAtGrid[3], 500);
  // The absolute values were taken before the base moved.
  EXPECT_EQ(sheet.AbsValues[0], 100);
}

}  // namespace
