// The print look of the window and its restore: what the look changes, that every widget comes
// back as it was (also when the printing fails or throws), and the kinds the controls declare.
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include "mainwindow/RecorderFixture.h"
#include "platform/qt/ControlKind.h"
#include "platform/qt/TBevel.h"
#include "platform/qt/TCGauge.h"
#include "platform/qt/TComboBox.h"
#include "platform/qt/TEdit.h"
#include "platform/qt/TRadioGroup.h"
#include "platform/qt/TUpDown.h"
#include "tests/mainwindow/PrintFixture.h"

using PrintLook = PrintWindow;

TEST_F(PrintLook, HidesTheCommandsAndWhitensTheWindow) {
  form->LabelEeDataErr->setVisible(true);  // the unit reports a data error
  const std::vector<TLabel*> faceLabels = [&] {
    std::vector<TLabel*> labels;
    for (TLabel* label : form->ClientPage->findChildren<TLabel*>())
      if (label->Color() == clBtnFace && !label->Transparent()) labels.push_back(label);
    return labels;
  }();
  ASSERT_FALSE(faceLabels.empty());

  form->PrintPrepare(nullptr);

  EXPECT_EQ(ControlColor(form->ClientPage), clWhite);
  EXPECT_EQ(form->ClientPage->palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(form->StatusBar1->Color(), clWhite);
  for (QWidget* w : std::initializer_list<QWidget*>{
           form->GroupBoxToolBar, form->LabelPocetProgramovani, form->CheckBoxProgHned,
           form->LabelConnection, form->LabelCongruence, form->ButtonTestIgn1,
           form->ButtonTestPilotLight, form->ButtonTestRpm, form->CGaugeRpm, form->CGaugeProgram,
           form->ButtonRead})
    EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
  for (TUpDown* upDown : form->ClientPage->findChildren<TUpDown*>())
    EXPECT_TRUE(upDown->isHidden()) << upDown->objectName().toStdString();
  // Edits, lists, the player's buttons and the labels stay.
  for (QWidget* w : std::initializer_list<QWidget*>{
           form->EditBaseAdv, form->EditTestRpm, form->ComboBoxBike,
           form->findChild<QWidget*>("SpeedButtonPlay1"), form->LabelBaseAdv, form->LabelEeDataErr,
           form->RadioGroupAB})
    EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();

  for (TLabel* label : faceLabels)
    EXPECT_TRUE(label->Transparent()) << label->objectName().toStdString();
  EXPECT_FALSE(form->LabelEeDataErr->Transparent());
  EXPECT_EQ(form->LabelEeDataErr->Color(), clRed);

  for (QWidget* w : std::initializer_list<QWidget*>{
           form->RadioGroupAB, form->RadioGroupInput1, form->CheckBoxPredPalec, form->GroupBox2,
           form->GroupBoxLimiters, form->GroupBoxTestIgn, form->GroupBoxPlayer})
    EXPECT_EQ(ControlColor(w), clWhite) << w->objectName().toStdString();
  EXPECT_TRUE(curve->printLook);
  EXPECT_GT(form->PrintObjs.count, 0);

  form->PrintRestore();
  EXPECT_EQ(form->PrintObjs.count, 0);
  EXPECT_FALSE(curve->printLook);
  EXPECT_EQ(ControlColor(form->ClientPage), clBtnFace);
  EXPECT_EQ(form->StatusBar1->Color(), clBtnFace);
}

// After a print every widget has the visibility, colours and transparency it had before; the
// controls that were hidden stay hidden, the red programming box keeps its colour.
TEST_F(PrintLook, TheRestoreGivesBackEveryWidget) {
  form->CheckBoxProgHned->setChecked(true);
  form->UpdateParamStates();  // ticked, the box is red
  ASSERT_EQ(ControlColor(form->CheckBoxProgHned), clRed);
  ASSERT_TRUE(form->LabelEeDataErr->isHidden());
  const std::vector<WidgetState> before = Snapshot(form.get());

  PrintedPage();
  EXPECT_EQ(FirstDifference(before, Snapshot(form.get())), "");
  EXPECT_TRUE(form->LabelEeDataErr->isHidden());
  EXPECT_EQ(form->PrintObjs.count, 0);
  EXPECT_EQ(curve->begun, 1);
  EXPECT_EQ(curve->ended, 1);

  // Once more, with the data error shown.
  form->LabelEeDataErr->setVisible(true);
  const std::vector<WidgetState> shown = Snapshot(form.get());
  PrintedPage();
  EXPECT_EQ(FirstDifference(shown, Snapshot(form.get())), "");
  EXPECT_EQ(form->PrintObjs.count, 0);
}

// A hidden curve control keeps its look; one that fails to take the print look still has the
// window put back, itself included.
TEST_F(PrintLook, TheCurveControlTakesThePrintLookOnlyWhileShown) {
  curve->hide();
  PrintedPage();
  EXPECT_EQ(curve->begun, 0);
  EXPECT_EQ(curve->ended, 0);

  curve->show();
  curve->failBegin = true;
  const std::vector<WidgetState> before = Snapshot(form.get());
  QImage page = BlankPage(ClientAreaSize(*form));
  EXPECT_THROW(form->PrintForm(page, page.rect()), std::runtime_error);
  EXPECT_EQ(FirstDifference(before, Snapshot(form.get())), "");
  EXPECT_EQ(form->PrintObjs.count, 0);
  EXPECT_EQ(curve->ended, 1);
}

TEST_F(PrintLook, APainterThatFailsStillRestoresTheWindow) {
  const std::vector<WidgetState> before = Snapshot(form.get());
  QImage none;  // nothing can be painted on it
  EXPECT_FALSE(form->PrintForm(none, QRect(0, 0, 600, 800)));
  EXPECT_EQ(FirstDifference(before, Snapshot(form.get())), "");
  EXPECT_EQ(form->PrintObjs.count, 0);
  EXPECT_EQ(curve->ended, 1);
}

// The controls of the window each declare their kind; nothing is told apart by class name.
TEST_F(PrintLook, EveryControlDeclaresItsKind) {
  const struct {
    QWidget* control;
    ControlKind kind;
  } table[] = {
      {form->LabelBaseAdv, ControlKind::Label},
      {form->UpDownBaseAdv, ControlKind::UpDown},
      {form->RadioGroupAB->Button(0), ControlKind::RadioButton},
      {form->RadioGroupAB, ControlKind::RadioGroup},
      {form->CheckBoxProgHned, ControlKind::CheckBox},
      {form->ComboBoxBike, ControlKind::ComboBox},
      {form->ButtonRead, ControlKind::Button},
      {form->ButtonTestRpm, ControlKind::Button},
      {form->GroupBox2, ControlKind::GroupBox},
      {form->GroupBoxToolBar, ControlKind::GroupBox},
      {curve, ControlKind::CurveControl},
      {form->PageControl1, ControlKind::PageControl},
      {form->CGaugeRpm, ControlKind::Gauge},
      {form->EditBaseAdv, ControlKind::Edit},
      {form->SpeedButtonPrint, ControlKind::SpeedButton},
      {form->BevelSL, ControlKind::Bevel},
      {form->StatusBar1, ControlKind::StatusBar},
      {form->ScrollBarPlay, ControlKind::ScrollBar},
      {form->MainTab, ControlKind::CurveControl},
      {form->ClientPage, ControlKind::Other},
  };
  for (const auto& row : table)
    EXPECT_EQ(ControlKindOf(row.control), row.kind) << row.control->objectName().toStdString();
  EXPECT_EQ(ControlKindOf(nullptr), ControlKind::Other);

  // Every named control of the page has a kind; the parts that Qt builds into a page control are
  // not controls of the window.
  for (QWidget* w : form->ClientPage->findChildren<QWidget*>()) {
    const QString name = w->objectName();
    if (name.isEmpty() || name.startsWith("qt_") || form->PageControl1->isAncestorOf(w)) continue;
    EXPECT_NE(ControlKindOf(w), ControlKind::Other) << name.toStdString();
  }
}

// During a playback the player's scroll bar is shown; the print hides it and shows it again.
using PrintDuringPlayback = RecorderTest;

TEST_F(PrintDuringPlayback, TheScrollBarIsShownAgain) {
  IgnLogBuilder log;
  ParamImage image{};
  image[1] = image[2] = 15;
  image[3] = 10;
  log.Device(0, 3, "IGN 1.007").Pc(0, image).SetInitial(2);
  log.Monitor(1000, 1100).Monitor(2000, 1200);
  log.Write(File("print.ignlog"));
  form->show();  // drawn as it is shown
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  Play(File("print.ignlog"));
  ASSERT_EQ(form->PlayerState, 2);
  ASSERT_FALSE(form->ScrollBarPlay->isHidden());
  const std::vector<WidgetState> before = Snapshot(form.get());

  form->PrintPrepare(nullptr);
  EXPECT_TRUE(form->ScrollBarPlay->isHidden());
  EXPECT_FALSE(form->findChild<QWidget*>("SpeedButtonPlay4")->isHidden());
  form->PrintRestore();
  EXPECT_FALSE(form->ScrollBarPlay->isHidden());

  QImage page = BlankPage(ClientAreaSize(*form));
  EXPECT_TRUE(form->PrintForm(page, page.rect()));
  EXPECT_EQ(FirstDifference(before, Snapshot(form.get())), "");
  EXPECT_EQ(form->PlayerState, 2);
}
