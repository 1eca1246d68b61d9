// The handlers of the parameter page: each turns a user's change of a control into a change of
// the image. None of them acts while the program itself sets the controls (the two guards);
// the test buttons and the curve steps are no parameter controls and always act.
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <functional>
#include <utility>

#include "mainwindow/TMainForm.h"
#include "platform/qt/TComboBox.h"
#include "platform/qt/TEdit.h"
#include "platform/qt/TRadioGroup.h"
#include "platform/qt/TUpDown.h"

namespace {

// Runs a handler when a mouse button is released over a widget, after the widget has handled
// the release itself, so that a check box already shows its new state. A key that toggles the
// box does not count.
class MouseUpHook : public QObject {
 public:
  MouseUpHook(QObject* parent, std::function<void()> handler)
      : QObject(parent), handler_(std::move(handler)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonRelease || delivering_) return false;
    delivering_ = true;
    QCoreApplication::sendEvent(watched, event);
    delivering_ = false;
    event->accept();
    handler_();
    return true;
  }

 private:
  std::function<void()> handler_;
  bool delivering_ = false;
};

}  // namespace

void TMainForm::ConnectParamHandlers() {
  const std::pair<TUpDown*, TEdit*> pairs[] = {{UpDownBaseAdv, EditBaseAdv},
                                               {UpDownOmez1, EditOmez1},
                                               {UpDownHardLimiter, EditHardLimiter},
                                               {UpDownLedRazeni, EditLedRazeni},
                                               {UpDownClutch1, EditClutch1},
                                               {UpDownClutch2, EditClutch2},
                                               {UpDownRpmPulsu, EditRpmPulsu},
                                               {UpDownRpmKorekce, EditRpmKorekce},
                                               {UpDownPWM, EditPWM},
                                               {UpDownSoftLimiter, EditSoftLimiter},
                                               {UpDownSpecStartPerc, EditSpecStartPerc},
                                               {UpDownTestRpm, EditTestRpm},
                                               {UpDownMaxLenLobe, EditMaxLenLobe},
                                               {UpDownSLDelay, EditSLDelay}};
  for (const auto& [upDown, edit] : pairs) {
    connect(upDown, &TUpDown::Click, this, [this] { UpDownClick(); });
    connect(edit, &TEdit::Exit, this, [this] { EditExit(); });
  }
  for (TComboBox* combo : {ComboBoxPocPalcu, ComboBoxSynchPos}) {
    connect(combo, &TComboBox::Change, this, [this] { EditExit(); });
  }
  // CheckBoxPredPalec, CheckBoxFourStrokeIgn and CheckBoxNehlidaPalec have no handler: their
  // state reaches the image with the next commit of any other control.
  for (QCheckBox* box : {CheckBoxProgHned, CheckBoxRevOutLedRazeni}) {
    box->installEventFilter(new MouseUpHook(box, [this] { CheckBoxProgHnedMouseUp(); }));
  }
  connect(RadioGroupPolarita, &TRadioGroup::Click, this, [this] { RadioGroupPolaritaClick(); });
  connect(RadioGroupInput1, &TRadioGroup::Click, this, [this] { RadioGroupInput1Click(); });
  connect(RadioGroupInput2, &TRadioGroup::Click, this, [this] { RadioGroupInput2Click(); });
  connect(ComboBoxBike, &TComboBox::Change, this, [this] { ComboBoxBikeChange(); });
  connect(RadioGroupAB, &TRadioGroup::Click, this, [this] { RadioGroupABClick(); });
  for (QPushButton* button : {ButtonTestIgn1, ButtonTestPilotLight, ButtonTestRpm}) {
    connect(button, &QPushButton::clicked, this, [this, button] { ButtonTestClick(button); });
  }
  connect(MenuAdvancePlus, &QAction::triggered, this, [this] { MenuAdvancePlusClick(); });
  connect(MenuAdvanceMinus, &QAction::triggered, this, [this] { MenuAdvanceMinusClick(); });
  ConnectUndoCommands();
}

void TMainForm::UpDownClick() {
  if (ControlGuardRaised()) return;
  ModelRefresh();
}

void TMainForm::EditExit() {
  if (ControlGuardRaised()) return;
  ModelRefresh();
}

void TMainForm::CheckBoxProgHnedMouseUp() {
  if (ControlGuardRaised()) return;
  ModelControlsToParams();
  ModelUpdateStates();
  ModelRefresh();
}

// The three radio groups write only their own byte; the limits wait for the next commit.
void TMainForm::RadioGroupPolaritaClick() {
  if (ControlGuardRaised()) return;
  Params[8] = static_cast<uint8_t>(RadioGroupPolarita->ItemIndex() & 0xFF);
  ParamsChanged();
  ModelUpdateStates();
}

void TMainForm::RadioGroupInput1Click() {
  if (ControlGuardRaised()) return;
  Params[16] = static_cast<uint8_t>(RadioGroupInput1->ItemIndex() & 0xFF);
  ParamsChanged();
  ModelUpdateStates();
}

void TMainForm::RadioGroupInput2Click() {
  if (ControlGuardRaised()) return;
  Params[17] = static_cast<uint8_t>(RadioGroupInput2->ItemIndex() & 0xFF);
  ParamsChanged();
  ModelUpdateStates();
}

// Several clicks before the next status request merge into that one request.
void TMainForm::ButtonTestClick(QObject* sender) {
  if (sender == ButtonTestIgn1)
    TestBits |= 1;
  else if (sender == ButtonTestPilotLight)
    TestBits |= 2;
  else if (sender == ButtonTestRpm)
    TestBits |= 4;
}

// F5 and F4. The changed curve reaches the image through the curve control's own change
// notification, not here.
void TMainForm::MenuAdvancePlusClick() {
  if (MainTab) MainTab->IncrementSelection(+1);
}
void TMainForm::MenuAdvanceMinusClick() {
  if (MainTab) MainTab->IncrementSelection(-1);
}
