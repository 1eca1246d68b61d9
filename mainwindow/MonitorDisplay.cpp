// The monitor labels and gauges, filled from the unit's last status reply (or the record the
// player feeds in). The labels show "---" while the record is not live, except the engine speed
// and the test values, which always show the last record.
#include <algorithm>
#include <charconv>
#include <string>

#include "mainwindow/TMainForm.h"
#include "platform/core/ColorRef.h"
#include "platform/qt/FitFont.h"
#include "platform/qt/TCGauge.h"
#include "platform/qt/TLabel.h"

namespace {

// Record bytes of the status reply that the display reads.
enum MonitorByte {
  kInput1Grounded = 29,
  kInput2Grounded = 30,
  kAdvance = 31,  // advance + 100
  kMaxAdvance = 32,
  kPolarityNegative = 33,
  kPolarityMatches = 34,
  kStartLimiter = 35,
  kLimiter = 36,
  kBlocking = 37,
  kKillSwitch = 38,
  kShiftLight = 39,
  kClutchMaster = 41,
  kPickupRunning = 42,
  kAdvanceBasic = 43,
  kCurveA = 44,
  kHourMeterHigh = 45,
  kDataError = 49,
};
// Words of the record.
enum MonitorWord {
  kWordRpm = 0,
  kWordMillivolts = 1,
  kWordProgrammings = 2,
  kWordTest1 = 3,
  kWordHourMeterLow = 11,
};
constexpr int kWholeByte = 8;

// "%4.1f" of a voltage, without the user's locale.
std::string Volts(float volts) {
  char digits[32];
  const auto result =
      std::to_chars(digits, digits + sizeof digits, volts, std::chars_format::fixed, 1);
  std::string text(digits, result.ptr);
  if (text.size() < 4) text.insert(0, 4 - text.size(), ' ');
  return text;
}

std::string TwoDigits(int value) {
  std::string text = std::to_string(value);
  if (text.size() < 2) text.insert(0, 1, '0');
  return text;
}

}  // namespace

int TMainForm::MonitorValid() const {
  return UnitConnected() || PlayerState == 2 || PlayerState == 6;
}

std::string TMainForm::IntText(int value) const {
  return MonitorValid() ? std::to_string(value) : "---";
}

std::string TMainForm::MonitorWordText(int k) const {
  return IntText(MonitorData.Word(k));
}

std::string TMainForm::MonitorBitText(int byte, int bit, int onSlot, int offSlot) const {
  if (!MonitorValid()) return "---";
  const uint8_t value = MonitorData.Byte(byte);
  const bool on = bit > 7 ? value != 0 : ((value >> bit) & 1) != 0;
  return Msg[static_cast<size_t>(on ? onSlot : offSlot)];
}

void TMainForm::SetLabelText(TLabel* label, const std::string& text) {
  label->setText(QString::fromStdString(text));
  FitTextFont(label);
}

void TMainForm::SetMonitorColor(TLabel* label, bool on, TColor onColor, TColor offColor) {
  label->SetColor(!MonitorValid() ? clBtnFace : on ? onColor : offColor);
}

void TMainForm::ShowMonitorBit(TLabel* label, int nameSlot, int byte, int bit, bool enabled,
                               TColor onColor, int onSlot, int offSlot, TColor offColor) {
  label->setEnabled(enabled);
  SetLabelText(label, Msg[static_cast<size_t>(nameSlot)] + " = " +
                          MonitorBitText(byte, bit, onSlot, offSlot));
  const uint8_t value = MonitorData.Byte(byte);
  const bool on = bit > 7 ? value != 0 : ((value >> bit) & 1) != 0;
  SetMonitorColor(label, on, onColor, offColor);
}

