/*
 * Hands out the installed clock, or a shared one that reads the system's monotonic and calendar
 * time. The installed clock is not owned here, so it must outlive its use.
 */
#include "platform/core/SystemClock.h"

#include <chrono>
#include <ctime>

namespace {

class SteadySystemClock : public ISystemClock {
 public:
  uint32_t Milliseconds() override {
    // Across a wrap, 5 minus 4294967290 still gives 11 ms.
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    // Only the low 32 bits are kept; every user takes differences modulo 2^32.
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
  }
  int32_t Seconds() override { return static_cast<int32_t>(std::time(nullptr)); }
};

SteadySystemClock& Steady() {
  static SteadySystemClock clock;
  return clock;
}

ISystemClock* current = nullptr;

}  // namespace

ISystemClock& SystemClock() {
  return current ? *current : Steady();
}

void SetSystemClock(ISystemClock* clock) {
  current = clock;
}
