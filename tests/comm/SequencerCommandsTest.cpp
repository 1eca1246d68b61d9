// The unit commands end to end: Read, Verify, Program (whole image and changed bytes), Reset,
// the hand-over to the firmware loader, and requests stored while no unit is connected.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <algorithm>

#include "comm/SequencerRig.h"

namespace {

using Failure = UnitSim::Failure;

class SequencerCommands : public SequencerRig {
 protected:
  void SetUp() override {
    SequencerRig::SetUp();
    StartWindow();
    ConnectAndCheck();
    // The buttons and menu items follow the connection on every tick.
    ASSERT_TRUE(Form().ButtonRead->isEnabled());
  }
  UnitSim::Image UnitImage() { return Sim().GetImage(); }
  bool UnitEqualsPc() {
    const UnitSim::Image unit = UnitImage();
    return std::equal(unit.begin(), unit.end(), Form().Params.begin());
  }
};

}  // namespace

TEST_F(SequencerCommands, ReadReplacesThePcImageAndEndsTheFreshInstallation) {
  ASSERT_EQ(Form().Settings.NewInstall, 1);
  Form().CurrentFile = "/tmp/some.ign";
  Form().ParamChanged[3] = 1;
  ASSERT_FALSE(UnitEqualsPc());
  const int from = Sim().RequestCount();
  Form().ButtonRead->click();
  EXPECT_EQ(Form().Request, 64);
  ASSERT_TRUE(RunToIdle("Verify: OK"));
  EXPECT_TRUE(UnitEqualsPc());
  EXPECT_EQ(Form().UnitParams, Form().Params);
  EXPECT_EQ(Form().UnitParamsValid, 1);
  EXPECT_EQ(Form().Settings.NewInstall, 0);
  EXPECT_EQ(Form().ParamChanged[3], 0);
  EXPECT_TRUE(Form().CurrentFile.empty());
  EXPECT_EQ(CommandsFrom(from), (std::vector<int>{0x41, 0x42, 0x41, 0x42}));
  EXPECT_EQ(Form().CGaugeProgram->Progress(), 100);
}

TEST_F(SequencerCommands, ReadWhoseRepliesDifferOnceReadsAgain) {
  const int from = Sim().RequestCount();
  Sim().SetFailure(Failure::FlakyRead, 1);
  Form().MenuRead->trigger();
  ASSERT_TRUE(RunToIdle("Verify: OK"));
  // Two pairs of reads; status polls may come between them, depending on the ticks.
  std::vector<int> reads;
  for (int c : CommandsFrom(from))
    if (c != 0x30) reads.push_back(c);
  EXPECT_EQ(reads, (std::vector<int>{0x41, 0x42, 0x41, 0x42, 0x41, 0x42, 0x41, 0x42}));
  EXPECT_TRUE(UnitEqualsPc());
}

TEST_F(SequencerCommands, ReadWhoseRepliesNeverAgreeKeepsThePcImage) {
  const ParamImage before = Form().Params;
  Form().MenuReadClick();
  // Each second read of a pair comes back changed, so the pair never agrees.
  Tick();
  for (int i = 0; i < 200 && Form().ComState != 1; ++i) {
    if (Form().ComState == 64) Sim().SetFailure(Failure::FlakyRead, 1);
    Tick();
  }
  EXPECT_EQ(ResultText(), "Verify error !");
  EXPECT_EQ(Form().Params, before);
  EXPECT_EQ(Form().Settings.NewInstall, 1);
  EXPECT_EQ(Form().CGaugeProgram->ForeColor(), clRed);
}

TEST_F(SequencerCommands, VerifyIgnoresByteEighteenAndReportsOtherDifferences) {
  UnitSim::Image unit;
  std::copy(Form().Params.begin(), Form().Params.end(), unit.begin());
  unit[18] = static_cast<uint8_t>(unit[18] + 1);
  Sim().SetImage(unit);
  Form().ButtonVerify->click();
  EXPECT_EQ(Form().Request, 80);
  ASSERT_TRUE(RunToIdle("Verify: OK"));

  unit[5] = static_cast<uint8_t>(unit[5] + 1);
  Sim().SetImage(unit);
  const int from = Sim().RequestCount();
  Form().MenuVerify->trigger();
  ASSERT_TRUE(RunToIdle("Verify error !"));
  EXPECT_EQ(CommandsFrom(from), (std::vector<int>{0x41, 0x42, 0x41, 0x42}));  // tried twice
  EXPECT_EQ(Form().CGaugeProgram->ForeColor(), clRed);
  EXPECT_EQ(Form().CGaugeProgram->Progress(), 100);
}

