#pragma once
// The main window. It holds the program's state (parameter image and its copies, the
// communication object, the texts) and delegates the work to the classes of each concern; each
// group of members below is implemented in the file named in its heading.
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/MessageSlots.h"
#include "foundation/RecentFiles.h"
#include "foundation/SettingsFiles.h"
#include "mainwindow/UpdateCheck.h"
#include "mainwindow/MainFormControls.h"
#include "params/IgnFile.h"
#include "params/ParamImage.h"
#include "platform/core/ColorRef.h"
#include "params/UnitIdentity.h"

class QCloseEvent;
class QLabel;

class TMainForm : public QMainWindow, public TMainFormControls {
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

  // ---- Current parameter file and the file commands (FileCommands.cpp,
  //      FileCommandsOpen.cpp, FileCommandsSave.cpp) ----
  std::string CurrentFile;  // full path of the current ".ign" file, as stored in the settings
  // The file names OpenDialog1 and SaveDialog1 start with; unset, a dialog starts with the
  // name the settings gave (Settings.DialogFile, key IniFileDir).
  std::optional<std::string> OpenDialog1FileName;
  std::optional<std::string> SaveDialog1FileName;
  std::string OpenDialogName() const { return OpenDialog1FileName.value_or(Settings.DialogFile); }
  std::string SaveDialogName() const { return SaveDialog1FileName.value_or(Settings.DialogFile); }
  // The unit key text of the last status reply ("RSKEY=109"), written into ".ign" files; the
  // sequencer fills it.
  std::string UnitKeyText;
  // Binds New, Open, Open from exe dir, Save and Save to exe dir to their menu items and tool
  // buttons, and the recent-files menu to OpenIgnFile.
  void ConnectFileCommands();
  void MenuNewClick();
  // New: the defaults of the current preset; ask 0 asks first.
  void NewParams(int ask);
  // Open and Save take the sender, so that a Ctrl+click on their tool button can preset
  // "data.ign" in the program's folder.
  void MenuOpenClick(QObject* sender);
  void MenuOpenExeDirClick();
  void OpenWithDialog(int preset);
  // Opens a parameter file without a dialog (Open, the recent-files menu, dropped files). A
  // file that is refused changes neither the image, nor the file copy, nor the current file.
  void OpenIgnFile(const std::string& path);
  void MenuSaveClick(QObject* sender);
  void MenuSaveExeDirClick();
  // Both dialogs start with this name.
  void SetDialogFileNames(const std::string& name);
  // The program's, the unit's and the status texts of a file's closing lines.
  IgnFileTexts CurrentIgnFileTexts() const;

  // ---- Paths and settings (MainSettings.cpp) ----
  std::string ExeDirFile;      // "data.ign" in the program's folder
  std::string AppIniPath;      // application.ini in the settings folder
  std::string DefaultIniPath;  // default.ini in the settings folder
  // The values kept in application.ini. The window placement, the language (LngIndex), the
  // current file (CurrentFile) and the recent files (History) live in their own members and
  // are copied in and out at each load and save; the rest is read from here by the parts that
  // use it: Settings.ComPort and Settings.ComPortAuto (the port choice and the start of the
  // automatic search, both in range), Settings.DialogFile (the file dialogs' name),
  // Settings.NewInstall, Settings.MonitorPlayer, Settings.UpdateNumber.
  StoredSettings Settings;
  bool SettingsLoaded = false;       // nothing is saved before the stored values were read
  std::string SettingsFailureShown;  // the save failure last reported, until a save succeeds
  void InitSettingsPaths();
  void LoadSettings();
  // Writes application.ini and default.ini; called at every undo snapshot and at shut-down.
  void SaveSettings();
  // Moves and shrinks the window onto the present screens.
  void FitToMonitor();

