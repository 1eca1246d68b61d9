// The player: Play loads a checked ".ignlog" file and shows its events in the window at the pace
// they were recorded, with pause, resume and restart. The window shows the recording in place
// of the user's own images; they are kept aside and come back at Stop. Playback never reaches
// the unit, the undo ring or the settings.
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>

#include "mainwindow/MonitorPlayerParts.h"
#include "mainwindow/TMainForm.h"
#include "params/CodePage1250.h"
#include "params/Limits.h"
#include "platform/core/Prompts.h"
#include "platform/core/SystemClock.h"

namespace {

constexpr int kCurveSheets = 2;  // curves A and B

// The recording's port and connection line.
std::string DeviceText(const IgnLogEvent& e) {
  const auto line = e.bytes.subspan(9, kIgnLogConnectionLineSize);
  const auto end = std::find(line.begin(), line.end(), 0);
  const std::string text(line.begin(), end);
  return "COM" + std::to_string(e.bytes[8]) + "   " + Cp1250ToUtf8(text);
}

}  // namespace

void TMainForm::PlayerPlay() {
  const uint32_t now = SystemClock().Milliseconds();
  if (PlayerState == 0) {
    const std::optional<std::string> chosen =
        Prompts().OpenFile(LogFileDialogRequest(OpenDialog2FileName));
    if (!chosen) return;
    OpenDialog2FileName = *chosen;
    LogFileName = *chosen;
    if (!PlayerLoad(LogFileName)) return;
    const int initial = IgnLogInitialEvents(LogHeader);
    PlayPos = 0;
    PlayCount = IgnLogEventCount(LogHeader) - initial + 1;
    PlayTime = 0;
    PlayMs = 0;
    LogStartTime = IgnLogStartTime(LogHeader);
    LogStartClock = now;
    PlayRefClock = now;
    PlayerKept = PlayerImages{Params, UnitParams, UnitParamsValid};
    PlayerShown = *PlayerKept;
    PlayDeviceText.clear();
    for (int k = 0; k < initial; ++k) PlayerApplyEvent(k);
    PlayerState = 2;
    return;
  }
  if (PlayerState != 6 || LogHeader.empty()) return;
  if (IgnLogInitialEvents(LogHeader) + PlayPos >= IgnLogEventCount(LogHeader)) {
    // At the end: from the start again. Moving the bar runs its handler, which shows the
    // initial events again.
    PlayTime = 0;
    PlayMs = 0;
    LogStartTime = IgnLogStartTime(LogHeader);
    LogStartClock = now;
    PlayRefClock = now;
    ScrollBarPlay->setValue(0);
  } else {
    // Resume: the pause does not count as time between two events.
    PlayRefClock += now - PauseClock;
  }
  PlayerState = 2;
}

// A file that is refused leaves the state 0 and both buffers empty.
bool TMainForm::PlayerLoad(const std::string& path) {
  IgnLogReadResult read = LoadIgnLog(path);
  if (read.status == IgnLogReadStatus::CannotOpen) return false;
  if (read.status != IgnLogReadStatus::Read) {
    Prompts().MessageBox(Msg[kMsgLogFileError], kLogErrorCaption, Mb::Ok | Mb::IconError);
    return false;
  }
  const int key = IgnLogKeyField(read.file.header);
  if (key != kIgnLogKey) {
    char text[80];
    std::snprintf(text, sizeof text, "RS keys are not equal (%i!=%i)", key, kIgnLogKey);
    Prompts().MessageBox(text, kLogErrorCaption, Mb::Ok | Mb::IconError);
    return false;
  }
  LogHeader = std::move(read.file.header);
  LogData = std::move(read.file.data);
  LogDataCapacity = static_cast<int>(LogData.size());
  return true;
}

