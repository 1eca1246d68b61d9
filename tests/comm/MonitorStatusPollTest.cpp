// The monitor display and the connection line after real status polls of the simulated unit.
#include <gtest/gtest.h>

#include <string>

#include "comm/SequencerRig.h"
#include "platform/qt/TStatusBar.h"

namespace {

class MonitorStatusPoll : public SequencerRig {
 protected:
  // An identity block with a version, a build date and time and no date code.
  static UnitSim::Block Identity() {
    UnitSim::Block info{};
    info[0] = '1';
    info[1] = '.';
    info[2] = '0';
    info[3] = 7;
    info[4] = 6;   // day
    info[5] = 12;  // month code of December
    info[6] = 22;  // 2022
    info[7] = 14;
    info[8] = 5;
    info[10] = 109;  // variant
    return info;
  }
  // Reply byte i is record byte i + 1; word k is reply bytes 2k and 2k + 1.
  void Reply(int recordByte, uint8_t value) { Sim().SetStatusByte(recordByte - 1, value); }

  // Ticks until the next status reply has been stored and shown.
  void NextPoll() {
    const int replies = Sim().ReplyCount();
    ASSERT_TRUE(
        TickUntil([&] { return Sim().ReplyCount() > replies && Form().ComState == 1; }, 20));
    Tick();  // the tick that takes the reply in
  }

  std::string Text(const TLabel* label) const { return label->text().toStdString(); }
  std::string Panel(int panel) { return Form().StatusBar1->PanelText(panel).toStdString(); }
};

TEST_F(MonitorStatusPoll, LabelsShowTheUnitsStatus) {
  Sim().SetInfo(Identity());
  StartWindow();
  Tick();
  EXPECT_EQ(Panel(4), "not connected");
  Form().Params[6] = Form().Params[7] = 150;  // limiters 15 000 rpm
  Form().Params[22] = 2;                      // the page follows the unit's curve
  Form().Params[16] = 3;                      // input 1 selects the curve
  Form().ParamsToControls();
  ConnectAndCheck();

  Sim().SetStatusWord(0, 7500);   // engine speed
  Sim().SetStatusWord(1, 12000);  // mV
  Sim().SetStatusWord(2, 12);     // programmings
  Sim().SetStatusWord(11, 125);   // hour meter, minutes
  Reply(29, 1);                   // input 1 grounded
  Reply(31, 130);                 // advance 30
  Reply(32, 30);                  // maximum 30
  Reply(36, 1);                   // limiter on
  Reply(42, 1);                   // pick-up signal
  Reply(44, 0);                   // curve B
  NextPoll();

  EXPECT_EQ(Text(Form().LabelNapeti), "U = 12.0 V");
  EXPECT_EQ(Form().LabelNapeti->Color(), clBtnFace);
  EXPECT_EQ(Text(Form().LabelHourMeter), "Hour meter = 2:05 [h:mm]");
  EXPECT_EQ(Text(Form().LabelMon_Advance), "Advance = 30° /max 30°");
  EXPECT_EQ(Form().LabelMon_Advance->Color(), clYellow);
  EXPECT_EQ(Text(Form().LabelMonInput1In), "Input 1 to ground = Yes");
  EXPECT_EQ(Form().LabelMonInput1In->Color(), clFuchsia);
  EXPECT_EQ(Text(Form().LabelMonInput2In), "Input 2 to ground = No");
  EXPECT_EQ(Text(Form().LabelMonHardLimiter), "Limiter = Yes");
  EXPECT_EQ(Form().LabelMonHardLimiter->Color(), clRed);
  EXPECT_EQ(Text(Form().LabelSnimac), "Pick-up (CPS) -  is running");
  EXPECT_EQ(Form().LabelSnimac->Color(), clLime);
  EXPECT_EQ(Text(Form().LabelMonCurve), "Used curve = B");
  EXPECT_EQ(Form().LabelMonCurve->Color(), clYellow);
  EXPECT_EQ(Text(Form().LabelPocetProgramovani), "Number of Programing= = 12");
  EXPECT_EQ(Text(Form().LabelRpm), "RPM = 7500 ");
  EXPECT_EQ(Form().CGaugeRpm->Progress(), 50);
  EXPECT_EQ(Form().ShownCurve, 1);

  // The identity texts reach the status bar and the short version label.
  EXPECT_EQ(Panel(4), "1.007    6.12.2022   14:05");
  EXPECT_EQ(Text(Form().LabelVerze123), "[1.007    6.12.2022   14:05]");
  EXPECT_EQ(Text(Form().LabelVerze1), Form().VersionText);
  EXPECT_EQ(Text(Form().LabelVerze2), Form().FwDateText);
  EXPECT_EQ(Text(Form().LabelVerze3), Form().FwTimeText);
  EXPECT_EQ(Form().VersionText, "1.007");
  EXPECT_EQ(Panel(2).rfind("Pelmox   RSKEY=109   COMPILE=", 0), 0u);

  // The unit changes to curve A: the page follows on the next poll.
  Reply(44, 1);
  NextPoll();
  EXPECT_EQ(Text(Form().LabelMonCurve), "Used curve = A");
  EXPECT_EQ(Form().CurveIndicator, 0);
  EXPECT_EQ(Form().ShownCurve, 0);
}

// When the unit stops answering, the connection is dropped: the live lines go back to "---",
// the connection line to "not connected", and the version label keeps the last unit.
TEST_F(MonitorStatusPoll, DroppedConnectionShowsDashes) {
  Sim().SetInfo(Identity());
  StartWindow();
  ConnectAndCheck();
  Sim().SetStatusWord(1, 12000);
  NextPoll();
  ASSERT_EQ(Text(Form().LabelNapeti), "U = 12.0 V");

  Sim().SetFailure(UnitSim::Failure::Silent);
  unitAnswers_ = false;
  ASSERT_TRUE(TickUntil([&] { return Form().Com.ConnectedPort == 0; }, 100));
  Tick();
  // Dropping the connection shows the empty forms at once.
  EXPECT_EQ(Text(Form().LabelNapeti), "U = --- V");
  EXPECT_EQ(Text(Form().LabelMonHardLimiter), "Limiter = ---");
  EXPECT_EQ(Panel(4), "not connected");
  EXPECT_EQ(Text(Form().LabelVerze123), "[1.007    6.12.2022   14:05]");
}

}  // namespace
