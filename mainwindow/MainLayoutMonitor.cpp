/*
 * Creates the display half of the page: live value labels, gauges, the power output and test
 * groups, then the player box and the status bar. Most value labels start with empty text and are
 * filled later through the pointers stored in the controls struct. Positions are fixed pixels,
 * relative to the page or to the group box that is the control's parent, so moving a group moves
 * its contents too. The status bar is the exception: it is made without a parent and the window
 * places it below the scroll area, so it does not scroll with the page.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include "mainwindow/MainLayoutParts.h"
#include "platform/core/ColorRef.h"
#include "platform/qt/ControlKind.h"
#include "platform/qt/Hint.h"
#include "platform/qt/TCGauge.h"
#include "platform/qt/TEdit.h"
#include "platform/qt/TLabel.h"
#include "platform/qt/TSpeedButton.h"
#include "platform/qt/TStatusBar.h"
#include "platform/qt/TUpDown.h"

namespace {

TCGauge* MakeGauge(QWidget* parent, const char* name, int x, int y, int width, TColor fore) {
  auto* gauge = new TCGauge(parent);
  gauge->setObjectName(name);
  gauge->setGeometry(x, y, width, 16);
  gauge->SetForeColor(fore);
  return gauge;
}

QPushButton* MakeTestButton(QWidget* parent, const char* name, const QString& caption, int x) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  DeclareControlKind(button, ControlKind::Button);
  button->setGeometry(x, 20, 76, 25);
  button->setFocusPolicy(Qt::ClickFocus);  // no tab stop
  return button;
}

}  // namespace

// The monitor labels and gauges, the power output group, the unit test group and the
// "Programming after change" box. The labels' texts come from the monitor display.
void BuildMonitorArea(TMainFormControls& c, QWidget* page) {
  // From x = 530 this width ends at 735, 11 pixels before the right column begins at 746. A wider
  // label would run under that column.
  constexpr int kLeftWidth = 205;
  c.LabelNapeti = MakeLabel(page, "LabelNapeti", QString(), 529, 448, kLeftWidth, 16, true);
  c.LabelMonInput1In = MakeLabel(page, "LabelMonInput1In", QString(), 529, 474, kLeftWidth, 16);
  c.LabelMonInput2In = MakeLabel(page, "LabelMonInput2In", QString(), 530, 497, kLeftWidth, 16);
  c.LabelKillSwitch = MakeLabel(page, "LabelKillSwitch", QString(), 530, 523, kLeftWidth, 16);
  c.LabelBlocking = MakeLabel(page, "LabelBlocking", QString(), 530, 550, kLeftWidth, 16);
  c.LabelMonCurve = MakeLabel(page, "LabelMonCurve", QString(), 530, 575, kLeftWidth, 16);
  c.LabelClutchMon = MakeLabel(page, "LabelClutchMon", QString(), 530, 596, kLeftWidth, 16);
  c.LabelMonStartLimiterOut =
      MakeLabel(page, "LabelMonStartLimiterOut", QString(), 530, 619, kLeftWidth, 16);
  c.LabelMonHardLimiter =
      MakeLabel(page, "LabelMonHardLimiter", QString(), 530, 646, kLeftWidth, 16);
  c.LabelMonLedRazeni = MakeLabel(page, "LabelMonLedRazeni", QString(), 529, 671, kLeftWidth, 16);

  c.GroupBox1 = MakeGroupBox(page, "GroupBox1", "Power out", 521, 715, 219, 101);
  QGroupBox* power = c.GroupBox1;
  // MakeUpDown returns only the up-down and starts it at its minimum, here 100. The edit spans x 8
  // to 58 and the arrows 58 to 74, which leaves 4 pixels before the label at 78.
  c.UpDownLedRazeni = MakeUpDown(power, "LedRazeni", 8, 18, 100, 25000, 100);
  // The cast holds because MakeUpDown associates the up-down with a TEdit it has just created.
  c.EditLedRazeni = static_cast<TEdit*>(c.UpDownLedRazeni->Associate());
  c.LabelLedRazeni = MakeLabel(power, "LabelLedRazeni", "Gear shift light [rpm]", 78, 22, 136);
  c.UpDownPWM = MakeUpDown(power, "PWM", 8, 44, 10, 100, 10);
  c.EditPWM = static_cast<TEdit*>(c.UpDownPWM->Associate());
  c.LabelPWM = MakeLabel(power, "LabelPWM", "PWM [%]", 78, 48, 136);
  c.CheckBoxRevOutLedRazeni =
      MakeCheckBox(power, "CheckBoxRevOutLedRazeni", "Reverse otput polarity", 8, 74, 205);

  // The column's labels start at 746 to 753, so they end at 1103 at the most, inside the client
  // width of 1111.
  constexpr int kRightWidth = 350;
  c.LabelMon_Advance =
      MakeLabel(page, "LabelMon_Advance", QString(), 746, 453, kRightWidth, 16, true);
  c.LabelRpm = MakeLabel(page, "LabelRpm", QString(), 746, 475, kRightWidth, 16, true);
  c.CGaugeRpm = MakeGauge(page, "CGaugeRpm", 753, 497, 303, clFuchsia);
  c.CGaugeRpm->SetShowText(false);
  c.LabelSnimac = MakeLabel(page, "LabelSnimac", QString(), 753, 515, kRightWidth, 16);
  c.LabelPolaritaMer = MakeLabel(page, "LabelPolaritaMer", QString(), 753, 537, kRightWidth, 16);
  // The text is fixed here and only the visibility changes with the state. Unlike LabelResult
  // below, this label is not hidden at once; ApplyStartupVisibility does that.
  c.LabelEeDataErr =
      MakeLabel(page, "LabelEeDataErr", "Programmed data error", 746, 563, kRightWidth, 19, true);
  c.LabelEeDataErr->SetColor(clRed);
  c.LabelResult = MakeLabel(page, "LabelResult", QString(), 746, 591, kRightWidth, 15, true);
  c.LabelResult->setVisible(false);
  // ApplyStartupVisibility hides this gauge and sets its maximum to 100.
  c.CGaugeProgram = MakeGauge(page, "CGaugeProgram", 748, 614, 301, clAqua);
  c.LabelPocetProgramovani =
      MakeLabel(page, "LabelPocetProgramovani", QString(), 748, 636, kRightWidth, 11);
  c.LabelVerze123 = MakeLabel(page, "LabelVerze123", QString(), 748, 655, kRightWidth, 11);
  c.LabelHourMeter = MakeLabel(page, "LabelHourMeter", QString(), 748, 688, kRightWidth, 16);

  // Test value labels, hidden unless the monitor shows them.
  const int testX[8] = {12, 124, 247, 366, 483, 609, 726, 844};
  // The closest two left edges, 12 and 124, are 112 apart, so labels 110 wide do not overlap. Slot
  // i holds label i + 1: slot 0 is LabelTest1 at x = 12, slot 7 is LabelTest8 at x = 844.
  for (int i = 0; i < 8; ++i) {
    const QByteArray name = "LabelTest" + QByteArray::number(i + 1);
    TLabel* label = MakeLabel(page, name.constData(), name, testX[i], 835, 110, 15, true);
    label->setVisible(false);
    c.LabelTest[static_cast<size_t>(i)] = label;
  }
  // The unit's firmware version, date and time, kept on hidden labels for the parameter file.
  c.LabelVersion = MakeLabel(page, "LabelVersion", "LabelVersion - not used labels", 746, 591,
                             kRightWidth, 19, true);
  c.LabelVersion->SetColor(clRed);
  // It has the same origin as LabelResult and, created later, lies above it, so showing it would
  // cover the result text.
  c.LabelVersion->setVisible(false);
  // The three labels stand side by side, 110 wide with 4 pixels between them: 748 to 858, 862 to
  // 972 and 976 to 1086.
  c.LabelVerze1 = MakeLabel(page, "LabelVerze1", QString(), 748, 672, 110);
  SetHint(c.LabelVerze1, "Version|Version of program in ignition");
  c.LabelVerze2 = MakeLabel(page, "LabelVerze2", QString(), 862, 672, 110);
  SetHint(c.LabelVerze2, "Date|Date of program in ignition");
  c.LabelVerze3 = MakeLabel(page, "LabelVerze3", QString(), 976, 672, 110);
  SetHint(c.LabelVerze3, "Time|Time of program in ignition");
  for (TLabel* label : {c.LabelVerze1, c.LabelVerze2, c.LabelVerze3}) label->setVisible(false);

  c.GroupBoxTestIgn = MakeGroupBox(page, "GroupBoxTestIgn", "Test", 746, 715, 310, 80);
  // The test buttons set no font of their own, so they inherit this larger one from the group
  // instead of the window's 11 pixels.
  c.GroupBoxTestIgn->setFont(LayoutFont(15));
  QGroupBox* test = c.GroupBoxTestIgn;
  c.ButtonTestIgn1 = MakeTestButton(test, "ButtonTestIgn1", "Ignition", 15);
  c.ButtonTestPilotLight = MakeTestButton(test, "ButtonTestPilotLight", "Pilot light", 100);
  c.ButtonTestRpm = MakeTestButton(test, "ButtonTestRpm", "Rpm", 191);
  // The edit of 60 and the arrows of 16 together are as wide as the Rpm button above: 191 + 76 =
  // 267 for both. The buttons end at y = 45, 5 pixels above this row.
  c.UpDownTestRpm = MakeUpDown(test, "TestRpm", 191, 50, 200, 25000, 100, 60);
  c.EditTestRpm = static_cast<TEdit*>(c.UpDownTestRpm->Associate());

  // This box belongs to the page, not to the test group: the group ends at y = 795 and the box
  // starts at 800. Hiding or disabling the group leaves it as it is.
  c.CheckBoxProgHned =
      MakeCheckBox(page, "CheckBoxProgHned", "Programming after change", 867, 800, 186, 16);
  c.CheckBoxProgHned->setFocusPolicy(Qt::ClickFocus);  // no tab stop
}

// The monitor player box, the status bar and the page control, which holds no pages.
void BuildPlayerAndStatus(TMainFormControls& c, QWidget* page) {
  c.GroupBoxPlayer = MakeGroupBox(page, "GroupBoxPlayer", "Monitor player", 11, 851, 990, 87);
  QGroupBox* player = c.GroupBoxPlayer;
  const struct {
    Glyph glyph;
    int x;
    const char* hint;
  } buttons[4] = {{Glyph::Record, 16, "Record|Start to record all events and monitor"},
                  {Glyph::Play, 42, "Play|Play stored events and monitor"},
                  {Glyph::Pause, 70, "Pause|Pause Play or Record"},
                  {Glyph::Stop, 98, "Stop|Stop Play or Record"}};
  // The table's order fixes the slots and names: Record is slot 0 and SpeedButtonPlay1, Stop is
  // slot 3 and SpeedButtonPlay4. Reordering the rows would give the stored pointers other
  // meanings.
  for (int i = 0; i < 4; ++i) {
    auto* button = new TSpeedButton(player);
    button->setObjectName("SpeedButtonPlay" + QString::number(i + 1));
    button->setGeometry(buttons[i].x, 21, 24, 23);
    button->SetGlyph(DrawGlyph(buttons[i].glyph));
    SetHint(button, buttons[i].hint);
    c.SpeedButtonPlay[static_cast<size_t>(i)] = button;
  }
  c.LabelPlayDevice = MakeLabel(player, "LabelPlayDevice", QString(), 127, 10, 590);
  c.LabelPlayFile = MakeLabel(player, "LabelPlayFile", QString(), 127, 27, 590);
  c.LabelPlayPos = MakeLabel(player, "LabelPlayPos", QString(), 730, 27, 250);
  c.ScrollBarPlay = new QScrollBar(Qt::Horizontal, player);
  c.ScrollBarPlay->setObjectName("ScrollBarPlay");
  DeclareControlKind(c.ScrollBarPlay, ControlKind::ScrollBar);
  c.ScrollBarPlay->setGeometry(14, 56, 954, 17);
  // Qt's page actions move a scroll bar by its page step, so with 0 they leave the position where
  // it is.
  c.ScrollBarPlay->setPageStep(0);

  c.StatusBar1 = new TStatusBar;
  c.StatusBar1->setObjectName("StatusBar1");
  // The window adds the same constant to its start height, so the bar's height has to be changed
  // there and not here.
  c.StatusBar1->setFixedHeight(kStatusBarHeight);
  // SetStatusPanel addresses a panel by number, so inserting or swapping panels here would send
  // its texts to other places. The five widths add up to 1040, within the client width.
  c.StatusBar1->AddPanel(400, Qt::AlignLeft);
  c.StatusBar1->AddPanel(30, Qt::AlignRight, "EXE");
  c.StatusBar1->AddPanel(280, Qt::AlignLeft);
  c.StatusBar1->AddPanel(30, Qt::AlignRight, "HEX");
  c.StatusBar1->AddPanel(300, Qt::AlignLeft);

  c.PageControl1 = new QTabWidget(page);
  c.PageControl1->setObjectName("PageControl1");
  DeclareControlKind(c.PageControl1, ControlKind::PageControl);
  c.PageControl1->setGeometry(1072, 48, 44, 26);
  c.PageControl1->setVisible(false);
}
