#include <QCheckBox>
#include <string>

#include "platform/qt/ControlColors.h"
#include "platform/qt/TBevel.h"
#include "platform/qt/TComboBox.h"
#include "platform/qt/TEdit.h"
#include "platform/qt/TLabel.h"
#include "platform/qt/TRadioGroup.h"
#include "platform/qt/TUpDown.h"
#include "tests/mainwindow/ParamPageFixture.h"

namespace {

// What the state rules decide for one image.
struct States {
  bool startLimiterEdit;    // EditOmez1 and LabelOmez1 enabled
  bool startLimiterArrows;  // UpDownOmez1 shown
  bool clutchEdits;         // EditClutch1/2 and their labels enabled
  bool clutchArrows;        // UpDownClutch1/2 shown
  bool polarity;            // RadioGroupPolarita shown and enabled
  bool measuredPolarity;    // LabelPolaritaMer shown
  bool correction;          // the tachometer correction shown
  bool synchPos;            // ComboBoxSynchPos shown
  bool startPercent;        // lower advance at start and the 4-stroke box shown
  bool pairs;               // the A/B edits enabled
  bool unknownAB;           // LabelUnknownAB shown, the curve control hidden
};

struct Row {
  const char* what;
  int preset, in1, in2, pulses, selection, indicator;
  States states;
};

constexpr bool T = true;
constexpr bool F = false;

// Columns of the states: start-limiter edit, its arrows, clutch edits, their arrows, polarity
// choice, measured polarity, correction, polarity use, start percent, A/B edits, no-curve notice.
// clang-format off
const Row kRows[] = {
    // what                preset in1 in2 pulses sel ind
    {"defaults",              0,   1,  3,    1,  0, -1, {F, F, F, F, T, T, T, T, T, T, F}},
    {"start limiter on 1",    0,   4,  0,    1,  0, -1, {T, T, F, F, T, T, T, T, T, T, F}},
    {"start limiter on 2",    4,   0,  4,    1,  1, -1, {T, T, F, F, T, F, T, T, T, T, F}},
    {"clutch on 2",           0,   1,  2,    1,  0, -1, {F, F, T, T, T, T, T, T, T, T, F}},
    {"clutch and start",      5,   2,  4,    1,  3, -1, {T, T, T, T, T, F, T, T, T, T, F}},
    {"pickup mode",           0,   1,  3,  255,  0, -1, {F, F, F, F, T, T, F, T, T, T, F}},
    {"240 pulses",            0,   1,  3,  240,  0, -1, {F, F, F, F, T, T, F, T, T, T, F}},
    {"239 pulses",            0,   1,  3,  239,  0, -1, {F, F, F, F, T, T, T, T, T, T, F}},
    {"KTM",                   3,   1,  3,    1,  0, -1, {F, F, F, F, F, F, T, F, T, T, F}},
    {"Husaberg",              6,   1,  3,    1,  0, -1, {F, F, F, F, F, F, T, F, T, T, F}},
    {"2T SEM",                7,   1,  3,    1,  0, -1, {F, F, F, F, F, F, T, F, T, T, F}},
    {"Yamaha",                2,   1,  3,    1,  0, -1, {F, F, F, F, T, F, T, F, T, T, F}},
    {"Start of lobe",         8,   1,  3,    1,  0, -1, {F, F, F, F, T, F, T, T, F, T, F}},
    {"Suzuki",                9,   1,  3,    1,  0, -1, {F, F, F, F, T, F, T, T, T, T, F}},
    {"monitor unreported",    0,   1,  3,    1,  2, -1, {F, F, F, F, T, T, T, T, T, F, T}},
    // With no curve shown the start-limiter and clutch edits stay disabled (their labels
    // follow the inputs); the up-downs keep the curve rule's enabled state.
    {"monitor, start lim",    0,   4,  2,    1,  2, -1, {T, T, T, T, T, T, T, T, T, F, T}},
    {"monitor on B",          0,   1,  3,    1,  2,  1, {F, F, F, F, T, T, T, T, T, T, F}},
};
// clang-format on

}  // namespace

