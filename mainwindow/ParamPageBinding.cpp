// The binding of the page's controls to the bytes of the parameter image, both ways, and the
// setters through which the program changes a control.
#include <QCheckBox>
#include <QLineEdit>

#include "mainwindow/ParamPageBinding.h"
#include "mainwindow/TMainForm.h"
#include "platform/core/ColorRef.h"
#include "platform/qt/ControlColors.h"
#include "platform/qt/TComboBox.h"
#include "platform/qt/TEdit.h"
#include "platform/qt/TLabel.h"
#include "platform/qt/TRadioGroup.h"
#include "platform/qt/TUpDown.h"

namespace {

uint8_t ComboByte(TComboBox* combo) {
  return static_cast<uint8_t>(combo->ItemValue(combo->currentIndex()) & 0xFF);
}

// The value of the selected item; with none selected the index (-1), stored as 255.
uint8_t RadioValueByte(TRadioGroup* group) {
  const int index = group->ItemIndex();
  return static_cast<uint8_t>((index >= 0 ? group->ItemValue(index) : index) & 0xFF);
}

uint8_t RadioIndexByte(TRadioGroup* group) {
  return static_cast<uint8_t>(group->ItemIndex() & 0xFF);
}

uint8_t CheckByte(QCheckBox* box) {
  return box->isChecked() ? 1 : 0;
}

}  // namespace

void TMainForm::SetUpDown(TUpDown* upDown, int value) {
  const GuardDepth guard(Updating);
  upDown->SetPosition(value);
  if (QLineEdit* edit = upDown->Associate()) {
    edit->setText(QString::number(upDown->StoredPosition()));
  }
  UpDownResync(upDown);
}

// Makes the up-down write its edit itself (with digit groups) without moving the position: one
// step down and one up, and back once more where the range stopped the step down.
void TMainForm::UpDownResync(TUpDown* upDown) {
  const GuardDepth guard(Updating);
  if (upDown->StoredPosition() < 1000) return;
  const int before = upDown->StoredPosition();
  upDown->SetPosition(upDown->StoredPosition() - 1);
  upDown->SetPosition(upDown->StoredPosition() + 1);
  if (before < upDown->StoredPosition()) upDown->SetPosition(upDown->StoredPosition() - 1);
}

void TMainForm::SetCheckBox(QCheckBox* box, int value) {
  const GuardDepth guard(Updating);
  if (box->isChecked() == (value != 0)) return;
  box->setChecked(value != 0);
  box->update();
}

void TMainForm::SetRadioIndex(TRadioGroup* group, int value) {
  const GuardDepth guard(Updating);
  if (group->ItemIndex() == value) return;
  group->SetItemIndex(value);
  group->update();
}

void TMainForm::SetRadioByValue(TRadioGroup* group, int value) {
  const GuardDepth guard(Updating);
  if (group->ItemIndex() >= 0 && group->ItemValue(group->ItemIndex()) == value) return;
  group->SetItemIndex(group->IndexOfValue(value));
  group->update();
}

void TMainForm::SetComboByValue(TComboBox* combo, int value) {
  const GuardDepth guard(Updating);
  if (combo->currentIndex() >= 0 && combo->ItemValue(combo->currentIndex()) == value) return;
  combo->SetItemIndex(combo->IndexOfValue(value));
  combo->update();
}

// The controls into the image. The A/B controls go to the bytes of the shown curve; with no
// curve shown they are not read at all.
void TMainForm::ControlsToParams() {
  if (ShowingParams) return;
  SelectActiveCurve();
  ParamImage& p = Params;
  p[0] = ComboByte(ComboBoxBike);
  if (ShownCurve == 0 || ShownCurve == 1) {
    const size_t k = static_cast<size_t>(ShownCurve);
    p[6 + k] = UpDownByteOf(UpDownHardLimiter->Position(), kScaleRpm);
    p[24 + k] = UpDownByteOf(UpDownSoftLimiter->Position(), kScaleRpm);
    p[4 + k] = UpDownByteOf(UpDownOmez1->Position(), kScaleRpm);
    p[93 + k] = UpDownByteOf(UpDownSLDelay->Position(), kScaleRpm);
    p[10 + k] = UpDownByteOf(UpDownLedRazeni->Position(), kScaleRpm);
    p[12 + k] = UpDownByteOf(UpDownClutch1->Position(), kScaleClutchTime);
    p[14 + k] = UpDownByteOf(UpDownClutch2->Position(), kScaleRpm);
  }
  p[26] = CheckByte(CheckBoxPredPalec);
  p[27] = UpDownByteOf(UpDownSpecStartPerc->Position(), kScalePlain);
  p[28] = CheckByte(CheckBoxFourStrokeIgn);
  p[91] = CheckByte(CheckBoxNehlidaPalec);
  p[29] = ComboByte(ComboBoxSynchPos);
  p[92] = UpDownByteOf(UpDownMaxLenLobe->Position(), kScalePlain);
  p[23] = UpDownByteOf(UpDownPWM->Position(), kScalePwm);
  p[3] = UpDownByteOf(UpDownBaseAdv->Position(), kScalePlain);
  p[8] = RadioValueByte(RadioGroupPolarita);
  p[9] = ComboByte(ComboBoxPocPalcu);
  p[16] = RadioIndexByte(RadioGroupInput1);
  p[17] = RadioIndexByte(RadioGroupInput2);
  p[19] = UpDownByteOf(UpDownRpmPulsu->Position(), kScalePulses);
  p[20] = UpDownByteOf(UpDownRpmKorekce->Position(), kScaleCorrection);
  p[21] = CheckByte(CheckBoxRevOutLedRazeni);
  p[90] = UpDownByteOf(UpDownTestRpm->Position(), kScaleRpm);
  ApplyPresetDefaults();
  SelectActiveCurve();
}

