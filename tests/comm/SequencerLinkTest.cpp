// The connection as the sequencer keeps it: the COM label while searching, requests stored
// while no unit is connected, a unit that stops answering or goes away, and giving up.
#include <gtest/gtest.h>

#include <QAction>
#include <filesystem>

#include "comm/SequencerRig.h"

namespace {

using Failure = UnitSim::Failure;

class SequencerLink : public SequencerRig {};

}  // namespace

TEST_F(SequencerLink, ComLabelShowsTheSearch) {
  StartWindow(0);  // automatic search from COM201
  Ticks(1);
  EXPECT_EQ(ConnectionText(), "No connection with PC...");
  EXPECT_EQ(ComText(), "COM=none");  // before the first port scan no probe holds a port
  ASSERT_TRUE(TickUntil([&] { return ComText() == "COM=(auto 201)"; }, 20));

  // Switching off, and the other languages' word for no port.
  Form().Com.RequestedPort = -1;
  Ticks(1);
  EXPECT_EQ(ComText(), "COM=OFF");
  Form().Com.RequestedPort = 0;
  Sim().Stop();  // the port leaves the folder: nothing to probe
  LngIndex = 1;
  ASSERT_TRUE(TickUntil([&] { return ComText() == "COM=kain"; }, 60));
  LngIndex = 2;
  Ticks(1);
  EXPECT_EQ(ComText(), "COM=žádný");
  LngIndex = 0;
  Ticks(1);
  EXPECT_EQ(ComText(), "COM=none");

  // A fixed port shows the port the probe holds.
  ASSERT_TRUE(Sim().Start());
  Form().Com.RequestedPort = 201;
  ASSERT_TRUE(TickUntil([&] { return ComText() == "COM=201"; }, 60));
  EXPECT_EQ(Form().Com.ConnectedPort, 0);
}

// A changed-bytes programming stored while no unit is connected runs right after the next
// connection check.
TEST_F(SequencerLink, RequestStoredWhileNotConnectedRunsAfterTheCheck) {
  StartWindow();
  Form().Params[60] = static_cast<uint8_t>(Sim().GetImage()[60] + 1);
  Form().ParamChanged[60] = 1;
  Form().ProgramAll = 0;
  Form().Request = 98;
  Ticks(3);
  EXPECT_EQ(Form().Request, 98);  // waiting
  ASSERT_TRUE(TickUntil([&] { return ResultText() == "Program device: OK"; }, 300));
  std::vector<int> commands = CommandsFrom(0);
  commands.resize(std::min<size_t>(commands.size(), 11));
  EXPECT_EQ(commands,
            (std::vector<int>{0x30, 0x40, 0x40, 0x30, 0x41, 0x42, 0x41, 0x42, 0x02, 0x42, 0x30}));
  EXPECT_EQ(Sim().GetImage()[60], Form().Params[60]);
}

// Three polls in a row without a reply drop the connection; the search finds the unit again
// when it answers again.
TEST_F(SequencerLink, ThreeUnansweredPollsDropTheConnection) {
  StartWindow(0);
  ConnectAndCheck();
  EXPECT_EQ(ComText(), "COM=201");
  Sim().SetFailure(Failure::Silent);
  unitAnswers_ = false;
  const int from = Sim().RequestCount();
  ASSERT_TRUE(TickUntil([&] { return Form().Com.ConnectedPort == 0; }, 100));
  EXPECT_EQ(CommandsFrom(from), (std::vector<int>{0x30, 0x30, 0x30}));
  EXPECT_EQ(ConnectionText(), "No connection with PC...");
  EXPECT_EQ(Form().UnitParamsValid, 0);
  ASSERT_TRUE(TickUntil([&] { return ComText() == "COM=(auto 201)"; }, 20));
  EXPECT_EQ(Form().ComState, 0);
  EXPECT_FALSE(Form().MenuRead->isEnabled());

  Sim().SetFailure(Failure::None);
  unitAnswers_ = true;
  ConnectAndCheck();
  EXPECT_EQ(Form().UnitParamsValid, 1);
}

