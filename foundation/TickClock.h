#pragma once
// The program clock. The main loop adds 50 per 55 ms tick; the job and port threads read it to
// measure their time-outs. It is an unsigned 32-bit counter, so every difference is taken
// modulo 2^32 and stays right across the wrap.
#include <atomic>
#include <cstdint>

extern std::atomic<uint32_t> TickMs;

inline uint32_t TickNow() {
  return TickMs.load(std::memory_order_relaxed);
}

// Milliseconds of program time since `then` (wrap-safe).
inline uint32_t TickSince(uint32_t then) {
  return TickNow() - then;
}

// True once strictly more than `limit` ms of program time have passed since `then`.
inline bool TickExpired(uint32_t then, uint32_t limit) {
  return TickSince(then) > limit;
}
