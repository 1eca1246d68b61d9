// The sequencer end to end against the simulated unit: the connection check after a connect,
// the status polls, the COM label, and the version check.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "comm/SequencerRig.h"
#include "platform/qt/QtPrompts.h"
#include "support/PtyPeer.h"

namespace {

using Failure = UnitSim::Failure;

class SequencerCheck : public SequencerRig {};

// The states in the order they were seen, repeats folded.
std::vector<int> Path(const std::vector<int>& states) {
  std::vector<int> out;
  for (int s : states)
    if (out.empty() || out.back() != s) out.push_back(s);
  return out;
}

}  // namespace

TEST_F(SequencerCheck, ConnectChecksTheUnitThenPollsEverySevenTicks) {
  StartWindow();
  const ParamImage pcImage = Form().Params;
  ConnectAndCheck();
  EXPECT_EQ(ComText(), "COM=201");
  EXPECT_EQ(ConnectionText(), "Pelmox v109 connected");

  // Information block twice, a status poll, the image twice, and the first idle poll on the
  // tick that reached the idle state.
  EXPECT_EQ(CommandsFrom(0),
            (std::vector<int>{0x30, 0x40, 0x40, 0x30, 0x41, 0x42, 0x41, 0x42, 0x30}));
  EXPECT_EQ(Path(States), (std::vector<int>{0, 32, 33, 29, 30, 31, 2, 1}));
  EXPECT_EQ(Form().UnitParamsValid, 1);
  const UnitSim::Image unit = Sim().GetImage();
  EXPECT_TRUE(std::equal(unit.begin(), unit.end(), Form().UnitParams.begin()));
  EXPECT_EQ(Form().Params, pcImage);  // the check never touches the PC image
  EXPECT_EQ(Form().UnitInfo[10], 109);
  EXPECT_TRUE(TestPrompts().shown.empty());

  // Idle: one status request every 7 ticks, each stored in the status record.
  Sim().SetStatusWord(1, 12345);
  const int polls = Sim().RequestCount();
  const int from = Form().LastPollTick;
  Ticks(21);
  EXPECT_EQ(Form().LastPollTick, from + 21);
  EXPECT_EQ(CommandsFrom(polls), (std::vector<int>{0x30, 0x30, 0x30}));
  EXPECT_EQ(Form().MonitorData.Word(1), 12345);
  EXPECT_EQ(Form().MonitorData.Byte(50), 109);
  EXPECT_EQ(Form().ConnectionKind, 2);
  EXPECT_EQ(Form().UnitKeyText, "RSKEY=109");
}

// The gauge stays at 0 during the information reads and moves over 33..100 during the image
// reads; a held reply lets a tick see each read under way.
TEST_F(SequencerCheck, GaugeMovesFromThirtyThreeToHundredDuringTheImageReads) {
  StartWindow();
  ASSERT_TRUE(TickUntil([&] { return Form().ComState == 29; }, 300));
  EXPECT_EQ(Form().CGaugeProgram->Progress(), 0);
  EXPECT_EQ(Form().CGaugeProgram->ForeColor(), clAqua);
  EXPECT_TRUE(Form().CGaugeProgram->isVisibleTo(&Form()));
  Sim().SetLateMs(-1);
  for (int state : {30, 31}) {
    // The next read's first reply is held while a tick looks at the job.
    Sim().SetFailure(Failure::LateReply, 1);
    unitAnswers_ = false;
    Ticks(1);
    ASSERT_EQ(Form().ComState, state);
    Ticks(1);
    unitAnswers_ = true;
    EXPECT_EQ(Form().Com.Job.load(), JOB_READ);
    EXPECT_EQ(Form().CGaugeProgram->Progress(), state == 30 ? 33 : 66);
    // Let go, the reply ends the read without a tick; the next tick takes its result (and,
    // for the first read, posts the second one, whose first reply is held in turn).
    Sim().FlushLate();
    ASSERT_TRUE(WaitUntil([&] { return Form().Com.Job.load() == JOB_DONE; }));
  }
  ConnectAndCheck();
  EXPECT_EQ(Form().CGaugeProgram->Progress(), 100);
  // Never backwards once the image reads began.
  const auto first = std::find_if(Gauge.begin(), Gauge.end(), [](int g) { return g > 0; });
  ASSERT_NE(first, Gauge.end());
  EXPECT_EQ(*first, 33);
  EXPECT_TRUE(std::is_sorted(first, Gauge.end()));
}

