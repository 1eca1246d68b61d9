// Which controls of the page are enabled, shown and coloured, decided by the image. The rules
// run in a fixed order; later ones decide over earlier ones where both touch a control.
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

void TMainForm::UpdateParamStates() {
  const ParamImage& p = Params;
  const int preset = p[0];
  const int in1 = p[16];
  const int in2 = p[17];
  const bool clutch = in1 == 2 || in2 == 2;
  const bool startLimiter = in1 == 4 || in2 == 4;
  SelectActiveCurve();
  const bool curveShown = ShownCurve >= 0;

  // The curve control is hidden while no curve is shown.
  UpdateTabStates(startLimiter);

  // The A/B controls work only while a curve is shown; the start-limiter delay is one of them,
  // since with no curve shown neither of its bytes would take an entry.
  for (QWidget* w : std::initializer_list<QWidget*>{
           EditHardLimiter, UpDownHardLimiter, EditSoftLimiter, UpDownSoftLimiter, EditLedRazeni,
           UpDownLedRazeni, EditOmez1, UpDownOmez1, EditClutch1, UpDownClutch1, EditClutch2,
           UpDownClutch2, EditSLDelay, UpDownSLDelay}) {
    w->setEnabled(curveShown);
  }
  if (!curveShown) {
    const GuardDepth guard(Updating);
    for (TEdit* edit : {EditHardLimiter, EditOmez1, EditLedRazeni, EditClutch1, EditClutch2}) {
      edit->setText("A/B ?");
    }
  }
  LabelUnknownAB->setVisible(!curveShown);

  SetControlColor(CheckBoxProgHned, CheckBoxProgHned->isChecked() ? clRed : clBtnFace);
  ComboBoxPocPalcu->setEnabled(true);

  // The start limiter and the clutch master exist only while an input is set to them. Their
  // edits belong to the A/B pairs as well: with no curve shown an entry would reach no byte,
  // so they take none.
  EditOmez1->setEnabled(startLimiter && curveShown);
  LabelOmez1->setEnabled(startLimiter);
  UpDownOmez1->setVisible(startLimiter);
  EditClutch1->setEnabled(clutch && curveShown);
  EditClutch2->setEnabled(clutch && curveShown);
  LabelClutch1->setEnabled(clutch);
  LabelClutch2->setEnabled(clutch);
  UpDownClutch1->setVisible(clutch);
  UpDownClutch2->setVisible(clutch);

  // Presets with a fixed pickup polarity have no polarity choice.
  const bool fixedPolarity = preset == 3 || preset == 6 || preset == 7;
  RadioGroupPolarita->setEnabled(!fixedPolarity);
  RadioGroupPolarita->setVisible(!fixedPolarity);
  LabelPolaritaMer->setVisible(preset == 0);

  // The unit's version, date and time of its program.
  LabelVerze1->setText(QString::fromStdString(VersionText));
  LabelVerze2->setText(QString::fromStdString(FwDateText));
  LabelVerze3->setText(QString::fromStdString(FwTimeText));

  if (preset != LastTextPreset) {
    LastTextPreset = preset;
    ApplyLanguage();
  }
  ShowMonitor();

  // No correction in "pickup" mode.
  const bool correction = p[19] < 240;
  for (QWidget* w :
       std::initializer_list<QWidget*>{LabelRpmKorekce, UpDownRpmKorekce, EditRpmKorekce}) {
    w->setVisible(correction);
  }
  ComboBoxSynchPos->setVisible(!(preset == 2 || preset == 3 || preset == 6 || preset == 7));
  for (QWidget* w : std::initializer_list<QWidget*>{EditSpecStartPerc, UpDownSpecStartPerc,
                                                    LabelSpecStartPerc, CheckBoxFourStrokeIgn}) {
    w->setVisible(preset != 8);
  }
}
