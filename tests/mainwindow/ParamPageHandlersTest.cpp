// The handlers of the parameter page, driven through mouse and keys on a shown window.
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "mainwindow/ShownMainForm.h"
#include "platform/qt/TComboBox.h"
#include "platform/qt/TLabel.h"
#include "platform/qt/TRadioGroup.h"

namespace {

class ParamPageHandlers : public ShownMainForm {
 protected:
  // Shows an image and commits it, as if the user had entered it; the ring starts from there.
  void Enter(const ParamImage& image) {
    form->Params = image;
    form->ModelParamsToControls(0);
    form->ModelRefresh();
    form->UndoReset();
  }
  bool CanUndo() const { return form->SpeedButtonZpet->isEnabled(); }
  // The user picks an item with the keyboard (End: the last one, Down: the next one).
  static void PickWithKey(TComboBox* combo, Qt::Key key) {
    combo->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(combo, key);
  }
  static std::string LastQuestion() {
    return TestPrompts().shown.empty() ? std::string() : TestPrompts().shown.back().text;
  }
};

// Preset "Start of lobe" (8) is the last item of the preset box.
TEST_F(ParamPageHandlers, PresetChangeAsks) {
  const struct {
    int answer;
    bool defaults;
  } cases[] = {{Id::Yes, true}, {Id::No, false}, {Id::Cancel, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    ParamImage mine = form->Params;
    mine[0] = 0;
    mine[3] = 15;   // base advance
    mine[6] = 110;  // limiter A
    mine[12] = 30;  // clutch time A
    mine[60] = 20;  // first advance of curve A
    mine[9] = 2;    // two ignitions per revolution
    Enter(mine);
    const ParamImage before = form->Params;
    ASSERT_EQ(before[9], 2);
    TestPrompts().Clear();
    TestPrompts().boxAnswers = {c.answer};

    PickWithKey(form->ComboBoxBike, Qt::Key_End);
    ASSERT_EQ(TestPrompts().shown.size(), 1u);
    EXPECT_EQ(LastQuestion(), "Do you want default setting?");
    EXPECT_EQ(TestPrompts().shown[0].type, Mb::YesNoCancel | Mb::IconQuestion);
    EXPECT_EQ(form->Params[0], 8);
    EXPECT_EQ(form->Params[9], 1);
    EXPECT_EQ(form->Params[8], 1);  // the preset's polarity: negative
    EXPECT_EQ(form->RadioGroupPolarita->Count(), 2);
    EXPECT_EQ(form->RadioGroupPolarita->ItemIndex(), 1);
    if (c.defaults) {
      EXPECT_EQ(form->Params[3], 22);
      EXPECT_EQ(form->Params[6], 150);
      EXPECT_EQ(form->Params[12], 20);
      EXPECT_EQ(form->Params[60], 10);
    } else {
      for (int i : {3, 6, 12, 60}) EXPECT_EQ(form->Params[i], before[i]) << i;
    }
    EXPECT_EQ(form->EditBaseAdv->text(), QString::number(form->Params[3]));
    EXPECT_EQ(UndoAll(), 1);
    EXPECT_EQ(form->Params, before);
  }
}

class CurveCopy : public ParamPageHandlers {
 protected:
  void SetUp() override {
    ParamPageHandlers::SetUp();
    ParamImage p = form->Params;
    p[22] = 0;
    p[1] = 12;
    p[2] = 15;
    for (int i = 0; i < 15; ++i) {
      p[30 + i] = static_cast<uint8_t>(10 + 8 * i);
      p[45 + i] = static_cast<uint8_t>(12 + 9 * i);
      p[60 + i] = static_cast<uint8_t>(5 + i);
      p[75 + i] = static_cast<uint8_t>(20 + i);
    }
    p[4] = 90, p[5] = 110;
    p[6] = 120, p[7] = 140;
    p[10] = 100, p[11] = 130;
    p[12] = 30, p[13] = 40;
    p[14] = 6, p[15] = 9;
    p[24] = 95, p[25] = 115;
    p[93] = 7, p[94] = 9;
    Enter(p);
    base = form->Params;
    TestPrompts().Clear();
  }
  // Curve B's byte for each byte of curve A that the copy takes.
  static std::vector<std::pair<int, int>> Pairs() {
    std::vector<std::pair<int, int>> pairs = {{1, 2},   {4, 5},   {6, 7},  {10, 11},
                                              {12, 13}, {14, 15}, {24, 25}};
    for (int i = 0; i < 15; ++i) {
      pairs.emplace_back(30 + i, 45 + i);
      pairs.emplace_back(60 + i, 75 + i);
    }
    return pairs;
  }
  ParamImage base{};
};

TEST_F(CurveCopy, TheCurvesDifferBeforeTheCopy) {
  for (const auto& [a, b] : Pairs()) EXPECT_NE(base[a], base[b]) << a;
}

TEST_F(CurveCopy, NoLeavesEverything) {
  for (int answer : {Id::No, Id::Cancel}) {
    TestPrompts().boxAnswers = {answer};
    ClickMark(form->RadioGroupAB->Button(3));
    EXPECT_EQ(LastQuestion(), "Do you want copy A settings to B ?");
    EXPECT_EQ(form->Params, base);
    EXPECT_EQ(form->RadioGroupAB->ItemIndex(), 0);
    EXPECT_EQ(form->LabelAB->text(), "A");
    EXPECT_FALSE(CanUndo());
  }
}

TEST_F(CurveCopy, YesCopiesAOntoB) {
  TestPrompts().boxAnswers = {Id::Yes};
  ClickMark(form->RadioGroupAB->Button(3));
  for (const auto& [a, b] : Pairs()) {
    EXPECT_EQ(form->Params[b], base[a]) << b;
    EXPECT_EQ(form->Params[a], base[a]) << a;
  }
  EXPECT_EQ(form->Params[93], 7);  // the start-limiter delays are not copied
  EXPECT_EQ(form->Params[94], 9);
  EXPECT_EQ(form->Params[22], 3);
  EXPECT_EQ(form->LabelAB->text(), "=");
  EXPECT_EQ(UndoAll(), 1);
  EXPECT_EQ(form->Params, base);
  EXPECT_EQ(form->RadioGroupAB->ItemIndex(), 0);
}

TEST_F(CurveCopy, CurveChoicesWithoutQuestion) {
  ClickMark(form->RadioGroupAB->Button(1));
  EXPECT_EQ(form->Params[22], 1);
  EXPECT_EQ(form->ShownCurve, 1);
  EXPECT_EQ(form->EditHardLimiter->text(), "14 000");  // curve B's limiter
  EXPECT_EQ(form->LabelAB->text(), "B");

  // "Monitor" before the unit has reported a curve: no curve is shown.
  ClickMark(form->RadioGroupAB->Button(2));
  EXPECT_EQ(form->Params[22], 2);
  EXPECT_EQ(form->ShownCurve, -1);
  EXPECT_EQ(form->LabelAB->text(), "?");
  EXPECT_FALSE(form->LabelUnknownAB->isHidden());
  EXPECT_TRUE(TestPrompts().shown.empty());
  EXPECT_EQ(UndoAll(), 2);
}

// Each radio group writes its byte as one step and updates the page's states.
TEST_F(ParamPageHandlers, RadioGroupsWriteTheirByte) {
  ParamImage p = form->Params;
  p[0] = 0;
  p[8] = 0;
  p[16] = 1;
  p[17] = 3;
  Enter(p);
  ASSERT_TRUE(form->UpDownOmez1->isHidden());
  ASSERT_FALSE(form->EditClutch1->isEnabled());

  ClickMark(form->RadioGroupPolarita->Button(2));
  EXPECT_EQ(form->Params[8], 2);
  ClickMark(form->RadioGroupInput1->Button(4));  // start limiter
  EXPECT_EQ(form->Params[16], 4);
  EXPECT_FALSE(form->UpDownOmez1->isHidden());
  EXPECT_TRUE(form->EditOmez1->isEnabled());
  ClickMark(form->RadioGroupInput2->Button(2));  // clutch master
  EXPECT_EQ(form->Params[17], 2);
  EXPECT_TRUE(form->EditClutch1->isEnabled());
  EXPECT_FALSE(form->UpDownClutch2->isHidden());
  EXPECT_EQ(UndoAll(), 3);
  EXPECT_EQ(form->Params, p);
}

TEST_F(ParamPageHandlers, ArrowsAndListsCommit) {
  ParamImage p = form->Params;
  p[0] = 0;  // preset 0 keeps the user's ignitions per revolution
  p[9] = 1;
  p[29] = 0;
  Enter(p);
  const ParamImage before = form->Params;
  const struct {
    TUpDown* upDown;
    int byte;
  } arrows[] = {{form->UpDownBaseAdv, 3},      {form->UpDownHardLimiter, 6},
                {form->UpDownSoftLimiter, 24}, {form->UpDownPWM, 23},
                {form->UpDownRpmKorekce, 20},  {form->UpDownTestRpm, 90},
                {form->UpDownMaxLenLobe, 92}};
  int steps = 0;
  for (const auto& a : arrows) {
    const uint8_t was = form->Params[static_cast<size_t>(a.byte)];
    ClickArrow(a.upDown, a.upDown->StoredPosition() >= a.upDown->Max() ? -1 : +1);
    EXPECT_EQ(std::abs(form->Params[static_cast<size_t>(a.byte)] - was), 1) << a.byte;
    ++steps;
  }
  PickWithKey(form->ComboBoxPocPalcu, Qt::Key_Down);  // two ignitions per revolution
  EXPECT_EQ(form->Params[9], 2);
  PickWithKey(form->ComboBoxSynchPos, Qt::Key_Down);  // positive only
  EXPECT_EQ(form->Params[29], 1);
  steps += 2;
  EXPECT_EQ(UndoAll(), steps);
  EXPECT_EQ(form->Params, before);
}

// CheckBoxRevOutLedRazeni commits on the mouse button's release; toggled with the keyboard it
// waits for the next commit, like the three boxes that have no handler at all.
TEST_F(ParamPageHandlers, CheckBoxesReachTheImage) {
  ParamImage p = form->Params;
  p[21] = 0;
  p[26] = 0;
  p[28] = 0;
  p[91] = 0;
  Enter(p);

  ClickMark(form->CheckBoxRevOutLedRazeni);
  ASSERT_TRUE(form->CheckBoxRevOutLedRazeni->isChecked());
  EXPECT_EQ(form->Params[21], 1);
  EXPECT_EQ(UndoAll(), 1);
  EXPECT_FALSE(form->CheckBoxRevOutLedRazeni->isChecked());

  form->CheckBoxRevOutLedRazeni->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form->CheckBoxRevOutLedRazeni, Qt::Key_Space);
  ASSERT_TRUE(form->CheckBoxRevOutLedRazeni->isChecked());
  for (QCheckBox* box :
       {form->CheckBoxPredPalec, form->CheckBoxFourStrokeIgn, form->CheckBoxNehlidaPalec}) {
    ClickMark(box);
    ASSERT_TRUE(box->isChecked()) << box->objectName().toStdString();
  }
  EXPECT_EQ(form->Params, p);
  EXPECT_FALSE(CanUndo());

  ClickArrow(form->UpDownBaseAdv, +1);  // the next commit takes them all
  for (int i : {21, 26, 28, 91}) EXPECT_EQ(form->Params[i], 1) << i;
  EXPECT_EQ(UndoAll(), 1);
}

// While the program shows the image or sets a control (playback, undo, opening a file), what
// reaches the controls is no user's edit: nothing is written, no snapshot, no question.
TEST_F(ParamPageHandlers, GuardsStopEveryHandler) {
  ParamImage p = form->Params;
  p[0] = 0;
  p[16] = 1;
  Enter(p);
  const std::vector<std::pair<const char*, std::function<void()>>> actions = {
      {"arrow", [&] { ClickArrow(form->UpDownBaseAdv, +1); }},
      {"edit exit",
       [&] {
         TypeInto(form->EditHardLimiter, "9000");
         TabOut();
       }},
      {"list", [&] { PickWithKey(form->ComboBoxPocPalcu, Qt::Key_Down); }},
      {"preset", [&] { PickWithKey(form->ComboBoxBike, Qt::Key_End); }},
      {"polarity", [&] { ClickMark(form->RadioGroupPolarita->Button(1)); }},
      {"input 1", [&] { ClickMark(form->RadioGroupInput1->Button(3)); }},
      {"input 2", [&] { ClickMark(form->RadioGroupInput2->Button(0)); }},
      {"curve", [&] { ClickMark(form->RadioGroupAB->Button(1)); }},
      {"A=B", [&] { ClickMark(form->RadioGroupAB->Button(3)); }},
      {"mouse up", [&] { ClickMark(form->CheckBoxRevOutLedRazeni); }},
  };
  for (int* guard : {&form->ShowingParams, &form->Updating}) {
    for (const auto& [name, act] : actions) {
      SCOPED_TRACE(name);
      TestPrompts().Clear();
      ++*guard;
      act();
      --*guard;
      EXPECT_EQ(form->Params, p);
      EXPECT_FALSE(CanUndo());
      EXPECT_TRUE(TestPrompts().shown.empty());
      form->ModelParamsToControls(0);  // back to the image for the next action
    }
  }
}

// The test buttons only collect bits for the next status request; they are no parameter
// controls, so the guards do not stop them.
TEST_F(ParamPageHandlers, TestButtonsMergeTheirBits) {
  EXPECT_EQ(form->TestBits, 0);
  Click(form->ButtonTestIgn1);
  Click(form->ButtonTestIgn1);
  Click(form->ButtonTestRpm);
  EXPECT_EQ(form->TestBits, 5);
  form->TestBits = 0;  // taken by a status request
  ++form->Updating;
  Click(form->ButtonTestPilotLight);
  --form->Updating;
  EXPECT_EQ(form->TestBits, 2);
  EXPECT_FALSE(CanUndo());
}

}  // namespace