// The two image reads differ once: the chain reads the halves again, each with a status poll
// before it, and the check still succeeds.
TEST_F(SequencerCheck, DifferingImageReadsRunTheQuarterChain) {
  StartWindow();
  ASSERT_TRUE(TickUntil([&] { return Form().ComState == 30; }, 300));
  const int from = Sim().RequestCount();
  Sim().SetFailure(Failure::FlakyRead, 1);  // the second read's first reply is changed
  ConnectAndCheck();
  EXPECT_EQ(Path(States).back(), 1);
  const std::vector<int> chain = {31, 52, 48, 53, 49, 54, 50, 55, 51, 60,
                                  56, 61, 57, 62, 58, 63, 59, 2,  1};
  std::vector<int> path = Path(States);
  path.erase(path.begin(), std::find(path.begin(), path.end(), 31));
  EXPECT_EQ(path, chain);
  EXPECT_EQ(CommandsFrom(from), (std::vector<int>{0x41, 0x42, 0x30, 0x41, 0x30, 0x30, 0x42, 0x30,
                                                  0x30, 0x41, 0x30, 0x30, 0x42, 0x30, 0x30}));
  EXPECT_EQ(Form().UnitParamsValid, 1);
  const UnitSim::Image unit = Sim().GetImage();
  EXPECT_TRUE(std::equal(unit.begin(), unit.end(), Form().UnitParams.begin()));
}

// Quarter reads that never agree end the check with the compare error once the chain ran
// twice.
TEST_F(SequencerCheck, ReadsThatNeverAgreeEndInTheCheckingError) {
  StartWindow();
  ASSERT_TRUE(TickUntil([&] { return Form().ComState == 30; }, 300));
  Sim().SetFailure(Failure::FlakyRead, 1);
  int chains = 0;
  for (int i = 0; i < 200 && Form().ComState != 1; ++i) {
    Tick();
    // Each first read of quarter 0 is changed, its second read is not.
    if (Form().ComState == 52 && States[States.size() - 2] != 52) {
      Sim().SetFailure(Failure::FlakyRead, 1);
      ++chains;
    }
  }
  EXPECT_EQ(chains, 2);
  EXPECT_EQ(Form().ComState, 1);
  EXPECT_EQ(ResultText(), "Checking error !");
  EXPECT_EQ(Form().CGaugeProgram->ForeColor(), clRed);
  EXPECT_EQ(Form().CGaugeProgram->Progress(), 100);
  EXPECT_EQ(Form().UnitParamsValid, 0);
}

// Another variant or version: the box with its text, idle, polls go on, nothing is read, and
// no request reads from or writes to the unit until it is disconnected.
class VersionRefusal : public SequencerRig {
 protected:
  void Run(int variant, int minor, const std::string& text) {
    UnitSim::Block info{};
    info[10] = static_cast<uint8_t>(variant);
    info[11] = static_cast<uint8_t>(minor);
    Sim().SetInfo(info);
    StartWindow();
    ASSERT_TRUE(TickUntil([&] { return !TestPrompts().shown.empty(); }, 300));
    ASSERT_EQ(TestPrompts().shown.size(), 1u);
    EXPECT_EQ(TestPrompts().shown[0].kind, "message");
    EXPECT_EQ(TestPrompts().shown[0].text, text);
    EXPECT_EQ(Form().ComState, 1);
    EXPECT_EQ(Form().CGaugeProgram->ForeColor(), clRed);
    EXPECT_EQ(Form().CGaugeProgram->Progress(), 100);

    // Polling goes on.
    const int polls = Sim().RequestCount();
    Ticks(15);
    EXPECT_GE(Sim().RequestCount(), polls + 2);

    // Read, verify and a programming of changed bytes are refused with the same box.
    for (int request : {64, 80, 98}) {
      TestPrompts().Clear();
      Form().ParamChanged[3] = 1;
      Form().ProgramAll = 0;
      Form().Request = request;
      Ticks(3);
      EXPECT_EQ(Form().Request, 0);
      ASSERT_EQ(TestPrompts().shown.size(), 1u) << request;
      EXPECT_EQ(TestPrompts().shown[0].text, text);
    }
    EXPECT_EQ(Sim().WriteCount(), 0);
    for (int cmd : CommandsFrom(0)) {
      EXPECT_NE(cmd, 0x01);
      EXPECT_NE(cmd, 0x02);
      EXPECT_NE(cmd, 0x41);
      EXPECT_NE(cmd, 0x42);
    }
    EXPECT_EQ(Form().UnitParamsValid, 0);
  }
};

