// The device search end to end: the search's own port layer against simulated units on
// pseudo-terminals, the program clock moved by hand.
#include <gtest/gtest.h>

#include <cerrno>
#include <set>

#include "comm/CommRig.h"
#include "comm/FrameBuild.h"
#include "support/PtyPeer.h"

namespace {

using Failure = UnitSim::Failure;
using std::chrono::milliseconds;

class Search : public CommRig {
 protected:
  const CCOMSLOT& Probe(int i) { return Com().Slots[i]; }
  bool PortClosed(int port) {
    const CCOM& c = Com().Ports[port];
    return c.Request == 0 && c.State.load() == kComClosed;
  }
};

TEST_F(Search, ThreeProbesAtOnceUnitOnTheThirdConnectsAtItsFirstReply) {
  AddUnit(201).SetFailure(Failure::Silent);
  AddUnit(202).SetFailure(Failure::Silent);
  // The unit holds its first reply until all three requests are out: a fast unit could
  // otherwise answer before the other ports have finished opening.
  UnitSim& unit = AddUnit(203);
  unit.SetLateMs(-1);
  unit.SetFailure(Failure::LateReply, 1);
  StartUnits();
  Com().AutoPort = 201;
  const uint32_t start = TickMs.load();
  Tick();
  ASSERT_TRUE(Serve([&] {
    return Unit(201).RequestCount() == 1 && Unit(202).RequestCount() == 1 &&
           unit.RequestCount() == 1;
  }));
  EXPECT_EQ(Probe(0).Port, 201);
  EXPECT_EQ(Probe(1).Port, 202);
  EXPECT_EQ(Probe(2).Port, 203);
  unit.FlushLate();
  ASSERT_TRUE(Serve([&] { return Com().ConnectedPort == 203; }));
  EXPECT_EQ(TickMs.load(), start + 50);  // no time-out was needed

  // Each port got the "IGN50" identification at 57600 baud.
  for (int port : {201, 202, 203}) {
    ASSERT_TRUE(Unit(port).WaitForRequests(1, milliseconds(3000))) << port;
    const SimRequest r = Unit(port).Requests().front();
    EXPECT_FALSE(r.wcom) << port;
    EXPECT_EQ(r.command, 0x30) << port;
    EXPECT_EQ(r.frame.size(), 52u) << port;
    EXPECT_EQ(r.data.back(), 109) << port;
    EXPECT_EQ(Unit(port).LineSpeed(), 57600) << port;
  }
  EXPECT_EQ(Unit(203).RequestCount(), 1);

  const CCOMSLOT& c = Com().Connected;
  EXPECT_EQ(c.Port, 203);
  EXPECT_EQ(c.Row, 0);
  EXPECT_EQ(c.Type, 109);
  EXPECT_EQ(c.Hw, -1);
  EXPECT_EQ(c.FrameSize, 52);
  EXPECT_EQ(c.Overhead, 2);
  EXPECT_STREQ(c.Name, "Pelmox v109");
  EXPECT_EQ(c.Frame.Protocol, kProtocolIgn50);
  EXPECT_EQ(Com().AutoPort, 203);
  EXPECT_EQ(Com().Changed, 1);
  for (int i = 0; i < kSearchProbes; ++i) {
    EXPECT_EQ(Probe(i).Port, 0);
    EXPECT_EQ(Probe(i).State, kProbeIdle);
  }
  EXPECT_TRUE(Serve([&] { return PortClosed(201) && PortClosed(202); }));
  EXPECT_EQ(Com().Ports[203].State.load(), kComOpen);

  ASSERT_EQ(messages_.Shown.size(), 1u);
  const ShownMessage& m = messages_.Shown[0];
  EXPECT_EQ(m.Slot, 1);
  EXPECT_EQ(m.Text, "###Pelmox v109 connected##Pelmox v109 verbunden##Pelmox v109 připojen");
  EXPECT_EQ(m.DurationMs, -1);
  EXPECT_EQ(m.Font, clBlack);
  EXPECT_EQ(m.Back, clWhite);
  EXPECT_EQ(m.Priority, 100);

  // The search stands still while the unit is connected.
  const int asked = Unit(201).RequestCount() + Unit(202).RequestCount();
  for (int i = 0; i < 10; ++i) Tick();
  EXPECT_EQ(Unit(201).RequestCount() + Unit(202).RequestCount(), asked);
}

// With a fixed port only probe 0 works, on that port, through every row of the table: the W
// rows at 57600 share the open of the rows before them, row 10 reopens at 115200.
TEST_F(Search, FixedPortWalksEveryRowOnProbeZero) {
  AddUnit(201).SetFailure(Failure::Silent);
  AddUnit(202).SetFailure(Failure::Silent);
  StartUnits();
  Com().RequestedPort = 202;

  std::vector<int> rows;   // rows in the order their requests went out
  std::set<int> closedIn;  // rows during which a close of the port was asked or seen
  int lastRow = -1;
  bool othersIdle = true;
  bool wrongSpeed = false;
  Observe = [&] {
    const CCOMSLOT& p = Com().Slots[0];
    othersIdle = othersIdle && Com().Slots[1].Port == 0 && Com().Slots[2].Port == 0 &&
                 Com().Slots[1].State == kProbeIdle && Com().Slots[2].State == kProbeIdle;
    if (p.Port == 202 && p.State == kProbeSent && p.Row != lastRow) {
      rows.push_back(p.Row);
      lastRow = p.Row;
      const int want = ProtocolTable[p.Row].Baud;
      if (Unit(202).LineSpeed() != want) wrongSpeed = true;
    }
    const CCOM& c = Com().Ports[202];
    if (c.Request != 0 || c.State.load() != kComOpen) closedIn.insert(lastRow);
  };
  ASSERT_TRUE(TickUntil([&] { return rows.size() >= 15; }, 400));
  Observe = nullptr;

  const std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0};
  EXPECT_EQ(std::vector<int>(rows.begin(), rows.begin() + 15), expected);
  EXPECT_TRUE(othersIdle);
  EXPECT_FALSE(wrongSpeed);
  EXPECT_EQ(Unit(201).BytesReceived(), 0);
  // Rows 0..9 run at 57600 on one open, rows 10 and 11 at 115200 on the next; the port closes
  // only where the baud rate changes and after the last row.
  EXPECT_EQ(closedIn, (std::set<int>{-1, 9, 11, 12, 13}));
}