  // ---- Status-message slots and caption (MessageSlots.cpp) ----
  // Slot 1 LabelConnection, 2 LabelResult with CGaugeProgram, 4 LabelCongruence; 0 and 3 none.
  // Slots.SlotLabel, SlotExpiry, SlotText and SlotPriority hold the slots' state.
  MessageSlots Slots;
  std::array<std::unique_ptr<ISlotView>, MessageSlots::kSlots> SlotViews;
  void InitMessageSlots();
  // Binds a label (and, for the result slot, the gauge shown with it) to a slot.
  void BindSlotLabel(int slot, QLabel* label, QWidget* gauge = nullptr);
  // Shows a trilingual text in a slot for durationMs (< 0: no expiry, 0: expiry unchanged);
  // NULL hides it. Colours are 0x00BBGGRR values, clNone leaves one unchanged.
  void ShowSlotMessage(int slot, const char* text, int durationMs, TColor fontColor,
                       TColor backgroundColor, int priority);
  void ExpireMessageSlots();
  void FreeMessageSlots();
  void UpdateCaption();
  // False while the COM port is lent to the firmware loader.
  bool LinkEnabled() const { return true; }

  // ---- Parameter image and its copies (MainParams.cpp) ----
  ParamImage Params{};      // the image edited on the PC
  ParamImage UnitParams{};  // last read from or programmed into the unit
  int UnitParamsValid = 0;  // 1 while UnitParams holds a confirmed unit image
  std::array<uint8_t, kParamImageSize> ParamChanged{};  // changed since the last read/programming
  ParamImage FileParams{};                              // at the last save or open of a ".ign" file
  int ProgramAll = 0;     // 1: the next programming writes the whole image
  int FileUnchanged = 0;  // 1 while Params equals FileParams apart from byte 22
  int IgnFileKey = 0;     // key number of the last ".ign" file read
  void CheckParams();
  void SetDefaultParams();
  void SetBikeDefaults();
  // The unit's identity block as last read and its display texts in UTF-8; the texts stay
  // empty until the first decoding.
  UnitInfoBlock UnitInfo{};
  std::string VersionText;
  std::string FwDateText;
  std::string FwTimeText;
  std::string DateCodeText;
  std::string SerialText;
  std::string LastUpdateText;
  std::string ExtraText;
  void DecodeUnitInfo();

  // ---- Parameter page (ParamPage.cpp, ParamPageBinding.cpp, ParamPageLists.cpp,
  //      ParamPageStates.cpp) ----
  // Guards of the control handlers, as depths so that nested showing never lowers one early:
  // ShowingParams while the whole image is shown in the controls, Updating while the program
  // sets one control. Every parameter-control handler returns at once while either is raised.
  int ShowingParams = 0;
  int Updating = 0;
  bool ControlGuardRaised() const { return ShowingParams > 0 || Updating > 0; }
  int ShownCurve = -1;     // curve whose A/B settings the page shows: -1 none, 0 A, 1 B
  int ActivePage = -1;     // active page of PageControl1 (it holds none)
  int LastTextPreset = 0;  // preset for which the language texts were last applied
  std::array<TLabel*, 8> TestLabels{};
  void ModelInit();
  void ModelControlsToParams();
  void ModelParamsToControls(int markChanged = 0);
  void ModelUpdateStates();
  void ModelRefresh();
  void ModelTick();
  void ModelMonitorRequest();
  void ModelMonitorResult();
  void CreateParamPage();
  void ControlsToParams();
  void ParamsToControls();
  void UpdateParamStates();
  void ApplyPresetDefaults();
  void SelectActiveCurve();
  void CommitPendingEdit();
  void FillBikePresets();
  void FillPolarityItems();
  void FillIgnitionsPerRev();
  void FillPolarityUse();
  // Enter (13) in an edit of the page: the focus moves on and the edit is committed.
  void FormKeyPress(QWidget* sender, char& key);
  void PageControl1Change();
  void FixRpmPulsuText();
  // The undo snapshot that ends every commit; the undo ring fills it in.
  void PushUndoSnapshot();
  // Setters: they raise Updating while they change a control.
  void SetUpDown(TUpDown* upDown, int value);
  void UpDownResync(TUpDown* upDown);
  void SetCheckBox(QCheckBox* box, int value);
  void SetRadioIndex(TRadioGroup* group, int value);
  void SetRadioByValue(TRadioGroup* group, int value);
  void SetComboByValue(TComboBox* combo, int value);

