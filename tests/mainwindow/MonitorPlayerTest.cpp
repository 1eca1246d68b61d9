// The player in the window, with the clock moved by hand: the pace of the events, pause and
// resume, the end and the restart, the position bar, the view events and the box's texts.
#include <ctime>

#include "mainwindow/RecorderFixture.h"
#include "params/Limits.h"
#include "platform/qt/TEdit.h"

namespace {

ParamImage Image(int baseAdvance) {
  ParamImage p{};
  p[1] = p[2] = 15;
  p[3] = static_cast<uint8_t>(baseAdvance);
  return p;
}

}  // namespace

class PlayerTest : public RecorderTest {
 protected:
  std::string Rpm() const { return Text(form->LabelRpm); }
  std::vector<bool> Enabled() const {
    return {Button(1)->isEnabled(), Button(2)->isEnabled(), Button(3)->isEnabled(),
            Button(4)->isEnabled()};
  }
};

// An event is applied on the first tick at or after its distance from the previous event
// since that one was applied; a pause does not count, so nothing arrives in a burst after it.
TEST_F(PlayerTest, EventsComeAtTheirRecordedPaceAndAPauseHoldsThem) {
  IgnLogBuilder log;
  log.Device(0, 3, "IGN 1.007").Pc(0, Image(10)).SetInitial(2);
  log.Monitor(1000, 1100).Monitor(2500, 1200).Monitor(3500, 1300);
  log.Write(File("pace.ignlog"));
  Play(File("pace.ignlog"));
  ASSERT_EQ(form->PlayerState, 2);
  EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, true, true}));

  TickAt(999);
  EXPECT_EQ(form->PlayPos, 0);
  TickAt(1040);
  EXPECT_EQ(form->PlayPos, 1);
  EXPECT_EQ(Rpm(), "RPM = 1100 ");
  TickAt(2539);
  EXPECT_EQ(form->PlayPos, 1);
  TickAt(2540);  // 1,500 ms after the tick that applied the previous event
  EXPECT_EQ(form->PlayPos, 2);
  EXPECT_EQ(Rpm(), "RPM = 1200 ");

  clock_.ms = kStartMs + 3000;
  Pause();
  EXPECT_EQ(form->PlayerState, 6);
  EXPECT_EQ(Enabled(), (std::vector<bool>{false, true, false, true}));
  TickAt(13000);  // ten seconds of pause: the tick plays nothing
  EXPECT_EQ(form->PlayPos, 2);
  Resume();
  ASSERT_EQ(form->PlayerState, 2);
  TickAt(13039);
  EXPECT_EQ(form->PlayPos, 2);  // 500 ms of the 1,000 to the next event were played before
  TickAt(13540);
  EXPECT_EQ(form->PlayPos, 3);
  EXPECT_EQ(Rpm(), "RPM = 1300 ");
}