void TMainForm::PlayerApplyEvent(int k) {
  if (LogHeader.empty() || k < 0 || k >= IgnLogEventCount(LogHeader)) return;
  const IgnLogEvent e = IgnLogEventAt(LogHeader, LogData, k);
  PlayTime = static_cast<int64_t>(LogStartTime) + e.ms / 1000;
  PlayMs = static_cast<int>(e.ms % 1000);
  const std::span<const uint8_t> payload = e.bytes.subspan(kIgnLogEventHeader);
  switch (e.type) {
    case EV_DEVICE:
      PlayDeviceText = DeviceText(e);
      break;
    case EV_PC_PARAMS: {
      // A file of another writer may hold values this program would never send to a unit.
      ParamImage image{};
      std::copy_n(payload.begin(), kParamImageSize, image.begin());
      ::CheckParams(image);
      Params = image;
      ModelParamsToControls(0);
      break;
    }
    case EV_UNIT_PARAMS:
      PlayerTakeSequencerUnitCopy();
      std::copy_n(payload.begin(), kParamImageSize, UnitParams.begin());
      UnitParamsValid = 1;
      PlayerShown.unitParams = UnitParams;
      PlayerShown.unitParamsValid = UnitParamsValid;
      CompareSettings();
      break;
    case EV_MONITOR:
      std::copy_n(payload.begin(), kIgnLogMonitorBytes, MonitorData.Bytes.begin());
      ShowMonitor();
      break;
    case EV_VIEW: {
      // The page and the sheet are taken only where the window has them. The page keeps the
      // low byte of its index, 255 for none.
      const int page = e.bytes[8] == 0xFF ? -1 : e.bytes[8];
      const int pages = PageControl1->count();
      const bool pageExists = page >= 0 ? page < pages : pages == 0;
      if (page != ActivePage && pageExists) {
        const QSignalBlocker blocker(PageControl1);
        PageControl1->setCurrentIndex(page);
        ActivePage = page;
      }
      // The window has one curve control; its identifier is 0.
      const int sheet = e.bytes[62];
      if (e.bytes[12] == 0 && sheet != CurveSheetIndex() && sheet < kCurveSheets)
        SelectCurveSheet(sheet);
      break;
    }
    default:
      break;
  }
}

// An event is due when the time since the last application reaches its distance in recorded
// milliseconds from the last applied event; every due event is applied in one tick.
void TMainForm::PlayerTick() {
  if (PlayerState != 2 || LogHeader.empty()) return;
  const uint32_t now = SystemClock().Milliseconds();
  const int initial = IgnLogInitialEvents(LogHeader);
  const int n = IgnLogEventCount(LogHeader);
  const int i = initial + PlayPos;
  int j = i - 1;
  // Signed: a reference clock ahead of now is no time passed, not nearly 2^32 ms.
  const int64_t elapsed = static_cast<int32_t>(now - PlayRefClock);
  const int64_t t0 = IgnLogEventAt(LogHeader, LogData, j).ms;
  while (j < n && elapsed >= static_cast<int64_t>(IgnLogEventAt(LogHeader, LogData, j).ms) - t0)
    ++j;
  if (j > i) {
    for (int k = i; k < j; ++k) PlayerApplyEvent(k);
    PlayPos = j - initial;
    PlayRefClock = now;
  }
  if (j >= n) {
    // At the end; a later resume from another position counts from here.
    PlayerState = 6;
    PauseClock = now;
  }
  PlayerRefresh();
}

// The sequencer keeps working for the real unit during a playback (a connection check, a lost
// connection): a unit copy other than the one the player showed last is the real unit's, and
// Stop puts that one back.
void TMainForm::PlayerTakeSequencerUnitCopy() {
  if (!PlayerKept) return;
  if (UnitParams == PlayerShown.unitParams && UnitParamsValid == PlayerShown.unitParamsValid)
    return;
  PlayerKept->unitParams = UnitParams;
  PlayerKept->unitParamsValid = UnitParamsValid;
}

void TMainForm::PlayerRestoreImages() {
  if (!PlayerKept) return;
  PlayerTakeSequencerUnitCopy();
  Params = PlayerKept->params;
  UnitParams = PlayerKept->unitParams;
  UnitParamsValid = PlayerKept->unitParamsValid;
  PlayerKept.reset();
  ModelParamsToControls(0);
  CompareSettings();
}
