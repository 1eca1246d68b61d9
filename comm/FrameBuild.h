#pragma once
// Builders that lay requests (and, for the simulated unit, replies) out in a frame buffer. Pure
// functions: they write only the target and return the number of bytes of the frame.
#include <cstdint>

// A W frame: the command in the low 16 bits of `commandAndFlags`, the flags of FrameProtocol.h
// above it (word sum, reply kinds). The data is capped at 512 bytes; `data` may be null, which
// sends zero bytes. The target must hold 16 + min(length, 512) bytes.
int BuildWcomFrame(uint8_t* target, uint32_t commandAndFlags, int address, int length,
                   const uint8_t* data);

// An IGN frame of 50, 100 or 150 data bytes: command byte base + index (8-bit sum), the data
// copied from `data` (zeros when null), and, when `value` is not 0, its low byte in the last data
// byte and, when it is above 255, its bits 8 to 15 in the byte before.
int BuildIgn50Frame(uint8_t* target, int base, int index, const uint8_t* data, int value);
int BuildIgn100Frame(uint8_t* target, int base, int index, const uint8_t* data, int value);
int BuildIgn150Frame(uint8_t* target, int base, int index, const uint8_t* data, int value);
// The same with 300 data bytes and no value.
int BuildIgn300Frame(uint8_t* target, int base, int index, const uint8_t* data);

// The IGN builder of a protocol (3050 .. 3300); 0 and nothing written for any other protocol.
int BuildIgnFrame(int protocol, uint8_t* target, int base, int index, const uint8_t* data,
                  int value);

// The big-endian value whose high byte is at position + 1 and whose low byte at position + 2.
uint16_t GetU16BE(const uint8_t* bytes, int position);
