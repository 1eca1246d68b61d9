// The curve control in the window: how it is made and set up, how its edits reach the image, how
// a sheet chosen in it moves the page, the keys it takes ahead of the window, and what the tick
// pushes into it. Edits are committed as the control's editor commits them: the change bracket
// opened, the values stored, the change committed.
#include <QAction>
#include <QSignalSpy>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "foundation/LangText.h"
#include "mainwindow/CurveGlue.h"
#include "params/Defaults.h"
#include "params/IgnFile.h"
#include "params/Limits.h"
#include "platform/core/Prompts.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/Colors.h"
#include "platform/qt/ControlKind.h"
#include "platform/qt/TComboBox.h"
#include "platform/qt/TLabel.h"
#include "platform/qt/TRadioGroup.h"
#include "support/FileBytes.h"
#include "tests/mainwindow/ShownMainForm.h"

namespace {

// The window after its first tick, which has pushed the live lines into the control as the
// running program has them before any edit.
class CurveWindow : public ShownMainForm {
 protected:
  void SetUp() override {
    ShownMainForm::SetUp();
    if (HasFatalFailure()) return;
    form->Timer1Timer();
  }

  TTab& Tab() const { return *form->MainTab; }
  CSheet& Sheet(int i) const { return form->MainTab->Sheets[i]; }
  ParamImage& Params() const { return form->Params; }

  // An edit of the current sheet, committed as the editor commits it.
  void Commit(int kinds, const std::function<void(CSheet&)>& edit) const {
    Tab().NoteChange(0, TTabModel::CHANGE_BEGIN);
    edit(*Tab().CurSheet);
    Tab().NoteChange(kinds, 0);
  }
  // Undo steps behind the current image.
  int UndoDepth() const {
    const UndoRing& ring = form->UndoSteps;
    return (ring.Current() - ring.Oldest() + kUndoSlots) % kUndoSlots;
  }
  // The image shown on the page, as the page's own commands show one.
  void ShowImage(const ParamImage& image) const {
    form->Params = image;
    form->ModelParamsToControls(0);
  }
  // A click on the tab of a sheet, as the control's mouse routing takes it.
  void ClickSheetTab(int sheet) const {
    Tab().HoverTab = sheet + 1;
    Tab().ProcessLButtonDown();
  }
};

TEST_F(CurveWindow, TheControlStandsInTheCurveAreaWithTheTwoCurves) {
  ASSERT_NE(form->MainTab, nullptr);
  TTab& tab = Tab();
  EXPECT_EQ(form->findChild<TTab*>("MainTab"), &tab);
  EXPECT_EQ(tab.parentWidget(), form->ClientPage);
  EXPECT_EQ(tab.geometry(), QRect(5, 48, 1101, 403));
  EXPECT_FALSE(tab.isHidden());
  EXPECT_EQ(tab.Style, 0x11);
  EXPECT_EQ(tab.VisibleCols, 15);
  EXPECT_EQ(tab.VisibleRows, 8);
  EXPECT_EQ(form->TabCount, 1);
  EXPECT_EQ(form->Tabs[0], &tab);
  EXPECT_EQ(ControlKindOf(&tab), ControlKind::CurveControl);

  ASSERT_EQ(tab.SheetCount, 2);
  EXPECT_EQ(tab.CurSheetIndex, 0);
  const char* labels[3][2] = {
      {"Advance A", "Advance B"}, {"Vorzündung A", "Vorzündung B"}, {"Předstih A", "Předstih B"}};
  for (int language = 0; language < 3; ++language) {
    for (int s = 0; s < 2; ++s) {
      EXPECT_STREQ(LangText(Sheet(s).Label, language, sizeof Sheet(s).Label), labels[language][s]);
    }
  }

  EXPECT_EQ(tab.Graph.Quality, 4);
  EXPECT_NE(tab.ClipboardFormat, 0);
  EXPECT_EQ(ClipboardFormatMimeType(tab.ClipboardFormat), "application/x-cf-varnholt-sheet");
  EXPECT_EQ(tab.AutoscrollFlag, &TabAutoscroll);
  EXPECT_EQ(TabAutoscroll, 1);
  // The graph's reference positions and each sheet's reference curve: 15 points, zeroed until
  // the image fills the curves in.
  ASSERT_TRUE(tab.Graph.RefX && tab.Graph.RefY);
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(tab.Graph.RefX[i], 0);
    EXPECT_EQ(tab.Graph.RefY[i], 0);
  }
  for (int s = 0; s < 2; ++s) EXPECT_TRUE(Sheet(s).X.RefValues && Sheet(s).Data.RefValues);
}

