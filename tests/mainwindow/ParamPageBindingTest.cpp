#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include "mainwindow/ParamPageBinding.h"
#include "platform/qt/ControlColors.h"
#include "platform/qt/TComboBox.h"
#include "platform/qt/TEdit.h"
#include "platform/qt/TLabel.h"
#include "platform/qt/TRadioGroup.h"
#include "platform/qt/TUpDown.h"
#include "support/TestPrompts.h"
#include "tests/mainwindow/ParamPageFixture.h"

namespace {

struct Case {
  const char* what;
  ParamImage image;
  int curveIndicator;
};

std::vector<Case> RoundTripImages() {
  std::vector<Case> cases;
  for (int preset = 0; preset <= 9; ++preset) {
    cases.push_back({"defaults", ParamPageTest::Defaults(preset), -1});
  }
  ParamImage p = ParamPageTest::Defaults(0);
  // Distinct A and B values, shown as B.
  p[22] = 1;
  p[5] = 37, p[7] = 210, p[11] = 99, p[13] = 250, p[15] = 100, p[25] = 9, p[94] = 50;
  p[4] = 12, p[6] = 250, p[10] = 1, p[12] = 0, p[14] = 0, p[24] = 250, p[93] = 3;
  cases.push_back({"curve B", p, -1});
  p[22] = 0;
  cases.push_back({"curve A", p, -1});
  p[22] = 2;
  cases.push_back({"monitor, unit on B", p, 1});
  cases.push_back({"monitor, unit on A", p, 0});
  cases.push_back({"monitor, nothing reported", p, -1});
  p[22] = 3;
  cases.push_back({"A=B", p, -1});
  // Pickup mode, correction at both ends, inputs and switches.
  ParamImage q = ParamPageTest::Defaults(0);
  q[19] = 255, q[20] = 40, q[16] = 4, q[17] = 2, q[21] = 1, q[26] = 1, q[28] = 1, q[91] = 1;
  q[27] = 250, q[92] = 1, q[23] = 1, q[3] = 40, q[29] = 2, q[90] = 250, q[9] = 3;
  cases.push_back({"pickup, correction -60", q, -1});
  q[19] = 6, q[20] = 160, q[16] = 0, q[17] = 0, q[3] = 0, q[90] = 2, q[8] = 1;
  cases.push_back({"six pulses, correction +60", q, -1});
  ParamImage s = ParamPageTest::Defaults(8);
  s[9] = 0;  // preset 8 keeps the camshaft choice
  cases.push_back({"start of lobe, camshaft", s, -1});
  // Bytes that no control holds are carried through.
  ParamImage r = ParamPageTest::Defaults(5);
  r[18] = 0xA5, r[95] = 1, r[96] = 2, r[97] = 3, r[98] = 4, r[99] = 0xFF;
  cases.push_back({"reserved bytes", r, -1});
  return cases;
}

}  // namespace

// Showing an image and taking the page back gives the same 100 bytes, whichever curve is shown.
TEST_F(ParamPageTest, ShowAndTakeBackIsTheIdentity) {
  for (const Case& c : RoundTripImages()) {
    SCOPED_TRACE(c.what + std::string(" preset ") + std::to_string(c.image[0]));
    Show(c.image, c.curveIndicator);
    form_->ControlsToParams();
    for (int i = 0; i < kParamImageSize; ++i) {
      EXPECT_EQ(form_->Params[static_cast<size_t>(i)], c.image[static_cast<size_t>(i)])
          << "byte " << i;
    }
  }
}

TEST_F(ParamPageTest, BytesShownInTheirControls) {
  ParamImage p = Defaults(0);
  p[24] = 150, p[6] = 123, p[4] = 9, p[20] = 100, p[12] = 20, p[23] = 10, p[90] = 50, p[3] = 22,
  p[14] = 5;
  Show(p);
  const struct {
    TEdit* edit;
    TUpDown* upDown;
    const char* text;
    int position;
  } rows[] = {
      {form_->EditSoftLimiter, form_->UpDownSoftLimiter, "15 000", 15000},
      {form_->EditHardLimiter, form_->UpDownHardLimiter, "12 300", 12300},
      // 900 is below the range of the start limiter: its lowest position, without groups.
      {form_->EditOmez1, form_->UpDownOmez1, "999", 999},
      {form_->EditRpmKorekce, form_->UpDownRpmKorekce, "0", 0},
      {form_->EditClutch1, form_->UpDownClutch1, "100", 100},
      {form_->EditClutch2, form_->UpDownClutch2, "500", 500},
      {form_->EditPWM, form_->UpDownPWM, "100", 100},
      {form_->EditTestRpm, form_->UpDownTestRpm, "5 000", 5000},
      {form_->EditBaseAdv, form_->UpDownBaseAdv, "22", 22},
      {form_->EditRpmPulsu, form_->UpDownRpmPulsu, "1", 1},
      {form_->EditMaxLenLobe, form_->UpDownMaxLenLobe, "250", 250},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.edit->objectName().toStdString());
    EXPECT_EQ(row.edit->text().toStdString(), row.text);
    EXPECT_EQ(row.upDown->StoredPosition(), row.position);
  }
  // Item values, not indexes: preset 9 is the sixth item, camshaft the fourth.
  p[0] = 9, p[9] = 0, p[8] = 2, p[29] = 1, p[16] = 3;
  Show(p);
  EXPECT_EQ(form_->ComboBoxBike->currentText(), "Suzuki DR650SE");
  EXPECT_EQ(form_->ComboBoxPocPalcu->currentText(), "1 ignition per 2 revolutions (camshaft)");
  EXPECT_EQ(form_->ComboBoxSynchPos->currentText(), "use: + positive only");
  EXPECT_EQ(form_->RadioGroupPolarita->ItemIndex(), 2);
  EXPECT_EQ(form_->RadioGroupInput1->ItemIndex(), 3);
}

