#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/TickClock.h"
#include "mainwindow/TMainForm.h"
#include "support/TempDir.h"

// The window is built, ticks 20 times by hand and closes; the clock then reads 1000 ms whatever
// time passed.
TEST(MainFormLife, TicksAndCloses) {
  TempDir config;
  setenv("XDG_CONFIG_HOME", config.Str().c_str(), 1);
  {
    TMainForm form;
    EXPECT_EQ(form.Initialised, 1);
    form.Timer1->stop();  // the test drives the ticks itself
    for (int i = 0; i < 20; ++i) form.Timer1Timer();
    EXPECT_EQ(TickMs.load(), 1000u);
    EXPECT_EQ(form.TickCount, 20);
    form.close();
    EXPECT_TRUE(form.Closed());
  }
}

TEST(MainFormLife, TickBeforeStartUpOnlyAdvancesTheClock) {
  TempDir config;
  setenv("XDG_CONFIG_HOME", config.Str().c_str(), 1);
  TMainForm form;
  form.Timer1->stop();
  form.Initialised = 0;
  const int before = form.TickCount;
  form.Timer1Timer();
  EXPECT_EQ(form.TickCount, before + 1);
  EXPECT_EQ(TickMs.load(), static_cast<uint32_t>(form.TickCount) * 50u);
}
