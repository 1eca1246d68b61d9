/*
 * Checks that a window rectangle is moved, and cut down if it is too large, to lie within the one
 * monitor it sticks out of least.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/MonitorFit.h"

TEST(MonitorFit, FitsOntoTheMonitorItProtrudesLeast) {
  const std::vector<FitRect> two{{0, 0, 1920, 1080}, {1920, 0, 3200, 1024}};
  struct Case {
    const char* name;
    FitRect window;
    FitRect expected;
  };
  // In the case across both, the window passes the first monitor by 2400 - 1920 = 480 and the
  // second by 1920 - 1800 = 120, so it moves 120 to the right and keeps its size.
  const Case cases[] = {
      {"inside the first", {100, 100, 900, 700}, {100, 100, 900, 700}},
      {"inside the second", {2000, 10, 2800, 610}, {2000, 10, 2800, 610}},
      {"across both: onto the one it sticks out of least",
       {1800, 100, 2400, 500},
       {1920, 100, 2520, 500}},
      {"on a third monitor that has gone", {3500, 200, 4300, 800}, {2400, 200, 3200, 800}},
      {"above the top", {100, -300, 900, 300}, {100, 0, 900, 600}},
      {"larger than the monitor", {2000, 0, 3500, 1200}, {1920, 0, 3200, 1024}},
      {"left of everything", {-900, 50, -100, 650}, {0, 50, 800, 650}},
  };
  for (const Case& c : cases) {
    FitRect r = c.window;
    FitRectToMonitor(r, two);
    EXPECT_EQ(r, c.expected) << c.name;
  }
}

TEST(MonitorFit, EqualProtrusionTakesTheFirstAndNoMonitorChangesNothing) {
  const std::vector<FitRect> two{{0, 0, 1000, 1000}, {1000, 0, 2000, 1000}};
  FitRect r{900, 100, 1100, 200};  // 100 beyond either
  // The first monitor wins the tie, so the window moves left by 100.
  FitRectToMonitor(r, two);
  EXPECT_EQ(r, (FitRect{800, 100, 1000, 200}));

  FitRect alone{-5, -5, 5, 5};
  FitRectToMonitor(alone, {});
  EXPECT_EQ(alone, (FitRect{-5, -5, 5, 5}));
}