// At the end the state is 6 with Play offered; Play starts again after the initial events and
// shows those again first.
TEST_F(PlayerTest, AtTheEndPlayStartsAgain) {
  IgnLogBuilder log;
  log.Device(0, 3, "IGN 1.007").Pc(0, Image(10)).SetInitial(2);
  log.Pc(200, Image(20)).Monitor(300, 1500);
  log.Write(File("end.ignlog"));
  Play(File("end.ignlog"));
  EXPECT_EQ(form->Params[3], 10);
  TickAt(500);
  EXPECT_EQ(form->PlayPos, 2);
  EXPECT_EQ(form->PlayerState, 6);
  EXPECT_EQ(form->Params[3], 20);
  EXPECT_EQ(Enabled(), (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(form->ScrollBarPlay->value(), 2);
  EXPECT_EQ(form->ScrollBarPlay->maximum(), 2);

  clock_.ms = kStartMs + 900;
  Resume();
  EXPECT_EQ(form->PlayerState, 2);
  EXPECT_EQ(form->PlayPos, 0);
  EXPECT_EQ(form->ScrollBarPlay->value(), 0);
  EXPECT_EQ(form->Params[3], 10);  // the initial PC image again
  EXPECT_EQ(form->EditBaseAdv->text(), "10");
  TickAt(1099);
  EXPECT_EQ(form->PlayPos, 0);
  TickAt(1100);
  EXPECT_EQ(form->PlayPos, 1);
  EXPECT_EQ(form->Params[3], 20);
}

// The bar shows one event alone: the one at its position.
TEST_F(PlayerTest, TheScrollBarShowsTheEventAtItsPosition) {
  IgnLogBuilder log;
  log.Device(0, 3, "IGN 1.007").Pc(0, Image(10)).SetInitial(2);
  for (int k = 0; k < 20; ++k) {
    if (k == 4)
      log.Monitor(100 * k, 4444);
    else
      log.Pc(100 * static_cast<uint32_t>(k), Image(30 + k));
  }
  log.Write(File("bar.ignlog"));
  Play(File("bar.ignlog"));
  Pause();
  form->ScrollBarPlay->setValue(10);
  EXPECT_EQ(form->PlayPos, 10);
  EXPECT_EQ(form->Params[3], 30 + 9);
  EXPECT_NE(Rpm(), "RPM = 4444 ");  // the events before it are not shown
  EXPECT_EQ(form->PlayTime, kStartSeconds);
  EXPECT_EQ(form->PlayMs, 900);
  form->ScrollBarPlay->setValue(0);
  EXPECT_EQ(form->Params[3], 10);
  // Resumed from there, the next event follows at its distance.
  clock_.ms = kStartMs + 5000;
  form->ScrollBarPlay->setValue(5);
  Resume();
  TickAt(5000 + 99);
  EXPECT_EQ(form->PlayPos, 5);
  TickAt(5000 + 100);
  EXPECT_EQ(form->PlayPos, 6);
}

// A replayed PC image goes through the limits before it is shown; one this program recorded is
// already inside them and stays as it was.
TEST_F(PlayerTest, ReplayedPcImagesAreLimited) {
  ParamImage wild = form->Params;
  wild[3] = 255;  // base advance above its range
  ParamImage limited = wild;
  CheckParams(limited);
  ASSERT_NE(limited[3], 255);
  const ParamImage recorded = form->Params;
  IgnLogBuilder log;
  log.Device(0, 3, "IGN 1.007").Pc(0, wild).SetInitial(2).Pc(100, recorded);
  log.Write(File("wild.ignlog"));
  Play(File("wild.ignlog"));
  EXPECT_EQ(form->Params, limited);
  EXPECT_EQ(form->EditBaseAdv->text(), QString::number(limited[3]));
  TickAt(100);
  EXPECT_EQ(form->Params, recorded);
}

TEST_F(PlayerTest, ViewEventsSelectThePageAndSheetTheWindowHas) {
  IgnLogBuilder log;
  log.Device(0, 3, "IGN 1.007").Pc(0, Image(10)).SetInitial(2);
  log.View(100, 0, 1).View(200, 3, 7).View(300, 0xFF, 0);
  log.Write(File("view.ignlog"));
  Play(File("view.ignlog"));
  TickAt(100);
  EXPECT_EQ(form->CurveSheetIndex(), 1);
  EXPECT_EQ(form->ActivePage, 0);
  TickAt(200);  // neither page 3 nor sheet 7 exists
  EXPECT_EQ(form->CurveSheetIndex(), 1);
  EXPECT_EQ(form->ActivePage, 0);
  TickAt(300);  // no page, as the page control holds none
  EXPECT_EQ(form->ActivePage, -1);
  EXPECT_EQ(form->CurveSheetIndex(), 0);
}

TEST_F(PlayerTest, TheBoxShowsFilePositionTimeAndDevice) {
  const char* savedTz = std::getenv("TZ");
  const std::string oldTz = savedTz ? savedTz : "";
  setenv("TZ", "CET-1", 1);  // one hour east of UTC, no summer time
  tzset();

  EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, false, false}));
  EXPECT_TRUE(form->LabelPlayPos->isHidden());
  IgnLogBuilder log(1700000000);  // 2023-11-14 22:13:20 UTC
  log.Device(0, 3, "IGN 1.007    6.12.2022   09:05").Pc(0, Image(10)).SetInitial(2);
  log.Monitor(1234, 900).Monitor(5000, 900);
  log.Write(File("texts.ignlog"));
  Play(File("texts.ignlog"));
  EXPECT_EQ(Text(form->LabelPlayPos), "Play (0) 2023_11_14 23:13:20.00");
  EXPECT_EQ(Text(form->LabelPlayDevice), "COM3   IGN 1.007    6.12.2022   09:05");
  EXPECT_EQ(Text(form->LabelPlayFile), File("texts.ignlog").string());
  EXPECT_FALSE(form->ScrollBarPlay->isHidden());
  TickAt(1234);
  EXPECT_EQ(Text(form->LabelPlayPos), "Play (1) 2023_11_14 23:13:21.23");
  Pause();
  EXPECT_EQ(Text(form->LabelPlayPos), "Play (1) - pause 2023_11_14 23:13:21.23");
  Stop();
  EXPECT_EQ(Enabled(), (std::vector<bool>{true, true, false, false}));
  EXPECT_TRUE(form->LabelPlayPos->isHidden());
  EXPECT_TRUE(form->LabelPlayDevice->isHidden());
  EXPECT_TRUE(form->ScrollBarPlay->isHidden());

  if (savedTz)
    setenv("TZ", oldTz.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}
