#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <memory>
#include <string>

#include "foundation/LangText.h"
#include "mainwindow/TMainForm.h"
#include "platform/core/ColorRef.h"
#include "platform/qt/TCGauge.h"
#include "platform/qt/TEdit.h"
#include "platform/qt/TLabel.h"
#include "platform/qt/TRadioGroup.h"
#include "platform/qt/TUpDown.h"
#include "support/TempDir.h"

namespace {

// Player states in which the window shows the record as live: playing and paused.
constexpr int kPlayerPlaying = 2;
constexpr int kPlayerPaused = 6;

class MonitorDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_CONFIG_HOME", config_.Str().c_str(), 1);
    LngIndex = 0;
    form_ = std::make_unique<TMainForm>();
    form_->Timer1->stop();
    // No unit is connected here: a paused playback makes the record live.
    form_->PlayerState = kPlayerPaused;
    form_->MonitorData = MONITOR_DATA{};
  }
  void TearDown() override {
    form_.reset();
    LngIndex = 0;
  }

  void Byte(int n, uint8_t value) { form_->MonitorData.Bytes[static_cast<size_t>(n)] = value; }
  // Word k of the record, stored as the reply carries it: low byte first, at an odd offset.
  void Word(int k, uint16_t value) {
    Byte(2 * k + 1, static_cast<uint8_t>(value & 0xFF));
    Byte(2 * k + 2, static_cast<uint8_t>(value >> 8));
  }
  std::string Text(const TLabel* label) const { return label->text().toStdString(); }

  TempDir config_;
  std::unique_ptr<TMainForm> form_;
};

TEST_F(MonitorDisplayTest, SupplyVoltageTextAndColour) {
  const struct {
    uint16_t millivolts;
    const char* text;
    TColor color;
  } cases[] = {
      {12000, "U = 12.0 V", clBtnFace}, {12345, "U = 12.3 V", clBtnFace},
      {11001, "U = 11.0 V", clBtnFace}, {11000, "U = 11.0 V", clYellow},
      {14998, "U = 15.0 V", clBtnFace}, {14999, "U = 15.0 V", clYellow},
      {7001, "U =  7.0 V", clYellow},   {7000, "U =  7.0 V", clRed},
      {17998, "U = 18.0 V", clYellow},  {17999, "U = 18.0 V", clRed},
      {18000, "U = 18.0 V", clRed},     {0, "U =  0.0 V", clRed},
      {65535, "U = 65.5 V", clRed},
  };
  for (const auto& c : cases) {
    Word(1, c.millivolts);
    form_->ShowMonitor();
    EXPECT_EQ(Text(form_->LabelNapeti), c.text) << c.millivolts;
    EXPECT_EQ(form_->LabelNapeti->Color(), c.color) << c.millivolts;
  }
}

TEST_F(MonitorDisplayTest, AdvanceAgainstItsMaximum) {
  const struct {
    uint8_t advance, maxAdvance, running, basic;
    const char* text;
    TColor color;
  } cases[] = {
      {130, 30, 1, 0, "Advance = 30° /max 30°", clYellow},
      {125, 30, 1, 0, "Advance = 25° /max 30°", clBtnFace},
      {131, 30, 1, 0, "Advance = 31° /max 30°", clYellow},
      {90, 30, 1, 0, "Advance = -10° /max 30°", clBtnFace},
      {125, 30, 1, 1, "Advance = Basic", clBtnFace},  // the unit has no advance to report
      {125, 30, 0, 0, "Advance = Basic", clBtnFace},  // the engine stands
      {130, 30, 0, 0, "Advance = Basic", clYellow},
  };
  for (const auto& c : cases) {
    Byte(31, c.advance);
    Byte(32, c.maxAdvance);
    Byte(42, c.running);
    Byte(43, c.basic);
    form_->ShowMonitor();
    EXPECT_EQ(Text(form_->LabelMon_Advance), c.text) << int(c.advance);
    EXPECT_EQ(form_->LabelMon_Advance->Color(), c.color) << int(c.advance);
  }
}

