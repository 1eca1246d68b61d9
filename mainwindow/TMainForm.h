#pragma once
// The main window. It holds the program's state (parameter image and its copies, the
// communication object, the texts) and delegates the work to the classes of each concern; each
// group of members below is implemented in the file named in its heading.
#include <QImage>
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "comm/CComCom.h"
#include "foundation/CList.h"
#include "foundation/MessageSlots.h"
#include "foundation/RecentFiles.h"
#include "foundation/SettingsFiles.h"
#include "mainwindow/MainFormControls.h"
#include "mainwindow/UpdateCheck.h"
#include "params/IgnFile.h"
#include "params/IgnLog.h"
#include "params/MonitorData.h"
#include "params/ParamImage.h"
#include "params/UndoRing.h"
#include "params/UnitIdentity.h"
#include "platform/core/ColorRef.h"
#include "tab/TTab.h"

class QCloseEvent;
class QLabel;
class QPaintDevice;
class QRect;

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

  // ---- Communication: the embedded communication object and the operation sequencer
  //      (ComSequencer.cpp, ComSequencerJobs.cpp, ComSequencerResults.cpp), the unit commands
  //      (UnitCommands.cpp) ----
  // Passes the device search's messages on to ShowSlotMessage.
  class SearchMessageHook : public ISearchMessages {
   public:
    explicit SearchMessageHook(TMainForm* form) : form_(form) {}
    void ShowSlotMessage(int slot, const char* trilingualText, int durationMs, TColor font,
                         TColor back, int priority) override;

   private:
    TMainForm* form_;
  };
  SearchMessageHook SearchMessages{this};
  // Port manager, device search and job engine; its job thread starts with the window.
  CCOMCOM Com;
  int CurveIndicator = -1;
  int LastPollTick = 0;  // TickCount of the last status poll
  int ComState = 0;      // sequencer state: 0 not connected, 1 idle, 2 poll, 29.. operations
  int Request = 0;       // pending request: 64, 80, 96, 98, 128, 129; 0 none
  int BootloaderPort = -1;
  int ComTry = 0;    // repetitions of the current compare step
  int ComFails = 0;  // failed jobs since the last one that ended normally
  int ComStart = 0;  // range of the current read: storing, comparing, the gauge
  int ComEnd = 0;
  std::array<uint8_t, kParamImageSize> FirstRead{};  // the first of two compared reads
  uint8_t ProgramDone = 0;  // 1 from a verified programming until the unit has saved
  int SavingCountdown = 0;  // the unit's saving countdown (status word 23)
  int TestBits = 0;         // test outputs the next status request carries
  int ConnectionKind = 0;   // 2 unit of type 109, 1 another type (connection text)
  std::string UnitKeyText;  // "RSKEY=109", or the mismatch text
  // 1 after the version check refused the connected unit: nothing is read from or written to
  // it until it is disconnected.
  int UnitRefused = 0;
  // 1 while UnitParams holds all 100 bytes as the unit has them (a check, a read or a whole
  // programming confirmed them); a programming of changed bytes keeps it as it was.
  int UnitImageKnown = 0;
  MONITOR_DATA MonitorData;  // the last status reply
  void ComSequencer();
  void ReleasePortToBootloader();
  void ReconnectAfterBootloader();
  void ClosePortAndReset();
  // Posts one status exchange carrying the pending test bits (and clears them).
  void SendStatusRequest();
  // The unit commands: each stores a request that the sequencer takes when idle.
  void MenuReadClick();
  void MenuVerifyClick();
  void MenuProgramClick();
  void MenuResetClick();
  void ConnectUnitCommands();
  // Parts of the sequencer step.
  void ShowComSearchLabel();
  bool ComJobProgress();  // false when the step ends here
  void ComIdle();
  void ComPostJob();
  void ComSavingDisplay();
  void ComGaugeFromPosition();
  bool ComGiveUp();  // false when the step ends here
  void ComStatusResult();
  void ComStateResult();
  void ComVersionCheck();
  void ComReadResult();
  void ComVerifyResult();
  void ComProgramResult();
  void ComRangeCompare(int state);
  void ComPostRead(int start, int length, int flags);
  void ComShowResult(const char* trilingualText, bool failure = false);
  void ComGauge(TColor color, int position, bool show);
  void ShowVersionRefusal(int variant, int minor);
  void ShowNoConnection();
  bool comFirstCall_ = true;
  // Counts the version boxes asked for: the step that asks for one ends there, so that it never
  // opens a second one for a request it would take next.
  int comBoxes_ = 0;
  // True while the version box is shown; no second one opens meanwhile.
  bool versionBoxOpen_ = false;

  // ---- Current parameter file and the file commands (FileCommands.cpp,
  //      FileCommandsOpen.cpp, FileCommandsSave.cpp) ----
  std::string CurrentFile;  // full path of the current ".ign" file, as stored in the settings
  // The file names OpenDialog1 and SaveDialog1 start with; unset, a dialog starts with the
  // name the settings gave (Settings.DialogFile, key IniFileDir).
  std::optional<std::string> OpenDialog1FileName;
  std::optional<std::string> SaveDialog1FileName;
  std::string OpenDialogName() const { return OpenDialog1FileName.value_or(Settings.DialogFile); }
  std::string SaveDialogName() const { return SaveDialog1FileName.value_or(Settings.DialogFile); }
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
  // The window's position and size into the stored values.
  void StorePlacement(StoredSettings& s) const;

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
  bool LinkEnabled() const;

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
  int ActivePage = 0;      // active page of PageControl1 (it holds none: -1 after an Open)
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
  bool UnitConnected() const;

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
  int ConnectedPortForLoader() const;  // the connected unit's port, 0 none
  // Dropped files: the first name that ends in ".ign" in any letter case is opened as it is.
  void WMDropFiles(const std::vector<std::string>& names);
  bool OpenDroppedFile(const std::string& path);
  std::string DroppedFilePath;  // the last path handed to OpenDroppedFile
  // The Com menu: 30 items under MenuCom (offline, automatic, a separator, 27 ports).
  std::array<QAction*, 30> ComItems{};
  void CreateComMenu();
  void UpdateComMenu();
  void MenuCom1Click(int index);
  void SetRequestedPort(int port);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 public:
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

  // ---- Undo ring and comparison of PC, file and unit (UndoCommands.cpp) ----
  // The last 200 accepted images with their pages; Undo and Redo walk it.
  UndoRing UndoSteps;
  // One snapshot of the image at the end of start-up; nothing to undo, no byte flagged.
  void UndoReset();
  // A snapshot of the image when it differs from the current one (after a read, an open, or an
  // edit through ParamsChanged); flags the differing bytes and saves the settings.
  void UndoPush();
  // UndoPush, then the request to program the changed bytes when "Programming after change"
  // is ticked and the push changed something.
  void ParamsChanged();
  // Undo (SpeedButtonZpet, MenuZpet) and Redo (SpeedButtonZnovu, MenuZnovu).
  void SpeedButtonZpetClick();
  void SpeedButtonZnovuClick();
  // After a step of the ring: the image into the controls, the page of the step, the request.
  void UndoRestore(const UndoStep& step);
  // The Undo and Redo buttons and menu items follow the ring.
  void UndoButtons();
  // Caption (file unchanged or not) and comparison slot 4 (unit and PC identical or not).
  void CompareSettings();
  void ConnectUndoCommands();

  // ---- Parameter page handlers and unit tests (ParamPageHandlers.cpp,
  //      ParamPageHandlersQuestions.cpp) ----
  // Ties the handlers below to the controls of the page; called once when the page is built.
  void ConnectParamHandlers();
  void UpDownClick();
  void EditExit();
  // The mouse button released over CheckBoxProgHned or CheckBoxRevOutLedRazeni.
  void CheckBoxProgHnedMouseUp();
  void RadioGroupPolaritaClick();
  void RadioGroupInput1Click();
  void RadioGroupInput2Click();
  void ComboBoxBikeChange();
  void RadioGroupABClick();
  void ButtonTestClick(QObject* sender);
  // F5 and F4: the +1 / -1 step of what is selected in the curve control.
  void MenuAdvancePlusClick();
  void MenuAdvanceMinusClick();

  // ---- Version and connection texts (VersionTexts.cpp) ----
  // The program line (status panel 2, written once at start-up) and the connection line
  // (panel 4, written on every tick); each at most 255 bytes.
  std::string ProgramLine;
  std::string ConnectionLine;
  std::string CompileDate;  // the build date as yyyy_mm_dd
  void ResetVersionTexts();
  // Each text is cut to fit a buffer of `capacity` bytes with its NUL; the recorder passes
  // the smaller size of its file fields. FormatConnectionText also sets LabelVerze123.
  std::string FormatProgramVersion(std::size_t capacity = 256);
  std::string FormatConnectionText(std::size_t capacity = 256);
  // Routes the status tips of the window's controls and menus to AppHint.
  void InstallHintHandler();
  // Status panel 0 := the long part of the current hint, empty when there is none.
  void AppHint(const QString& hint);

  // ---- Monitor display (MonitorDisplay.cpp) ----
  int LiveRpm = 0;  // the shown engine speed, handed to the curve control
  // The record is live while a unit is connected or the player plays or is paused.
  int MonitorValid() const;
  // Refreshes every monitor label and gauge from MonitorData; in "Monitor" mode a change of
  // the curve the unit uses switches the page to it.
  void ShowMonitor();
  // A number as text, "---" while the monitor is not valid.
  std::string IntText(int value) const;
  std::string MonitorWordText(int k) const;
  // The text of Msg[onSlot] ("Yes") when the bit of the record byte is set, else of
  // Msg[offSlot] ("No"); a bit number above 7 tests the whole byte. "---" while not valid.
  std::string MonitorBitText(int byte, int bit, int onSlot = 38, int offSlot = 39) const;
  void SetLabelText(TLabel* label, const std::string& text);
  // clBtnFace while not valid, else the on or the off colour.
  void SetMonitorColor(TLabel* label, bool on, TColor onColor, TColor offColor);
  // One "name = on/off" line: enabled or not, its text from the name slot and the record byte
  // (with the given on/off slots) and its colour.
  void ShowMonitorBit(TLabel* label, int nameSlot, int byte, int bit, bool enabled, TColor onColor,
                      int onSlot, int offSlot, TColor offColor);

  // ---- Curve control glue (CurveTabCreate.cpp, CurveGlue.cpp, CurveGlueParams.cpp,
  //      CurveSheetView.cpp, CurveTabKeys.cpp) ----
  static constexpr int kMaxTabs = 50;
  // The curve controls in the order they were made; this window makes one, MainTab, the curve
  // control of the parameter page with the sheets of curves A (0) and B (1).
  std::array<TTab*, kMaxTabs> Tabs{};
  int TabCount = 0;
  TTab* MainTab = nullptr;
  // 1: the next tick writes the base advance and the limiters into every curve control.
  int PushLiveValues = 0;
  // Raised when a parameter file has been opened, and never lowered: from then on every tick
  // takes the controls' axes as they stand for their previous values, so that what the file
  // brought counts as unchanged when the next edit puts the points in order.
  int TabValuesLoaded = 0;
  // The second coordinate of the live operating point. The unit reports no throttle or intake
  // pressure, so it stays 0.
  int OperatingPointY = 0;
  // The tool pictures the curve controls show, recoloured to the face colour; the window keeps
  // them and the controls point at them.
  std::array<QImage, kToolBitmaps> TabToolImages;
  // Filters the keys that the curve controls take ahead of the window's shortcuts.
  QObject* TabKeyFilter = nullptr;
  // A curve control of the window, its child under `parent`; null when 50 exist.
  TTab* CreateTab(int width, int height, int style, QWidget* parent);
  // Makes MainTab in the curve area and sets it up for the two advance curves.
  void CreateMainTab();
  // The controls go before the pictures they show and before the window they notify.
  void DestroyTabs();
  // The edited curve, the limiters and the base advance of MainTab into the image.
  void GraphToParams();
  // The per-tick push: live values and lines into every curve control, then its tick.
  void UpdateTabs();
  // A curve control reports a committed change or a click on a sheet tab.
  void TabChanged(TTabModel* control);
  // The curves of the image into MainTab, each with the other curve as its reference.
  void CurvesToTab();
  // After the image was shown: the header laid out again and the live lines pushed on the next
  // tick where they differ from the image.
  void RelayoutTab();
  // The curve control shown, its sheets and labels for "A=B", its current sheet and the
  // start-limiter lines, by the image.
  void UpdateTabStates(bool startLimiter);
  // Offers a key (a Qt key code) to the curve control that has the focus: Tab, Enter, Space and
  // the arrows go to it ahead of the window's shortcuts. True when the control took the key.
  bool ShortCut(int key);
  // Puts the window's key filter on a curve control.
  void InstallTabKeys(TTab* tab);

  // ---- Monitor recorder and player (MonitorPlayer.cpp, MonitorRecorder.cpp,
  //      MonitorPlayback.cpp) ----
  // 0 idle, 1 recording, 2 playing, 6 playback paused or at its end.
  int PlayerState = 0;
  // Recording: events recorded. Playing: the next event, counted from the first event after the
  // initial ones.
  int PlayPos = 0;
  int PlayCount = 0;  // recording: events recorded; playing: events after the initial ones + 1
  // Both buffers are empty while the state is 0: the header (kIgnLogHeaderMax bytes) and the
  // event data (kIgnLogDataMax bytes while recording, the file's data while playing).
  std::vector<uint8_t> LogHeader;
  std::vector<uint8_t> LogData;
  int LogDataCapacity = 0;
  int LogDataLength = 0;  // bytes of event data recorded so far
  std::array<uint8_t, kIgnLogViewLength> LastViewEvent{};
  // The file recorded or played. A recording is written to it at Stop, through a temporary
  // file in its folder; until then it lives in memory.
  std::string LogFileName;
  int32_t LogStartTime = 0;    // header field 4: seconds since 1970
  uint32_t LogStartClock = 0;  // SystemClock milliseconds at the start
  uint32_t PlayRefClock = 0;   // when the player last applied events
  uint32_t PauseClock = 0;     // when Pause was pressed
  int64_t PlayTime = 0;        // time of the last applied event: seconds and milliseconds
  int PlayMs = 0;
  std::string PlayDeviceText;  // LabelPlayDevice during playback: the recording's port and unit
  // The names the two dialogs of the player box start with: the last ones chosen in them.
  std::string SaveDialog2FileName;
  std::string OpenDialog2FileName;
  // The monitors a new recording notes in its header; unset, the screens present.
  std::function<std::array<IgnLogMonitor, kIgnLogMonitors>()> RecordedMonitors;
  void PlayerInit();
  void ConnectPlayerCommands();
  // The four buttons of the player box: Record, Play, Pause, Stop.
  void SpeedButtonPlay(QObject* sender);
  void PlayerRecord();
  void PlayerStop();
  void PlayerPlay();
  void PlayerApplyEvent(int k);
  // One playback step of the tick: the events that are due.
  void PlayerTick();
  void PlayPosChange();
  void PlayerRefresh();
  // The recorder's events; each does nothing unless a recording runs. LogParamsEvent records
  // the PC image (0) or the unit's (1).
  void LogDeviceEvent();
  void LogParamsEvent(int which);
  void LogMonitorEvent();
  void LogViewEvent();
  void LogCommitEvent(int length);
  // While a recording is played or paused the window shows it in place of the user's own
  // images, which wait in PlayerKept until Stop.
  bool PlayerShowsRecording() const { return PlayerState == 2 || PlayerState == 6; }
  // A command that acts on the user's own images (unit commands, Open, New, Undo, Redo) first
  // ends a playback, so that it never works on the replayed ones.
  void StopPlayerForCommand();
  struct PlayerImages {
    ParamImage params{};
    ParamImage unitParams{};
    int unitParamsValid = 0;
  };
  std::optional<PlayerImages> PlayerKept;
  // The unit copy as the player last showed it: a different one at the next replayed unit
  // image or at Stop was made by the sequencer for the real unit, and is kept.
  PlayerImages PlayerShown;
  bool LogAppendEvent(const std::vector<uint8_t>& event);
  void PlayerEndFullRecording();
  bool PlayerLoad(const std::string& path);
  void PlayerTakeSequencerUnitCopy();
  void PlayerRestoreImages();

  // ---- Printing of the window (PrintCommand.cpp, PrintLook.cpp) ----
  // The print look's changes, each undone by PrintRestore; empty between prints.
  CLISTOBJ PrintObjs{50, 50};
  void ConnectPrintCommand();
  // Print (SpeedButtonPrint, MenuPrint): the print dialog, then the window on one page.
  void SpeedButtonPrintClick();
  // Gives the window (container NULL) or a group box or page its print look.
  void PrintPrepare(QWidget* container);
  void PrintRestore();
  // The window in its print look on the page of the device; the window is put back however
  // the printing ends. False when the device could not be painted on.
  bool PrintForm(QPaintDevice& device, const QRect& pageRect);
  // Draws the window's whole client area, as it looks now, fitted into the page rectangle.
  bool PrintClientArea(QPaintDevice& device, const QRect& pageRect) const;

  // ---- The curve sheet shown, as the recorder notes it and the player selects it
  //      (CurveSheetView.cpp) ----
  // The current sheet of the curve control (0 A, 1 B), and the selection of a sheet.
  int CurveSheetIndex() const;
  void SelectCurveSheet(int sheet);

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
