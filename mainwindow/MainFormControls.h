#pragma once
// Every control of the main window, each under its component name (which is also its
// objectName). MainLayout*.cpp creates them; the window derives from this record so that its
// code names a control directly (ButtonRead, UpDownOmez1).
#include <array>

class QAction;
class QCheckBox;
class QGroupBox;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QScrollBar;
class QTabWidget;
class QWidget;
class TBevel;
class TCGauge;
class TComboBox;
class TEdit;
class TLabel;
class TRadioGroup;
class TSpeedButton;
class TStatusBar;
class TUpDown;

struct TMainFormControls {
  // The scrolled client area and the page inside it that holds every control of the layout.
  QScrollArea* ClientScroll = nullptr;
  QWidget* ClientPage = nullptr;

  // Main menu.
  QMenuBar* MainMenu1 = nullptr;
  QMenu* MenuFile = nullptr;
  QAction* MenuNew = nullptr;
  QAction* N3 = nullptr;
  QAction* MenuOpen = nullptr;
  QAction* MenuOpenExeDir = nullptr;
  QAction* N1 = nullptr;
  QAction* MenuSave = nullptr;
  QAction* MenuSaveExeDir = nullptr;
  QAction* N2 = nullptr;
  std::array<QAction*, 9> MenuHistory{};  // MenuHistory1 .. MenuHistory9
  QAction* MenuHistoryEnd = nullptr;
  QAction* MenuPrint = nullptr;
  QAction* N4 = nullptr;
  QAction* MenuExit = nullptr;
  QMenu* MenuCom = nullptr;
  QMenu* MenuDevice = nullptr;
  QAction* MenuRead = nullptr;
  QAction* MenuVerify = nullptr;
  QAction* MenuProgram = nullptr;
  QAction* N6 = nullptr;
  QAction* MenuReset = nullptr;
  QAction* MenuUpdate = nullptr;
  QMenu* MenuTools = nullptr;
  QAction* MenuAdvanceMinus = nullptr;
  QAction* MenuAdvancePlus = nullptr;
  QAction* MenuZpet = nullptr;
  QAction* MenuZnovu = nullptr;
  QAction* MenuMonitorPlayer = nullptr;
  QMenu* MenuLanguage = nullptr;
  QAction* MenuEnglish = nullptr;
  QAction* MenuGerman = nullptr;
  QAction* MenuCzech = nullptr;
  QMenu* MenuHelp = nullptr;
  QAction* MenuContens = nullptr;
  QAction* MenuAbout = nullptr;

  // Tool bar, curve selection and status labels.
  QGroupBox* GroupBoxToolBar = nullptr;
  TSpeedButton* SpeedButtonNew = nullptr;
  TSpeedButton* SpeedButtonOpen = nullptr;
  TSpeedButton* SpeedButtonSave = nullptr;
  TSpeedButton* SpeedButtonPrint = nullptr;
  TSpeedButton* SpeedButtonZpet = nullptr;
  TSpeedButton* SpeedButtonZnovu = nullptr;
  QPushButton* ButtonRead = nullptr;
  QPushButton* ButtonVerify = nullptr;
  QPushButton* ButtonProgram = nullptr;
  TLabel* LabelAB = nullptr;
  TRadioGroup* RadioGroupAB = nullptr;
  TLabel* LabelConnection = nullptr;
  TLabel* LabelCongruence = nullptr;
  TLabel* LabelCom = nullptr;

  // Curve area: the no-curve notice over the place of the curve control (MainTab, made with
  // the parameter page).
  TLabel* LabelUnknownAB = nullptr;

