#pragma once
// The main window. It holds the program's state (parameter image and its copies, the
// communication object, the texts) and delegates the work to the classes of each concern; each
// group of members below is implemented in the file named in its heading.
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "params/ParamImage.h"

class QCloseEvent;

class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  // ---- Life cycle (TMainForm.cpp) ----
  void FormCreate();
  void FormClose();
  bool Closed() const { return closed_; }
  // The command-line words after the program name; main() fills it before the window is made.
  static inline std::vector<std::string> Arguments;

  // ---- Main loop (MainLoop.cpp) ----
  // One tick of the 55 ms timer; public so that tests tick by hand.
  void Timer1Timer();
  QTimer* Timer1 = nullptr;
  int TickCount = 0;
  uint8_t Initialised = 0;

  // ---- Texts (LanguageTables.cpp) ----
  std::array<std::string, 56> Msg;
  std::array<std::string, 4> LangWork;
  // Msg, then every caption, menu text and hint in the language of LngIndex.
  void ApplyLanguage();
  void LngCaptions();
  void LngMenus();
  void LngHints();

  // ---- Communication state shared with the sequencer (ComSequencer.cpp) ----
  int CurveIndicator = -1;
  int LastPollTick = 0;
  int ComState = 0;
  int Request = 0;
  int BootloaderPort = -1;
  void ComSequencer();

  // ---- Current parameter file (FileCommands.cpp) ----
  std::string CurrentFile;  // full path of the current ".ign" file, as stored in the settings

  // ---- Paths and settings (MainSettings.cpp) ----
  std::string ExeDirFile;  // "data.ign" in the program's folder
  void InitSettingsPaths();
  void LoadSettings();
  void SaveSettings();

  // ---- Status-message slots and caption (MessageSlots.cpp) ----
  void InitMessageSlots();
  void ExpireMessageSlots();
  void FreeMessageSlots();
  void UpdateCaption();

  // ---- Parameter image and its copies (MainParams.cpp) ----
  ParamImage Params{};      // the image edited on the PC
  ParamImage UnitParams{};  // last read from or programmed into the unit
  int UnitParamsValid = 0;  // 1 while UnitParams holds a confirmed unit image
  std::array<uint8_t, kParamImageSize> ParamChanged{};  // changed since the last read/programming
  ParamImage FileParams{};  // at the last save or open of a ".ign" file
  int ProgramAll = 0;       // 1: the next programming writes the whole image
  int FileUnchanged = 0;    // 1 while Params equals FileParams apart from byte 22
  int IgnFileKey = 0;       // key number of the last ".ign" file read
  void CheckParams();
  void SetDefaultParams();

  // ---- Parameter page (ParamPage.cpp) ----
  void ModelInit();
  void ModelControlsToParams();
  void ModelParamsToControls();
  void ModelTick();
  void ParamsToControls();
  void UpdateParamStates();
  void CreateParamPage();
  void FixRpmPulsuText();

  // ---- Window layout (MainLayout.cpp) ----
  // Creates every control of the window (as the form resource did) before the start-up runs.
  void CreateControls();
  void ApplyStartupVisibility();
  void UpdateCommandEnabling();
  void SetStatusPanel(int panel, const std::string& text);

  // ---- Window messages and COM menu (WindowMessages.cpp, ComMenu.cpp) ----
  // The control socket on which the firmware loader and the text channel reach the window.
  // Started at start-up and stopped at shut-down; ControlChannelStatus says why it is off.
  class ControlChannelHost;
  ControlChannelHost* ControlChannel = nullptr;  // a child object of the window
  std::string ControlChannelStatus;
  void StartControlChannel();
  void StopControlChannel();
  // Routes one record of the socket to its handler; true when it was acted on.
  bool Dispatch(uint32_t message, uint32_t wParam, uint32_t lParam);
  bool WMUserText(uint32_t wParam);
  bool WMBootloader(uint32_t wParam, uint32_t lParam);
  std::string MonTextLine;  // the text channel's line, at most 254 characters
  int WmMonitor = 0;        // "WMMON=ON" sets it, "WMMON=OFF" clears it; nothing else reads it
  // The firmware-loader hand-over (bodies in WindowMessagesHooks.cpp until the sequencer and
  // the search provide them).
  void ReleasePortToBootloader();
  void ReconnectAfterBootloader();
  void ClosePortAndReset();
  int ConnectedPortForLoader() const;  // the connected unit's port, 0 none
  // Dropped files: the first name that ends in ".ign" in any letter case is opened as it is.
  void WMDropFiles(const std::vector<std::string>& names);
  bool OpenDroppedFile(const std::string& path);
  std::string DroppedFilePath;  // the last path handed to OpenDroppedFile
  // What a drop presets in the Open and Save dialogs: the file's folder and name.
  std::string OpenDialogFolder, OpenDialogFileName;
  std::string SaveDialogFolder, SaveDialogFileName;
  // The Com menu: 30 items under MenuCom (offline, automatic, a separator, 27 ports).
  std::array<QAction*, 30> ComItems{};
  int ComMenuRequested = 0;  // the requested port until the search keeps it (-1, 0, n)
  void CreateComMenu();
  void UpdateComMenu();
  void MenuCom1Click(int index);
  void SetRequestedPort(int port);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 public:

  // ---- Recent files (RecentFiles.cpp) ----
  void UpdateHistoryMenu();

  // ---- Undo (UndoCommands.cpp) ----
  void UndoReset();

  // ---- Version and connection texts (VersionTexts.cpp) ----
  std::string ProgramLine;
  std::string ConnectionLine;
  void ResetVersionTexts();
  std::string FormatProgramVersion();
  std::string FormatConnectionText();
  void InstallHintHandler();

  // ---- Monitor display (MonitorDisplay.cpp) ----
  void ShowMonitor();

  // ---- Curve control glue (CurveGlue.cpp) ----
  void UpdateTabs();

  // ---- Monitor recorder and player (MonitorPlayer.cpp) ----
  int PlayerState = 0;  // 2 while a playback runs
  void PlayerInit();
  void PlayerStop();
  void PlayerTick();

  // ---- Update check (UpdateCheck.cpp) ----
  void StartUpdateThread();
  void StopUpdateThread();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CenterOnScreen();
  void ApplyCommandLineLanguage();
  bool firstTickDone_ = false;
  bool closed_ = false;
};
