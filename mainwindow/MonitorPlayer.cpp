// The monitor player box: its four buttons, the position scroll bar and the texts that show what
// the recorder or the player is doing. The recording is in MonitorRecorder.cpp, the playback in
// MonitorPlayback.cpp.
#include <QFile>
#include <QScrollBar>
#include <cstdio>
#include <ctime>
#include <string>

#include "mainwindow/FileCommandsParts.h"
#include "mainwindow/MonitorPlayerParts.h"
#include "mainwindow/ParamPageBinding.h"
#include "mainwindow/TMainForm.h"
#include "platform/core/SystemClock.h"
#include "platform/qt/TLabel.h"
#include "platform/qt/TSpeedButton.h"

namespace {

// "yyyy_mm_dd hh:mm:ss.cc" in local time; empty for the time 0 (nothing applied yet).
std::string PlayTimeText(int64_t seconds, int ms) {
  if (seconds == 0) return {};
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (!localtime_r(&t, &local)) return {};
  char text[64];
  std::snprintf(text, sizeof text, "%04i_%02i_%02i %02i:%02i:%02i.%02i", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                ms / 10);
  return text;
}

}  // namespace

FileDialogRequest LogFileDialogRequest(const std::string& fileName) {
  FileDialogRequest r = IgnFileDialogRequest(fileName, "IGN log file (*.ignlog)|*.ignlog");
  r.defaultExt = "ignlog";
  return r;
}

void TMainForm::ConnectPlayerCommands() {
  // The buttons' array shares its name with their click handler.
  for (TSpeedButton* button : TMainFormControls::SpeedButtonPlay)
    connect(button, &QAbstractButton::clicked, this, [this, button] { SpeedButtonPlay(button); });
  connect(ScrollBarPlay, &QScrollBar::valueChanged, this, [this] { PlayPosChange(); });
}

void TMainForm::PlayerInit() {
  PlayerState = 0;
  LogHeader.clear();
  LogData.clear();
  LogDataCapacity = 0;
  LogDataLength = 0;
  PlayTime = 0;
  PlayMs = 0;
  PlayerRefresh();
  PlayDeviceText.clear();
}

void TMainForm::SpeedButtonPlay(QObject* sender) {
  if (Updating > 0) return;
  const auto& buttons = TMainFormControls::SpeedButtonPlay;
  if (sender == buttons[0]) {
    PlayerRecord();
  } else if (sender == buttons[1]) {
    PlayerPlay();
  } else if (sender == buttons[2]) {
    if (PlayerState == 2) {
      PlayerState = 6;
      PauseClock = SystemClock().Milliseconds();
    }
  } else if (sender == buttons[3]) {
    PlayerStop();
  }
  PlayerRefresh();
}

void TMainForm::StopPlayerForCommand() {
  if (!PlayerShowsRecording()) return;
  PlayerStop();
  PlayerRefresh();
}

// The scroll bar moved by the user (or by the restart at the end of a playback): the event at
// the new position is shown; the pacing goes on from there.
void TMainForm::PlayPosChange() {
  if (!PlayerShowsRecording() || Updating > 0 || LogHeader.empty()) return;
  PlayPos = ScrollBarPlay->value();
  const int initial = IgnLogInitialEvents(LogHeader);
  if (PlayPos > 0) {
    PlayerApplyEvent(initial + PlayPos - 1);
  } else {
    for (int k = 0; k < initial; ++k) PlayerApplyEvent(k);
  }
  PlayerRefresh();
}

void TMainForm::PlayerRefresh() {
  const int state = PlayerState;
  const bool playing = PlayerShowsRecording();
  const bool active = state == 1 || playing;
  const auto& buttons = TMainFormControls::SpeedButtonPlay;
  buttons[0]->setEnabled(state == 0);
  buttons[1]->setEnabled(state == 0 || state == 6);
  buttons[2]->setEnabled(state == 2);
  buttons[3]->setEnabled(active);

  char text[320];
  text[0] = 0;
  if (state == 1) {
    const uint32_t elapsed = SystemClock().Milliseconds() - LogStartClock;
    std::snprintf(text, sizeof text, "Recording (%i) %i seconds", PlayPos,
                  static_cast<int>(elapsed / 1000));
  } else if (playing) {
    const std::string when = PlayTimeText(PlayTime, PlayMs);
    std::snprintf(text, sizeof text, state == 2 ? "Play (%i) %s" : "Play (%i) - pause %s", PlayPos,
                  when.c_str());
  }
  LabelPlayPos->setText(QString::fromUtf8(text));
  LabelPlayPos->setVisible(active);
  LabelPlayFile->setText(active ? QFile::decodeName(LogFileName.c_str()) : QString());
  LabelPlayFile->setVisible(active);
  LabelPlayDevice->setText(playing ? QString::fromStdString(PlayDeviceText) : QString());
  LabelPlayDevice->setVisible(playing);
  if (playing) {
    // The program moves the bar here; its change handler must not take that for the user's.
    const GuardDepth guard(Updating);
    ScrollBarPlay->setMaximum(PlayCount - 1);
    ScrollBarPlay->setValue(PlayPos);
  }
  ScrollBarPlay->setVisible(playing);
}