// The clipboard and view pictures stand on the control's face, as its buttons do; the check-box
// and hot-spot pictures keep their colours. The last three slots stay empty.
TEST_F(CurveWindow, ToolPicturesStandOnTheControlColour) {
  const struct {
    const char* name;
    bool recolored;
  } pictures[] = {
      {"CLBRD_COPY", true},
      {"CLBRD_PAST", true},
      {"CLBRD_COPY0", true},
      {"CLBRD_PAST0", true},
      {"CLBRD_COPYSHEET", true},
      {"CLBRD_PASTSHEET", true},
      {"BTTAB", true},
      {"BT2D", true},
      {"BT3D", true},
      {"BTCHK0", false},
      {"BTCHK1", false},
      {"BT_G", false},
      {"BT_T", false},
      {"BT_P", false},
      {"BT_nP", false},
  };
  const QRgb background = ToQColor(0xCCD2D4).rgb();
  const QRgb face = ToQColor(Tab().Color).rgb();
  ASSERT_NE(face, background);
  int slot = 0;
  for (const auto& picture : pictures) {
    SCOPED_TRACE(picture.name);
    const QImage original = QImage(QString(":/bitmaps/%1.xpm").arg(picture.name))
                                .convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(original.isNull());
    const QImage* shown = Tab().ToolBitmaps[slot++];
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->size(), original.size());
    int backgroundPixels = 0;
    for (int y = 0; y < original.height(); ++y) {
      for (int x = 0; x < original.width(); ++x) {
        const QRgb was = original.pixel(x, y);
        const bool onBackground = picture.recolored && was == background;
        backgroundPixels += onBackground;
        ASSERT_EQ(shown->pixel(x, y), onBackground ? face : was) << x << ", " << y;
      }
    }
    if (picture.recolored) {
      EXPECT_GT(backgroundPixels, 0);
    }
  }
  for (; slot < kToolBitmaps; ++slot) EXPECT_EQ(Tab().ToolBitmaps[slot], nullptr);
}

TEST_F(CurveWindow, RecolorBitmapChangesOnlyTheGivenColour) {
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(ToQColor(0xCCD2D4));
  image.setPixel(1, 1, ToQColor(0x0000FF).rgb());
  RecolorBitmap(&image, 0xCCD2D4, 0x00FF00);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(image.pixel(x, y), x == 1 && y == 1 ? qRgb(255, 0, 0) : qRgb(0, 255, 0));
  RecolorBitmap(nullptr, 0xCCD2D4, 0x00FF00);
}

TEST_F(CurveWindow, TheFiftyFirstControlIsNotMade) {
  for (int i = form->TabCount; i < TMainForm::kMaxTabs; ++i)
    ASSERT_NE(form->CreateTab(8, 8, 0x11, form->ClientPage), nullptr) << i;
  EXPECT_EQ(form->CreateTab(8, 8, 0x11, form->ClientPage), nullptr);
  EXPECT_EQ(form->TabCount, TMainForm::kMaxTabs);
  EXPECT_EQ(form->Tabs[0], form->MainTab);
}

// New with the preset "Standard": each sheet holds its curve, the other curve as its reference.
TEST_F(CurveWindow, TheImageFillsBothSheets) {
  ParamImage scrambled = Params();
  for (int i = 0; i < 15; ++i) {
    scrambled[30 + i] = static_cast<uint8_t>(20 + 3 * i);
    scrambled[75 + i] = static_cast<uint8_t>(i);
  }
  scrambled[1] = 9;
  CheckParams(scrambled);
  ShowImage(scrambled);
  ASSERT_EQ(Sheet(0).X.Count, 9);

  TestPrompts().boxAnswers = {Id::Yes};
  form->MenuNew->trigger();
  ASSERT_EQ(form->ComboBoxBike->currentText(), "Standard");
  ParamImage defaults{};
  SetDefaultParams(defaults);
  CheckParams(defaults);
  ASSERT_EQ(Params(), defaults);
  const struct {
    int rpm, advance, points, otherRpm, otherAdvance, otherPoints;
  } curves[2] = {{30, 60, 1, 45, 75, 2}, {45, 75, 2, 30, 60, 1}};
  for (int s = 0; s < 2; ++s) {
    SCOPED_TRACE(s);
    const CSheet& sheet = Sheet(s);
    const auto& c = curves[s];
    const ParamImage& p = Params();
    EXPECT_EQ(sheet.X.Count, p[c.points]);
    EXPECT_EQ(sheet.X.RefCount, p[c.otherPoints]);
    for (int i = 0; i < 15; ++i) {
      EXPECT_EQ(sheet.X.Values[i], p[c.rpm + i]) << i;
      EXPECT_EQ(sheet.Data.Values[i], p[c.advance + i]) << i;
      EXPECT_EQ(sheet.X.RefValues[i], p[c.otherRpm + i]) << i;
      EXPECT_EQ(sheet.Data.RefValues[i], p[c.otherAdvance + i]) << i;
    }
  }
}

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