TEST_F(Search, SwitchingToAFixedPortClosesTheOtherProbesPorts) {
  for (int port : {201, 202, 203}) AddUnit(port).SetFailure(Failure::Silent);
  StartUnits();
  Com().AutoPort = 201;
  Tick();
  ASSERT_TRUE(Serve([&] {
    return Probe(0).State == kProbeSent && Probe(1).State == kProbeSent &&
           Probe(2).State == kProbeSent;
  }));
  EXPECT_EQ(Probe(0).Port, 201);
  EXPECT_EQ(Probe(1).Port, 202);
  EXPECT_EQ(Probe(2).Port, 203);

  Com().RequestedPort = 202;
  Tick();
  ASSERT_TRUE(Serve([&] { return PortClosed(201) && PortClosed(203); }));
  EXPECT_EQ(Probe(1).Port, 0);
  EXPECT_EQ(Probe(2).Port, 0);
  // Only probe 0 holds the fixed port, so one request at a time reaches it.
  ASSERT_TRUE(TickUntil([&] { return Probe(0).Port == 202 && Probe(0).State == kProbeSent; }, 40));
  EXPECT_EQ(Probe(1).Port, 0);
  EXPECT_EQ(Probe(2).Port, 0);
}

TEST_F(Search, CommunicationOffClosesEveryProbe) {
  AddUnit(201).SetFailure(Failure::Silent);
  StartUnits();
  Com().AutoPort = 201;
  Tick();
  ASSERT_TRUE(Serve([&] { return Probe(0).State == kProbeSent; }));
  Com().RequestedPort = -1;
  Tick();
  ASSERT_TRUE(Serve([&] { return PortClosed(201); }));
  for (int i = 0; i < 20; ++i) Tick();
  EXPECT_TRUE(PortClosed(201));
  for (int i = 0; i < kSearchProbes; ++i) EXPECT_EQ(Probe(i).Port, 0);
}