TEST_F(ParamPageTest, EntriesTakenIntoTheirBytes) {
  Show(Defaults(0));
  const struct {
    TEdit* edit;
    const char* text;
    size_t byte;
    int value;
  } rows[] = {
      {form_->EditSoftLimiter, "15 000", 24, 150},
      {form_->EditHardLimiter, "9999", 6, 99},  // truncated toward zero
      {form_->EditRpmKorekce, "-60", 20, 40},
      {form_->EditRpmKorekce, "60", 20, 160},
      {form_->EditRpmKorekce, "0", 20, 100},
      {form_->EditClutch1, "1 250", 12, 250},
      {form_->EditPWM, "55", 23, 5},
      {form_->EditSLDelay, "4 900", 93, 49},
      {form_->EditRpmPulsu, "-1", 19, 255},
      // Beyond the range: the end of the range, never a wrapped byte.
      {form_->EditHardLimiter, "30 000", 6, 250},
      {form_->EditBaseAdv, "77", 3, 40},
      // Not a number: the position stays where it was.
      {form_->EditBaseAdv, "abc", 3, 40},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.edit->objectName().toStdString() + " " + row.text);
    row.edit->setText(row.text);
    form_->ControlsToParams();
    EXPECT_EQ(form_->Params[row.byte], row.value);
  }
}

// "-1" typed for the pulses becomes "pickup" (byte 255) on the next tick; the page then keeps
// 255 and hides the correction.
TEST_F(ParamPageTest, PickupFromMinusOne) {
  Show(Defaults(0));
  form_->EditRpmPulsu->setText("-1");
  form_->Timer1Timer();
  EXPECT_EQ(form_->EditRpmPulsu->text(), "pickup");
  EXPECT_EQ(form_->Params[19], 255);
  form_->ControlsToParams();
  EXPECT_EQ(form_->Params[19], 255);
  form_->ParamsToControls();
  EXPECT_EQ(form_->EditRpmPulsu->text(), "pickup");
  EXPECT_EQ(form_->UpDownRpmPulsu->StoredPosition(), -1);
  EXPECT_TRUE(form_->EditRpmKorekce->isHidden());
  EXPECT_TRUE(form_->UpDownRpmKorekce->isHidden());
  EXPECT_TRUE(form_->LabelRpmKorekce->isHidden());
  // Any other text is left alone by the tick.
  form_->EditRpmPulsu->setText("-2");
  form_->Timer1Timer();
  EXPECT_EQ(form_->EditRpmPulsu->text(), "-2");
}

// Setting a position of 1000 or more writes the grouped text and leaves the position unchanged,
// also at the ends of the range.
TEST_F(ParamPageTest, SetUpDownGroupsDigits) {
  const struct {
    TUpDown* upDown;
    int value;
    const char* text;
  } rows[] = {{form_->UpDownSoftLimiter, 15000, "15 000"},
              {form_->UpDownSoftLimiter, 25000, "25 000"},
              {form_->UpDownOmez1, 999, "999"},
              {form_->UpDownHardLimiter, 1000, "1 000"},
              {form_->UpDownClutch2, 0, "0"},
              {form_->UpDownTestRpm, 200, "200"}};
  for (const auto& row : rows) {
    form_->SetUpDown(row.upDown, row.value);
    EXPECT_EQ(row.upDown->StoredPosition(), row.value) << row.text;
    EXPECT_EQ(row.upDown->Associate()->text().toStdString(), row.text);
  }
  EXPECT_EQ(form_->Updating, 0);
}