// An operation given up after three failed jobs; the next failing job is given up at once.
TEST_F(SequencerLink, GivingUpAndTheNextFailure) {
  StartWindow();
  ConnectAndCheck();
  Sim().SetFailure(Failure::Silent);
  unitAnswers_ = false;
  const int from = Sim().RequestCount();
  Form().MenuReadClick();
  // The first poll after giving up follows on the same tick.
  ASSERT_TRUE(TickUntil([&] { return ResultText() == "Read error !"; }, 200));
  EXPECT_EQ(Form().ComState, 2);
  // Three reads, each sent three times, then the poll that went out with the giving up.
  std::vector<int> expected(9, 0x41);
  expected.push_back(0x30);
  EXPECT_EQ(CommandsFrom(from), expected);
  EXPECT_EQ(Form().CGaugeProgram->ForeColor(), clRed);
  EXPECT_EQ(Form().ComFails, 3);
  EXPECT_NE(Form().Com.ConnectedPort, 0);
  // That poll, failing once, drops the connection.
  const int polls = Sim().RequestCount();
  ASSERT_TRUE(TickUntil([&] { return Form().Com.ConnectedPort == 0; }, 40));
  EXPECT_TRUE(CommandsFrom(polls).empty());
  EXPECT_EQ(ConnectionText(), "No connection with PC...");
}

// The unit's port goes away while connected: the unit is reported lost as after unanswered
// polls, and its image is no longer taken for the unit's.
TEST_F(SequencerLink, VanishedUnitIsReportedLost) {
  StartWindow();
  ConnectAndCheck();
  ASSERT_EQ(Form().UnitParamsValid, 1);
  Sim().SetVanishAfter(0);
  Sim().SetFailure(Failure::Vanish);
  unitAnswers_ = false;
  ASSERT_TRUE(TickUntil([&] { return Form().Com.ConnectedPort == 0; }, 100));
  Ticks(1);
  EXPECT_EQ(Form().ComState, 0);
  EXPECT_EQ(ConnectionText(), "No connection with PC...");
  EXPECT_EQ(Form().UnitParamsValid, 0);

  // Plugged in again: found and checked again.
  Sim().SetFailure(Failure::None);
  ASSERT_TRUE(Sim().Start());
  unitAnswers_ = true;
  ConnectAndCheck();
  EXPECT_EQ(Form().UnitParamsValid, 1);
}

// The port choice is kept in the settings.
TEST_F(SequencerLink, PortChoiceIsStoredInTheSettings) {
  StartWindow();
  Form().Com.RequestedPort = 7;
  Form().Com.AutoPort = 42;
  Form().close();
  TMainForm again;
  again.Timer1->stop();
  EXPECT_EQ(again.Com.RequestedPort, 7);
  EXPECT_EQ(again.Com.AutoPort, 42);
  EXPECT_EQ(again.Settings.ComPort, 7);
}

// A choice in the Com menu while a unit is connected: another port drops the connection at once
// and the unit there is found; "offline" drops it too and the search stops.
TEST_F(SequencerLink, ComMenuChoiceWhileConnectedDropsTheConnection) {
  UnitSim other(PortsDir(), 202);
  ASSERT_TRUE(other.Start());
  StartWindow(0);
  ConnectAndCheck();
  ASSERT_EQ(Form().Com.ConnectedPort, 201);
  Form().UpdateComMenu();
  const auto itemFor = [&](int port) -> QAction* {
    for (QAction* item : Form().ComItems)
      if (item && item->isVisible() && !item->isSeparator() && item->data().toInt() == port)
        return item;
    return nullptr;
  };
  QAction* second = itemFor(202);
  ASSERT_NE(second, nullptr);
  second->trigger();
  EXPECT_EQ(Form().Com.RequestedPort, 202);
  EXPECT_EQ(Form().Com.ConnectedPort, 0);
  EXPECT_EQ(ConnectionText(), "No connection with PC...");
  EXPECT_EQ(Form().UnitParamsValid, 0);
  ASSERT_TRUE(TickUntil(
      [&] { return Form().Com.ConnectedPort == 202 && ResultText() == "Checking: OK"; }, 300));
  EXPECT_EQ(ComText(), "COM=202");

  Form().ComItems[0]->trigger();  // offline
  EXPECT_EQ(Form().Com.RequestedPort, -1);
  EXPECT_EQ(Form().Com.ConnectedPort, 0);
  EXPECT_EQ(ConnectionText(), "No connection with PC...");
  Ticks(2);
  EXPECT_EQ(ComText(), "COM=OFF");
  const int seen = other.RequestCount() + Sim().RequestCount();
  Ticks(20);
  EXPECT_EQ(other.RequestCount() + Sim().RequestCount(), seen);
}