  // ---- Window layout (MainLayout.cpp) ----
  // Creates every control of the window (as the form resource did) before the start-up runs.
  void CreateControls();
  void ApplyStartupVisibility();
  void UpdateCommandEnabling();
  void SetStatusPanel(int panel, const std::string& text);
  // Whether a unit is connected; the communication side answers it.
  bool UnitConnected() const { return false; }

  // ---- COM menu (ComMenu.cpp) ----
  void CreateComMenu();
  void UpdateComMenu();

  // ---- Recent files (RecentFiles.cpp) ----
  RecentFileList History;
  void UpdateHistoryCaption(int i);
  void AddToHistory(const std::string& path);
  void RemoveFromHistory(const std::string& path);
  // Shows entries 1..9 in MenuHistory1..MenuHistory9 and the separator MenuHistoryEnd while
  // there is one; items not (yet) in the window are skipped.
  void UpdateHistoryMenu();
  // The click on MenuHistory1..9: opens that entry through OpenHistoryFile; any other sender
  // does nothing.
  void MenuHistory(QObject* sender);
  void MenuHistoryClick();  // the slot the nine items are connected to; passes on sender()
  // Opens a parameter file chosen in the menu; the file commands set it.
  std::function<void(const std::string& path)> OpenHistoryFile;

  // ---- Undo (UndoCommands.cpp) ----
  void UndoReset();
  // Snapshot of the image and the comparison with the file and the unit; the undo ring fills
  // them in (UndoStubs_files.cpp until then).
  void UndoPush();
  void CompareSettings();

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

  // ---- View commands and update check (ViewCommands.cpp, UpdateCheck.cpp) ----
  // The menu handlers; ConnectViewCommands ties them to the menu items that exist.
  void ConnectViewCommands();
  void MenuContensClick();
  void MenuAboutClick();
  void MenuUpdateClick();
  void MenuExitClick();
  void MenuMonitorPlayerClick();
  void MenuEnglishClick();
  void MenuGermanClick();
  void MenuCzechClick();
  // Lays the About window out and shows it modally; returns its modal result.
  int ShowAbout(int rsKey);
  // Base addresses of the web pages and of the update server (settings).
  WebAddresses Web;
  // Visibility of GroupBoxPlayer as the last Monitor Player command left it (MONITORPLAYER).
  int MonitorPlayerVisible = 0;
  // The update thread. The window only sets UpdateState to 1 (RequestPatchInfo) and
  // UpdateQuit; the thread writes PatchInfo and LastPatchStatus and then sets UpdateState to 2
  // (release), so the window reads them only after it has seen 2, and not again after a new
  // request until it sees 2 once more.
  void StartUpdateThread();
  void StopUpdateThread();
  void RequestPatchInfo();
  bool UpdateThreadRunning() const { return UpdateThread.joinable(); }
  int UpdateThreadLoop(const PatchDownloadConfig& config, std::stop_token stop);
  void DownloadPatchInfo(const PatchDownloadConfig& config, const std::stop_token& stop);
  // 0 idle, 1 download requested, 2 download done.
  std::atomic<int> UpdateState{0};
  // 1 ends the update thread.
  std::atomic<int> UpdateQuit{0};
  // Limits and trusted roots of the download; its base address comes from Web.
  PatchDownloadConfig UpdateDownload;
  // The last downloaded description, empty when there is none.
  QByteArray PatchInfo;
  PatchDownloadStatus LastPatchStatus = PatchDownloadStatus::None;
  std::mutex UpdateWakeMutex;
  std::condition_variable_any UpdateWake;
  // Last of the group, so that it is stopped and joined before the rest is destroyed.
  std::jthread UpdateThread;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CenterOnScreen();
  void ApplyCommandLineLanguage();
  bool firstTickDone_ = false;
  bool closed_ = false;
};
