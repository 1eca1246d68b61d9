/*
 * Carries wake-ups through an eventfd counter: Signal adds one, and Wait polls for a non-zero
 * count, then drains it. Signals given before a wait therefore merge into a single wake-up.
 */
#include "platform/core/WakeEvent.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <thread>

WakeEvent::~WakeEvent() {
  const int fd = fd_.exchange(-1);
  if (fd >= 0) ::close(fd);
}

bool WakeEvent::Open() {
  if (IsOpen()) return true;
  // Non-blocking, so that Drain returns at once when the counter is zero.
  const int fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (fd < 0) return false;
  fd_.store(fd, std::memory_order_release);
  return true;
}

void WakeEvent::Signal() const {
  const int fd = Fd();
  if (fd < 0) return;
  const uint64_t one = 1;
  // A full counter (2^64 - 2 signals not taken back) still wakes the sleeper: EAGAIN is fine.
  while (::write(fd, &one, sizeof one) < 0 && errno == EINTR) {
  }
}

void WakeEvent::Drain() const {
  const int fd = Fd();
  if (fd < 0) return;
  uint64_t count = 0;
  // One read resets the whole counter: after three signals it yields 3 and leaves 0.
  while (::read(fd, &count, sizeof count) < 0 && errno == EINTR) {
  }
}

bool WakeEvent::Wait(int timeoutMs) const {
  const int fd = Fd();
  if (fd < 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return false;
  }
  pollfd p{fd, POLLIN, 0};
  int r;
  do {
    r = ::poll(&p, 1, timeoutMs);
  } while (r < 0 && errno == EINTR);
  if (r <= 0) return false;
  Drain();
  return true;
}
