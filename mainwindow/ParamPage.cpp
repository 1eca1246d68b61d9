// The parameter page's model hooks, its construction, the commit of an edit and the keys.
#include <QCheckBox>
#include <QTabWidget>

#include "mainwindow/ParamPageBinding.h"
#include "mainwindow/TMainForm.h"
#include "platform/qt/TEdit.h"
#include "platform/qt/TLabel.h"
#include "platform/qt/TUpDown.h"

void TMainForm::ModelInit() {
  TabCount = 0;
  CheckParams();
  CreateComMenu();
  CreateParamPage();
}

void TMainForm::ModelControlsToParams() {
  ControlsToParams();
}

// markChanged is 1 after a parameter file was opened; the curve control takes note of it.
void TMainForm::ModelParamsToControls(int markChanged) {
  ParamsToControls();
  if (markChanged) TabValuesLoaded = 1;
}

void TMainForm::ModelUpdateStates() {
  UpdateParamStates();
}

// The commit of an edit: the controls into the image, the limits, the image back into the
// controls (so they show what the limits made of the entry), and the undo snapshot.
void TMainForm::ModelRefresh() {
  ModelControlsToParams();
  CheckParams();
  ModelParamsToControls(0);
  PushUndoSnapshot();
}

// This unit type has nothing to do on the tick or around a monitor request.
void TMainForm::ModelTick() {}
void TMainForm::ModelMonitorRequest() {}
void TMainForm::ModelMonitorResult() {}

void TMainForm::CommitPendingEdit() {
  ModelRefresh();
}

void TMainForm::CreateParamPage() {
  CreateMainTab();
  FillBikePresets();
  FillPolarityItems();
  FillIgnitionsPerRev();
  FillPolarityUse();
  TestLabels = LabelTest;
  UpDownRpmPulsu->SetMin(-1);

  // Enter in any edit of the page moves on and commits.
  for (TEdit* edit : ClientPage->findChildren<TEdit*>()) {
    connect(edit, &QLineEdit::returnPressed, this, [this, edit] {
      char key = 13;
      FormKeyPress(edit, key);
    });
  }
  connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
  ConnectParamHandlers();
}

void TMainForm::FormKeyPress(QWidget* /*sender*/, char& key) {
  if (key != 13) return;
  key = 0;
  focusNextChild();
  ModelRefresh();
}

void TMainForm::PageControl1Change() {
  ActivePage = PageControl1->currentIndex();
  ModelParamsToControls(0);
  LogViewEvent();
  if (Initialised) CheckBoxProgHned->setFocus();
}

// The user may type -1 for "follow the pickup"; the tick turns it into the text the page shows
// for it. No undo snapshot is taken for this.
void TMainForm::FixRpmPulsuText() {
  if (EditRpmPulsu->text() != "-1") return;
  {
    const GuardDepth guard(Updating);
    UpDownRpmPulsu->SetPosition(-1);
    EditRpmPulsu->setText("pickup");
  }
  Params[19] = 255;
}

// Which curve's A/B settings the page shows: A or B as selected; in "Monitor" mode the curve the
// unit reports in use, none before it has reported one; A for "A=B".
void TMainForm::SelectActiveCurve() {
  switch (Params[22]) {
    case 0:
      ShownCurve = 0;
      break;
    case 1:
      ShownCurve = 1;
      break;
    case 2:
      ShownCurve = (CurveIndicator == 0 || CurveIndicator == 1) ? CurveIndicator : -1;
      break;
    case 3:
      ShownCurve = 0;
      break;
    default:
      ShownCurve = -1;
      break;
  }
}
