#pragma once
// The simulated unit's own frames, written from the wire formats and not from the program's
// codec, so that a fault in the program's builders or checks shows in a test against the unit
// instead of being shared by both ends of the line. The command numbers are the unit's own, from
// the same tables.
//
// W frame: sync FF FF FF FF A5 5A BB, kind (high nibble B: CRC, F: word sum; low nibble B
// request, C reply, D refusal), command, address and data length (little-endian 16 bits each),
// the data, a 16-bit check. IGN frame: command byte, data, one check byte that makes all bytes
// XOR to FF.
#include <cstdint>
#include <vector>

namespace simframe {

constexpr uint8_t kSync[7] = {0xFF, 0xFF, 0xFF, 0xFF, 0xA5, 0x5A, 0xBB};
constexpr int kWHeader = 14;    // sync, kind, command, address, length
constexpr int kWOverhead = 16;  // the header and the check
constexpr int kWMaxData = 1024;
constexpr int kIgnData = 50;  // the unit speaks IGN50
constexpr int kIgnOverhead = 2;

// Kind nibbles.
constexpr uint8_t kCrc = 0xB0;
constexpr uint8_t kWordSum = 0xF0;
constexpr uint8_t kRequest = 0x0B;
constexpr uint8_t kReply = 0x0C;
constexpr uint8_t kRefusal = 0x0D;

// W commands, and the short reply form that names the command in its address field.
constexpr uint16_t kWIdentify = 0xFEEE;
constexpr uint16_t kWInfo = 0x701F;
constexpr uint16_t kWRead = 0x7010;
constexpr uint16_t kWWrite = 0x7020;
constexpr uint16_t kWStatus = 0x7050;
constexpr uint16_t kWReset = 0xF000;
constexpr uint16_t kWShortReply = 0xFFFF;

// IGN request commands (replies have bit 7 set); read, write and status add the block index.
constexpr uint8_t kIgnReset = 0x00;
constexpr uint8_t kIgnWrite = 0x01;
constexpr uint8_t kIgnStatus = 0x30;
constexpr uint8_t kIgnInfo = 0x40;
constexpr uint8_t kIgnRead = 0x41;
constexpr uint8_t kIgnReplyBit = 0x80;

// A whole W frame; wordSum chooses the check, kind is the low nibble.
std::vector<uint8_t> WFrame(bool wordSum, uint8_t kind, uint16_t command, uint16_t address,
                            const uint8_t* data, int length);
// A whole IGN frame of `length` data bytes.
std::vector<uint8_t> IgnFrame(uint8_t command, const uint8_t* data, int length);

// True when `size` bytes at `frame` begin with a complete W frame whose check holds; its length
// goes to *length.
bool WFrameValid(const uint8_t* frame, int size, int* length);
// True when the IGN frame of `length` data bytes at `frame` checks.
bool IgnFrameValid(const uint8_t* frame, int length);

}  // namespace simframe
