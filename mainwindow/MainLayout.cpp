#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleFactory>
#include <QVBoxLayout>

#include "mainwindow/MainLayoutParts.h"
#include "mainwindow/TMainForm.h"
#include "platform/qt/ControlKind.h"
#include "platform/qt/FitFont.h"
#include "platform/qt/TBevel.h"
#include "platform/qt/TCGauge.h"
#include "platform/qt/TEdit.h"
#include "platform/qt/TLabel.h"
#include "platform/qt/TRadioGroup.h"
#include "platform/qt/TSpeedButton.h"
#include "platform/qt/TStatusBar.h"
#include "platform/qt/TUpDown.h"

QFont LayoutFont(int pixelSize, bool bold) {
  // A condensed face keeps the captions within the fixed places of the layout; a text that
  // still does not fit takes the narrow face (FitTextFonts).
  QFont font(kLayoutFace);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

TLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int width,
                  int pixelSize, bool bold) {
  auto* label = new TLabel(parent);
  label->setObjectName(name);
  label->setFont(LayoutFont(pixelSize, bold));
  label->setText(text);
  label->setGeometry(x, y, width, label->fontMetrics().height() + 2);
  return label;
}

TUpDown* MakeUpDown(QWidget* parent, const char* name, int x, int y, int min, int max, int step,
                    int editWidth) {
  auto* edit = new TEdit(parent);
  edit->setObjectName(QString("Edit") + name);
  edit->setGeometry(x, y, editWidth, 21);
  auto* upDown = new TUpDown(parent);
  upDown->setObjectName(QString("UpDown") + name);
  upDown->setGeometry(x + editWidth, y, 16, 21);
  upDown->SetRange(min, max);
  upDown->SetIncrement(step);
  upDown->SetAssociate(edit);
  upDown->SetPosition(min);
  return upDown;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& text, int x, int y,
                        int width, int height) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(name);
  DeclareControlKind(box, ControlKind::CheckBox);
  box->setGeometry(x, y, width, height);
  return box;
}

// Group captions sit on the frame line, as in the layout's boxes, so that the rows inside keep the
// room the layout gives them. The classic style draws them so; it is used for the frames only.
void UseFrameStyle(QGroupBox* box) {
  static QStyle* const style = QStyleFactory::create("Windows");
  if (style) box->setStyle(style);
}

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& caption, int x, int y,
                        int width, int height) {
  auto* box = new QGroupBox(caption, parent);
  UseFrameStyle(box);
  box->setObjectName(name);
  DeclareControlKind(box, ControlKind::GroupBox);
  box->setGeometry(x, y, width, height);
  return box;
}

TRadioGroup* MakeRadioGroup(QWidget* parent, const char* name, const QString& caption, int x, int y,
                            int width, int height, int columns) {
  auto* group = new TRadioGroup(parent);
  UseFrameStyle(group);
  group->setObjectName(name);
  group->setTitle(caption);
  group->setGeometry(x, y, width, height);
  group->SetColumns(columns);
  return group;
}

// Builds the window as its stored layout did: the menu, then the client page with every control
// in its fixed place inside a scroll area (scroll bars appear when the window is made smaller
// than the page), and the status bar below it.
void TMainForm::CreateControls() {
  setFont(LayoutFont(11));
  setWindowIcon(QIcon(DrawProgramIcon()));
  BuildMenus(*this, this);

  ClientPage = new QWidget;
  ClientPage->setObjectName("ClientPage");
  ClientPage->setFixedSize(kClientWidth, kClientPageHeight);
  BuildToolBar(*this, ClientPage);
  BuildParamArea(*this, ClientPage);
  BuildMonitorArea(*this, ClientPage);
  BuildPlayerAndStatus(*this, ClientPage);

  ClientScroll = new QScrollArea;
  ClientScroll->setObjectName("ClientScroll");
  ClientScroll->setFrameShape(QFrame::NoFrame);
  ClientScroll->setWidget(ClientPage);

  auto* client = new QWidget(this);
  client->setObjectName("ClientArea");
  auto* column = new QVBoxLayout(client);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(ClientScroll, 1);
  StatusBar1->setParent(client);
  column->addWidget(StatusBar1);
  setCentralWidget(client);
  resize(kClientWidth, MainMenu1->sizeHint().height() + kClientPageHeight + kStatusBarHeight);

  // The tool buttons run the command of their menu item, so each command is bound once, on the
  // menu item, and a disabled item also stops its button.
  const std::pair<QAbstractButton*, QAction*> commands[] = {
      {SpeedButtonNew, MenuNew},     {SpeedButtonOpen, MenuOpen}, {SpeedButtonSave, MenuSave},
      {SpeedButtonPrint, MenuPrint}, {SpeedButtonZpet, MenuZpet}, {SpeedButtonZnovu, MenuZnovu},
      {ButtonRead, MenuRead},        {ButtonVerify, MenuVerify},  {ButtonProgram, MenuProgram}};
  for (const auto& [button, action] : commands) {
    connect(button, &QAbstractButton::clicked, action, [action] { action->trigger(); });
  }
}

// The visibility of start-up, in its order: some controls are shown here again after the
// parameter states have hidden them, and the states run once more at the end of start-up.
void TMainForm::ApplyStartupVisibility() {
  LabelEeDataErr->setVisible(false);
  LabelVersion->setVisible(false);
  CGaugeProgram->setVisible(false);
  CGaugeProgram->SetMaxValue(100);
  for (TLabel* label : LabelTest) label->setVisible(false);
  UpdateParamStates();
  for (QWidget* w : {static_cast<QWidget*>(BevelSL), static_cast<QWidget*>(LabelSLDelay),
                     static_cast<QWidget*>(UpDownSLDelay), static_cast<QWidget*>(EditSLDelay)}) {
    w->setVisible(true);
  }
  // The player box starts hidden; MenuMonitorPlayer keeps the check mark the settings gave it.
  GroupBoxPlayer->setVisible(false);
  for (QWidget* w :
       {static_cast<QWidget*>(LabelHourMeter), static_cast<QWidget*>(CheckBoxFourStrokeIgn),
        static_cast<QWidget*>(LabelMaxLenLobe), static_cast<QWidget*>(EditMaxLenLobe),
        static_cast<QWidget*>(UpDownMaxLenLobe)}) {
    w->setVisible(true);
  }
}

// Read, Verify, Program and Reset are offered only while a unit is connected.
void TMainForm::UpdateCommandEnabling() {
  const bool connected = UnitConnected();
  ButtonRead->setEnabled(connected);
  ButtonVerify->setEnabled(connected);
  ButtonProgram->setEnabled(connected);
  MenuRead->setEnabled(connected);
  MenuVerify->setEnabled(connected);
  MenuProgram->setEnabled(connected);
  MenuReset->setEnabled(connected);
}

void TMainForm::SetStatusPanel(int panel, const std::string& text) {
  StatusBar1->SetPanelText(panel, QString::fromStdString(text));
}
