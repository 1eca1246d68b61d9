// The window side of the undo ring: snapshots after every accepted change, Undo and Redo with
// their buttons and menu items, programming after a change, and the comparison of the edited
// image with the file and the unit, which drives the caption and status slot 4.
#include <QAction>
#include <QCheckBox>
#include <QSignalBlocker>
#include <QTabWidget>

#include "mainwindow/TMainForm.h"
#include "params/CompareSettings.h"
#include "platform/qt/TSpeedButton.h"

namespace {
constexpr int kRequestProgramChanged = 98;
}  // namespace

void TMainForm::ConnectUndoCommands() {
  // The speed buttons trigger their menu items, so the commands are bound once, on the items.
  connect(MenuZpet, &QAction::triggered, this, [this] { SpeedButtonZpetClick(); });
  connect(MenuZnovu, &QAction::triggered, this, [this] { SpeedButtonZnovuClick(); });
}

void TMainForm::UndoReset() {
  UndoSteps.Reset(Params, ActivePage, ParamChanged);
  SaveSettings();
  UndoButtons();
}

void TMainForm::UndoPush() {
  if (!UndoSteps.Push(Params, ActivePage, ParamChanged)) return;
  LogParamsEvent(0);
  CompareSettings();
  SaveSettings();
  UndoButtons();
}

void TMainForm::ParamsChanged() {
  // While a recording is played, an edit changes only the replayed image on show: it makes no
  // snapshot, saves nothing and programs nothing, and goes with that image at Stop.
  if (PlayerShowsRecording()) return;
  UndoPush();
  if (CheckBoxProgHned->isChecked() && UndoSteps.Changed()) {
    ProgramAll = 0;
    Request = kRequestProgramChanged;
  }
}

// The commit of every edit ends here.
void TMainForm::PushUndoSnapshot() {
  ParamsChanged();
}

void TMainForm::SpeedButtonZpetClick() {
  StopPlayerForCommand();
  const UndoStep step = UndoSteps.Undo(Params, ParamChanged, ActivePage);
  if (!step.moved) return;
  UndoRestore(step);
  CheckBoxProgHned->setFocus();
}

void TMainForm::SpeedButtonZnovuClick() {
  StopPlayerForCommand();
  const UndoStep step = UndoSteps.Redo(Params, ParamChanged, ActivePage);
  if (!step.moved) return;
  UndoRestore(step);
  CheckBoxProgHned->setFocus();
}

// The ring has already put the differing bytes of the snapshot into the image. Neither Undo nor
// Redo takes a snapshot or saves the settings.
void TMainForm::UndoRestore(const UndoStep& step) {
  ModelParamsToControls(0);
  if (step.page >= 0) {
    // The snapshot keeps the low byte of the page index; 255 is "no page" (-1).
    const int page = step.page == 0xFF ? -1 : step.page;
    {
      // The switch is the program's, so the page-change handling runs once, below.
      const QSignalBlocker blocker(PageControl1);
      PageControl1->setCurrentIndex(page);
    }
    PageControl1Change();
  }
  ModelParamsToControls(0);
  UndoButtons();
  if (CheckBoxProgHned->isChecked() && step.changed) {
    ProgramAll = 0;
    Request = kRequestProgramChanged;
  }
  CompareSettings();
}

void TMainForm::UndoButtons() {
  const bool canUndo = UndoSteps.CanUndo();
  const bool canRedo = UndoSteps.CanRedo();
  SpeedButtonZpet->setEnabled(canUndo);
  MenuZpet->setEnabled(canUndo);
  SpeedButtonZnovu->setEnabled(canRedo);
  MenuZnovu->setEnabled(canRedo);
}

void TMainForm::CompareSettings() {
  const ComparisonResult result =
      ::CompareSettings(Params, FileParams, UnitParams, UnitParamsValid);
  FileUnchanged = result.fileUnchanged;
  UpdateCaption();
  const SlotMessage m = ComparisonMessage(result.unit);
  ShowSlotMessage(m.slot, m.text, m.durationMs, m.font, m.background, m.priority);
}
