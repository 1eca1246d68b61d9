// The keys the window's curve control takes ahead of the window, and what each tick pushes into
// it: the base advance and limiters, the engine speed, and what comes back from it.
#include <QAction>
#include <QSignalSpy>

#include "mainwindow/CurveGlue.h"
#include "tests/mainwindow/CurveWindowFixture.h"

namespace {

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

}  // namespace
