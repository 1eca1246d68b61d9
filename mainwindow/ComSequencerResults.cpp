// What the sequencer does with the end of a job: the status reply, the result of each state,
// the version check, the compare steps and giving up after repeated failures.
#include <QPointer>
#include <algorithm>
#include <cstdio>
#include <string>

#include "mainwindow/ComSequencerTexts.h"
#include "mainwindow/TMainForm.h"
#include "platform/core/Prompts.h"

namespace {

bool RangeEqual(const uint8_t* a, const uint8_t* b, int start, int end) {
  for (int i = start; i < end; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

}  // namespace

// Step 6 of the tick: a running read or write moves the gauge; an ended job is taken.
bool TMainForm::ComJobProgress() {
  const int job = Com.Job.load();
  if (job == JOB_WRITE || job == JOB_READ) {
    ComGaugeFromPosition();
  } else if (job == JOB_FAILED) {
    Com.Job = 0;
    ++ComFails;
    // Below the limit the same job is posted again by step 8.
    if (ComFails >= kComMaxFails) return ComGiveUp();
  } else if (job == JOB_DONE) {
    Com.Job = 0;
    ComFails = 0;
    if (Com.LastJob.load() == JOB_STATUS) ComStatusResult();
    if (ComState == kComPoll) ComState = kComIdle;
    ComStateResult();
  }
  return true;
}

bool TMainForm::ComGiveUp() {
  const int state = ComState;
  if (state == kComPoll) {
    // The unit stopped answering: the connection is dropped and the search starts again.
    ClosePortAndReset();
    return false;
  }
  const char* text = nullptr;
  if ((state >= kComCheckPoll && state <= kComCheckInfo2) ||
      (state >= kComQuarterRead1 && state <= kComQuarterPoll2 + 3))
    text = comtext::CheckingError;
  else if (state == kComRead1 || state == kComRead2)
    text = comtext::ReadError;
  else if (state == kComVerify || (state >= kComProgramInfo1 && state <= kComProgramReadBack))
    text = comtext::VerifyError;
  if (text) {
    ComShowResult(text, true);
    ComGauge(clRed, 100, false);
  }
  ComState = kComIdle;
  return true;
}

void TMainForm::ComStatusResult() {
  // While a playback is shown, the live replies do not overwrite the recorded ones.
  if ((PlayerState & 3) == 2) return;
  MonitorData.StoreReply(Com.RxData);
  const int type = MonitorData.Byte(MONITOR_DATA::kReplySize);
  if (type == kUnitVariant) {
    ConnectionKind = 2;
    UnitKeyText = "RSKEY=" + std::to_string(kUnitVariant);
  } else {
    ConnectionKind = 1;
    UnitKeyText =
        Msg[10] + "  PC-" + std::to_string(kUnitVariant) + ", IGN-" + std::to_string(type);
  }
  ShowSlotMessage(1, nullptr, 0, clNone, clNone, kComResultPriority);
  ConnectionLine = FormatConnectionText();
  SetStatusPanel(4, ConnectionLine);
  // The unit's saving countdown is taken from its status replies only: a refresh of the
  // display between two replies must not undo the 1 that a verified programming set.
  SavingCountdown = MonitorData.Word(MONITOR_DATA::kWordSavingCountdown);
  LogMonitorEvent();
  ShowMonitor();
}

void TMainForm::ComStateResult() {
  const int state = ComState;
  const uint8_t* r = Com.RxData;
  switch (state) {
    case kComCheckPoll:
      ComState = kComCheckRead1;
      return;
    case kComCheckRead1:
    case kComCheckInfo1:
    case kComProgramInfo1:
    case kComRead1:
    case kComQuarterRead1:
    case kComQuarterRead1 + 1:
    case kComQuarterRead1 + 2:
    case kComQuarterRead1 + 3:
      std::copy(r + ComStart, r + ComEnd, FirstRead.begin() + ComStart);
      if (state == kComCheckRead1)
        ComState = kComCheckRead2;
      else if (state == kComCheckInfo1)
        ComState = kComCheckInfo2;
      else if (state == kComProgramInfo1)
        ComState = kComProgramInfo2;
      else if (state == kComRead1)
        ComState = kComRead2;
      else if (state == kComQuarterRead1 + 3)
        ComState = kComQuarterPoll2;
      else
        ComState = state + 5;  // 48 -> 53, 49 -> 54, 50 -> 55
      return;
    case kComCheckRead2:
    case kComQuarterRead2:
    case kComQuarterRead2 + 1:
    case kComQuarterRead2 + 2:
    case kComQuarterRead2 + 3:
      ComRangeCompare(state);
      return;
    case kComCheckInfo2:
    case kComProgramInfo2:
      ComVersionCheck();
      return;
    case kComQuarterPoll1:
    case kComQuarterPoll1 + 1:
    case kComQuarterPoll1 + 2:
    case kComQuarterPoll1 + 3:
      ComState = state - 4;  // 52..55 -> 48..51
      return;
    case kComQuarterPoll2:
    case kComQuarterPoll2 + 1:
    case kComQuarterPoll2 + 2:
    case kComQuarterPoll2 + 3:
      ComState = state - 4;  // 60..63 -> 56..59
      return;
    case kComRead2:
      ComReadResult();
      return;
    case kComVerify:
      ComVerifyResult();
      return;
    case kComProgramWrite:
      ComState = kComProgramReadBack;
      return;
    case kComProgramReadBack:
      ComProgramResult();
      return;
    case kComReset:
      ComState = kComIdle;
      return;
    case kComResetToLoader:
      ComState = kComIdle;
      ReleasePortToBootloader();
      return;
    default:
      return;
  }
}

// The second image read of the check (31) or of a quarter (56..59), compared with the first.
void TMainForm::ComRangeCompare(int state) {
  const uint8_t* r = Com.RxData;
  const bool last = state == kComCheckRead2 || state == kComQuarterRead2 + 3;
  if (RangeEqual(FirstRead.data(), r, ComStart, ComEnd)) {
    std::copy(r + ComStart, r + ComEnd, UnitParams.begin() + ComStart);
    if (last) {
      UnitParamsValid = 1;
      UnitImageKnown = 1;
      CompareSettings();
      ComShowResult(comtext::CheckingOk);
      ComGauge(clNone, 100, false);
      ComState = kComIdle;
    } else {
      ComState = state + 5;  // 56 -> 61, 57 -> 62, 58 -> 63
    }
    return;
  }
  if (ComTry >= 2) {
    ComShowResult(comtext::CheckingError);
    ComGauge(clRed, 100, false);
    ComState = kComIdle;
  } else {
    ComGauge(clNone, 33, false);
    ComState = kComQuarterPoll1;
  }
}

void TMainForm::ShowVersionRefusal(int variant, int minor) {
  char version[64];
  std::snprintf(version, sizeof version, "  PC-%d.%02d, IGN-%d.%02d", kUnitVariant, kUnitMinor,
                variant, minor);
  const std::string text = Msg[variant != kUnitVariant ? 10 : 11] + version;
  ComGauge(clRed, 100, false);
  ++comBoxes_;
  // One box at a time; it does not wait, so the ticks (polls, time-outs, the slots' expiry) go
  // on while it is shown.
  if (versionBoxOpen_) return;
  versionBoxOpen_ = true;
  Prompts().OpenMessage(text, [form = QPointer<TMainForm>(this)] {
    if (form) form->versionBoxOpen_ = false;
  });
}

// The information block read twice (33 of the check, 97 of a programming).
void TMainForm::ComVersionCheck() {
  const int state = ComState;
  const uint8_t* r = Com.RxData;
  if (!RangeEqual(FirstRead.data(), r, ComStart, ComEnd)) {
    if (ComTry < 2) {
      ComGauge(clNone, 0, false);
      ComState = state == kComCheckInfo2 ? kComCheckInfo1 : kComProgramInfo1;
    } else {
      ComShowResult(comtext::CheckingError);
      ComGauge(clRed, 100, false);
      ComState = kComIdle;
    }
    return;
  }
  std::copy(r, r + kUnitInfoSize, UnitInfo.begin());
  DecodeUnitInfo();
  const int variant = UnitInfo[10];
  const int minor = UnitInfo[11];
  CheckParams();
  ParamsToControls();
  if (variant != kUnitVariant || minor != kUnitMinor) {
    // Idle before the box: its message loop runs further ticks.
    ComState = kComIdle;
    UnitRefused = 1;
    ShowVersionRefusal(variant, minor);
    return;
  }
  UnitRefused = 0;
  ComTry = 0;
  ComState = state == kComCheckInfo2 ? kComCheckPoll : kComProgramWrite;
}

// The image read twice for the Read command (65).
void TMainForm::ComReadResult() {
  const uint8_t* r = Com.RxData;
  if (!RangeEqual(FirstRead.data(), r, ComStart, ComEnd)) {
    if (ComTry < 2) {
      ComGauge(clNone, 0, false);
      ComState = kComRead1;
    } else {
      ComShowResult(comtext::VerifyError);
      ComGauge(clRed, 100, false);
      ComState = kComIdle;
    }
    return;
  }
  std::copy(r + ComStart, r + ComEnd, Params.begin() + ComStart);
  if (Settings.NewInstall) {
    Settings.NewInstall = 0;
    SaveSettings();
  }
  std::copy(Params.begin() + ComStart, Params.begin() + ComEnd, UnitParams.begin() + ComStart);
  UnitParamsValid = 1;
  UnitImageKnown = 1;
  CompareSettings();
  UndoPush();
  // The bytes just read are the unit's own: none of them is changed since the read. The
  // snapshot above flags the bytes in which the image differs from the previous snapshot, so
  // the flags are cleared after it; cleared before it, a later programming of the changed
  // bytes would write them all again.
  std::fill(ParamChanged.begin() + ComStart, ParamChanged.begin() + ComEnd, 0);
  CheckParams();
  ParamsToControls();
  ComShowResult(comtext::VerifyOk);
  ComGauge(clNone, 100, false);
  CheckParams();
  ParamsToControls();
  ComState = kComIdle;
}

// Verify (80): the PC image against the unit's, byte 18 (reserved) left out.
void TMainForm::ComVerifyResult() {
  const uint8_t* r = Com.RxData;
  bool equal = true;
  for (int i = 0; i < kParamImageSize; ++i)
    if (i != pb::Reserved18 && Params[i] != r[i]) equal = false;
  if (equal) {
    ComShowResult(comtext::VerifyOk);
    ComGauge(clNone, 100, false);
    ComState = kComIdle;
  } else if (ComTry >= 2) {
    ComShowResult(comtext::VerifyError);
    ComGauge(clRed, 100, false);
    ComState = kComIdle;
  } else {
    ComGauge(clNone, 0, false);
  }
}

// The read-back of a programming (99). A whole programming is compared over all 100 bytes. A
// programming of changed bytes is compared over every block it wrote, which is what the
// read-back received: the unmarked bytes of those blocks went out too. Only what was read back
// equal is taken into the unit's image.
void TMainForm::ComProgramResult() {
  const uint8_t* r = Com.RxData;
  const uint8_t* valid = Com.RxValid;
  bool equal = true;
  bool complete = true;
  for (int i = 0; i < kParamImageSize; ++i) {
    const bool needed = ProgramAll || ParamChanged[i] != 0;
    if (!valid[i]) {
      complete = false;
      if (needed) equal = false;
    } else if (r[i] != Params[i]) {
      equal = false;
    }
  }
  if (!equal) {
    if (ComTry < 2) {
      ComGauge(clNone, 0, false);
      ComState = kComProgramWrite;
    } else {
      ComShowResult(comtext::VerifyError);
      ComGauge(clRed, 100, false);
      ComState = kComIdle;
    }
    return;
  }
  for (int i = 0; i < kParamImageSize; ++i)
    if (valid[i]) UnitParams[i] = r[i];
  if (ProgramAll || complete) UnitImageKnown = 1;
  std::fill(ParamChanged.begin(), ParamChanged.end(), 0);
  ComShowResult(comtext::VerifyOk);
  ComGauge(clNone, 100, false);
  ComState = kComIdle;
  ProgramDone = 1;
  SavingCountdown = 1;
}
