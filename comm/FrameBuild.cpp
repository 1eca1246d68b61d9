/*
 * Builds complete W and IGN frames in a buffer of the caller. Header and data are written first
 * and the check last, since it is computed from the bytes already in place. The builders return
 * the number of bytes to send, and BuildIgnFrame picks the IGN variant by protocol number. The
 * buffer must hold the data plus 16 bytes for W or 2 for IGN, as no buffer size is passed in.
 */
#include "comm/FrameBuild.h"

#include <algorithm>
#include <cstring>

#include "comm/FrameCheck.h"
#include "comm/FrameProtocol.h"

int BuildWcomFrame(uint8_t* target, uint32_t commandAndFlags, int address, int length,
                   const uint8_t* data) {
  // Data beyond the limit is cut without notice and a negative length counts as 0; the length
  // field and the return value show what was really built.
  const int n = std::clamp(length, 0, kWcomMaxSendData);
  const bool sum = (commandAndFlags & kWcomFlagSum) != 0;
  uint8_t kind = sum ? kWcomKindSum : kWcomKindCrc;
  if (commandAndFlags & kWcomFlagReply)
    kind |= kWcomKindReply;
  else if (commandAndFlags & kWcomFlagReply2)
    kind |= kWcomKindReply2;
  else
    kind |= kWcomKindRequest;

  std::memcpy(target, kWcomSync, sizeof kWcomSync);
  target[7] = kind;
  target[8] = static_cast<uint8_t>(commandAndFlags);
  target[9] = static_cast<uint8_t>(commandAndFlags >> 8);
  target[10] = static_cast<uint8_t>(address);
  target[11] = static_cast<uint8_t>(address >> 8);
  target[12] = static_cast<uint8_t>(n);
  target[13] = static_cast<uint8_t>(n >> 8);
  if (data)
    std::memcpy(target + kWcomHeaderSize, data, n);
  else
    std::memset(target + kWcomHeaderSize, 0, n);

  const int end = kWcomHeaderSize + n;
  uint16_t check;
  if (sum) {
    // The sum covers the whole words and, for odd n, the last data byte as a low byte; its
    // complement then goes into the two check bytes by their offsets, so that the frame read as
    // words (check included) sums to 0xFFFF.
    check = static_cast<uint16_t>(~WcomSum(target, end));
    for (int o = end; o < end + 2; ++o)
      target[o] = static_cast<uint8_t>((o & 1) ? check >> 8 : check);
  } else {
    // Unlike the sum, the CRC goes out low byte first whether end is even or odd.
    check = WcomCrc(target, end, kWcomCrcStart);
    target[end] = static_cast<uint8_t>(check);
    target[end + 1] = static_cast<uint8_t>(check >> 8);
  }
  return end + 2;
}

namespace {

// Shared body of the IGN builders; data, when given, must hold n bytes.
int BuildIgn(uint8_t* target, int n, int base, int index, const uint8_t* data, int value,
             bool withValue) {
  target[0] = static_cast<uint8_t>(base + index);
  if (data)
    std::memcpy(target + 1, data, n);
  else
    std::memset(target + 1, 0, n);
  // The value overwrites the end of the data: 877 puts 0x6D in byte n and 0x03 in byte n - 1. Up
  // to 255, byte n - 1 keeps its data, and 0 changes nothing.
  if (withValue && value != 0) {
    target[n] = static_cast<uint8_t>(value);
    if (value > 255) target[n - 1] = static_cast<uint8_t>(value >> 8);
  }
  target[n + 1] = IgnCheckByte(target, n);
  return n + kIgnOverhead;
}

}  // namespace

int BuildIgn50Frame(uint8_t* target, int base, int index, const uint8_t* data, int value) {
  return BuildIgn(target, 50, base, index, data, value, true);
}
int BuildIgn100Frame(uint8_t* target, int base, int index, const uint8_t* data, int value) {
  return BuildIgn(target, 100, base, index, data, value, true);
}
int BuildIgn150Frame(uint8_t* target, int base, int index, const uint8_t* data, int value) {
  return BuildIgn(target, 150, base, index, data, value, true);
}
// Takes no value, so BuildIgnFrame drops the one it was given for this protocol.
int BuildIgn300Frame(uint8_t* target, int base, int index, const uint8_t* data) {
  return BuildIgn(target, 300, base, index, data, 0, false);
}

int BuildIgnFrame(int protocol, uint8_t* target, int base, int index, const uint8_t* data,
                  int value) {
  switch (protocol) {
    case kProtocolIgn50:
      return BuildIgn50Frame(target, base, index, data, value);
    case kProtocolIgn100:
      return BuildIgn100Frame(target, base, index, data, value);
    case kProtocolIgn150:
      return BuildIgn150Frame(target, base, index, data, value);
    case kProtocolIgn300:
      return BuildIgn300Frame(target, base, index, data);
    default:
      // Nothing has been written to target in this case.
      return 0;
  }
}

// Position counts from the byte after the first: position 1 reads bytes 2 and 3, and 0x01, 0x2C
// there give 300.
uint16_t GetU16BE(const uint8_t* bytes, int position) {
  return static_cast<uint16_t>((bytes[position + 1] << 8) | bytes[position + 2]);
}
