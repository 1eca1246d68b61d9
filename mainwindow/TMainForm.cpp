#include "mainwindow/TMainForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <filesystem>

#include "comm/FrameProtocol.h"
#include "comm/ProtocolTable.h"
#include "foundation/LangText.h"
#include "graphviews/GraphViews.h"

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName("MainForm");
  // The communication object is a member: its port records, probes and codecs are set up, the
  // link is enabled and the job thread runs by now.
  Com.Messages = &SearchMessages;
  CurveIndicator = -1;
  SetPreferredProtocol(kProtocolIgn50, 57600, 125);  // this unit type speaks IGN50 at 57600
  Com.ExpectedType[0] = 109;
  Com.ExpectedType[1] = 0;
  LastPollTick = 0;
  ComState = 0;
  Request = 0;
  BootloaderPort = -1;
  UnitParamsValid = 0;

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(55);
  connect(Timer1, &QTimer::timeout, this, &TMainForm::Timer1Timer);

  InstallGraphViews();
  CreateControls();
  ConnectViewCommands();
  ConnectUnitCommands();
  ConnectFileCommands();
  ConnectPlayerCommands();
  ConnectPrintCommand();
  FormCreate();
  Timer1->start();
}

TMainForm::~TMainForm() {
  if (!closed_) FormClose();
  DestroyTabs();
}

// The start-up sequence. Its order matters: later steps read what earlier ones set (the
// settings override the defaults, the command line overrides the stored language, the limits
// check runs on what was loaded).
void TMainForm::FormCreate() {
  InitSettingsPaths();
  InitMessageSlots();
  ModelInit();
  InstallHintHandler();
  Params[0] = 0;  // preset 0, whose defaults follow
  SetDefaultParams();
  CenterOnScreen();
  ExeDirFile =
      (std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "data.ign")
          .string();
  LoadSettings();
  ApplyCommandLineLanguage();
  CheckParams();
  ApplyLanguage();
  ModelParamsToControls();
  UpdateHistoryMenu();
  UndoReset();
  ParamsToControls();
  ResetVersionTexts();
  ProgramLine = FormatProgramVersion();
  ConnectionLine = FormatConnectionText();
  ApplyStartupVisibility();
  SetStatusPanel(2, ProgramLine);
  ShowMonitor();
  UpdateCaption();
  setAcceptDrops(true);
  StartControlChannel();  // the firmware loader's and the text channel's messages
  StartUpdateThread();
  PlayerInit();
  UpdateParamStates();
  Initialised = 1;
}

void TMainForm::CenterOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  // Integer division truncates toward zero: a window larger than the screen gets a negative
  // position, half the excess.
  move((area.width() - width()) / 2, (area.height() - height()) / 2);
}

void TMainForm::ApplyCommandLineLanguage() {
  if (Arguments.empty()) return;
  const std::string& word = Arguments.front();
  if (word == "ENGLISH")
    LngIndex = 0;
  else if (word == "DEUTSCH")
    LngIndex = 1;
  else if (word == "CESKY")
    LngIndex = 2;
}

// The shut-down sequence: the recording is written first, then the threads and ports are told
// to stop, then the controls are taken into the image and everything is saved.
void TMainForm::FormClose() {
  if (closed_) return;
  closed_ = true;
  Timer1->stop();
  PlayerStop();
  StopUpdateThread();
  StopControlChannel();
  Com.CloseAll();  // every open or pending port is asked to close
  ModelControlsToParams();
  CheckParams();
  SaveSettings();
  FreeMessageSlots();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}