// The real box under the running timer: while it is open the main loop goes on (the clock
// moves, status polls go out), and closing it leaves the sequencer idle and polling. A probe
// timer watches the box; it also closes a box under which the loop stands, after a bound.
TEST_F(VersionRefusal, TheBoxLeavesTheMainLoopRunning) {
  UnitSim::Block info{};
  info[10] = 110;
  Sim().SetInfo(info);
  QtPrompts prompts;
  SetPrompts(&prompts);
  StartWindow();
  prompts.SetOwner(&Form());
  Form().Timer1->start();

  QPointer<QMessageBox> box;
  QString boxText;
  int ticksAtBox = 0, requestsAtBox = 0, ticksInBox = -1, requestsInBox = -1;
  std::vector<int> statesInBox;
  QElapsedTimer sinceBox;
  bool done = false;
  QTimer probe;
  probe.setInterval(5);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    if (!box) {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) box = b;
      if (!box) return;
      boxText = box->text();
      ticksAtBox = Form().TickCount;
      requestsAtBox = Sim().RequestCount();
      sinceBox.start();
      return;
    }
    statesInBox.push_back(Form().ComState);
    const bool wentOn =
        Form().TickCount >= ticksAtBox + 20 && Sim().RequestCount() >= requestsAtBox + 2;
    if (!wentOn && sinceBox.elapsed() < 5000) return;
    ticksInBox = Form().TickCount - ticksAtBox;
    requestsInBox = Sim().RequestCount() - requestsAtBox;
    probe.stop();
    box->accept();
    done = true;
  });
  probe.start();
  const bool closed = QTest::qWaitFor([&] { return done; }, 30000);
  // A few more ticks after the box, then the window's own loop again.
  const int afterBox = Form().TickCount;
  const bool ticking = QTest::qWaitFor([&] { return Form().TickCount >= afterBox + 10; }, 10000);
  Form().Timer1->stop();
  SetPrompts(&TestPrompts());
  ASSERT_TRUE(closed);
  EXPECT_EQ(boxText.toStdString(),
            "Unmatched version of PC and Ignition programs!  PC-109.00, IGN-110.00");
  EXPECT_GE(ticksInBox, 20) << "the main loop stood while the box was open";
  EXPECT_GE(requestsInBox, 2) << "no status poll went out while the box was open";
  for (int state : statesInBox) EXPECT_TRUE(state == 1 || state == 2) << state;
  EXPECT_TRUE(ticking);
  EXPECT_TRUE(box.isNull() || !box->isVisible());
  EXPECT_EQ(Form().UnitRefused, 1);
  for (int cmd : CommandsFrom(0)) EXPECT_NE(cmd, 0x41);
}

// While the box is shown no second one opens, for a refused request or anything else; once it
// is closed the next refused request shows it again.
TEST_F(VersionRefusal, OneBoxAtATime) {
  UnitSim::Block info{};
  info[10] = 110;
  Sim().SetInfo(info);
  TestPrompts().holdOpenMessages = true;
  StartWindow();
  ASSERT_TRUE(TickUntil([&] { return !TestPrompts().shown.empty(); }, 300));
  ASSERT_EQ(TestPrompts().openMessages.size(), 1u);
  Form().Request = 64;
  Ticks(10);
  EXPECT_EQ(Form().Request, 0);
  EXPECT_EQ(TestPrompts().shown.size(), 1u);
  EXPECT_TRUE(Form().ComState == 1 || Form().ComState == 2) << Form().ComState;

  TestPrompts().CloseOpenMessages();
  Form().Request = 64;
  Ticks(3);
  EXPECT_EQ(TestPrompts().shown.size(), 2u);
  for (int cmd : CommandsFrom(0)) EXPECT_NE(cmd, 0x41);
}

TEST_F(VersionRefusal, OtherVariant) {
  Run(110, 0, "Unmatched version of PC and Ignition programs!  PC-109.00, IGN-110.00");
}

TEST_F(VersionRefusal, OtherMinorNumber) {
  Run(109, 3, "Unmatched version of PC and Ignition programs!  PC-109.00, IGN-109.03");
}

// A status reply of another unit type shows in the key text.
TEST_F(SequencerCheck, StatusReplyOfAnotherTypeShowsTheMismatchText) {
  StartWindow();
  ConnectAndCheck();
  Sim().SetUnitType(64);
  Ticks(8);
  EXPECT_EQ(Form().ConnectionKind, 1);
  EXPECT_EQ(Form().UnitKeyText, "Unmatched version of PC and Ignition programs!  PC-109, IGN-64");
  EXPECT_EQ(Form().MonitorData.Byte(50), 64);
}

// While a playback is shown the polls go on but their replies do not reach the record.
TEST_F(SequencerCheck, PlaybackKeepsTheStatusRecord) {
  StartWindow();
  ConnectAndCheck();
  Sim().SetStatusWord(0, 1500);
  Ticks(8);
  EXPECT_EQ(Form().MonitorData.Word(0), 1500);
  Form().PlayerState = 2;
  Sim().SetStatusWord(0, 3000);
  const int polls = Sim().RequestCount();
  Ticks(8);
  EXPECT_GT(Sim().RequestCount(), polls);
  EXPECT_EQ(Form().MonitorData.Word(0), 1500);
  Form().PlayerState = 0;
}

// The test bits ride on the next status request once and are cleared.
TEST_F(SequencerCheck, TestBitsGoOutOnceAndAreCleared) {
  StartWindow();
  ConnectAndCheck();
  Ticks(7);
  Form().TestBits = 5;  // ignition and engine speed
  const int from = Sim().RequestCount();
  ASSERT_TRUE(TickUntil([&] { return Sim().RequestCount() >= from + 2; }, 20));
  const std::vector<SimRequest> all = Sim().Requests();
  const SimRequest& first = all[static_cast<size_t>(from)];
  const SimRequest& second = all[static_cast<size_t>(from) + 1];
  EXPECT_EQ(first.command, 0x30);
  EXPECT_EQ(first.data[20], 5);
  EXPECT_EQ(first.data[49], 109);
  EXPECT_EQ(second.data[20], 0);
  EXPECT_EQ(Form().TestBits, 0);
}