TEST_F(MonitorDisplayTest, HourMeterFromItsThreeBytes) {
  const struct {
    uint8_t high;
    uint16_t low;
    const char* text;
  } cases[] = {
      {0, 125, "Hour meter = 2:05 [h:mm]"},          {0, 0, "Hour meter = 0:00 [h:mm]"},
      {0, 65535, "Hour meter = 1092:15 [h:mm]"},     {1, 0, "Hour meter = 1092:16 [h:mm]"},
      {255, 65535, "Hour meter = 279620:15 [h:mm]"},
  };
  for (const auto& c : cases) {
    Byte(45, c.high);
    Word(11, c.low);
    form_->ShowMonitor();
    EXPECT_EQ(Text(form_->LabelHourMeter), c.text);
  }
}

// Each on/off line: its name, "Yes"/"No" (or "A"/"B"), and its colours.
TEST_F(MonitorDisplayTest, OnOffLines) {
  const struct {
    TLabel* TMainFormControls::*label;
    int byte;
    const char* onText;
    TColor onColor;
    const char* offText;
    TColor offColor;
  } cases[] = {
      {&TMainFormControls::LabelMonInput1In, 29, "Input 1 to ground = Yes", clFuchsia,
       "Input 1 to ground = No", clBtnFace},
      {&TMainFormControls::LabelMonInput2In, 30, "Input 2 to ground = Yes", clAqua,
       "Input 2 to ground = No", clBtnFace},
      {&TMainFormControls::LabelKillSwitch, 38, "Kill switch = Yes", clRed, "Kill switch = No",
       clBtnFace},
      {&TMainFormControls::LabelBlocking, 37, "Motor off = Yes", clRed, "Motor off = No",
       clBtnFace},
      {&TMainFormControls::LabelMonCurve, 44, "Used curve = A", clBtnFace, "Used curve = B",
       clYellow},
      {&TMainFormControls::LabelClutchMon, 41, "Clutch master = Yes", clRed, "Clutch master = No",
       clBtnFace},
      {&TMainFormControls::LabelMonStartLimiterOut, 35, "Start limiter = Yes", clRed,
       "Start limiter = No", clBtnFace},
      {&TMainFormControls::LabelMonHardLimiter, 36, "Limiter = Yes", clRed, "Limiter = No",
       clBtnFace},
      {&TMainFormControls::LabelMonLedRazeni, 39, "Gear shift light = Yes", clRed,
       "Gear shift light = No", clBtnFace},
  };
  for (const auto& c : cases) {
    TLabel* label = (*form_).*c.label;
    SCOPED_TRACE(label->objectName().toStdString());
    Byte(c.byte, 0x80);  // any non-zero byte is on
    form_->ShowMonitor();
    EXPECT_EQ(Text(label), c.onText);
    EXPECT_EQ(label->Color(), c.onColor);
    Byte(c.byte, 0);
    form_->ShowMonitor();
    EXPECT_EQ(Text(label), c.offText);
    EXPECT_EQ(label->Color(), c.offColor);
  }
}

