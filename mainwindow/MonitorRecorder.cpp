// The recorder: Record starts a recording in memory, the window's notes add events to it (a new
// PC image, a status reply, a change of the view), and Stop writes it to its ".ignlog" file.
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "mainwindow/MonitorPlayerParts.h"
#include "mainwindow/TMainForm.h"
#include "params/CodePage1250.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Prompts.h"
#include "platform/core/SystemClock.h"

namespace {

constexpr const char* kRecordingFull =
    "###Recording stopped: the file is full##Aufzeichnung beendet: die Datei ist voll"
    "##Záznam ukončen: soubor je plný";
constexpr int kRecordingFullMs = 5000;
constexpr int kResultPriority = 10;

// The first four screens in logical pixels; slots without a screen stay 0.
std::array<IgnLogMonitor, kIgnLogMonitors> ScreenMonitors() {
  std::array<IgnLogMonitor, kIgnLogMonitors> monitors{};
  const QList<QScreen*> screens = QGuiApplication::screens();
  for (qsizetype i = 0; i < screens.size() && i < kIgnLogMonitors; ++i) {
    const QRect g = screens[i]->geometry();
    monitors[static_cast<std::size_t>(i)] =
        IgnLogMonitor{static_cast<int16_t>(g.left()), static_cast<int16_t>(g.width()),
                      static_cast<int16_t>(g.top()), static_cast<int16_t>(g.height())};
  }
  return monitors;
}

}  // namespace

void TMainForm::PlayerRecord() {
  if (PlayerState != 0) return;
  const std::optional<std::string> chosen =
      Prompts().SaveFile(LogFileDialogRequest(SaveDialog2FileName));
  if (!chosen) return;
  SaveDialog2FileName = *chosen;
  LogFileName = *chosen;
  // The chosen file itself is not touched before Stop writes the recording.
  if (!CheckFileCanBeWritten(LogFileName).ok) return;

  PlayPos = 0;
  PlayCount = 0;
  PlayTime = 0;
  PlayMs = 0;
  LogHeader.assign(kIgnLogHeaderMax, 0);
  LogData.assign(kIgnLogDataMax, 0);
  LogDataCapacity = kIgnLogDataMax;
  LastViewEvent.fill(0);

  IgnLogHeaderInfo info;
  info.startTime = SystemClock().Seconds();
  LogStartTime = info.startTime;
  LogStartClock = SystemClock().Milliseconds();
  // No system version on this platform: the fields stay 0, as for a failed version query.
  info.monitors = RecordedMonitors ? RecordedMonitors() : ScreenMonitors();
  info.programLine = FormatProgramVersion(kIgnLogProgramLineSize);
  InitIgnLogHeader(LogHeader, info);
  LogDataLength = 0;

  PlayerState = 1;
  LogDeviceEvent();
  LogParamsEvent(0);
  if (UnitParamsValid == 1) LogParamsEvent(1);
  LogViewEvent();
  if (PlayerState == 1) SetIgnLogInitialEvents(LogHeader, IgnLogEventCount(LogHeader));
}

void TMainForm::LogDeviceEvent() {
  if (PlayerState != 1) return;
  // The file keeps 8-bit texts, as the ".ign" files do.
  const std::string line = Utf8ToCp1250(FormatConnectionText());
  LogAppendEvent(
      BuildDeviceEvent(SystemClock().Milliseconds() - LogStartClock, Com.ConnectedPort, line));
}

void TMainForm::LogParamsEvent(int which) {
  if (PlayerState != 1) return;
  const uint32_t ms = SystemClock().Milliseconds() - LogStartClock;
  LogAppendEvent(which == 0 ? BuildParamsEvent(ms, EV_PC_PARAMS, Params)
                            : BuildParamsEvent(ms, EV_UNIT_PARAMS, UnitParams));
}

void TMainForm::LogMonitorEvent() {
  if (PlayerState != 1) return;
  const std::span<const uint8_t, kIgnLogMonitorBytes> record(MonitorData.Bytes.data(),
                                                             kIgnLogMonitorBytes);
  LogAppendEvent(BuildMonitorEvent(SystemClock().Milliseconds() - LogStartClock, record));
}

// A view event is recorded only when the view differs from the one recorded last (at the
// start: from the all-zero view).
void TMainForm::LogViewEvent() {
  if (PlayerState != 1) return;
  const IgnLogTabView tabs[] = {{0, CurveSheetIndex()}};
  const std::vector<uint8_t> event =
      BuildViewEvent(SystemClock().Milliseconds() - LogStartClock, ActivePage, tabs);
  if (std::equal(event.begin() + kIgnLogEventHeader, event.end(),
                 LastViewEvent.begin() + kIgnLogEventHeader))
    return;
  std::copy(event.begin(), event.end(), LastViewEvent.begin());
  LogAppendEvent(event);
}

// Puts a built event at the end of the data and commits it. A recording that has no room for
// it, or that has reached the largest number of events, ends here and is written as Stop
// writes it.
bool TMainForm::LogAppendEvent(const std::vector<uint8_t>& event) {
  if (PlayerState != 1 || LogHeader.empty() || LogData.empty()) return false;
  const int length = static_cast<int>(event.size());
  if (length > LogDataCapacity - LogDataLength || IgnLogEventCount(LogHeader) >= kIgnLogMaxEvents) {
    PlayerEndFullRecording();
    return false;
  }
  std::copy(event.begin(), event.end(), LogData.begin() + LogDataLength);
  LogCommitEvent(length);
  if (IgnLogEventCount(LogHeader) >= kIgnLogMaxEvents) PlayerEndFullRecording();
  return true;
}

void TMainForm::LogCommitEvent(int length) {
  if (PlayerState != 1 || LogHeader.empty() || LogData.empty()) return;
  if (length <= 0 || length > LogDataCapacity - LogDataLength ||
      IgnLogEventCount(LogHeader) >= kIgnLogMaxEvents)
    return;
  const uint32_t offset = static_cast<uint32_t>(LogDataLength);
  LogDataLength += length;
  AddIgnLogEvent(LogHeader, offset, static_cast<uint32_t>(LogDataLength));
  ++PlayCount;
  PlayPos = PlayCount;
  PlayerRefresh();
}

void TMainForm::PlayerEndFullRecording() {
  PlayerStop();
  PlayerRefresh();
  ShowSlotMessage(2, kRecordingFull, kRecordingFullMs, clNone, clBtnFace, kResultPriority);
}

// A recording is written through a temporary file in the chosen folder that is renamed over the
// chosen file: a failed write leaves an old file as it was. The state is 0 before the error box
// opens, so that the ticks the box lets through see no recording.
void TMainForm::PlayerStop() {
  const int state = PlayerState;
  std::string bytes;
  if (state == 1 && !LogHeader.empty() && !LogData.empty())
    bytes = IgnLogFileBytes(LogHeader, LogData, static_cast<std::size_t>(LogDataLength));
  std::vector<uint8_t>().swap(LogHeader);
  std::vector<uint8_t>().swap(LogData);
  LogDataCapacity = 0;
  LogDataLength = 0;
  PlayerState = 0;
  if (state == 2 || state == 6) PlayerRestoreImages();
  if (bytes.empty()) return;
  const AtomicWriteResult written = WriteFileAtomically(LogFileName, bytes);
  if (!written.ok)
    Prompts().MessageBox(Msg[kMsgLogFileError], kLogErrorCaption, Mb::Ok | Mb::IconError);
}
