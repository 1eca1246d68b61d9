#pragma once
// How an up-down of the parameter page shows its byte and stores it back: the position is
// (byte + addend) x multiplier, or with the signed flag (byte as a signed 8-bit value) x
// multiplier + addend; the byte is (position / divisor - subtrahend) reduced to 8 bits, the
// division truncating toward zero.
#include <cstdint>

struct UpDownScale {
  int multiplier = 1;
  int addend = 0;
  bool signedByte = false;
  int divisor = 1;
  int subtrahend = 0;
};

constexpr UpDownScale kScalePlain{};
constexpr UpDownScale kScaleRpm{100, 0, false, 100, 0};     // 100 rpm, 100 ms
constexpr UpDownScale kScaleClutchTime{5, 0, false, 5, 0};  // 5 ms
constexpr UpDownScale kScalePwm{10, 0, false, 10, 0};       // 10 %
// Tachometer correction: the byte is percent + 100; -100 shown, 156 taken away (mod 256).
constexpr UpDownScale kScaleCorrection{1, -100, false, 1, 156};
// Tachometer pulses: 255 is shown as -1 (the output follows the pickup).
constexpr UpDownScale kScalePulses{1, 0, true, 1, 0};

inline int UpDownPositionOf(uint8_t byte, const UpDownScale& scale) {
  if (scale.signedByte) return static_cast<int8_t>(byte) * scale.multiplier + scale.addend;
  return (byte + scale.addend) * scale.multiplier;
}

inline uint8_t UpDownByteOf(int position, const UpDownScale& scale) {
  return static_cast<uint8_t>((position / scale.divisor - scale.subtrahend) & 0xFF);
}

// Raises a guard depth for the lifetime of the object.
class GuardDepth {
 public:
  explicit GuardDepth(int& depth) : depth_(depth) { ++depth_; }
  ~GuardDepth() { --depth_; }
  GuardDepth(const GuardDepth&) = delete;
  GuardDepth& operator=(const GuardDepth&) = delete;

 private:
  int& depth_;
};