void TMainForm::ShowMonitor() {
  const MONITOR_DATA& m = MonitorData;
  const bool valid = MonitorValid() != 0;
  const auto on = [&m](int byte) { return m.Byte(byte) != 0; };
  const auto msg = [this](int slot) -> const std::string& {
    return Msg[static_cast<size_t>(slot)];
  };
  const int in1 = Params[16];
  const int in2 = Params[17];

  // Supply voltage: red outside 7.0..18.0 V, yellow outside 11.0..15.0 V.
  if (valid) {
    const int mv = m.Word(kWordMillivolts);
    SetLabelText(LabelNapeti, "U = " + Volts(static_cast<float>(mv) * 0.001f) + " V");
    TColor color = clBtnFace;
    if (mv >= 17999 || mv <= 7000)
      color = clRed;
    else if (mv >= 14999 || mv <= 11000)
      color = clYellow;
    LabelNapeti->SetColor(color);
  } else {
    SetLabelText(LabelNapeti, "U = --- V");
  }

  ShowMonitorBit(LabelMonInput1In, 44, kInput1Grounded, kWholeByte, true, clFuchsia, 38, 39,
                 clBtnFace);
  ShowMonitorBit(LabelMonInput2In, 45, kInput2Grounded, kWholeByte, true, clAqua, 38, 39,
                 clBtnFace);
  ShowMonitorBit(LabelKillSwitch, 35, kKillSwitch, kWholeByte, in1 == 1, clRed, 38, 39, clBtnFace);
  ShowMonitorBit(LabelBlocking, 34, kBlocking, kWholeByte, in2 == 1, clRed, 38, 39, clBtnFace);
  ShowMonitorBit(LabelMonCurve, 31, kCurveA, kWholeByte, in1 == 3 || in2 == 3, clBtnFace, 32, 33,
                 clYellow);
  ShowMonitorBit(LabelClutchMon, 30, kClutchMaster, kWholeByte, in1 == 2 || in2 == 2, clRed, 38, 39,
                 clBtnFace);
  ShowMonitorBit(LabelMonStartLimiterOut, 26, kStartLimiter, kWholeByte, in1 == 4 || in2 == 4,
                 clRed, 38, 39, clBtnFace);
  ShowMonitorBit(LabelMonHardLimiter, 28, kLimiter, kWholeByte, true, clRed, 38, 39, clBtnFace);
  ShowMonitorBit(LabelMonLedRazeni, 29, kShiftLight, kWholeByte, true, clRed, 38, 39, clBtnFace);

  const bool running = on(kPickupRunning);
  if (valid) {
    SetLabelText(LabelSnimac, msg(40) + " - " + msg(running ? 41 : 42));
    LabelSnimac->SetColor(running ? clLime : clBtnFace);
  } else {
    SetLabelText(LabelSnimac, msg(40) + " = --- ");
    LabelSnimac->SetColor(clBtnFace);
  }

  // The measured polarity means something only while the pick-up sees the engine turn.
  if (valid && running) {
    SetLabelText(LabelPolaritaMer, msg(16) + ": " + msg(on(kPolarityNegative) ? 18 : 17));
  } else {
    SetLabelText(LabelPolaritaMer, msg(16) + ": ---");
  }
  LabelPolaritaMer->SetColor(valid && running && !on(kPolarityMatches) ? clRed : clBtnFace);

  if (valid) {
    const int advance = m.Byte(kAdvance) - 100;
    const int maxAdvance = m.Byte(kMaxAdvance);
    if (!running || on(kAdvanceBasic)) {
      SetLabelText(LabelMon_Advance, msg(25) + " = " + msg(46));
    } else {
      SetLabelText(LabelMon_Advance,
                   msg(25) + " = " + IntText(advance) + "° /max " + IntText(maxAdvance) + "°");
    }
    LabelMon_Advance->SetColor(advance < maxAdvance ? clBtnFace : clYellow);
  } else {
    SetLabelText(LabelMon_Advance, msg(25) + " = ---  °");
    LabelMon_Advance->SetColor(clBtnFace);
  }

  // The engine speed in percent of the higher limiter (bytes 6 and 7, in 100 rpm), taken from
  // the record whether or not it is live.
  LiveRpm = running ? m.Word(kWordRpm) : 0;
  SetLabelText(LabelRpm, "RPM = " + std::to_string(LiveRpm) + " ");
  int limiter = std::max<int>(Params[6], Params[7]);
  if (limiter == 0) limiter = 100;
  CGaugeRpm->SetProgress(LiveRpm / limiter);

  LabelEeDataErr->setVisible(on(kDataError));
  SetLabelText(LabelPocetProgramovani, msg(37) + "= " + MonitorWordText(kWordProgrammings));

  if (valid) {
    const int minutes = m.Byte(kHourMeterHigh) * 65536 + m.Word(kWordHourMeterLow);
    SetLabelText(LabelHourMeter, msg(54) + " = " + std::to_string(minutes / 60) + ":" +
                                     TwoDigits(minutes % 60) + " " + msg(55));
  } else {
    SetLabelText(LabelHourMeter, msg(54) + " = ---");
  }

  for (int n = 1; n <= 8; ++n) {
    SetLabelText(
        LabelTest[static_cast<size_t>(n - 1)],
        "Test" + std::to_string(n) + " = " + std::to_string(m.Word(kWordTest1 + n - 1)) + " ");
  }

  // A page in "Monitor" mode follows the curve the unit uses. The page is shown again only when
  // that changes the curve it shows: with A or B chosen by hand (and on the first reply after a
  // connection) re-showing would only throw away an entry the user is still typing.
  if (valid) {
    const int indicator = on(kCurveA) ? 0 : 1;
    if (indicator != CurveIndicator) {
      CurveIndicator = indicator;
      const int shownBefore = ShownCurve;
      SelectActiveCurve();
      if (ShownCurve != shownBefore) ModelParamsToControls(0);
    }
  }
}