// A line is enabled only while an input is set to its function; disabled, it still shows the
// state of the record.
TEST_F(MonitorDisplayTest, LinesEnabledByTheInputFunctions) {
  const struct {
    uint8_t in1, in2;
    bool kill, blocking, curve, clutch, startLimiter;
  } cases[] = {
      {0, 0, false, false, false, false, false}, {1, 0, true, false, false, false, false},
      {0, 1, false, true, false, false, false},  {3, 0, false, false, true, false, false},
      {0, 3, false, false, true, false, false},  {2, 0, false, false, false, true, false},
      {0, 2, false, false, false, true, false},  {4, 0, false, false, false, false, true},
      {1, 4, true, false, false, false, true},
  };
  Byte(38, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.in1) + "/" + std::to_string(c.in2));
    form_->Params[16] = c.in1;
    form_->Params[17] = c.in2;
    form_->ShowMonitor();
    EXPECT_EQ(form_->LabelKillSwitch->isEnabled(), c.kill);
    EXPECT_EQ(form_->LabelBlocking->isEnabled(), c.blocking);
    EXPECT_EQ(form_->LabelMonCurve->isEnabled(), c.curve);
    EXPECT_EQ(form_->LabelClutchMon->isEnabled(), c.clutch);
    EXPECT_EQ(form_->LabelMonStartLimiterOut->isEnabled(), c.startLimiter);
    EXPECT_TRUE(form_->LabelMonHardLimiter->isEnabled());
    EXPECT_TRUE(form_->LabelMonInput1In->isEnabled());
    EXPECT_EQ(Text(form_->LabelKillSwitch), "Kill switch = Yes");
    EXPECT_EQ(form_->LabelKillSwitch->Color(), clRed);
  }
}

TEST_F(MonitorDisplayTest, PickupAndMeasuredPolarity) {
  const struct {
    uint8_t running, negative, matches;
    const char* pickup;
    TColor pickupColor;
    const char* polarity;
    TColor polarityColor;
  } cases[] = {
      {1, 1, 1, "Pick-up (CPS) -  is running", clLime, "Polarity of CKPS: Negative", clBtnFace},
      {1, 0, 1, "Pick-up (CPS) -  is running", clLime, "Polarity of CKPS: Positive", clBtnFace},
      {1, 1, 0, "Pick-up (CPS) -  is running", clLime, "Polarity of CKPS: Negative", clRed},
      {0, 1, 0, "Pick-up (CPS) -  no signal", clBtnFace, "Polarity of CKPS: ---", clBtnFace},
  };
  for (const auto& c : cases) {
    Byte(42, c.running);
    Byte(33, c.negative);
    Byte(34, c.matches);
    form_->ShowMonitor();
    EXPECT_EQ(Text(form_->LabelSnimac), c.pickup);
    EXPECT_EQ(form_->LabelSnimac->Color(), c.pickupColor);
    EXPECT_EQ(Text(form_->LabelPolaritaMer), c.polarity);
    EXPECT_EQ(form_->LabelPolaritaMer->Color(), c.polarityColor);
  }
}

// The gauge shows the engine speed in percent of the higher limiter (bytes 6 and 7 in 100 rpm).
TEST_F(MonitorDisplayTest, EngineSpeedGaugeAgainstTheLimiter) {
  const struct {
    uint16_t rpm;
    uint8_t running, limiterA, limiterB;
    int live, gauge;
    const char* text;
  } cases[] = {
      {7500, 1, 150, 150, 7500, 50, "RPM = 7500 "},
      {7500, 1, 100, 150, 7500, 50, "RPM = 7500 "},  // the higher of the two
      {7500, 1, 150, 100, 7500, 50, "RPM = 7500 "},
      {7500, 1, 0, 0, 7500, 75, "RPM = 7500 "},  // no limiter: 10 000 rpm is full scale
      {7499, 1, 150, 150, 7499, 49, "RPM = 7499 "},
      {20000, 1, 150, 150, 20000, 100, "RPM = 20000 "},  // over the limiter: kept at full
      {65535, 1, 250, 250, 65535, 100, "RPM = 65535 "},
      {7500, 0, 150, 150, 0, 0, "RPM = 0 "},  // no pick-up signal: the engine stands
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rpm);
    Word(0, c.rpm);
    Byte(42, c.running);
    form_->Params[6] = c.limiterA;
    form_->Params[7] = c.limiterB;
    form_->ShowMonitor();
    EXPECT_EQ(form_->LiveRpm, c.live);
    EXPECT_EQ(form_->CGaugeRpm->Progress(), c.gauge);
    EXPECT_EQ(Text(form_->LabelRpm), c.text);
  }
}

