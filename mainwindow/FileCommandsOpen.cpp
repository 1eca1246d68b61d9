// Open, Open from exe dir and the opening of a parameter file for every caller (the Open
// commands, the recent-files menu, dropped files).
#include <QTabWidget>

#include "mainwindow/FileCommandsParts.h"
#include "mainwindow/TMainForm.h"
#include "params/IgnFile.h"
#include "platform/core/Prompts.h"
#include "platform/qt/TSpeedButton.h"

void TMainForm::MenuOpenClick(QObject* sender) {
  OpenWithDialog(sender == SpeedButtonOpen && FileCommandCtrlHeld() ? 1 : 0);
}

void TMainForm::MenuOpenExeDirClick() {
  OpenWithDialog(1);
}

void TMainForm::OpenWithDialog(int preset) {
  ActivePage = PageControl1->currentIndex();
  if (preset == 1) SetDialogFileNames(ExeDirFile);
  const std::optional<std::string> chosen =
      Prompts().OpenFile(IgnFileDialogRequest(OpenDialogName(), kOpenDialog1Filter));
  if (!chosen) return;
  OpenDialog1FileName = *chosen;
  // Confirming the dialog ends the fresh installation, whatever the file then turns out to be.
  if (Settings.NewInstall != 0) {
    Settings.NewInstall = 0;
    SaveSettings();
  }
  OpenIgnFile(*chosen);
}

void TMainForm::OpenIgnFile(const std::string& path) {
  StopPlayerForCommand();
  if (!IgnFileOpens(path)) {
    IgnFileKey = 0;
    Prompts().ShowMessage(Msg[kMsgOpenFileError]);
    RemoveFromHistory(path);
    ShowSlotMessage(2, nullptr, 0, clNone, clNone, 10);
    SaveSettings();
    return;
  }
  CommitPendingEdit();

  // The file is read into a copy: only an accepted file reaches the image, so a refused one
  // leaves the image, the file copy and the caption as they were.
  ParamImage read = Params;
  const IgnLoadResult load = LoadIgnFile(path, true, read);
  IgnFileKey = load.read.key;
  if (load.status == IgnLoadStatus::CannotOpen) {
    // Gone or replaced since the check above.
    Prompts().ShowMessage(Msg[kMsgOpenFileError]);
    RemoveFromHistory(path);
  } else if (load.status != IgnLoadStatus::Read) {
    // Too large, or not read completely.
    Prompts().ShowMessage(Msg[kMsgOpenFileError]);
  } else if (load.read.messageSlot >= 0) {
    // The older-version notice (the file is accepted) or the unmatched-version notice.
    Prompts().ShowMessage(Msg[static_cast<size_t>(load.read.messageSlot)]);
  } else if (IgnFileKey == 0) {
    // No key line at all: not a parameter file.
    Prompts().ShowMessage(Msg[kMsgIgnUnmatchedVersion]);
  }

  if (IgnFileKey != 0) {
    Params = read;
    CheckParams();
    FileParams = Params;
    FileUnchanged = 1;
    ModelParamsToControls(1);
    Settings.NewInstall = 0;
    UndoPush();
    ModelParamsToControls(0);
    ModelRefresh();
    SetDialogFileNames(path);
    CurrentFile = path;
    Settings.DialogFile = path;
    UpdateCaption();
    AddToHistory(path);
  }
  ShowSlotMessage(2, nullptr, 0, clNone, clNone, 10);
  // The snapshot above saved the settings before the file became current; they are saved
  // again now, so that a program ended at once still knows the file as current and recent.
  SaveSettings();
}
