// Save and Save to exe dir, and the texts of a saved file's closing lines.
#include "mainwindow/FileCommandsParts.h"
#include "mainwindow/TMainForm.h"
#include "params/IgnFile.h"
#include "platform/core/Prompts.h"
#include "platform/qt/TSpeedButton.h"

IgnFileTexts TMainForm::CurrentIgnFileTexts() const {
  IgnFileTexts t;
  // The unit's firmware date, time and version as the version labels show them.
  t.FwDate = FwDateText;
  t.FwTime = FwTimeText;
  t.Version = VersionText;
  // The program's build date "Mmm dd yyyy" (day right-aligned in two columns) and time.
  t.ExeDate = __DATE__;
  t.ExeTime = __TIME__;
  t.DateCode = DateCodeText;
  t.UnitKey = UnitKeyText;
  t.Serial = SerialText;
  t.LastUpdate = LastUpdateText;
  t.Extra = ExtraText;
  return t;
}

void TMainForm::MenuSaveClick(QObject* sender) {
  if (ControlGuardRaised()) return;
  if (sender == SpeedButtonSave && FileCommandCtrlHeld()) SetDialogFileNames(ExeDirFile);
  const std::optional<std::string> chosen =
      Prompts().SaveFile(IgnFileDialogRequest(SaveDialogName(), kSaveDialog1Filter));
  if (!chosen) return;
  const std::string path = *chosen;
  SaveDialog1FileName = path;

  ModelControlsToParams();
  CheckParams();
  ModelParamsToControls(0);
  // Written to a temporary file and renamed over the old one: a failed save leaves the old
  // file whole, and the file copy and the caption keep saying what they said before.
  const AtomicWriteResult written = SaveIgnFile(path, Params, CurrentIgnFileTexts());
  if (!written.ok) {
    Prompts().ShowMessage(Msg[kMsgOpenFileError]);
    return;
  }
  FileParams = Params;
  FileUnchanged = 1;
  CurrentFile = path;
  Settings.DialogFile = path;
  OpenDialog1FileName = path;
  UpdateCaption();
  AddToHistory(path);
  SaveSettings();  // the saved file is current and recent from now on, also after a crash
}

void TMainForm::MenuSaveExeDirClick() {
  SetDialogFileNames(ExeDirFile);
  MenuSaveClick(MenuSave);
}
