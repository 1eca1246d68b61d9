#pragma once
// Numbers of the two frame families on the serial link: the protocols, their frame sizes, the W
// frame header and the commands that the program and the unit exchange.
#include <cstdint>

// Protocol numbers, as kept in CCOMFRAME::Protocol and in the search's protocol table.
enum : int {
  kProtocolNone = 0,
  kProtocolWcom = 1,   // W frames with the CRC check
  kProtocolWcoms = 2,  // W frames with the 16-bit word sum
  kProtocolIgn50 = 3050,
  kProtocolIgn100 = 3100,
  kProtocolIgn150 = 3150,
  kProtocolIgn300 = 3300,
};

// W frames: 7 sync bytes, kind, command, address, length, data, 2 check bytes.
constexpr int kWcomHeaderSize = 14;     // sync, kind, command, address and length
constexpr int kWcomOverhead = 16;       // header and check
constexpr int kWcomMaxSendData = 512;   // the builder caps the data of a request at this
constexpr int kWcomMaxRecvData = 1024;  // the receiver takes frames up to this much data
constexpr int kWcomMaxFrame = kWcomOverhead + kWcomMaxRecvData;  // 1040
constexpr uint8_t kWcomSync[7] = {0xFF, 0xFF, 0xFF, 0xFF, 0xA5, 0x5A, 0xBB};

// High nibble of the kind byte: the check of the frame.
constexpr uint8_t kWcomKindCrc = 0xB0;
constexpr uint8_t kWcomKindSum = 0xF0;
// Low nibble of the kind byte: request, reply, second reply kind (errors).
constexpr uint8_t kWcomKindRequest = 0x0B;
constexpr uint8_t kWcomKindReply = 0x0C;
constexpr uint8_t kWcomKindReply2 = 0x0D;

// Flags above the 16-bit command in the command argument of BuildWcomFrame.
constexpr uint32_t kWcomFlagSum = 1u << 16;     // word-sum check instead of CRC
constexpr uint32_t kWcomFlagReply = 1u << 17;   // kind low nibble 0xC
constexpr uint32_t kWcomFlagReply2 = 1u << 18;  // kind low nibble 0xD (when bit 17 is clear)

// Register values of the two W checks.
constexpr uint16_t kWcomCrcStart = 0x0001;      // the sender starts here at byte 0
constexpr uint16_t kWcomCrcAfterSync = 0xB797;  // the register after the seven sync bytes
constexpr uint16_t kWcomCrcPoly = 0x1083;
constexpr uint16_t kWcomSumAfterSync = 0x5B5E;  // FFFF + FFFF + 5AA5 + BB

// W commands.
constexpr uint16_t kWcomCmdIdentify = 0xFEEE;
constexpr uint16_t kWcomCmdInfo = 0x701F;
constexpr uint16_t kWcomCmdRead = 0x7010;
constexpr uint16_t kWcomCmdWrite = 0x7020;
constexpr uint16_t kWcomCmdStatus = 0x7050;
constexpr uint16_t kWcomCmdReset = 0xF000;
// Short-form replies carry the real command in the address field.
constexpr uint16_t kWcomShortReply = 0xFFFF;
constexpr uint16_t kWcomShortReply2 = 0xFFFE;

// IGN frames: command byte, N data bytes, XOR check. Replies have bit 7 set.
constexpr int kIgnOverhead = 2;
constexpr int kIgnMaxFrame = 302;
constexpr uint8_t kIgnReplyBit = 0x80;
constexpr uint8_t kIgnCmdReset = 0x00;   // raw command: reset
constexpr uint8_t kIgnCmdWrite = 0x01;   // + block index
constexpr uint8_t kIgnCmdStatus = 0x30;  // + block index; block 0 is also the identification
constexpr uint8_t kIgnCmdInfo = 0x40;
constexpr uint8_t kIgnCmdRead = 0x41;  // + block index

// The reset request: on IGN frames data bytes 12 and 13 carry the reset code; on W frames the
// reset command goes to the reset address. The unit's firmware knows the same values.
constexpr int kResetCodeOffset = 12;
constexpr uint8_t kResetCode[2] = {0x52, 0x53};
constexpr uint16_t kResetAddress = 0xFF00;

// Data bytes of an IGN frame of the given protocol; 0 for other protocols.
constexpr int IgnDataLength(int protocol) {
  switch (protocol) {
    case kProtocolIgn50:
      return 50;
    case kProtocolIgn100:
      return 100;
    case kProtocolIgn150:
      return 150;
    case kProtocolIgn300:
      return 300;
    default:
      return 0;
  }
}
constexpr bool IsWcomProtocol(int protocol) {
  return protocol == kProtocolWcom || protocol == kProtocolWcoms;
}
constexpr bool IsIgnProtocol(int protocol) {
  return IgnDataLength(protocol) != 0;
}