// The A/B controls follow the shown curve; with none shown they are neither written nor read.
TEST_F(ParamPageTest, PairsFollowTheShownCurve) {
  ParamImage p = Defaults(0);
  p[6] = 110, p[7] = 220;  // limiters A / B
  p[10] = 50, p[11] = 60;  // pilot light
  p[12] = 10, p[13] = 30;  // clutch time
  const struct {
    int selection;
    int indicator;
    int shown;
    const char* hard;
    const char* led;
    const char* letter;
    TColor colour;
  } rows[] = {
      {0, -1, 0, "11 000", "5 000", "A", clRed},  {1, -1, 1, "22 000", "6 000", "B", clBlue},
      {2, 1, 1, "22 000", "6 000", "B", clBlue},  {2, 0, 0, "11 000", "5 000", "A", clRed},
      {2, -1, -1, "A/B ?", "A/B ?", "?", clGray}, {3, -1, 0, "11 000", "5 000", "=", clBlack},
      {7, -1, -1, "A/B ?", "A/B ?", "?", clGray},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE("selection " + std::to_string(row.selection) + " unit " +
                 std::to_string(row.indicator));
    p[22] = static_cast<uint8_t>(row.selection);
    Show(p, row.indicator);
    EXPECT_EQ(form_->ShownCurve, row.shown);
    EXPECT_EQ(form_->EditHardLimiter->text().toStdString(), row.hard);
    EXPECT_EQ(form_->EditLedRazeni->text().toStdString(), row.led);
    EXPECT_EQ(form_->LabelAB->text().toStdString(), row.letter);
    EXPECT_EQ(FontColor(form_->LabelAB), row.colour);
    EXPECT_EQ(form_->RadioGroupAB->ItemIndex(), row.selection <= 3 ? row.selection : -1);
    const bool none = row.shown < 0;
    EXPECT_EQ(form_->LabelUnknownAB->isHidden(), !none);
    EXPECT_EQ(form_->MainTab->isHidden(), none);
    EXPECT_EQ(form_->EditHardLimiter->isEnabled(), !none);
    // Taking the page back changes neither curve's bytes.
    form_->ControlsToParams();
    EXPECT_EQ(form_->Params, p);
  }
}

// The setters raise Updating and showing the image raises ShowingParams: every change signal a
// control gives while the program writes it comes under a raised guard, and none of the user's
// signals comes at all. Nothing asks the user anything.
TEST_F(ParamPageTest, ProgramWritesReachNoHandler) {
  TestPrompts().Clear();
  int userSignals = 0;
  int unguarded = 0;
  auto watch = [&] {
    if (!form_->ControlGuardRaised()) ++unguarded;
  };
  QWidget* page = form_->ClientPage;
  for (TUpDown* w : page->findChildren<TUpDown*>()) {
    QObject::connect(w, &TUpDown::Click, [&] { ++userSignals; });
  }
  for (TRadioGroup* w : page->findChildren<TRadioGroup*>()) {
    QObject::connect(w, &TRadioGroup::Click, [&] { ++userSignals; });
  }
  for (TComboBox* w : page->findChildren<TComboBox*>()) {
    QObject::connect(w, &TComboBox::Change, [&] { ++userSignals; });
    QObject::connect(w, &QComboBox::currentIndexChanged, watch);
  }
  for (TEdit* w : page->findChildren<TEdit*>()) {
    QObject::connect(w, &TEdit::Exit, [&] { ++userSignals; });
    QObject::connect(w, &QLineEdit::textEdited, [&] { ++userSignals; });
    QObject::connect(w, &QLineEdit::textChanged, watch);
  }
  for (QCheckBox* w : page->findChildren<QCheckBox*>()) {
    QObject::connect(w, &QCheckBox::clicked, [&] { ++userSignals; });
    QObject::connect(w, &QCheckBox::toggled, watch);
  }
  for (const Case& c : RoundTripImages()) {
    Show(c.image, c.curveIndicator);
    form_->FillBikePresets();
    form_->FillIgnitionsPerRev();
    form_->FillPolarityUse();
    form_->UpdateParamStates();
  }
  form_->Params[0] = 3;
  form_->ApplyPresetDefaults();
  form_->EditRpmPulsu->setText("-1");
  const int editsByTest = 1;  // the line above is the test's own write
  form_->FixRpmPulsuText();
  EXPECT_EQ(userSignals, 0);
  EXPECT_EQ(unguarded, editsByTest);
  EXPECT_EQ(form_->ShowingParams, 0);
  EXPECT_EQ(form_->Updating, 0);
  EXPECT_TRUE(TestPrompts().shown.empty());
}

