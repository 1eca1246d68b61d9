// Read, Verify, Program and Reset. They talk to no unit themselves: each checks what it needs,
// brings the image up to date from the controls where it sends it, and stores a request that
// the sequencer takes on its next idle tick. A later command overwrites a request still pending.
// A command given while a recording is played ends the playback first, so it works on the
// user's own images.
#include <QAction>

#include "mainwindow/ComSequencerTexts.h"
#include "mainwindow/TMainForm.h"
#include "platform/core/Prompts.h"

// The tool buttons Read, Verify and Program trigger their menu items (the layout binds them),
// so each command is connected once, on its item.
void TMainForm::ConnectUnitCommands() {
  auto item = [this](const char* name, void (TMainForm::*handler)()) {
    if (auto* a = findChild<QAction*>(name)) connect(a, &QAction::triggered, this, handler);
  };
  item("MenuRead", &TMainForm::MenuReadClick);
  item("MenuVerify", &TMainForm::MenuVerifyClick);
  item("MenuProgram", &TMainForm::MenuProgramClick);
  item("MenuReset", &TMainForm::MenuResetClick);
}

// The read replaces the image only when it succeeds.
void TMainForm::MenuReadClick() {
  StopPlayerForCommand();
  Request = kComRead1;
}

// The unit is compared with exactly what the window shows once the limits are applied.
void TMainForm::MenuVerifyClick() {
  StopPlayerForCommand();
  ModelControlsToParams();
  CheckParams();
  ModelParamsToControls(0);
  Request = kComVerify;
}

void TMainForm::MenuProgramClick() {
  if (Com.ConnectedPort == 0) return;
  StopPlayerForCommand();
  // A fresh installation has to take a unit's or a file's settings before it may write any.
  if (Settings.NewInstall) {
    Prompts().MessageBox(Msg[50], Msg[53], Mb::Ok | Mb::IconError);
    return;
  }
  ModelControlsToParams();
  CheckParams();
  ModelParamsToControls(0);
  ProgramAll = 1;
  Request = kComProgramInfo1;
}

void TMainForm::MenuResetClick() {
  StopPlayerForCommand();
  Request = kComReset;
}
