#include "tools/unitsim/SimFrames.h"

#include <algorithm>

namespace simframe {
namespace {

// The CRC register after feeding the bytes, least significant bit of each byte first: the top
// bit leaves, the byte's bit comes in at the bottom, and a leaving 1 XORs in 0x1083.
uint16_t Crc(const uint8_t* bytes, int count) {
  uint16_t reg = 1;
  for (int i = 0; i < count; ++i) {
    uint8_t b = bytes[i];
    for (int bit = 0; bit < 8; ++bit) {
      const bool top = (reg & 0x8000) != 0;
      reg = static_cast<uint16_t>((reg << 1) | (b & 1));
      b >>= 1;
      if (top) reg ^= 0x1083;
    }
  }
  return reg;
}

// The frame as little-endian 16-bit words: a byte at an even offset is a low byte.
uint16_t WordSum(const uint8_t* bytes, int count) {
  uint32_t sum = 0;
  for (int i = 0; i < count; ++i) sum += (i & 1) ? bytes[i] << 8 : bytes[i];
  return static_cast<uint16_t>(sum);
}

void Put16(std::vector<uint8_t>& v, int value) {
  v.push_back(static_cast<uint8_t>(value));
  v.push_back(static_cast<uint8_t>(value >> 8));
}

}  // namespace

std::vector<uint8_t> WFrame(bool wordSum, uint8_t kind, uint16_t command, uint16_t address,
                            const uint8_t* data, int length) {
  std::vector<uint8_t> f(std::begin(kSync), std::end(kSync));
  f.push_back(static_cast<uint8_t>((wordSum ? kWordSum : kCrc) | (kind & 0x0F)));
  Put16(f, command);
  Put16(f, address);
  Put16(f, length);
  if (data) f.insert(f.end(), data, data + length);
  if (!wordSum) {
    Put16(f, Crc(f.data(), static_cast<int>(f.size())));
    return f;
  }
  // The check makes the words of the whole frame sum to FFFF. With an odd data length the
  // last data byte is a low byte and the check's first byte the high byte of its word.
  const int whole = static_cast<int>(f.size()) & ~1;
  uint16_t sum = WordSum(f.data(), whole);
  if (length & 1) {
    sum = static_cast<uint16_t>(sum + f.back());
    const uint16_t check = static_cast<uint16_t>(~sum);
    f.push_back(static_cast<uint8_t>(check >> 8));
    f.push_back(static_cast<uint8_t>(check));
  } else {
    Put16(f, static_cast<uint16_t>(~sum));
  }
  return f;
}

std::vector<uint8_t> IgnFrame(uint8_t command, const uint8_t* data, int length) {
  std::vector<uint8_t> f{command};
  if (data)
    f.insert(f.end(), data, data + length);
  else
    f.resize(1 + static_cast<size_t>(length), 0);
  uint8_t x = 0xFF;
  for (uint8_t b : f) x ^= b;
  f.push_back(x);
  return f;
}

bool WFrameValid(const uint8_t* frame, int size, int* length) {
  if (size < kWOverhead || !std::equal(std::begin(kSync), std::end(kSync), frame)) return false;
  const int n = frame[12] | (frame[13] << 8);
  if (n > kWMaxData || size < kWOverhead + n) return false;
  const int total = kWOverhead + n;
  bool ok = false;
  if ((frame[7] & 0xF0) == kCrc) {
    const uint16_t crc = Crc(frame, kWHeader + n);
    ok = frame[kWHeader + n] == (crc & 0xFF) && frame[kWHeader + n + 1] == (crc >> 8);
  } else if ((frame[7] & 0xF0) == kWordSum) {
    ok = WordSum(frame, total) == 0xFFFF;
  }
  if (ok && length) *length = total;
  return ok;
}

bool IgnFrameValid(const uint8_t* frame, int length) {
  uint8_t x = 0;
  for (int i = 0; i < length + kIgnOverhead; ++i) x ^= frame[i];
  return x == 0xFF;
}

}  // namespace simframe