  // Parameter area, left.
  TEdit* EditBaseAdv = nullptr;
  TUpDown* UpDownBaseAdv = nullptr;
  TLabel* LabelBaseAdv = nullptr;
  TRadioGroup* RadioGroupPolarita = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  TComboBox* ComboBoxBike = nullptr;
  TComboBox* ComboBoxSynchPos = nullptr;
  TComboBox* ComboBoxPocPalcu = nullptr;
  QCheckBox* CheckBoxPredPalec = nullptr;
  TEdit* EditSpecStartPerc = nullptr;
  TUpDown* UpDownSpecStartPerc = nullptr;
  TLabel* LabelSpecStartPerc = nullptr;
  TEdit* EditMaxLenLobe = nullptr;
  TUpDown* UpDownMaxLenLobe = nullptr;
  TLabel* LabelMaxLenLobe = nullptr;
  QCheckBox* CheckBoxFourStrokeIgn = nullptr;
  QCheckBox* CheckBoxNehlidaPalec = nullptr;
  QGroupBox* GroupBoxLimiters = nullptr;
  TEdit* EditOmez1 = nullptr;
  TUpDown* UpDownOmez1 = nullptr;
  TLabel* LabelOmez1 = nullptr;
  TEdit* EditSLDelay = nullptr;
  TUpDown* UpDownSLDelay = nullptr;
  TLabel* LabelSLDelay = nullptr;
  TBevel* BevelSL = nullptr;
  TEdit* EditSoftLimiter = nullptr;
  TUpDown* UpDownSoftLimiter = nullptr;
  TLabel* LabelSoftLimiter = nullptr;
  TEdit* EditHardLimiter = nullptr;
  TUpDown* UpDownHardLimiter = nullptr;
  TLabel* LabelHardLimiter = nullptr;
  QGroupBox* GroupBoxClutch = nullptr;
  TEdit* EditClutch1 = nullptr;
  TUpDown* UpDownClutch1 = nullptr;
  TLabel* LabelClutch1 = nullptr;
  TEdit* EditClutch2 = nullptr;
  TUpDown* UpDownClutch2 = nullptr;
  TLabel* LabelClutch2 = nullptr;

  // Parameter area, middle.
  TRadioGroup* RadioGroupInput1 = nullptr;
  TRadioGroup* RadioGroupInput2 = nullptr;
  QGroupBox* GroupBoxRpm = nullptr;
  TEdit* EditRpmPulsu = nullptr;
  TUpDown* UpDownRpmPulsu = nullptr;
  TLabel* LabelRpmPulsu = nullptr;
  TEdit* EditRpmKorekce = nullptr;
  TUpDown* UpDownRpmKorekce = nullptr;
  TLabel* LabelRpmKorekce = nullptr;

  // Monitor, left column, and the power output group.
  TLabel* LabelNapeti = nullptr;
  TLabel* LabelMonInput1In = nullptr;
  TLabel* LabelMonInput2In = nullptr;
  TLabel* LabelKillSwitch = nullptr;
  TLabel* LabelBlocking = nullptr;
  TLabel* LabelMonCurve = nullptr;
  TLabel* LabelClutchMon = nullptr;
  TLabel* LabelMonStartLimiterOut = nullptr;
  TLabel* LabelMonHardLimiter = nullptr;
  TLabel* LabelMonLedRazeni = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  TEdit* EditLedRazeni = nullptr;
  TUpDown* UpDownLedRazeni = nullptr;
  TLabel* LabelLedRazeni = nullptr;
  TEdit* EditPWM = nullptr;
  TUpDown* UpDownPWM = nullptr;
  TLabel* LabelPWM = nullptr;
  QCheckBox* CheckBoxRevOutLedRazeni = nullptr;

  // Monitor, right column.
  TLabel* LabelMon_Advance = nullptr;
  TLabel* LabelRpm = nullptr;
  TCGauge* CGaugeRpm = nullptr;
  TLabel* LabelSnimac = nullptr;
  TLabel* LabelPolaritaMer = nullptr;
  TLabel* LabelEeDataErr = nullptr;
  TLabel* LabelResult = nullptr;
  TCGauge* CGaugeProgram = nullptr;
  TLabel* LabelPocetProgramovani = nullptr;
  TLabel* LabelVerze123 = nullptr;
  TLabel* LabelHourMeter = nullptr;
  std::array<TLabel*, 8> LabelTest{};  // LabelTest1 .. LabelTest8
  TLabel* LabelVersion = nullptr;
  TLabel* LabelVerze1 = nullptr;
  TLabel* LabelVerze2 = nullptr;
  TLabel* LabelVerze3 = nullptr;

  // Unit test and "Programming after change".
  QGroupBox* GroupBoxTestIgn = nullptr;
  QPushButton* ButtonTestIgn1 = nullptr;
  QPushButton* ButtonTestPilotLight = nullptr;
  QPushButton* ButtonTestRpm = nullptr;
  TEdit* EditTestRpm = nullptr;
  TUpDown* UpDownTestRpm = nullptr;
  QCheckBox* CheckBoxProgHned = nullptr;

  // Monitor player.
  QGroupBox* GroupBoxPlayer = nullptr;
  std::array<TSpeedButton*, 4> SpeedButtonPlay{};  // SpeedButtonPlay1 .. SpeedButtonPlay4
  TLabel* LabelPlayDevice = nullptr;
  TLabel* LabelPlayFile = nullptr;
  TLabel* LabelPlayPos = nullptr;
  QScrollBar* ScrollBarPlay = nullptr;

  // Status bar and the page control without pages.
  TStatusBar* StatusBar1 = nullptr;
  QTabWidget* PageControl1 = nullptr;
};