TEST_F(Search, AnEchoingPortIsGivenUpAtTheFirstEcho) {
  AddUnit(201).SetFailure(Failure::Echo);
  StartUnits();
  Com().RequestedPort = 201;
  bool dropped = false;
  bool secondTry = false;
  int wRequests = -1;
  Observe = [&] {
    const CCOMSLOT& p = Com().Slots[0];
    if (p.Row == 1 && p.State == kProbeSentAgain) secondTry = true;
    if (!dropped && p.State == kProbeCloseWait && p.Port == 0) {
      dropped = true;
      int n = 0;
      for (const SimRequest& r : Unit(201).Requests()) n += r.wcom;
      wRequests = n;
    }
  };
  // The clock moves until the "WCOM" request is out, then stands while its echo comes back.
  ASSERT_TRUE(TickUntil([&] { return dropped || Probe(0).Row == 1; }, 60));
  ASSERT_TRUE(Serve([&] { return dropped; }));
  Observe = nullptr;
  // The "IGN50" request's echo is no frame to the receiver, so row 0 runs into its time-out;
  // the "WCOM" echo is seen at once and gives up the port without a second send.
  EXPECT_FALSE(secondTry);
  EXPECT_EQ(wRequests, 1);
  EXPECT_TRUE(messages_.Shown.empty());
  EXPECT_EQ(Com().ConnectedPort, 0);
}

TEST_F(Search, AUnitOfAnotherTypeIsShownAsUnmatchedAndTheSearchGoesOn) {
  AddUnit(201).SetUnitType(64);
  StartUnits();
  Com().AutoPort = 201;
  Tick();
  ASSERT_TRUE(Serve([&] { return !messages_.Shown.empty(); }));
  const ShownMessage& m = messages_.Shown[0];
  EXPECT_EQ(m.Slot, 1);
  EXPECT_EQ(m.Text,
            "###COM 201:Varnholt 64 (unmatched)##COM 201:Varnholt 64 verbunden (unübertroffen)"
            "##COM 201:Varnholt 64 připojen (nekompatibilní)");
  EXPECT_EQ(m.DurationMs, 6000);
  EXPECT_EQ(m.Font, clBlack);
  EXPECT_EQ(m.Back, clRed);
  EXPECT_EQ(m.Priority, 10);
  EXPECT_EQ(Com().ConnectedPort, 0);
  // The port is closed and the search comes back to it.
  const int asked = Unit(201).RequestCount();
  ASSERT_TRUE(TickUntil([&] { return Unit(201).RequestCount() > asked; }, 40));
  EXPECT_EQ(Com().ConnectedPort, 0);
}

// A W unit answers "WCOM": its name, frame size and hardware version reach the connected record.
TEST_F(Search, WUnitConnectsOnTheWRowWithItsFrameSize) {
  UnitSim& unit = AddUnit(201);
  unit.SetFamilies(false, true);
  unit.SetWcomFrameSize(144);
  StartUnits();
  Com().RequestedPort = 201;
  ASSERT_TRUE(TickUntil([&] { return Probe(0).Row == 1 || Com().ConnectedPort != 0; }, 40));
  ASSERT_TRUE(Serve([&] { return Com().ConnectedPort == 201; }));
  const CCOMSLOT& c = Com().Connected;
  EXPECT_EQ(c.Row, 1);
  EXPECT_EQ(c.Frame.Protocol, kProtocolWcom);
  EXPECT_EQ(c.FrameSize, 144);
  EXPECT_EQ(c.Overhead, 16);
  EXPECT_EQ(c.Hw, 1);
  EXPECT_EQ(c.Type, 109);
  EXPECT_STREQ(c.Name, "Pelmox v109 (hw:1)");
}

// A unit at 115200 only is found after the 57600 rows, on the port reopened for row 10.
TEST_F(Search, PortReopenedAt115200ForRowTen) {
  UnitSim& unit = AddUnit(201);
  unit.SetBaud(115200);
  StartUnits();
  Com().RequestedPort = 201;
  ASSERT_TRUE(TickUntil([&] { return Probe(0).Row == 10 || Com().ConnectedPort != 0; }, 200));
  ASSERT_TRUE(Serve([&] { return Com().ConnectedPort == 201; }));
  EXPECT_EQ(Com().Connected.Row, 10);
  EXPECT_EQ(Com().Connected.Frame.Protocol, kProtocolWcom);
  EXPECT_EQ(unit.LineSpeed(), 115200);
  EXPECT_EQ(Com().Ports[201].Baud, 115200);
}

