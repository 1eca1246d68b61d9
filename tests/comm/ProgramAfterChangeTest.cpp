// "Programming after change" with the simulated unit: an edit, Undo and Redo each program only
// the block that holds the changed byte, and the unit ends up with the PC's image; an edit of a
// curve in the curve control likewise.
#include <QCheckBox>

#include "comm/SequencerRig.h"
#include "platform/qt/TUpDown.h"

namespace {
// The write commands (0x01 block 0, 0x02 block 1) among the unit's requests from `from` on.
std::vector<int> Writes(const std::vector<int>& commands) {
  std::vector<int> writes;
  for (int c : commands)
    if (c == 0x01 || c == 0x02) writes.push_back(c);
  return writes;
}
}  // namespace

TEST_F(SequencerRig, EditUndoAndRedoProgramOnlyTheChangedBlock) {
  StartWindow();
  ConnectAndCheck();
  Form().CheckBoxProgHned->setChecked(true);

  // An edit of the base advance (byte 3, block 0) committed as the page commits it.
  const uint8_t before = Form().Params[3];
  const int newValue = before == 15 ? 16 : 15;
  Form().UpDownBaseAdv->SetPosition(newValue);
  int from = Sim().RequestCount();
  Form().ModelRefresh();
  ASSERT_EQ(Form().Params[3], newValue);
  ASSERT_EQ(Form().Request, 98);
  ASSERT_TRUE(RunToIdle("Program device: OK")) << ResultText();
  EXPECT_EQ(Writes(CommandsFrom(from)), std::vector<int>{0x01});
  EXPECT_EQ(Sim().GetImage()[3], newValue);

  // Undo programs the old value back, again in block 0 only.
  from = Sim().RequestCount();
  Form().SpeedButtonZpetClick();
  ASSERT_EQ(Form().Params[3], before);
  ASSERT_EQ(Form().Request, 98);
  ASSERT_TRUE(RunToIdle("Program device: OK")) << ResultText();
  EXPECT_EQ(Writes(CommandsFrom(from)), std::vector<int>{0x01});
  EXPECT_EQ(Sim().GetImage()[3], before);

  // Redo likewise.
  from = Sim().RequestCount();
  Form().SpeedButtonZnovuClick();
  ASSERT_EQ(Form().Request, 98);
  ASSERT_TRUE(RunToIdle("Program device: OK")) << ResultText();
  EXPECT_EQ(Writes(CommandsFrom(from)), std::vector<int>{0x01});
  EXPECT_EQ(Sim().GetImage()[3], newValue);
}

// An edit committed on the tick after "Verify: OK" refreshes the monitor display while the
// unit is still saving: "Program device: OK" must wait for the unit's countdown all the same.
TEST_F(SequencerRig, EditWhileTheUnitSavesKeepsTheSavingDisplay) {
  StartWindow();
  ConnectAndCheck();
  Form().CheckBoxProgHned->setChecked(true);
  const uint8_t before = Form().Params[3];
  Form().UpDownBaseAdv->SetPosition(before == 15 ? 16 : 15);
  Form().ModelRefresh();
  ASSERT_EQ(Form().Request, 98);
  // The tick that verified the write: the unit starts saving now.
  ASSERT_TRUE(TickUntil([&] { return Form().ProgramDone == 1; }, 100)) << ResultText();
  ASSERT_GT(Sim().SavingLeft(), 0);

  // The next edit, as the user makes it between two ticks.
  Form().UpDownBaseAdv->SetPosition(before);
  Form().ModelRefresh();
  ASSERT_EQ(Form().Request, 98);

  int oks = 0;
  std::string last = ResultText();
  for (int i = 0; i < 200 && (oks == 0 || Form().Request != 0 || Form().ComState != 1); ++i) {
    Tick();
    if (ResultText() == "Program device: OK" && last != ResultText()) {
      ++oks;
      EXPECT_EQ(Sim().SavingLeft(), 0) << "OK shown while the unit still saves, tick " << i;
    }
    last = ResultText();
  }
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(Sim().GetImage()[3], before);
}

// An edit of a curve, committed in the curve control as its editor commits it.
TEST_F(SequencerRig, ACurveEditIsProgrammedAfterTheChange) {
  StartWindow();
  ConnectAndCheck();
  Form().CheckBoxProgHned->setChecked(true);
  TTab& tab = *Form().MainTab;
  ASSERT_EQ(tab.CurSheetIndex, 0);
  const uint8_t before = Form().Params[67];
  const int value = before == 33 ? 34 : 33;

  const int from = Sim().RequestCount();
  tab.NoteChange(0, TTabModel::CHANGE_BEGIN);
  tab.CurSheet->Data.Values[7] = value;
  tab.NoteChange(TTabModel::kChangeCells, 0);
  ASSERT_EQ(Form().Params[67], value);
  ASSERT_EQ(Form().Request, 98);
  ASSERT_TRUE(RunToIdle("Program device: OK")) << ResultText();
  // Byte 67 lies in the second block of 50.
  EXPECT_EQ(Writes(CommandsFrom(from)), std::vector<int>{0x02});
  EXPECT_EQ(Sim().GetImage()[67], value);
}