// The image into the controls, with ShowingParams raised so that no handler takes the
// program's own changes for the user's.
void TMainForm::ParamsToControls() {
  SelectActiveCurve();
  const GuardDepth guard(ShowingParams);
  const ParamImage& p = Params;
  SetComboByValue(ComboBoxBike, p[0]);
  if (ShownCurve == 0 || ShownCurve == 1) {
    const size_t k = static_cast<size_t>(ShownCurve);
    SetUpDown(UpDownHardLimiter, UpDownPositionOf(p[6 + k], kScaleRpm));
    SetUpDown(UpDownSoftLimiter, UpDownPositionOf(p[24 + k], kScaleRpm));
    SetUpDown(UpDownOmez1, UpDownPositionOf(p[4 + k], kScaleRpm));
    SetUpDown(UpDownSLDelay, UpDownPositionOf(p[93 + k], kScaleRpm));
    SetUpDown(UpDownLedRazeni, UpDownPositionOf(p[10 + k], kScaleRpm));
    SetUpDown(UpDownClutch1, UpDownPositionOf(p[12 + k], kScaleClutchTime));
    SetUpDown(UpDownClutch2, UpDownPositionOf(p[14 + k], kScaleRpm));
  }
  SetCheckBox(CheckBoxPredPalec, p[26]);
  SetUpDown(UpDownSpecStartPerc, UpDownPositionOf(p[27], kScalePlain));
  SetCheckBox(CheckBoxFourStrokeIgn, p[28]);
  SetCheckBox(CheckBoxNehlidaPalec, p[91]);
  SetComboByValue(ComboBoxSynchPos, p[29]);
  SetUpDown(UpDownMaxLenLobe, UpDownPositionOf(p[92], kScalePlain));
  SetUpDown(UpDownPWM, UpDownPositionOf(p[23], kScalePwm));
  SetUpDown(UpDownBaseAdv, UpDownPositionOf(p[3], kScalePlain));
  SetRadioByValue(RadioGroupPolarita, p[8]);
  SetComboByValue(ComboBoxPocPalcu, p[9]);
  SetRadioIndex(RadioGroupInput1, p[16]);
  SetRadioIndex(RadioGroupInput2, p[17]);
  SetUpDown(UpDownRpmPulsu, UpDownPositionOf(p[19], kScalePulses));
  if (p[19] == 255) {
    const GuardDepth updating(Updating);
    EditRpmPulsu->setText("pickup");
  }
  SetUpDown(UpDownRpmKorekce, UpDownPositionOf(p[20], kScaleCorrection));
  SetCheckBox(CheckBoxRevOutLedRazeni, p[21]);
  CurvesToTab();

  // The letter of the shown curve.
  switch (ShownCurve) {
    case 0:
      LabelAB->setText(p[22] == 3 ? "=" : "A");
      SetFontColor(LabelAB, p[22] == 3 ? clBlack : clRed);
      break;
    case 1:
      LabelAB->setText("B");
      SetFontColor(LabelAB, clBlue);
      break;
    default:
      LabelAB->setText("?");
      SetFontColor(LabelAB, clGray);
      break;
  }
  SetRadioIndex(RadioGroupAB, p[22]);
  SetUpDown(UpDownTestRpm, UpDownPositionOf(p[90], kScaleRpm));
  RelayoutTab();
  UpdateParamStates();
}

// The bytes that a preset fixes, after the controls have been taken into the image.
void TMainForm::ApplyPresetDefaults() {
  const int preset = Params[0];
  if (preset == 0 || preset == 8) {
    Params[9] = ComboByte(ComboBoxPocPalcu);
  } else if (preset <= 9) {
    Params[9] = 1;
    SetComboByValue(ComboBoxPocPalcu, 1);
  }
  Params[8] = RadioValueByte(RadioGroupPolarita);
  if (preset == 2 || preset == 6 || preset == 7) Params[29] = 1;  // positive only
  if (preset == 3) Params[29] = 2;                                // negative only
}