// The guards are depths: showing the image while an outer caller holds a guard leaves it raised.
TEST_F(ParamPageTest, NestedShowingKeepsOuterGuards) {
  form_->ShowingParams = 1;
  form_->Updating = 1;
  form_->ParamsToControls();
  form_->SetUpDown(form_->UpDownBaseAdv, 5);
  EXPECT_EQ(form_->ShowingParams, 1);
  EXPECT_EQ(form_->Updating, 1);
  // While the image is being shown, taking the controls back does nothing.
  form_->Params[3] = 33;
  form_->ControlsToParams();
  EXPECT_EQ(form_->Params[3], 33);
  form_->ShowingParams = 0;
  form_->Updating = 0;
}

TEST_F(ParamPageTest, PresetDefaultsOnEveryCommit) {
  const struct {
    int preset;
    int comboValue;  // byte 9 the user picked
    int byte9;
    int byte29;
  } rows[] = {{0, 2, 2, 0}, {8, 0, 0, 0}, {5, 3, 1, 0}, {1, 2, 1, 0}, {9, 0, 1, 0},
              {2, 3, 1, 1}, {6, 2, 1, 1}, {7, 2, 1, 1}, {3, 3, 1, 2}};
  for (const auto& row : rows) {
    SCOPED_TRACE("preset " + std::to_string(row.preset));
    ParamImage p = Defaults(row.preset);
    p[29] = 0;
    Show(p);
    form_->ComboBoxPocPalcu->SetItemIndex(form_->ComboBoxPocPalcu->IndexOfValue(row.comboValue));
    form_->ControlsToParams();
    EXPECT_EQ(form_->Params[9], row.byte9);
    EXPECT_EQ(form_->Params[29], row.byte29);
    EXPECT_EQ(form_->ComboBoxPocPalcu->ItemValue(form_->ComboBoxPocPalcu->currentIndex()),
              row.byte9);
  }
}

TEST_F(ParamPageTest, ListsCarryTheirValues) {
  form_->Params[0] = 8;
  form_->FillBikePresets();
  const int values[] = {0, 4, 6, 1, 3, 9, 5, 2, 7, 8};
  ASSERT_EQ(form_->ComboBoxBike->count(), 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(form_->ComboBoxBike->ItemValue(i), values[i]) << i;
  EXPECT_EQ(form_->ComboBoxBike->currentText(), "Start of lobe");
  LngIndex = 2;
  form_->FillBikePresets();
  EXPECT_EQ(form_->ComboBoxBike->currentText(), QString::fromUtf8("Začátek palce"));
  EXPECT_EQ(form_->ComboBoxBike->itemText(3), QString::fromUtf8("Kawasaki KLR 600 starší model"));
  LngIndex = 1;
  form_->FillIgnitionsPerRev();
  EXPECT_EQ(form_->ComboBoxPocPalcu->itemText(0), QString::fromUtf8("1 Zündung pro Umdrehung"));
  // A text without a German part stays English.
  EXPECT_EQ(form_->ComboBoxPocPalcu->itemText(1), "2 ignitions per revolution");

  // Self-search only for presets whose pickup can go either way.
  for (int preset : {0, 4, 5, 9, 12}) {
    form_->Params[0] = static_cast<uint8_t>(preset);
    form_->FillPolarityItems();
    EXPECT_EQ(form_->RadioGroupPolarita->Count(), 3) << preset;
  }
  for (int preset : {1, 2, 3, 6, 7, 8}) {
    form_->Params[0] = static_cast<uint8_t>(preset);
    form_->FillPolarityItems();
    EXPECT_EQ(form_->RadioGroupPolarita->Count(), 2) << preset;
  }
}

// A byte that matches no item leaves its list without a selection; reading it back stores 255.
TEST_F(ParamPageTest, UnmatchedByteStoresNoItem) {
  ParamImage p = Defaults(0);
  p[29] = 7;
  p[8] = 5;
  Show(p);
  EXPECT_EQ(form_->ComboBoxSynchPos->currentIndex(), -1);
  EXPECT_EQ(form_->RadioGroupPolarita->ItemIndex(), -1);
  form_->ControlsToParams();
  EXPECT_EQ(form_->Params[29], 255);
  EXPECT_EQ(form_->Params[8], 255);
}

TEST_F(ParamPageTest, EnterMovesOnAndCommits) {
  Show(Defaults(0));
  form_->show();
  QApplication::setActiveWindow(form_.get());
  form_->EditBaseAdv->setFocus();
  QApplication::processEvents();
  if (QApplication::focusWidget() != form_->EditBaseAdv) GTEST_SKIP() << "no focus offscreen";
  form_->EditBaseAdv->setText("25");
  QTest::keyClick(form_->EditBaseAdv, Qt::Key_Return);
  EXPECT_EQ(form_->Params[3], 25);
  EXPECT_NE(QApplication::focusWidget(), form_->EditBaseAdv);
  form_->close();
}

TEST_F(ParamPageTest, PageControlWithoutPages) {
  form_->ActivePage = 5;
  form_->PageControl1Change();
  EXPECT_EQ(form_->ActivePage, -1);
}
