#pragma once
// The unit's last status reply as the monitor display reads it: record byte n (1..50) holds
// reply byte n - 1; byte 0 is not part of the reply. Word k is the little-endian pair of record
// bytes 2k + 1 (low) and 2k + 2 (high), read byte by byte.
#include <array>
#include <cstddef>
#include <cstdint>

struct MONITOR_DATA {
  static constexpr int kReplySize = 50;
  static constexpr int kSize = kReplySize + 1;
  static constexpr int kWords = kReplySize / 2;  // words 0..24
  // Word 23: the unit's saving countdown after a programming, 0 once it has saved.
  static constexpr int kWordSavingCountdown = 23;

  std::array<uint8_t, kSize> Bytes{};

  // Record byte n; 0 outside the record.
  uint8_t Byte(int n) const { return n >= 0 && n < kSize ? Bytes[static_cast<size_t>(n)] : 0; }
  // Word k (0..24); 0 outside.
  uint16_t Word(int k) const {
    if (k < 0 || k >= kWords) return 0;
    return static_cast<uint16_t>(Byte(2 * k + 1) | (Byte(2 * k + 2) << 8));
  }
  // Stores a 50-byte reply at bytes 1..50.
  void StoreReply(const uint8_t* reply) {
    for (int i = 0; i < kReplySize; ++i) Bytes[static_cast<size_t>(i) + 1] = reply[i];
  }
};