TEST_F(SequencerCommands, ProgramRefusesOnAFreshInstallation) {
  ASSERT_EQ(Form().Settings.NewInstall, 1);
  Form().ButtonProgram->click();
  EXPECT_EQ(Form().Request, 0);
  ASSERT_EQ(TestPrompts().shown.size(), 1u);
  EXPECT_EQ(TestPrompts().shown[0].kind, "box");
  EXPECT_EQ(TestPrompts().shown[0].text, Form().Msg[50]);
  EXPECT_EQ(TestPrompts().shown[0].caption, "Attention");
  EXPECT_EQ(TestPrompts().shown[0].type, Mb::Ok | Mb::IconError);
  Ticks(10);
  EXPECT_EQ(Sim().WriteCount(), 0);

  // After a read the same command stores the request.
  Form().MenuReadClick();
  ASSERT_TRUE(RunToIdle("Verify: OK"));
  Form().MenuProgramClick();
  EXPECT_EQ(Form().Request, 96);
}

// Read, then Verify within one tick: only the verify is carried out.
TEST_F(SequencerCommands, ALaterCommandOverwritesAPendingOne) {
  Form().MenuReadClick();
  Form().MenuVerifyClick();
  EXPECT_EQ(Form().Request, 80);
  ASSERT_TRUE(RunToIdle("Verify: OK", 60) || RunToIdle("Verify error !", 60));
  EXPECT_EQ(Form().Settings.NewInstall, 1);  // no read took place
}

TEST_F(SequencerCommands, ProgramWritesReadsBackFollowsTheSavingAndEndsOnce) {
  Form().Settings.NewInstall = 0;
  ASSERT_FALSE(UnitEqualsPc());
  const int from = Sim().RequestCount();
  Form().MenuProgram->trigger();
  ASSERT_EQ(Form().Request, 96);
  EXPECT_EQ(Form().ProgramAll, 1);
  ASSERT_TRUE(TickUntil([&] { return ResultText() == "Program device: OK"; }, 200));
  EXPECT_TRUE(UnitEqualsPc());
  EXPECT_EQ(Form().UnitParams, Form().Params);
  EXPECT_EQ(Form().UnitParamsValid, 1);

  // The unit checked again, both blocks written and read back, then status polls only.
  const std::vector<int> commands = CommandsFrom(from);
  std::vector<int> operation;
  for (int c : commands)
    if (c != 0x30) operation.push_back(c);
  EXPECT_EQ(operation, (std::vector<int>{0x40, 0x40, 0x01, 0x02, 0x41, 0x42}));

  // The write, the read-back, then the saving display with its gauge from the countdown, then the
  // end.
  std::vector<std::string> shown;
  for (const std::string& r : Results)
    if (shown.empty() || shown.back() != r) shown.push_back(r);
  // ("Verify: OK" gives way to "Saving:" on the same tick when no poll starts with it.)
  const auto programming = std::find(shown.begin(), shown.end(), "Program device:");
  ASSERT_NE(programming, shown.end());
  EXPECT_EQ(
      std::vector<std::string>(programming, shown.end()),
      (std::vector<std::string>{"Program device:", "Verify:", "Saving:", "Program device: OK"}));
  std::vector<int> savingGauge;
  for (size_t i = 0; i < Results.size(); ++i)
    if (Results[i] == "Saving:" && (savingGauge.empty() || savingGauge.back() != Gauge[i]))
      savingGauge.push_back(Gauge[i]);
  // Countdown 1 (set by the sequencer, seen only when no poll starts on that tick), then 200,
  // 133 and 66 from the unit.
  if (!savingGauge.empty() && savingGauge.front() == 99) savingGauge.erase(savingGauge.begin());
  EXPECT_EQ(savingGauge, (std::vector<int>{0, 33, 67}));
  EXPECT_EQ(Form().CGaugeProgram->Progress(), 100);

  // Shown once: later ticks do not report it again.
  const size_t ticks = Results.size();
  Ticks(60);
  for (size_t i = ticks; i < Results.size(); ++i) EXPECT_NE(Results[i], "Saving:");
  EXPECT_EQ(Form().ProgramDone, 0);
}

// Only the blocks that hold changed bytes are written and read back; the unit's image takes
// only those blocks, so a byte in which unit and PC differ stays different.
TEST_F(SequencerCommands, ProgramOfChangedBytesWritesOnlyTheirBlocks) {
  Form().Params[5] = static_cast<uint8_t>(UnitImage()[5] + 1);  // differs, not marked
  Form().Params[60] = static_cast<uint8_t>(UnitImage()[60] + 1);
  Form().ParamChanged.fill(0);
  Form().ParamChanged[60] = 1;
  Form().ProgramAll = 0;
  const int from = Sim().RequestCount();
  Form().Request = 98;
  ASSERT_TRUE(TickUntil([&] { return ResultText() == "Program device: OK"; }, 200));
  std::vector<int> operation;
  for (int c : CommandsFrom(from))
    if (c != 0x30) operation.push_back(c);
  EXPECT_EQ(operation, (std::vector<int>{0x02, 0x42}));
  const UnitSim::Image unit = UnitImage();
  EXPECT_EQ(unit[60], Form().Params[60]);
  EXPECT_NE(unit[5], Form().Params[5]);
  EXPECT_EQ(Form().UnitParams[5], unit[5]);
  EXPECT_EQ(Form().UnitParams[60], unit[60]);
  EXPECT_TRUE(std::equal(unit.begin(), unit.end(), Form().UnitParams.begin()));
  EXPECT_EQ(Form().UnitParamsValid, 1);
  EXPECT_EQ(Form().ParamChanged[60], 0);
}

