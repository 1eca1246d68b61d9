/*
 * Computes and verifies the check bytes of W and IGN frames. The W whole-frame functions loop over
 * the per-byte steps, so a receiver feeding single bytes reaches the same result. WcomFrameValid
 * tests the header first and lets its kind byte choose between CRC and word sum.
 */
#include "comm/FrameCheck.h"

#include "comm/FrameProtocol.h"

uint16_t WcomCrcStep(uint16_t reg, uint8_t byte) {
  for (int i = 0; i < 8; ++i) {
    const bool top = (reg & 0x8000) != 0;
    reg = static_cast<uint16_t>((reg << 1) | (byte & 1));
    byte >>= 1;
    if (top) reg ^= kWcomCrcPoly;
  }
  return reg;
}

uint16_t WcomCrc(const uint8_t* bytes, int count, uint16_t reg) {
  for (int i = 0; i < count; ++i) reg = WcomCrcStep(reg, bytes[i]);
  return reg;
}

uint16_t WcomSum(const uint8_t* bytes, int count) {
  uint16_t sum = 0;
  for (int i = 0; i < count; ++i) sum = WcomSumStep(sum, bytes[i], i);
  return sum;
}

uint8_t IgnCheckByte(const uint8_t* frame, int dataLength) {
  uint8_t x = 0;
  for (int i = 0; i <= dataLength; ++i) x ^= frame[i];
  return static_cast<uint8_t>(~x);
}

bool IgnFrameValid(const uint8_t* frame, int dataLength) {
  uint8_t x = 0;
  for (int i = 0; i < dataLength + kIgnOverhead; ++i) x ^= frame[i];
  return x == 0xFF;
}

bool WcomFrameValid(const uint8_t* frame, int size, int* length) {
  if (size < kWcomOverhead) return false;
  for (int i = 0; i < 7; ++i)
    if (frame[i] != kWcomSync[i]) return false;
  const uint8_t nibble = frame[7] & 0xF0;
  if (nibble != kWcomKindCrc && nibble != kWcomKindSum) return false;
  const int n = frame[12] | (frame[13] << 8);
  // The length comes from the frame itself, so it is bounded before the data and the check bytes
  // behind it are read.
  if (n > kWcomMaxRecvData || size < n + kWcomOverhead) return false;
  const int total = n + kWcomOverhead;
  bool good;
  if (nibble == kWcomKindCrc) {
    const uint16_t crc = WcomCrc(frame, kWcomHeaderSize + n, kWcomCrcStart);
    good = crc == (frame[14 + n] | (frame[15 + n] << 8));
  } else {
    // The sum runs over the check bytes too, which bring a good frame to 0xFFFF.
    good = WcomSum(frame, total) == 0xFFFF;
  }
  if (good && length) *length = total;
  return good;
}
