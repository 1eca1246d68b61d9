// The curve control of the window with the simulated unit connected: the unit's engine speed
// moves the live point.
#include "comm/SequencerRig.h"

// At 3 000 rpm the live point stands at the third point (3 000 rpm); it is on the curve in use
// while curve A is shown and on the other curve while B is.
TEST_F(SequencerRig, TheUnitsEngineSpeedMovesTheLivePoint) {
  StartWindow();
  ConnectAndCheck();
  Sim().SetStatusByte(41, 1);  // the pickup signal runs (record byte 42)
  Sim().SetStatusWord(0, 3000);
  ASSERT_TRUE(TickUntil([&] { return Form().LiveRpm == 3000; }, 20));
  TTab& tab = *Form().MainTab;
  ASSERT_EQ(Form().Params[32], 30);
  Ticks(4);
  EXPECT_EQ(tab.LiveRpm, 3000);
  EXPECT_EQ(tab.Sheets[0].LiveCol, 2);
  EXPECT_EQ(tab.Sheets[0].LiveState, 1);

  // A click on the tab of curve B.
  tab.HoverTab = 2;
  tab.ProcessLButtonDown();
  ASSERT_EQ(tab.CurSheetIndex, 1);
  Ticks(4);
  EXPECT_EQ(tab.Sheets[1].LiveCol, 2);
  EXPECT_EQ(tab.Sheets[1].LiveState, 2);
}
