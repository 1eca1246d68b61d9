#include <gtest/gtest.h>

#include "params/Defaults.h"
#include "params/UndoRing.h"

namespace {
ParamImage Image(uint8_t base) {
  ParamImage p{};
  SetDefaultParams(p);
  p[3] = base;
  return p;
}

class UndoRingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    params = Image(0);
    changed.fill(0);
    ring.Reset(params, 0, changed);
  }
  UndoRing ring;
  ParamImage params;
  ParamFlags changed;
};
}  // namespace

TEST_F(UndoRingTest, APushWithoutChangeStoresNothing) {
  changed[5] = 1;
  EXPECT_FALSE(ring.Push(params, 3, changed));
  EXPECT_EQ(ring.Changed(), 0);
  EXPECT_EQ(ring.Current(), 0);
  EXPECT_FALSE(ring.CanUndo());
  EXPECT_EQ(ring.Slot(0).page, 0);  // the page of a no-change push is not recorded either
  ParamFlags want{};
  want[5] = 1;
  EXPECT_EQ(changed, want);
}

TEST_F(UndoRingTest, PushMarksTheChangedBytesAndUndoRestoresThem) {
  params[3] = 20;
  params[99] = 7;
  ASSERT_TRUE(ring.Push(params, 0, changed));
  ParamFlags want{};
  want[3] = want[99] = 1;
  EXPECT_EQ(changed, want);

  changed.fill(0);
  params[50] = 1;  // an edit not yet pushed is overwritten by the undo as well
  const UndoStep s = ring.Undo(params, changed, 0);
  EXPECT_TRUE(s.moved);
  EXPECT_TRUE(s.changed);
  EXPECT_EQ(s.page, -1);
  EXPECT_EQ(params, Image(0));
  ParamFlags restored{};
  restored[3] = restored[99] = restored[50] = 1;
  EXPECT_EQ(changed, restored);
  EXPECT_TRUE(ring.CanRedo());

  changed.fill(0);
  ring.Redo(params, changed, 0);
  EXPECT_EQ(params[3], 20);
  EXPECT_EQ(params[99], 7);
  EXPECT_EQ(params[50], Image(0)[50]);
  EXPECT_FALSE(ring.CanRedo());
}

TEST_F(UndoRingTest, RingHolds200SnapshotsOf250Pushes) {
  for (int n = 1; n <= 250; ++n) {
    params[3] = static_cast<uint8_t>(n);
    ASSERT_TRUE(ring.Push(params, 0, changed));
  }
  EXPECT_EQ(ring.Current(), 50);
  EXPECT_EQ(ring.Oldest(), 51);
  int undos = 0;
  while (ring.CanUndo()) {
    const UndoStep s = ring.Undo(params, changed, 0);
    ASSERT_TRUE(s.moved);
    ++undos;
    ASSERT_EQ(params[3], 250 - undos);
  }
  EXPECT_EQ(undos, 199);
  EXPECT_EQ(params[3], 51);  // the oldest snapshot still held
  EXPECT_FALSE(ring.Undo(params, changed, 0).moved);
  EXPECT_TRUE(ring.CanRedo());
}

TEST_F(UndoRingTest, AnEditAfterUndoDropsTheRedoSteps) {
  params[3] = 1;
  ring.Push(params, 0, changed);
  params[3] = 2;
  ring.Push(params, 0, changed);
  ring.Undo(params, changed, 0);
  ASSERT_TRUE(ring.CanRedo());
  params[3] = 9;
  ring.Push(params, 0, changed);
  EXPECT_FALSE(ring.CanRedo());
  EXPECT_FALSE(ring.Redo(params, changed, 0).moved);
  EXPECT_EQ(params[3], 9);
}

// Snapshot on page 0, an edit on page 2, a switch to page 1, then Undo: the window goes to
// page 2, where the undone change was made. Redo goes to the page of the snapshot reached.
TEST_F(UndoRingTest, PageToShowAfterUndoAndRedo) {
  params[3] = 5;
  ring.Push(params, 2, changed);
  UndoStep s = ring.Undo(params, changed, 1);
  EXPECT_EQ(s.page, 2);
  s = ring.Redo(params, changed, 2);
  EXPECT_EQ(s.page, -1);  // the snapshot's page is shown already
  s = ring.Undo(params, changed, 0);
  EXPECT_EQ(s.page, -1);  // slot 0 was taken on page 0
  s = ring.Redo(params, changed, 1);
  EXPECT_EQ(s.page, 2);
}

TEST_F(UndoRingTest, ARestoreThatChangesNothingSaysSo) {
  params[3] = 5;
  ring.Push(params, 0, changed);
  params = Image(0);  // the user typed the old value back without a commit
  changed.fill(0);
  const UndoStep s = ring.Undo(params, changed, 0);
  EXPECT_TRUE(s.moved);
  EXPECT_FALSE(s.changed);
  EXPECT_EQ(ring.Changed(), 0);
  EXPECT_EQ(changed, ParamFlags{});
}

TEST_F(UndoRingTest, ResetClearsTheFlagsAndTheSteps) {
  params[3] = 5;
  ring.Push(params, 7, changed);
  ring.Reset(params, 300, changed);
  EXPECT_EQ(changed, ParamFlags{});
  EXPECT_FALSE(ring.CanUndo());
  EXPECT_FALSE(ring.CanRedo());
  EXPECT_EQ(ring.Slot(0).page, 300 & 0xFF);
  EXPECT_EQ(ring.Slot(0).image, params);
}
