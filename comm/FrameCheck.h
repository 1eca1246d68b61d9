#pragma once
// The checks of the two frame families, one byte at a time so that the receiver can run them as
// the bytes arrive, plus whole-frame forms for the builders and for the simulated unit.
#include <cstdint>

// One byte into the W CRC register: eight steps, least significant bit of the byte first.
uint16_t WcomCrcStep(uint16_t reg, uint8_t byte);
// The register after feeding `count` bytes, starting from `reg`.
uint16_t WcomCrc(const uint8_t* bytes, int count, uint16_t reg);

// One byte into the W word sum: a byte at an even frame offset is a low byte, at an odd offset a
// high byte; the arithmetic wraps at 16 bits.
inline uint16_t WcomSumStep(uint16_t sum, uint8_t byte, int offset) {
  return static_cast<uint16_t>(sum + ((offset & 1) ? (byte << 8) : byte));
}
// The word sum of the bytes at frame offsets 0 .. count - 1.
uint16_t WcomSum(const uint8_t* bytes, int count);

// The XOR check byte of an IGN frame: the complement of the command byte XORed with the data,
// so that all bytes of the frame XOR to 0xFF.
uint8_t IgnCheckByte(const uint8_t* frame, int dataLength);

// Whole-frame checks. `size` is the number of bytes available at `frame`.
bool IgnFrameValid(const uint8_t* frame, int dataLength);
// True when `frame` starts with a complete W frame whose check holds; its length goes to *length.
bool WcomFrameValid(const uint8_t* frame, int size, int* length);
