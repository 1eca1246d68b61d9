// The curve control of the window with the simulated unit connected: an edit of a curve is
// programmed when "Programming after change" is ticked, and the unit's engine speed moves the
// live point.
#include <QCheckBox>

#include "comm/SequencerRig.h"

namespace {

// An edit of the control's current sheet, committed as the editor commits it.
void CommitCell(TTab& tab, int col, int value) {
  tab.NoteChange(0, TTabModel::CHANGE_BEGIN);
  tab.CurSheet->Data.Values[col] = value;
  tab.NoteChange(TTabModel::kChangeCells, 0);
}

// The write commands (0x01 block 0, 0x02 block 1) among the unit's requests.
std::vector<int> Writes(const std::vector<int>& commands) {
  std::vector<int> writes;
  for (int c : commands)
    if (c == 0x01 || c == 0x02) writes.push_back(c);
  return writes;
}

}  // namespace

TEST_F(SequencerRig, ACurveEditIsProgrammedAfterTheChange) {
  StartWindow();
  ConnectAndCheck();
  Form().CheckBoxProgHned->setChecked(true);
  TTab& tab = *Form().MainTab;
  ASSERT_EQ(tab.CurSheetIndex, 0);
  const uint8_t before = Form().Params[67];
  const int value = before == 33 ? 34 : 33;

  const int from = Sim().RequestCount();
  CommitCell(tab, 7, value);
  ASSERT_EQ(Form().Params[67], value);
  ASSERT_EQ(Form().Request, 98);
  ASSERT_TRUE(RunToIdle("Program device: OK")) << ResultText();
  // Byte 67 lies in the second block of 50.
  EXPECT_EQ(Writes(CommandsFrom(from)), std::vector<int>{0x02});
  EXPECT_EQ(Sim().GetImage()[67], value);
}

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
