#pragma once
// The window's curve control driven by Qt's mouse and keys as a user drives it, focused, after
// the window's first tick; the window's ticks are run by hand.
#include "tests/mainwindow/CurveWindowFixture.h"
#include "tests/tab/TabDriver.h"

class CurveTable : public CurveWindow, protected TabDriver {
 protected:
  using TabDriver::Click;

  void SetUp() override {
    CurveWindow::SetUp();
    if (HasFatalFailure()) return;
    tab = form->MainTab;
    tab->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(tab->hasFocus());
  }
  // Ticks of the window's timer, each with the control's tick.
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) form->Timer1Timer();
  }
  // The image bytes of curve A: the advance of a point, its engine speed in 100 rpm.
  int AdvanceByte(int col) const { return Params()[60 + col]; }
  int RpmByte(int col) const { return Params()[30 + col]; }
};
