// Edits in the window's curve control reach the image: each curve's own bytes under the limits
// as one undo step, "A=B" through its one sheet, a sheet chosen by a click on its tab or shown by
// the Tab key, the points of an opened file, and the steps of F5 and F4.
#include <cstring>
#include <utility>
#include <vector>

#include "foundation/LangText.h"
#include "params/Defaults.h"
#include "params/IgnFile.h"
#include "params/Limits.h"
#include "platform/qt/TLabel.h"
#include "platform/qt/TRadioGroup.h"
#include "support/FileBytes.h"
#include "tests/mainwindow/CurveWindowFixture.h"

namespace {

// An edit of one curve sets that curve's bytes from its sheet and nothing else, under the limits,
// as one undo step.
TEST_F(CurveWindow, AnEditOfOneCurveReachesOnlyItsBytes) {
  const struct {
    const char* name;
    int curveSelect;
    int sheet;
    int points;
    int rpm;
    int advance;
  } cases[] = {{"curve A", 0, 0, 1, 30, 60}, {"curve B", 1, 1, 2, 45, 75}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ParamImage start = Params();
    start[22] = static_cast<uint8_t>(c.curveSelect);
    ShowImage(start);
    ASSERT_EQ(Tab().CurSheetIndex, c.sheet);
    const int depth = UndoDepth();

    // Three points left, the last of them at 25 degrees and 3 500 rpm.
    Commit(TTabModel::kChangeX | TTabModel::kChangeCells, [](CSheet& s) {
      s.X.Count = 3;
      s.X.Values[2] = 35;
      s.Data.Values[2] = 25;
    });
    ParamImage expected = start;
    expected[c.points] = 3;
    expected[c.rpm + 2] = 35;
    // The points after the used ones follow the last used one (the limits).
    for (int i = 2; i < 15; ++i) expected[c.advance + i] = 25;
    EXPECT_EQ(Params(), expected);
    EXPECT_EQ(UndoDepth(), depth + 1);

    // One point is fewer than the image keeps: the limits give the curve two.
    Commit(TTabModel::kChangeX, [](CSheet& s) { s.X.Count = 1; });
    EXPECT_EQ(Params()[c.points], 2);
    EXPECT_EQ(Sheet(c.sheet).X.Count, 2);
    EXPECT_EQ(UndoDepth(), depth + 2);
  }
}

// The control's inline editor commits into the image: a point pushes the next one aside, a cell
// takes its value, each as one undo step.
TEST_F(CurveWindow, TheInlineEditorCommitsIntoTheImage) {
  const struct {
    const char* name;
    int col, row;
    const char* text;
    std::vector<std::pair<int, int>> bytes;
  } cases[] = {
      {"the first engine speed", 0, -1, "2 650", {{30, 27}, {31, 28}, {32, 30}}},
      {"a cell", 4, 0, "33", {{64, 33}, {63, 10}, {65, 10}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int depth = UndoDepth();
    Tab().BeginEdit(c.col, c.row, 1);
    ASSERT_TRUE(Tab().EditOpen);
    std::strcpy(Tab().EditText, c.text);
    EXPECT_EQ(Tab().CommitEdit(), 1);
    for (const auto& [index, value] : c.bytes) EXPECT_EQ(Params()[index], value) << index;
    EXPECT_EQ(UndoDepth(), depth + 1);
  }
  // Letters store nothing and make no undo step.
  const ParamImage before = Params();
  const int depth = UndoDepth();
  Tab().BeginEdit(2, 0, 1);
  std::strcpy(Tab().EditText, "abc");
  EXPECT_EQ(Tab().CommitEdit(), 0);
  EXPECT_EQ(Params(), before);
  EXPECT_EQ(UndoDepth(), depth);
}

// "A=B" shows one sheet, "Advance"; its edit goes to curve A and from there to curve B.
TEST_F(CurveWindow, WithAEqualsBTheOneSheetEditsBothCurves) {
  ParamImage same = Params();
  same[22] = 3;
  ShowImage(same);
  EXPECT_TRUE(Sheet(1).Hidden);
  EXPECT_FALSE(Sheet(0).Hidden);
  EXPECT_EQ(Tab().CurSheetIndex, 0);
  EXPECT_STREQ(LangText(Sheet(0).Label, 0, sizeof Sheet(0).Label), "Advance");
  EXPECT_STREQ(LangText(Sheet(0).Label, 1, sizeof Sheet(0).Label), "Vorzündung");

  Commit(TTabModel::kChangeCells, [](CSheet& s) { s.Data.Values[4] = 33; });
  EXPECT_EQ(Params()[64], 33);
  EXPECT_EQ(Params()[79], 33);
  EXPECT_EQ(Params()[22], 3);
  EXPECT_EQ(Sheet(1).Data.Values[4], 33);

  // The Tab key stays on the one sheet shown.
  Tab().setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(Tab().hasFocus());
  QTest::keyClick(&Tab(), Qt::Key_Tab);
  EXPECT_EQ(Tab().CurSheetIndex, 0);
  EXPECT_TRUE(Tab().hasFocus());

  // Back to A and B apart: both sheets again, the first named "Advance A".
  same[22] = 0;
  ShowImage(same);
  EXPECT_FALSE(Sheet(1).Hidden);
  EXPECT_STREQ(LangText(Sheet(0).Label, 0, sizeof Sheet(0).Label), "Advance A");
}

// A click on the tab "Advance B" chooses curve B for the unit: byte 22, the radio group and the
// B limiters follow, as one undo step.
TEST_F(CurveWindow, AClickOnTheTabOfCurveBChoosesIt) {
  ParamImage start = Params();
  start[5] = 90;
  start[7] = 130;
  ShowImage(start);
  ASSERT_EQ(Params()[22], 0);
  ASSERT_EQ(form->UpDownHardLimiter->Position(), 15000);
  const int depth = UndoDepth();

  ClickSheetTab(1);
  EXPECT_EQ(Tab().CurSheetIndex, 1);
  EXPECT_EQ(Params()[22], 1);
  EXPECT_EQ(form->RadioGroupAB->ItemIndex(), 1);
  EXPECT_EQ(form->LabelAB->text(), "B");
  EXPECT_EQ(form->UpDownHardLimiter->Position(), 13000);
  EXPECT_EQ(form->UpDownOmez1->Position(), 9000);
  EXPECT_EQ(Tab().LimiterRpm, 13000);
  EXPECT_EQ(Tab().StartLimiterRpm, 9000);
  EXPECT_EQ(UndoDepth(), depth + 1);
  start[22] = 1;
  EXPECT_EQ(Params(), start);
}

// The same with the mouse on the tab where the control draws it.
TEST_F(CurveWindow, AMouseClickOnTheTabOfCurveBChoosesIt) {
  const QPoint at(2 + Sheet(0).TabWidth + Sheet(1).TabWidth / 2, 10);
  QTest::mouseMove(&Tab(), at);
  QTest::mouseClick(&Tab(), Qt::LeftButton, Qt::NoModifier, at);
  EXPECT_EQ(Tab().CurSheetIndex, 1);
  EXPECT_EQ(Params()[22], 1);
  EXPECT_EQ(form->RadioGroupAB->ItemIndex(), 1);
  EXPECT_EQ(form->LabelAB->text(), "B");
}

// The Tab key only switches the control's sheet; the page follows at the next edit of the curve,
// and that edit is kept.
TEST_F(CurveWindow, TheTabKeySwitchesTheSheetAndThePageFollowsAtTheNextEdit) {
  const ParamImage start = Params();
  const int depth = UndoDepth();
  Tab().setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(Tab().hasFocus());
  QTest::keyClick(&Tab(), Qt::Key_Tab);
  // Taken once by the control, which keeps the focus.
  EXPECT_EQ(Tab().CurSheetIndex, 1);
  EXPECT_TRUE(Tab().hasFocus());
  EXPECT_EQ(Params(), start);
  EXPECT_EQ(UndoDepth(), depth);

  Commit(TTabModel::kChangeCells, [](CSheet& s) { s.Data.Values[0] = 20; });
  ParamImage expected = start;
  expected[22] = 1;
  expected[75] = 20;
  EXPECT_EQ(Params(), expected);
  EXPECT_EQ(form->RadioGroupAB->ItemIndex(), 1);
  EXPECT_EQ(Sheet(1).Data.Values[0], 20);
  EXPECT_EQ(UndoDepth(), depth + 1);
}

// Before any file has been opened, the loaded points count as changed: an edit of one point
// puts them all in order. After an opened file every tick takes the points as they stand, and an
// edit of one point moves that point alone, pushing its neighbour aside.
TEST_F(CurveWindow, AnOpenedFileMakesItsPointsTheUnchangedOnes) {
  const auto moveFirstPoint = [this] {
    Commit(TTabModel::kChangeX, [](CSheet& s) { s.X.Values[0] = s.X.Values[1] + 5; });
  };
  moveFirstPoint();
  EXPECT_EQ(Sheet(0).X.Pushed[1], 0);
  EXPECT_EQ(Params()[31], Params()[30] + 1);

  ParamImage p{};
  SetDefaultParams(p);
  CheckParams(p);
  const std::string path = config_.Str() + "/curves.ign";
  WriteAll(path, WriteIgnFile(p, IgnFileTexts{}));
  form->OpenIgnFile(path);
  ASSERT_EQ(Params()[30], p[30]);
  EXPECT_EQ(form->TabValuesLoaded, 1);
  for (int tick = 0; tick < 2; ++tick) {
    Sheet(1).Y.Values[0] = 7 + tick;
    form->Timer1Timer();
    for (int s = 0; s < 2; ++s) {
      for (int i = 0; i < kMaxCols; ++i) ASSERT_EQ(Sheet(s).X.Saved[i], Sheet(s).X.Values[i]);
      for (int i = 0; i < kMaxRows; ++i) ASSERT_EQ(Sheet(s).Y.Saved[i], Sheet(s).Y.Values[i]);
    }
  }
  moveFirstPoint();
  EXPECT_EQ(Sheet(0).X.Pushed[1], 1);
  EXPECT_EQ(Sheet(0).X.PushedFrom[1], p[31]);
  EXPECT_EQ(Params()[31], Params()[30] + 1);
}

// F5 and F4 step the selected cell: presses each within 5 ticks of the last make one change,
// which reaches the image 5 ticks after the last of them, as one undo step.
TEST_F(CurveWindow, AdvancePlusAndMinusStepTheSelection) {
  Sheet(0).Sel.SelectOne(nullptr, 2, 0);
  Tab().setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(Tab().hasFocus());
  const uint8_t before = Params()[62];
  const int depth = UndoDepth();
  for (const Qt::Key key :
       {Qt::Key_F5, Qt::Key_F5, Qt::Key_F4, Qt::Key_F5, Qt::Key_F5, Qt::Key_F5, Qt::Key_F5}) {
    QTest::keyClick(&Tab(), key);
    for (int tick = 0; tick < 3; ++tick) form->Timer1Timer();
  }
  EXPECT_EQ(Params()[62], before);
  for (int tick = 0; tick < 3; ++tick) form->Timer1Timer();
  EXPECT_EQ(Params()[62], before + 5);
  EXPECT_EQ(Sheet(0).Data.Values[2], before + 5);
  EXPECT_EQ(UndoDepth(), depth + 1);
}

}  // namespace