// The display leaves the saving countdown alone: only a status reply brings the unit's.
TEST_F(MonitorDisplayTest, CountsTestValuesAndDataErrorLeavingTheCountdown) {
  Word(2, 1234);
  for (int n = 1; n <= 8; ++n) Word(n + 2, static_cast<uint16_t>(1000 * n + 1));
  Word(23, 0xBEEF);
  Byte(49, 1);
  Byte(50, 109);
  form_->SavingCountdown = 1;
  form_->ShowMonitor();
  EXPECT_EQ(Text(form_->LabelPocetProgramovani), "Number of Programing= = 1234");
  for (int n = 1; n <= 8; ++n) {
    EXPECT_EQ(Text(form_->LabelTest[static_cast<size_t>(n - 1)]),
              "Test" + std::to_string(n) + " = " + std::to_string(1000 * n + 1) + " ");
  }
  EXPECT_EQ(form_->SavingCountdown, 1);
  EXPECT_FALSE(form_->LabelEeDataErr->isHidden());
  Byte(49, 0);
  form_->ShowMonitor();
  EXPECT_TRUE(form_->LabelEeDataErr->isHidden());
}

// With no unit and no playback the live lines read "---" on the face colour; the engine speed
// and the test values still come from the last record.
TEST_F(MonitorDisplayTest, NotValidShowsDashes) {
  for (int b : {29, 30, 35, 36, 37, 38, 39, 41, 42, 44}) Byte(b, 1);
  Word(0, 3000);
  Word(1, 7000);
  Word(2, 12);
  Word(3, 77);
  Word(11, 125);
  Byte(31, 130);
  Byte(32, 30);
  form_->Params[6] = form_->Params[7] = 150;
  form_->ShowMonitor();
  ASSERT_EQ(form_->LabelNapeti->Color(), clRed);
  ASSERT_EQ(form_->LabelMonHardLimiter->Color(), clRed);
  const int indicator = form_->CurveIndicator;

  form_->PlayerState = 0;
  ASSERT_EQ(form_->MonitorValid(), 0);
  Byte(44, 0);  // a change that would switch the curve if the record were live
  form_->ShowMonitor();
  const struct {
    TLabel* label;
    const char* text;
  } lines[] = {
      {form_->LabelMonInput1In, "Input 1 to ground = ---"},
      {form_->LabelMonInput2In, "Input 2 to ground = ---"},
      {form_->LabelKillSwitch, "Kill switch = ---"},
      {form_->LabelBlocking, "Motor off = ---"},
      {form_->LabelMonCurve, "Used curve = ---"},
      {form_->LabelClutchMon, "Clutch master = ---"},
      {form_->LabelMonStartLimiterOut, "Start limiter = ---"},
      {form_->LabelMonHardLimiter, "Limiter = ---"},
      {form_->LabelMonLedRazeni, "Gear shift light = ---"},
      {form_->LabelSnimac, "Pick-up (CPS) = --- "},
      {form_->LabelPolaritaMer, "Polarity of CKPS: ---"},
      {form_->LabelMon_Advance, "Advance = ---  °"},
  };
  for (const auto& line : lines) {
    EXPECT_EQ(Text(line.label), line.text);
    EXPECT_EQ(line.label->Color(), clBtnFace) << line.text;
  }
  EXPECT_EQ(Text(form_->LabelNapeti), "U = --- V");
  EXPECT_EQ(form_->LabelNapeti->Color(), clRed);  // left as it was
  EXPECT_EQ(Text(form_->LabelHourMeter), "Hour meter = ---");
  EXPECT_EQ(Text(form_->LabelPocetProgramovani), "Number of Programing= = ---");
  EXPECT_EQ(Text(form_->LabelRpm), "RPM = 3000 ");
  EXPECT_EQ(form_->CGaugeRpm->Progress(), 20);
  EXPECT_EQ(Text(form_->LabelTest[0]), "Test1 = 77 ");
  EXPECT_EQ(form_->CurveIndicator, indicator);
}

