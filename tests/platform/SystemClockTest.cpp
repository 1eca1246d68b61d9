/*
 * Checks the system clock against itself and std::time, then puts a manual clock in its place and
 * takes it out again with nullptr.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/core/SystemClock.h"

TEST(SystemClock, TheSystemClocksAndAStandIn) {
  ISystemClock& system = SystemClock();
  const uint32_t first = system.Milliseconds();
  // Unsigned subtraction gives the true difference even when the count wraps between the reads.
  EXPECT_LE(static_cast<uint32_t>(system.Milliseconds() - first), 1000u);
  const int32_t seconds = system.Seconds();
  EXPECT_LE(std::abs(static_cast<long long>(seconds) - std::time(nullptr)), 1);

  ManualClock manual;
  // 0x10 before the wrap, so 0x20 more lands on 0x10.
  manual.ms = 0xFFFFFFF0u;
  manual.seconds = 1700000000;
  SetSystemClock(&manual);
  EXPECT_EQ(&SystemClock(), &manual);
  manual.Advance(0x20);
  EXPECT_EQ(SystemClock().Milliseconds(), 0x10u);  // wraps like the system's count
  EXPECT_EQ(SystemClock().Seconds(), 1700000000);
  SetSystemClock(nullptr);
  EXPECT_EQ(&SystemClock(), &system);
}
