#pragma once
// A wake-up that one thread hands to another that sleeps in poll(): an eventfd that stays
// readable from Signal() until the sleeper drains it. A signal given before the sleeper begins
// its wait is not lost; its next wait returns at once. Any thread may signal.
#include <atomic>

class WakeEvent {
 public:
  WakeEvent() = default;
  ~WakeEvent();
  WakeEvent(const WakeEvent&) = delete;
  WakeEvent& operator=(const WakeEvent&) = delete;

  // Makes the eventfd unless it exists; true when it exists. Called before any other thread
  // uses the event.
  bool Open();
  bool IsOpen() const { return Fd() >= 0; }
  int Fd() const { return fd_.load(std::memory_order_acquire); }

  // Wakes the sleeper, or makes its next wait return at once. Does nothing while not open.
  void Signal() const;
  // Takes back every signal given so far.
  void Drain() const;
  // Sleeps until a signal (true) or until timeoutMs passed (false; -1 waits without end), and
  // drains. Without an eventfd it only naps for a millisecond, so that a waiter still looks
  // at its work often enough.
  bool Wait(int timeoutMs) const;

 private:
  std::atomic<int> fd_{-1};
};