// Bytes 3 and 60 changed: both blocks go out, and a write that never reads back equal is
// reported as a verify error, never as programmed.
TEST_F(SequencerCommands, ProgramThatNeverReadsBackEqualIsAnError) {
  Form().Params[3] = static_cast<uint8_t>(UnitImage()[3] + 1);
  Form().Params[60] = static_cast<uint8_t>(UnitImage()[60] + 1);
  Form().ParamChanged.fill(0);
  Form().ParamChanged[3] = 1;
  Form().ParamChanged[60] = 1;
  Form().ProgramAll = 0;
  Sim().SetFailure(Failure::FlakyRead);  // byte 7 of every block read comes back changed
  const int from = Sim().RequestCount();
  Form().Request = 98;
  ASSERT_TRUE(RunToIdle("Verify error !"));
  std::vector<int> operation;
  for (int c : CommandsFrom(from))
    if (c != 0x30) operation.push_back(c);
  EXPECT_EQ(operation, (std::vector<int>{0x01, 0x02, 0x41, 0x42, 0x01, 0x02, 0x41, 0x42}));
  Ticks(60);
  for (const std::string& r : Results) EXPECT_NE(r, "Program device: OK");
  EXPECT_EQ(Form().ProgramDone, 0);
  EXPECT_EQ(Form().UnitParamsValid, 0);
  EXPECT_EQ(Form().ParamChanged[3], 1);
}

TEST_F(SequencerCommands, ResetSendsOneRawFrame) {
  const int from = Sim().RequestCount();
  Form().MenuReset->trigger();
  EXPECT_EQ(Form().Request, 128);
  ASSERT_TRUE(TickUntil([&] { return Sim().ResetCount() == 1 && Form().ComState <= 2; }, 30));
  std::vector<int> operation;
  for (int c : CommandsFrom(from))
    if (c != 0x30) operation.push_back(c);
  EXPECT_EQ(operation, (std::vector<int>{0x00}));
  const std::vector<SimRequest> all = Sim().Requests();
  for (const SimRequest& r : all) {
    if (r.command != 0x00) continue;
    EXPECT_EQ(r.data[kResetCodeOffset], kResetCode[0]);
    EXPECT_EQ(r.data[kResetCodeOffset + 1], kResetCode[1]);
  }
  Ticks(20);
  EXPECT_EQ(Sim().ResetCount(), 1);
  EXPECT_NE(Form().Com.ConnectedPort, 0);
}

// 129: the unit is reset and the port handed to the firmware loader; when the loader gives it
// back the search finds the unit again and checks it.
TEST_F(SequencerCommands, ResetForTheFirmwareLoaderHandsThePortOver) {
  Form().Request = 129;
  ASSERT_TRUE(TickUntil([&] { return !Form().LinkEnabled(); }, 30));
  EXPECT_EQ(Sim().ResetCount(), 1);
  EXPECT_EQ(Form().BootloaderPort, 201);
  EXPECT_EQ(Form().Com.ConnectedPort, 0);
  Ticks(10);
  EXPECT_EQ(ComText(), "COM=201 (DISCONECTED)");
  EXPECT_EQ(Form().ComState, 0);
  EXPECT_FALSE(Form().ButtonRead->isEnabled());
  const int seen = Sim().RequestCount();
  Ticks(20);
  EXPECT_EQ(Sim().RequestCount(), seen);  // the port is the loader's

  Form().ReconnectAfterBootloader();
  EXPECT_EQ(Form().BootloaderPort, -1);
  ConnectAndCheck();
  EXPECT_EQ(ComText(), "COM=201");
}

// An edit holding a value above its limit: the limited value is shown and programmed.
TEST_F(SequencerCommands, ProgramTakesTheLimitedValueOfAnEdit) {
  Form().Settings.NewInstall = 0;
  Form().EditBaseAdv->setText("45");
  Form().MenuProgramClick();
  EXPECT_EQ(Form().EditBaseAdv->text(), "40");
  EXPECT_EQ(Form().Params[pb::BaseAdvance], 40);
  ASSERT_TRUE(TickUntil([&] { return ResultText() == "Program device: OK"; }, 200));
  EXPECT_EQ(UnitImage()[pb::BaseAdvance], 40);

  // A programming of changed bytes leaves ProgramAll at 0; the command sets it again.
  Form().ProgramAll = 0;
  Form().MenuProgramClick();
  EXPECT_EQ(Form().ProgramAll, 1);
  EXPECT_EQ(Form().Request, 96);
}