// The player's running state shows the record live as well.
TEST_F(MonitorDisplayTest, PlayingPlayerMakesTheRecordLive) {
  form_->PlayerState = kPlayerPlaying;
  Word(1, 12000);
  form_->ShowMonitor();
  EXPECT_EQ(Text(form_->LabelNapeti), "U = 12.0 V");
}

TEST_F(MonitorDisplayTest, FollowsTheLanguage) {
  Byte(36, 1);
  LngIndex = 1;
  form_->ApplyLanguage();
  EXPECT_EQ(Text(form_->LabelMonHardLimiter), "Begrenzer = Ja");
  LngIndex = 2;
  form_->ApplyLanguage();
  EXPECT_EQ(Text(form_->LabelMonHardLimiter), "Omezovač = Ano");
}

// In "Monitor" mode the page shows the curve the unit uses and switches when it changes; in A
// or B mode the indicator changes nothing on the page.
TEST_F(MonitorDisplayTest, CurveIndicatorSwitchesTheShownCurveInMonitorMode) {
  form_->Params[22] = 2;   // "Monitor"
  form_->Params[6] = 150;  // limiter of curve A, 15 000 rpm
  form_->Params[7] = 90;   // of curve B, 9 000 rpm
  form_->CurveIndicator = -1;
  form_->PlayerState = 0;  // nothing reported yet: no curve is shown
  form_->ParamsToControls();
  ASSERT_EQ(form_->ShownCurve, -1);
  ASSERT_EQ(form_->LabelAB->text(), "?");
  form_->PlayerState = kPlayerPaused;

  Byte(44, 0);  // the unit runs curve B
  form_->ShowMonitor();
  EXPECT_EQ(form_->CurveIndicator, 1);
  EXPECT_EQ(form_->ShownCurve, 1);
  EXPECT_EQ(form_->LabelAB->text(), "B");
  EXPECT_EQ(form_->UpDownHardLimiter->Position(), 9000);

  Byte(44, 1);  // now curve A
  form_->ShowMonitor();
  EXPECT_EQ(form_->CurveIndicator, 0);
  EXPECT_EQ(form_->ShownCurve, 0);
  EXPECT_EQ(form_->LabelAB->text(), "A");
  EXPECT_EQ(form_->UpDownHardLimiter->Position(), 15000);

  form_->Params[22] = 1;  // curve B chosen by hand
  form_->ParamsToControls();
  Byte(44, 0);
  form_->ShowMonitor();
  EXPECT_EQ(form_->CurveIndicator, 1);
  Byte(44, 1);
  form_->ShowMonitor();
  EXPECT_EQ(form_->CurveIndicator, 0);
  EXPECT_EQ(form_->ShownCurve, 1);
  EXPECT_EQ(form_->LabelAB->text(), "B");
}

// With curve A or B chosen by hand the unit's curve does not change what the page shows, so a
// change of it (the first reply after a connection among them) leaves an entry being typed alone.
TEST_F(MonitorDisplayTest, CurveIndicatorKeepsATypedEntryWhenTheShownCurveStays) {
  for (const int chosen : {0, 1}) {
    SCOPED_TRACE(chosen);
    form_->Params[22] = static_cast<uint8_t>(chosen);
    form_->CurveIndicator = -1;
    form_->ParamsToControls();
    form_->EditBaseAdv->setText("25");
    form_->EditHardLimiter->setText("12000");

    for (const uint8_t curveA : {1, 0, 1}) {
      Byte(44, curveA);
      form_->ShowMonitor();
      EXPECT_EQ(form_->CurveIndicator, curveA ? 0 : 1);
      EXPECT_EQ(form_->ShownCurve, chosen);
      EXPECT_EQ(form_->EditBaseAdv->text(), "25");
      EXPECT_EQ(form_->EditHardLimiter->text(), "12000");
    }
    form_->ControlsToParams();
    EXPECT_EQ(form_->Params[3], 25);
    EXPECT_EQ(form_->Params[6 + chosen], 120);
  }
}

}  // namespace
