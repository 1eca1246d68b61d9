// The sequencer with a unit that speaks only the W frames: the search finds it on the first W
// row, and the connection check, Program and Reset run over W requests of 32 data bytes each.
#include <gtest/gtest.h>

#include <QAction>
#include <algorithm>

#include "comm/FrameProtocol.h"
#include "comm/SequencerRig.h"

namespace {

// Drives the sequencer tick by tick against a simulated unit with the IGN family switched off and
// compares the W requests the unit recorded with exact lists. A test first connects through
// ConnectOverW, which leaves the connection check finished. It then notes the request count,
// starts an operation through a menu item or a stored request, and ticks until the result shows.
// Operation() turns the requests recorded since that count into command and address pairs, so the
// count must be taken before the operation starts.
class SequencerWFamily : public SequencerRig {
 protected:
  // Connects through the IGN rows, which the unit leaves unanswered, to the first W row.
  void ConnectOverW() {
    Sim().SetFamilies(false, true);
    StartWindow();
    unitAnswers_ = false;  // the IGN probes get no reply: no long waits for one
    ASSERT_TRUE(TickUntil(
        [&] { return Form().Com.Slots[0].Row >= 1 || Form().Com.ConnectedPort != 0; }, 100));
    // From here replies are due, so each tick may again wait up to 3 s for one instead of 25 ms;
    // with the short bound a tick could end before the reply is in.
    unitAnswers_ = true;
    ConnectAndCheck();
    ASSERT_EQ(Form().Com.Connected.Frame.Protocol, kProtocolWcom);
  }
  // The W requests from the `from`-th on, status polls left out.
  std::vector<std::pair<int, int>> Operation(int from) {
    std::vector<std::pair<int, int>> out;
    const std::vector<SimRequest> all = Sim().Requests();
    for (size_t i = static_cast<size_t>(from); i < all.size(); ++i) {
      EXPECT_TRUE(all[i].wcom) << i;
      // Status polls go out between operations as well, so leaving them out keeps the expected
      // lists free of tick timing.
      if (all[i].command != kWcomCmdStatus) out.emplace_back(all[i].command, all[i].address);
    }
    return out;
  }
};

}  // namespace

TEST_F(SequencerWFamily, ConnectionCheckReadsInThirtyTwoByteBlocks) {
  ConnectOverW();
  EXPECT_EQ(ConnectionText(), "Pelmox v109 (hw:1) connected");
  EXPECT_EQ(Form().UnitParamsValid, 1);
  const UnitSim::Image unit = Sim().GetImage();
  EXPECT_TRUE(std::equal(unit.begin(), unit.end(), Form().UnitParams.begin()));
  EXPECT_EQ(Form().UnitInfo[10], 109);

  std::vector<int> commands;
  for (const SimRequest& r : Sim().Requests())
    if (r.wcom) commands.push_back(r.command);
  const int I = kWcomCmdInfo, S = kWcomCmdStatus, R = kWcomCmdRead;
  // The eight reads are twice the four 32-byte blocks that cover the image. The trailing status
  // polls depend on the tick at which ConnectAndCheck returns, so extra ticks before this
  // comparison could lengthen the list.
  EXPECT_EQ(commands,
            (std::vector<int>{kWcomCmdIdentify, I, I, I, I, S, S, R, R, R, R, R, R, R, R, S, S}));
  // Polls go on in W status requests carrying the unit type.
  const int polls = Sim().RequestCount();
  Ticks(8);
  const std::vector<SimRequest> all = Sim().Requests();
  ASSERT_GT(static_cast<int>(all.size()), polls);
  EXPECT_EQ(all.back().command, kWcomCmdStatus);
  EXPECT_EQ(Form().MonitorData.Byte(50), 109);
  EXPECT_EQ(Form().UnitKeyText, "RSKEY=109");
}

TEST_F(SequencerWFamily, ProgramWritesEveryBlockAndFollowsTheSaving) {
  ConnectOverW();
  Form().Settings.NewInstall = 0;
  // The value must differ from the unit's own: the rig gave byte 3 the value 33 or 34, so 20 is
  // taken here.
  Form().Params[3] = static_cast<uint8_t>(Sim().GetImage()[3] == 20 ? 21 : 20);
  const int from = Sim().RequestCount();
  Form().MenuProgram->trigger();
  // The click only stores the request; the ticks that follow carry it out.
  ASSERT_EQ(Form().Request, 96);
  ASSERT_TRUE(TickUntil([&] { return ResultText() == "Program device: OK"; }, 300)) << ResultText();
  const UnitSim::Image unit = Sim().GetImage();
  EXPECT_TRUE(std::equal(unit.begin(), unit.end(), Form().Params.begin()));
  EXPECT_EQ(Form().UnitParamsValid, 1);
  const int I = kWcomCmdInfo, W = kWcomCmdWrite, R = kWcomCmdRead;
  EXPECT_EQ(Operation(from), (std::vector<std::pair<int, int>>{{I, 0},
                                                               {I, 32},
                                                               {I, 0},
                                                               {I, 32},
                                                               {W, 0},
                                                               {W, 32},
                                                               {W, 64},
                                                               {W, 96},
                                                               {R, 0},
                                                               {R, 32},
                                                               {R, 64},
                                                               {R, 96}}));
  EXPECT_EQ(Sim().SavingLeft(), 0);
}

TEST_F(SequencerWFamily, ProgramOfAChangedByteWritesOnlyItsBlock) {
  ConnectOverW();
  Form().Params[60] = static_cast<uint8_t>(Sim().GetImage()[60] + 1);
  // Byte 60 must be the only one flagged, as the expected list has a single write and a single
  // read back.
  Form().ParamChanged.fill(0);
  Form().ParamChanged[60] = 1;
  Form().ProgramAll = 0;
  const int from = Sim().RequestCount();
  Form().Request = 98;
  ASSERT_TRUE(TickUntil([&] { return ResultText() == "Program device: OK"; }, 300)) << ResultText();
  // The block starts at the changed byte itself, address 60, not at the multiple of 32 below it.
  EXPECT_EQ(Operation(from),
            (std::vector<std::pair<int, int>>{{kWcomCmdWrite, 60}, {kWcomCmdRead, 60}}));
  EXPECT_EQ(Sim().GetImage()[60], Form().Params[60]);
}

TEST_F(SequencerWFamily, ResetSendsTheResetCommandToItsAddress) {
  ConnectOverW();
  const int from = Sim().RequestCount();
  Form().MenuReset->trigger();
  ASSERT_TRUE(TickUntil([&] { return Sim().ResetCount() == 1 && Form().ComState <= 2; }, 30));
  EXPECT_EQ(Operation(from),
            (std::vector<std::pair<int, int>>{{kWcomCmdReset, static_cast<int>(kResetAddress)}}));
  // Further ticks show that the reset is sent once only and that the connection outlives it.
  Ticks(10);
  EXPECT_NE(Form().Com.ConnectedPort, 0);
  EXPECT_EQ(Sim().ResetCount(), 1);
}
