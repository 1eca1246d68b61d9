// The communication service of one tick: port manager, device search and link supervision,
// then the sequencer step that checks a newly connected unit, polls its status and carries out
// the stored requests, one job of the job engine at a time.
#include <string>

#include "foundation/LangText.h"
#include "mainwindow/ComSequencerTexts.h"
#include "mainwindow/TMainForm.h"
#include "platform/qt/FitFont.h"
#include "platform/qt/TCGauge.h"
#include "platform/qt/TLabel.h"

void TMainForm::SearchMessageHook::ShowSlotMessage(int slot, const char* trilingualText,
                                                   int durationMs, TColor font, TColor back,
                                                   int priority) {
  form_->ShowSlotMessage(slot, trilingualText, durationMs, font, back, priority);
}

bool TMainForm::LinkEnabled() const {
  return Com.LinkEnabled != 0;
}

bool TMainForm::UnitConnected() const {
  return Com.ConnectedPort != 0;
}

namespace {

// An open port that has closed without being asked to.
bool PortLost(const CCOM& port) {
  return port.Request == 0 && port.State.load(std::memory_order_acquire) == kComClosed;
}

}  // namespace

void TMainForm::ShowNoConnection() {
  ShowSlotMessage(1, comtext::NoConnection, -1, clBlack, clRed, -5);
}

void TMainForm::ComShowResult(const char* trilingualText, bool failure) {
  ShowSlotMessage(2, trilingualText, kComResultMs, clNone, failure ? clRed : clBtnFace,
                  kComResultPriority);
}

void TMainForm::ComGauge(TColor color, int position, bool show) {
  if (!CGaugeProgram) return;
  if (color != clNone) CGaugeProgram->SetForeColor(color);
  if (position >= 0) CGaugeProgram->SetProgress(position);
  if (show) CGaugeProgram->setVisible(true);
}

void TMainForm::ComSequencer() {
  if (comFirstCall_) {
    comFirstCall_ = false;
    if (LinkEnabled()) ShowNoConnection();
  }
  Com.Supervise();
  // The connected unit's port closed by itself (the device went away): nothing can reach the
  // unit any more, so it is dropped at once rather than left to jobs that never get out.
  if (Com.ConnectedPort != 0 && LinkEnabled() && PortLost(Com.Ports[Com.ConnectedPort]))
    ClosePortAndReset();

  if (Com.ConnectedPort == 0 || !LinkEnabled()) {
    // A unit lost without the sequencer dropping it (its port went away) is reported and
    // forgotten as one that stopped answering.
    if (ComState != kComNotConnected && LinkEnabled()) ClosePortAndReset();
    ComState = kComNotConnected;
    UnitRefused = 0;
    ShowComSearchLabel();
    return;
  }

  if (ComState == kComNotConnected) {
    ComState = kComCheckInfo1;
    ComTry = 0;
    LastPollTick = 0;
    ProgramDone = 0;
    // The countdown belongs to the unit of an earlier connection.
    SavingCountdown = 0;
    if (LabelCom) {
      LabelCom->setText(QString::asprintf("COM=%i", Com.ConnectedPort));
      FitTextFont(LabelCom);
    }
  }

  const int boxes = comBoxes_;
  if (!ComJobProgress()) return;
  // A result may have handed the port over or dropped the link; a step that asked for the
  // version box ends there, so it takes no request that would ask for a second one.
  if (Com.ConnectedPort == 0 || !LinkEnabled() || comBoxes_ != boxes) return;
  if (ComState == kComIdle) ComIdle();
  if (comBoxes_ != boxes) return;
  if (Com.Job.load() == 0) ComPostJob();
  ComSavingDisplay();
}

// The COM label while no unit is connected: what the search is doing.
void TMainForm::ShowComSearchLabel() {
  if (!LabelCom) return;
  std::string text;
  if (!LinkEnabled()) {
    text = "COM=" + std::to_string(BootloaderPort) + " (DISCONECTED)";
  } else if (Com.RequestedPort == -1) {
    text = "COM=OFF";
  } else {
    std::string ports;
    for (const CCOMSLOT& slot : Com.Slots) {
      if (slot.Port == 0) continue;
      if (!ports.empty()) ports += ",";
      ports += std::to_string(slot.Port);
    }
    if (Com.RequestedPort == 0)
      text = ports.empty() ? std::string("COM=") + LANG_TEXT("###none##kain##žádný")
                           : "COM=(auto " + ports + ")";
    else
      text = "COM=" + ports;
  }
  LabelCom->setText(QString::fromUtf8(text));
  FitTextFont(LabelCom);
}

void TMainForm::ComIdle() {
  ComTry = 0;
  if (Request != 0) {
    const int request = Request;
    Request = 0;
    switch (request) {
      case kComRead1:
      case kComVerify:
      case kComProgramWrite:
        // A refused unit is neither read nor written; a reset (also for the firmware loader)
        // stays possible, and a full programming checks the unit again first.
        if (UnitRefused) {
          ShowVersionRefusal(UnitInfo[10], UnitInfo[11]);
          return;
        }
        ComState = request;
        return;
      case kComProgramInfo1:
      case kComReset:
      case kComResetToLoader:
        ComState = request;
        return;
      default:
        return;  // not a request: dropped, so the sequencer never waits in a state without a job
    }
  }
  if (TickCount - LastPollTick >= kComPollTicks) {
    LastPollTick = TickCount;
    ComState = kComPoll;
  }
}

// Saving display: after a verified programming the unit's countdown is followed until it ends.
void TMainForm::ComSavingDisplay() {
  if (SavingCountdown > 0) {
    if (Com.Job.load() == 0) ComShowResult(comtext::Saving);
    if (CGaugeProgram) {
      CGaugeProgram->SetMaxValue(100);
      CGaugeProgram->SetProgress((200 - SavingCountdown) * 100 / 200);
    }
  } else if (ProgramDone) {
    UnitParamsValid = UnitImageKnown;
    CompareSettings();
    ProgramDone = 0;
    ComShowResult(comtext::ProgramOk);
    ComGauge(clNone, 100, false);
  }
}

void TMainForm::ClosePortAndReset() {
  Com.Disconnect();
  ComState = kComNotConnected;
  if (LinkEnabled()) ShowNoConnection();
  UnitParamsValid = 0;
  UnitImageKnown = 0;
  CompareSettings();
  ResetVersionTexts();
  ConnectionLine = FormatConnectionText();
  SetStatusPanel(4, ConnectionLine);
  // Without a unit the monitor shows its empty forms, not the last live values as if they
  // were current.
  ShowMonitor();
}

void TMainForm::ReleasePortToBootloader() {
  if (!LinkEnabled()) return;
  const int port = Com.ConnectedPort;
  Com.LinkEnabled = 0;
  BootloaderPort = port;
  ClosePortAndReset();
  UpdateCaption();
}

void TMainForm::ReconnectAfterBootloader() {
  if (LinkEnabled()) return;
  Com.LinkEnabled = 1;
  BootloaderPort = -1;
  UpdateCaption();
}
