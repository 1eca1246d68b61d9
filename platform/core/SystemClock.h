#pragma once
// The two clocks of the recorder and player behind one interface, so that tests set the time by
// hand: a monotonic millisecond count (the recording's event times and the playback's pacing)
// and the calendar time in seconds since 1970 (the start time a recording carries).
#include <cstdint>

class ISystemClock {
 public:
  virtual ~ISystemClock() = default;
  // Milliseconds of a clock that never jumps (not the processor time, not the wall clock). It
  // wraps after 2^32 ms: take differences in uint32_t.
  virtual uint32_t Milliseconds() = 0;
  // Seconds since 1970-01-01 00:00 UTC, as the 32 bits a recording stores.
  virtual int32_t Seconds() = 0;
};

// The clock the program uses; the system's own until another one is set.
ISystemClock& SystemClock();
// Installs the clock to use from now on; nullptr goes back to the system's own.
void SetSystemClock(ISystemClock* clock);

// A clock that stands still until it is set or advanced.
class ManualClock : public ISystemClock {
 public:
  uint32_t Milliseconds() override { return ms; }
  int32_t Seconds() override { return seconds; }
  void Advance(uint32_t delta) { ms += delta; }

  uint32_t ms = 0;
  int32_t seconds = 0;
};