// With autoscroll on, the window's table, all 15 points shown, stays where it is whatever the
// engine speed.
TEST_F(CurveWindow, TheWindowsTableNeverScrollsAfterTheLivePoint) {
  ASSERT_EQ(TabAutoscroll, 1);
  Tab().ShownCols = 15;  // as the layout shows the window's curves
  Tab().ShownRows = 1;
  for (const int rpm : {1000, 14900, 25000, 500, 8000}) {
    form->LiveRpm = rpm;
    for (int tick = 0; tick < 4; ++tick) form->UpdateTabs();
    EXPECT_EQ(Sheet(0).X.First, 0) << rpm;
    EXPECT_EQ(Sheet(0).Y.First, 0) << rpm;
  }
  EXPECT_EQ(Sheet(0).LiveCol, 7);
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

// The control is offered only its own keys, and only while it has the focus; the window's
// shortcuts still reach the menu from it.
TEST_F(CurveWindow, TheControlIsOfferedItsKeysWhileFocused) {
  form->EditBaseAdv->setFocus(Qt::OtherFocusReason);
  EXPECT_FALSE(form->ShortCut(Qt::Key_Tab));
  EXPECT_EQ(Tab().CurSheetIndex, 0);

  Tab().setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(Tab().hasFocus());
  EXPECT_FALSE(form->ShortCut(Qt::Key_F5));
  EXPECT_TRUE(form->ShortCut(Qt::Key_Tab));
  EXPECT_EQ(Tab().CurSheetIndex, 1);

  QSignalSpy plus(form->MenuAdvancePlus, &QAction::triggered);
  QSignalSpy minus(form->MenuAdvanceMinus, &QAction::triggered);
  QTest::keyClick(&Tab(), Qt::Key_F5);
  QTest::keyClick(&Tab(), Qt::Key_F4);
  EXPECT_EQ(plus.count(), 1);
  EXPECT_EQ(minus.count(), 1);
  EXPECT_TRUE(Tab().hasFocus());
}

// Qt asks the focused control with a shortcut override before every key press, a press sent by
// a program included: the control takes its key there, and the press that follows is not handed
// to it a second time. A key that is not the control's is left to the window.
TEST_F(CurveWindow, TheControlTakesItsKeyAtTheShortcutOverride) {
  struct OverrideCount : QObject {
    int overrides = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      overrides += event->type() == QEvent::ShortcutOverride;
      return false;
    }
  } count;
  Tab().installEventFilter(&count);
  Tab().setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(Tab().hasFocus());
  QTest::keyClick(&Tab(), Qt::Key_Tab);
  EXPECT_EQ(count.overrides, 1);
  EXPECT_EQ(Tab().CurSheetIndex, 1);

  const auto send = [this](QEvent::Type type, Qt::Key key) {
    QKeyEvent event(type, key, Qt::NoModifier);
    event.ignore();
    QCoreApplication::sendEvent(&Tab(), &event);
    return event.isAccepted();
  };
  EXPECT_TRUE(send(QEvent::KeyPress, Qt::Key_Tab));
  EXPECT_EQ(count.overrides, 2);
  EXPECT_EQ(Tab().CurSheetIndex, 0);
  EXPECT_TRUE(send(QEvent::ShortcutOverride, Qt::Key_Tab));
  EXPECT_EQ(Tab().CurSheetIndex, 1);
  EXPECT_FALSE(send(QEvent::ShortcutOverride, Qt::Key_F5));
  EXPECT_EQ(Tab().CurSheetIndex, 1);
  EXPECT_TRUE(Tab().hasFocus());
  Tab().removeEventFilter(&count);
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

// Without a selection, "+" with the engine below the first point steps the base advance line.
// The commit on the control's tick takes it into the image, whose limit of 40 degrees then goes
// back into the control on the following tick.
TEST_F(CurveWindow, ABaseAdvanceSteppedPastItsLimitComesBack) {
  ParamImage image = Params();
  image[3] = 40;
  ShowImage(image);
  form->LiveRpm = 500;
  for (int tick = 0; tick < 4; ++tick) form->Timer1Timer();
  ASSERT_EQ(Tab().BaseAdvance, 40);
  ASSERT_EQ(Sheet(0).LiveCol, -1);
  form->MenuAdvancePlusClick();
  EXPECT_EQ(Tab().BaseAdvance, 41);
  for (int tick = 0; tick < 5; ++tick) form->Timer1Timer();  // the change commits
  EXPECT_EQ(Params()[3], 40);
  EXPECT_EQ(form->UpDownBaseAdv->Position(), 40);
  form->Timer1Timer();
  EXPECT_EQ(Tab().BaseAdvance, 40);
}

// What the image says reaches the control's lines on the next tick, not before.
TEST_F(CurveWindow, BaseAdvanceAndLimiterFollowOnTheNextTick) {
  ASSERT_EQ(Tab().BaseAdvance, 10);
  ASSERT_EQ(Tab().LimiterRpm, 15000);
  ASSERT_EQ(Tab().StartLimiterRpm, 10000);

  form->UpDownBaseAdv->SetPosition(15);
  form->UpDownHardLimiter->SetPosition(12000);
  form->ModelRefresh();
  ASSERT_EQ(Params()[3], 15);
  ASSERT_EQ(Params()[6], 120);
  EXPECT_EQ(Tab().BaseAdvance, 10);
  EXPECT_EQ(Tab().LimiterRpm, 15000);
  form->Timer1Timer();
  EXPECT_EQ(Tab().BaseAdvance, 15);
  EXPECT_EQ(Tab().LimiterRpm, 12000);
  EXPECT_EQ(Tab().StartLimiterRpm, 10000);
  EXPECT_EQ(form->PushLiveValues, 0);
}

// An edit of the curve before that tick keeps what the page has just set: the control's older
// lines are not read back.
TEST_F(CurveWindow, AnEditBeforeTheNextTickKeepsThePagesLines) {
  form->UpDownBaseAdv->SetPosition(15);
  form->UpDownHardLimiter->SetPosition(12000);
  form->ModelRefresh();
  ASSERT_EQ(Tab().BaseAdvance, 10);
  ASSERT_EQ(form->PushLiveValues, 1);
  Commit(TTabModel::kChangeCells, [](CSheet& s) { s.Data.Values[1] = 12; });
  EXPECT_EQ(Params()[61], 12);
  EXPECT_EQ(Params()[3], 15);
  EXPECT_EQ(Params()[6], 120);
  EXPECT_EQ(form->UpDownBaseAdv->Position(), 15);
  form->Timer1Timer();
  EXPECT_EQ(Tab().BaseAdvance, 15);
  EXPECT_EQ(Tab().LimiterRpm, 12000);
}

// A limiter line moved to 13 450 rpm goes into the image truncated, and the up-down shows it.
TEST_F(CurveWindow, ALimiterFromTheControlIsTruncatedToItsByte) {
  Commit(TTabModel::kChangeCells, [this](CSheet&) { Tab().LimiterRpm = 13450; });
  EXPECT_EQ(Params()[6], 134);
  EXPECT_EQ(Params()[7], 150);
  EXPECT_EQ(form->UpDownHardLimiter->Position(), 13400);
  form->Timer1Timer();
  EXPECT_EQ(Tab().LimiterRpm, 13400);
}

// The start-limiter lines are drawn while an input is set to the start limiter.
TEST_F(CurveWindow, TheStartLimiterLineFollowsTheInputs) {
  for (int s = 0; s < 2; ++s) EXPECT_FALSE(Sheet(s).Flags & kSheetStartLimiter);
  ASSERT_EQ(form->PushLiveValues, 0);
  ParamImage image = Params();
  image[16] = 4;
  ShowImage(image);
  for (int s = 0; s < 2; ++s) EXPECT_TRUE(Sheet(s).Flags & kSheetStartLimiter);
  EXPECT_EQ(form->PushLiveValues, 1);
  for (int s = 0; s < 2; ++s) EXPECT_TRUE(Sheet(s).Flags & kSheetLive);
}

// The live engine speed reaches the control on each tick; the throttle and intake pressure stay
// 0, since the unit reports neither.
TEST_F(CurveWindow, TheTickPushesTheEngineSpeedWithNoLoad) {
  form->LiveRpm = 4321;
  form->UpdateTabs();
  EXPECT_EQ(Tab().LiveRpm, 4321);
  EXPECT_EQ(form->OperatingPointY, 0);
  EXPECT_EQ(Tab().LiveTp, 0);
  EXPECT_EQ(Tab().LiveIap, 0);
}

// The curve control takes part in the print look.
TEST_F(CurveWindow, ThePrintLookReachesTheControl) {
  form->PrintPrepare(nullptr);
  EXPECT_EQ(Tab().PrintLook, 1);
  form->PrintRestore();
  EXPECT_EQ(Tab().PrintLook, 0);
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

}  // namespace
