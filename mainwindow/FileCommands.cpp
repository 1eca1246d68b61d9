// The file commands of the File menu and the tool bar: their binding, the names the two file
// dialogs start with, and New. Open is in FileCommandsOpen.cpp, Save in FileCommandsSave.cpp.
// All run on the GUI thread.
#include <QAction>
#include <QGuiApplication>

#include "mainwindow/FileCommandsParts.h"
#include "mainwindow/TMainForm.h"
#include "platform/core/Prompts.h"
#include "platform/qt/TSpeedButton.h"

namespace {
constexpr int kMsgDefaultSetting = 21;  // "Do you want default setting?"
}  // namespace

bool FileCommandCtrlHeld() {
  return (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) != 0;
}

void TMainForm::ConnectFileCommands() {
  // The menu items carry the commands (and their keys: Ctrl+N, F3, Ctrl+F3, F2, Ctrl+F2).
  connect(MenuNew, &QAction::triggered, this, [this] { MenuNewClick(); });
  connect(MenuOpen, &QAction::triggered, this, [this] { MenuOpenClick(MenuOpen); });
  connect(MenuOpenExeDir, &QAction::triggered, this, [this] { MenuOpenExeDirClick(); });
  connect(MenuSave, &QAction::triggered, this, [this] { MenuSaveClick(MenuSave); });
  connect(MenuSaveExeDir, &QAction::triggered, this, [this] { MenuSaveExeDirClick(); });

  // The Open and Save tool buttons call the command with themselves as sender, in place of
  // triggering the menu item, so that the command sees a Ctrl+click on them. Like the item's
  // trigger, they do nothing while the item is disabled. The New button keeps triggering its
  // item.
  const std::pair<TSpeedButton*, QAction*> buttons[] = {{SpeedButtonOpen, MenuOpen},
                                                        {SpeedButtonSave, MenuSave}};
  for (const auto& [button, item] : buttons)
    disconnect(button, &QAbstractButton::clicked, item, nullptr);
  connect(SpeedButtonOpen, &QAbstractButton::clicked, this, [this] {
    if (MenuOpen->isEnabled()) MenuOpenClick(SpeedButtonOpen);
  });
  connect(SpeedButtonSave, &QAbstractButton::clicked, this, [this] {
    if (MenuSave->isEnabled()) MenuSaveClick(SpeedButtonSave);
  });

  OpenHistoryFile = [this](const std::string& path) { OpenIgnFile(path); };
}

void TMainForm::SetDialogFileNames(const std::string& name) {
  OpenDialog1FileName = name;
  SaveDialog1FileName = name;
}

FileDialogRequest IgnFileDialogRequest(const std::string& fileName, const char* filter) {
  FileDialogRequest r;
  r.filter = filter;
  r.defaultExt = "ign";
  r.fileName = fileName;
  const size_t slash = fileName.rfind('/');
  if (slash != std::string::npos) r.initialDir = fileName.substr(0, slash == 0 ? 1 : slash);
  return r;
}

void TMainForm::MenuNewClick() {
  NewParams(0);
}

void TMainForm::NewParams(int ask) {
  if (ask == 0 && Prompts().MessageBox(Msg[kMsgDefaultSetting], "Confirm",
                                       Mb::YesNoCancel | Mb::IconQuestion) != Id::Yes)
    return;
  StopPlayerForCommand();
  SetDefaultParams();
  ModelParamsToControls(0);
  ModelRefresh();
  ShowSlotMessage(2, nullptr, 0, clNone, clNone, 10);
  // No file is current now; the dialogs keep their names.
  AddToHistory("");
  CurrentFile.clear();
  UpdateCaption();
  SaveSettings();  // no file is current any more, also for the next start
}