// A W unit that reports a frame size no request can use is refused: the probe gives up the
// port. The unit is played by hand on a bare pseudo-terminal.
TEST_F(Search, WFrameSizeOutOfLimitsFailsThePort) {
  PtyPeer peer;
  peer.Link(ports_.Str(), 201);
  Com().RequestedPort = 201;
  bool dropped = false;
  Observe = [&] {
    if (Probe(0).Row == 1 && Probe(0).State == kProbeCloseWait && Probe(0).Port == 0)
      dropped = true;
  };
  ASSERT_TRUE(TickUntil([&] { return Probe(0).Row == 1; }, 60));
  ASSERT_EQ(peer.Read(2 * 52 + 16, 3000).size(), 2u * 52 + 16u);  // IGN50 twice, then WCOM

  std::vector<uint8_t> data = {'B', 'i', 'g', 0};
  for (int v : {600, 1, 109}) {
    data.push_back(static_cast<uint8_t>(v));
    data.push_back(static_cast<uint8_t>(v >> 8));
  }
  std::vector<uint8_t> reply(16 + data.size());
  BuildWcomFrame(reply.data(), kWcomCmdIdentify | kWcomFlagReply, 0, static_cast<int>(data.size()),
                 data.data());
  peer.Write(reply);
  ASSERT_TRUE(Serve([&] { return dropped; }));
  Observe = nullptr;
  EXPECT_EQ(Com().ConnectedPort, 0);
  EXPECT_TRUE(messages_.Shown.empty());
}

// Values from a damaged settings file never index the port table.
TEST_F(Search, OutOfRangePortSettingsFallBackToTheDefaults) {
  AddUnit(201);
  StartUnits();
  Com().RequestedPort = 4000;
  Com().AutoPort = -3;
  Tick();
  EXPECT_EQ(Com().RequestedPort, 0);
  ASSERT_TRUE(Serve([&] { return Com().ConnectedPort == 201; }));

  CCOMCOM& com = Com();
  com.Disconnect();
  com.RequestedPort = -2;
  com.AutoPort = 256;
  Tick();
  EXPECT_EQ(com.RequestedPort, 0);
  ASSERT_TRUE(Serve([&] { return com.ConnectedPort == 201; }));
  EXPECT_EQ(com.AutoPort, 201);
}

// A port the user may not open is reported once, with the hint to join the device's group; a
// port that is simply missing is not reported. The test runs as a user whom no device refuses,
// so the refusal is put into the port record after a real failed open of a missing device.
TEST_F(Search, APortRefusedForWantOfPermissionIsReportedOnce) {
  Com().RequestedPort = 7;  // no device behind COM7: its open fails with ENOENT
  int failures = 0;
  int lastEvent = -1;
  Observe = [&] {
    CCOM& c = Com().Ports[7];
    const int event = c.Event.load();
    if (event == kComEventOpenFailed && lastEvent != kComEventOpenFailed) ++failures;
    // Once the port thread has ended, nothing else writes the record's errno.
    if (event == kComEventOpenFailed && failures >= 2 && c.ThreadState.load() == 0)
      c.OpenError = EACCES;
    lastEvent = event;
  };
  auto denials = [&] {
    int n = 0;
    for (const ShownMessage& m : messages_.Shown)
      if (m.Text.find("No permission") != std::string::npos) ++n;
    return n;
  };
  ASSERT_TRUE(TickUntil([&] { return failures >= 1; }, 20));
  ASSERT_TRUE(
      TickUntil([&] { return failures >= 2 && Com().Slots[0].State == kProbeCloseWait; }, 60));
  EXPECT_EQ(failures, 2);
  ASSERT_TRUE(TickUntil([&] { return failures >= 4; }, 120));
  Observe = nullptr;

  EXPECT_EQ(denials(), 1);
  for (const ShownMessage& m : messages_.Shown) {
    if (m.Text.find("No permission") == std::string::npos) continue;
    EXPECT_EQ(m.Slot, 1);
    EXPECT_NE(m.Text.find(Com().Ports[7].Path), std::string::npos) << m.Text;
    EXPECT_NE(m.Text.find("dialout"), std::string::npos) << m.Text;
    EXPECT_EQ(m.Back, clRed);
    EXPECT_EQ(m.DurationMs, -1);
  }
}

}  // namespace