TEST_F(ParamPageTest, StateRules) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.what);
    ParamImage p = Defaults(row.preset);
    p[16] = static_cast<uint8_t>(row.in1);
    p[17] = static_cast<uint8_t>(row.in2);
    p[19] = static_cast<uint8_t>(row.pulses);
    p[22] = static_cast<uint8_t>(row.selection);
    Show(p, row.indicator);
    const States& s = row.states;
    TMainForm& f = *form_;
    // An edit of an A/B pair takes an entry only while a curve is shown: with none, no byte
    // would receive what the user types.
    EXPECT_EQ(f.EditOmez1->isEnabled(), s.startLimiterEdit && s.pairs);
    EXPECT_EQ(f.LabelOmez1->isEnabled(), s.startLimiterEdit);
    EXPECT_EQ(!f.UpDownOmez1->isHidden(), s.startLimiterArrows);
    for (QWidget* w : {static_cast<QWidget*>(f.EditClutch1), static_cast<QWidget*>(f.EditClutch2)})
      EXPECT_EQ(w->isEnabled(), s.clutchEdits && s.pairs) << w->objectName().toStdString();
    for (QWidget* w :
         {static_cast<QWidget*>(f.LabelClutch1), static_cast<QWidget*>(f.LabelClutch2)}) {
      EXPECT_EQ(w->isEnabled(), s.clutchEdits) << w->objectName().toStdString();
    }
    EXPECT_EQ(!f.UpDownClutch1->isHidden(), s.clutchArrows);
    EXPECT_EQ(!f.UpDownClutch2->isHidden(), s.clutchArrows);
    EXPECT_EQ(!f.RadioGroupPolarita->isHidden(), s.polarity);
    EXPECT_EQ(f.RadioGroupPolarita->isEnabled(), s.polarity);
    EXPECT_EQ(!f.LabelPolaritaMer->isHidden(), s.measuredPolarity);
    for (QWidget* w :
         {static_cast<QWidget*>(f.EditRpmKorekce), static_cast<QWidget*>(f.UpDownRpmKorekce),
          static_cast<QWidget*>(f.LabelRpmKorekce)}) {
      EXPECT_EQ(!w->isHidden(), s.correction) << w->objectName().toStdString();
    }
    EXPECT_EQ(!f.ComboBoxSynchPos->isHidden(), s.synchPos);
    for (QWidget* w :
         {static_cast<QWidget*>(f.EditSpecStartPerc), static_cast<QWidget*>(f.UpDownSpecStartPerc),
          static_cast<QWidget*>(f.LabelSpecStartPerc),
          static_cast<QWidget*>(f.CheckBoxFourStrokeIgn)}) {
      EXPECT_EQ(!w->isHidden(), s.startPercent) << w->objectName().toStdString();
    }
    for (QWidget* w :
         {static_cast<QWidget*>(f.EditHardLimiter), static_cast<QWidget*>(f.UpDownHardLimiter),
          static_cast<QWidget*>(f.EditSoftLimiter), static_cast<QWidget*>(f.UpDownSoftLimiter),
          static_cast<QWidget*>(f.EditLedRazeni), static_cast<QWidget*>(f.UpDownLedRazeni),
          static_cast<QWidget*>(f.UpDownOmez1), static_cast<QWidget*>(f.UpDownClutch1),
          static_cast<QWidget*>(f.UpDownClutch2), static_cast<QWidget*>(f.EditSLDelay),
          static_cast<QWidget*>(f.UpDownSLDelay)}) {
      EXPECT_EQ(w->isEnabled(), s.pairs) << w->objectName().toStdString();
    }
    EXPECT_EQ(!f.LabelUnknownAB->isHidden(), s.unknownAB);
    EXPECT_EQ(f.MainTab->isHidden(), s.unknownAB);
    EXPECT_TRUE(f.ComboBoxPocPalcu->isEnabled());
  }
}

TEST_F(ParamPageTest, ProgrammingAfterChangeIsRedWhileTicked) {
  form_->CheckBoxProgHned->setChecked(true);
  form_->UpdateParamStates();
  EXPECT_EQ(ControlColor(form_->CheckBoxProgHned), clRed);
  form_->CheckBoxProgHned->setChecked(false);
  form_->UpdateParamStates();
  EXPECT_EQ(ControlColor(form_->CheckBoxProgHned), clBtnFace);
}

// A preset change re-applies the language texts once; the same preset again does not.
TEST_F(ParamPageTest, PresetChangeReappliesTextsOnce) {
  form_->Params[0] = 5;
  form_->UpdateParamStates();
  EXPECT_EQ(form_->LastTextPreset, 5);
  form_->Params[0] = 0;
  form_->UpdateParamStates();
  EXPECT_EQ(form_->LastTextPreset, 0);
}

// Start-up shows the start-limiter delay and the lobe length again after the state rules, then
// runs the rules once more.
TEST_F(ParamPageTest, StartUpVisibility) {
  ParamImage p = Defaults(8);
  Show(p);
  EXPECT_TRUE(form_->CheckBoxFourStrokeIgn->isHidden());
  form_->ApplyStartupVisibility();
  EXPECT_FALSE(form_->CheckBoxFourStrokeIgn->isHidden());
  EXPECT_FALSE(form_->EditMaxLenLobe->isHidden());
  EXPECT_FALSE(form_->BevelSL->isHidden());
  EXPECT_TRUE(form_->GroupBoxPlayer->isHidden());
  form_->UpdateParamStates();
  EXPECT_TRUE(form_->CheckBoxFourStrokeIgn->isHidden());
}
