// The builders and checks against the frames written down for the unit's link.
#include <gtest/gtest.h>

#include "comm/FrameBuild.h"
#include "comm/FrameBytes.h"
#include "comm/FrameCheck.h"
#include "comm/FrameProtocol.h"

namespace {

// The frame is 7 sync bytes, a kind byte, then command, address and data length as words with the
// low byte first, the data, and a two-byte check: 16 bytes around the data. Empty data goes to the
// builder as a null pointer with length 0.
std::string Wcom(uint32_t commandAndFlags, int address, const Bytes& data) {
  uint8_t frame[kWcomMaxFrame];
  const int n = BuildWcomFrame(frame, commandAndFlags, address, static_cast<int>(data.size()),
                               data.empty() ? nullptr : data.data());
  EXPECT_EQ(n, 16 + static_cast<int>(data.size()));
  return ToHex(frame, n);
}

uint16_t WordSum(const uint8_t* frame, int n) {
  return WcomSum(frame, n);
}

}  // namespace

// The kind byte 0xBB goes with the CRC, 0xFB with the word sum. The word sum adds 16-bit words,
// low byte first, and drops the carries; the check is the complement. Here the words before the
// check add up to 0x554C, so the check is 0xAAB3, sent as b3 aa.
TEST(FrameBuild, WcomIdentificationRequestsInBothChecks) {
  EXPECT_EQ(Wcom(kWcomCmdIdentify, 0, {}), "ff ff ff ff a5 5a bb bb ee fe 00 00 00 00 d8 69");
  EXPECT_EQ(Wcom(kWcomCmdIdentify | kWcomFlagSum, 0, {}),
            "ff ff ff ff a5 5a bb fb ee fe 00 00 00 00 b3 aa");
}

TEST(FrameBuild, WcomReadRequestInBothChecks) {
  EXPECT_EQ(Wcom(kWcomCmdRead, 0, Hex("32 00")),
            "ff ff ff ff a5 5a bb bb 10 70 00 00 02 00 32 00 cd 4a");
  EXPECT_EQ(Wcom(kWcomCmdRead | kWcomFlagSum, 0, Hex("32 00")),
            "ff ff ff ff a5 5a bb fb 10 70 00 00 02 00 32 00 5d 39");
}

// With one data byte the check starts at byte 15, the high half of a word. The header words add up
// to 0xC684; 0x3901 (data and first check byte) and 0x007A (second check byte) bring that to
// 0xFFFF. With the check bytes swapped the total would miss.
TEST(FrameBuild, WordSumWithAnOddLengthPutsTheHighByteFirst) {
  uint8_t frame[32];
  const uint8_t one = 0x01;
  const int n = BuildWcomFrame(frame, kWcomCmdWrite | kWcomFlagSum, 5, 1, &one);
  ASSERT_EQ(n, 17);
  EXPECT_EQ(ToHex(frame + 14, 3), "01 39 7a");
  EXPECT_EQ(WordSum(frame, n), 0xFFFF);
  int length = 0;
  EXPECT_TRUE(WcomFrameValid(frame, n, &length));
  EXPECT_EQ(length, 17);
}

TEST(FrameBuild, EveryWordSumFrameSumsToAllOnesAndEveryCrcFrameChecks) {
  // Data lengths 0 to 40, odd and even, in both checks and all three kinds.
  uint8_t data[40];
  // 37 is odd, so the 40 values all differ.
  for (int i = 0; i < 40; ++i) data[i] = static_cast<uint8_t>(i * 37 + 11);
  for (uint32_t kind : {0u, kWcomFlagReply, kWcomFlagReply2}) {
    for (int len = 0; len <= 40; ++len) {
      uint8_t frame[64];
      int n = BuildWcomFrame(frame, 0x1234 | kWcomFlagSum | kind, 0x0BCD, len, data);
      EXPECT_EQ(WordSum(frame, n), 0xFFFF) << len;
      int got = 0;
      EXPECT_TRUE(WcomFrameValid(frame, n, &got)) << len;
      n = BuildWcomFrame(frame, 0x1234 | kind, 0x0BCD, len, data);
      EXPECT_TRUE(WcomFrameValid(frame, n, &got)) << len;
      EXPECT_EQ(got, 16 + len);
      // Byte 14 is the first data byte, or the first check byte when there is no data, so the
      // index suits every length. The buffer holds the CRC frame by now.
      frame[14] ^= 0x40;  // any changed bit breaks the check
      EXPECT_FALSE(WcomFrameValid(frame, n, &got)) << len;
    }
  }
}

// The low half of the kind byte tells request (B), reply (C) or second reply (D); the high half
// tells CRC (B) or word sum (F).
TEST(FrameBuild, WcomKindNibblesFollowTheFlags) {
  uint8_t frame[16];
  BuildWcomFrame(frame, 1 | kWcomFlagReply, 0, 0, nullptr);
  EXPECT_EQ(frame[7], 0xBC);
  BuildWcomFrame(frame, 1 | kWcomFlagReply2 | kWcomFlagSum, 0, 0, nullptr);
  EXPECT_EQ(frame[7], 0xFD);
  BuildWcomFrame(frame, 1 | kWcomFlagReply | kWcomFlagReply2, 0, 0, nullptr);
  EXPECT_EQ(frame[7], 0xBC);  // bit 17 wins
}

TEST(FrameBuild, WcomDataIsCappedAt512Bytes) {
  // The 0xEE filling shows which bytes the builder wrote: the zeros in the data must come from it,
  // and the first byte behind the frame must stay 0xEE.
  std::vector<uint8_t> frame(kWcomMaxFrame + 16, 0xEE);
  const int n = BuildWcomFrame(frame.data(), kWcomCmdWrite, 0, 900, nullptr);
  EXPECT_EQ(n, 16 + 512);
  // The length field carries the capped 512 (0x0200, low byte first), not the 900 asked for;
  // otherwise a receiver would wait for data that never comes.
  EXPECT_EQ(frame[12], 0x00);
  EXPECT_EQ(frame[13], 0x02);
  EXPECT_EQ(frame[14], 0x00);        // null data sends zeros
  EXPECT_EQ(frame[16 + 512], 0xEE);  // nothing written past the frame
  EXPECT_TRUE(WcomFrameValid(frame.data(), n, nullptr));
}

// The unit's replies in both checks, as the frames are written down: a write reply, the short
// form of a write reply, an identification reply and a refusal.
TEST(FrameBuild, WcomReplyFrames) {
  EXPECT_EQ(Wcom(kWcomCmdWrite | kWcomFlagReply, 60, {}),
            "ff ff ff ff a5 5a bb bc 20 70 3c 00 00 00 89 e2");
  EXPECT_EQ(Wcom(kWcomCmdWrite | kWcomFlagReply | kWcomFlagSum, 60, {}),
            "ff ff ff ff a5 5a bb fc 20 70 3c 00 00 00 45 38");
  // The short form has 0xFFFF as its command and moves the answered command into the address
  // field; the data then holds the address, here 50.
  EXPECT_EQ(Wcom(kWcomShortReply | kWcomFlagReply, kWcomCmdRead, Hex("32 00")),
            "ff ff ff ff a5 5a bb bc ff ff 10 70 02 00 32 00 3b cd");
  EXPECT_EQ(Wcom(kWcomShortReply | kWcomFlagReply | kWcomFlagSum, kWcomCmdWrite, Hex("3c 00")),
            "ff ff ff ff a5 5a bb fc ff ff 20 70 02 00 3c 00 44 38");
  const Bytes identity = Hex("50 65 6c 6d 6f 78 00 30 00 01 00 6d 00");  // "Pelmox", 48, 1, 109
  EXPECT_EQ(Wcom(kWcomCmdIdentify | kWcomFlagReply, 0, identity),
            "ff ff ff ff a5 5a bb bc ee fe 00 00 0d 00 50 65 6c 6d 6f 78 00 30 00 01 00 6d 00 "
            "c6 2a");
  // 13 data bytes are an odd length, so this word sum goes out high byte first.
  EXPECT_EQ(Wcom(kWcomCmdIdentify | kWcomFlagReply | kWcomFlagSum, 0, identity),
            "ff ff ff ff a5 5a bb fc ee fe 00 00 0d 00 50 65 6c 6d 6f 78 00 30 00 01 00 6d 00 "
            "c0 7b");
  EXPECT_EQ(Wcom(kWcomCmdRead | kWcomFlagReply2, 0, {}),
            "ff ff ff ff a5 5a bb bd 10 70 00 00 00 00 65 ba");
  EXPECT_EQ(Wcom(kWcomCmdStatus | kWcomFlagReply | kWcomFlagSum, 0, Hex("01 02 03")),
            "ff ff ff ff a5 5a bb fc 50 70 00 00 03 00 01 02 03 36 4a");
}

// The identification request in the larger IGN sizes: the type in the last data byte (none for
// IGN300), zeros elsewhere, and the check.
TEST(FrameBuild, IgnLargerIdentificationRequests) {
  // An IGN frame is one command byte, the data and one check byte. For the 100-byte size that is
  // 0x30, 99 zeros, the type 0x6D and the check: 102 bytes.
  const auto expected = [](int zeros, const char* tail) {
    std::string text = "30";
    for (int i = 0; i < zeros; ++i) text += " 00";
    return text + tail;
  };
  uint8_t frame[302];
  ASSERT_EQ(BuildIgn100Frame(frame, kIgnCmdStatus, 0, nullptr, 109), 102);
  EXPECT_EQ(ToHex(frame, 102), expected(99, " 6d a2"));
  ASSERT_EQ(BuildIgn150Frame(frame, kIgnCmdStatus, 0, nullptr, 109), 152);
  EXPECT_EQ(ToHex(frame, 152), expected(149, " 6d a2"));
  ASSERT_EQ(BuildIgn300Frame(frame, kIgnCmdStatus, 0, nullptr), 302);
  EXPECT_EQ(ToHex(frame, 302), expected(300, " cf"));
}

// The check is the complement of all bytes before it XORed together: 0x30 ^ 0x6D = 0x5D, and its
// complement is 0xA2.
TEST(FrameBuild, Ign50IdentificationRequest) {
  uint8_t frame[52];
  ASSERT_EQ(BuildIgn50Frame(frame, kIgnCmdStatus, 0, nullptr, 109), 52);
  std::string expected = "30";
  for (int i = 0; i < 49; ++i) expected += " 00";
  expected += " 6d a2";
  EXPECT_EQ(ToHex(frame, 52), expected);
  EXPECT_TRUE(IgnFrameValid(frame, 50));
}

// Data byte i lands in frame byte i + 1. A value up to 255, such as 109, replaces only the last
// data byte; 300 (0x012C) needs two and goes in high byte first.
TEST(FrameBuild, Ign50ValueFillsTheLastOneOrTwoDataBytes) {
  uint8_t data[50];
  for (int i = 0; i < 50; ++i) data[i] = static_cast<uint8_t>(0xA0 + i % 16);
  uint8_t frame[52];

  BuildIgn50Frame(frame, 0x30, 0, data, 109);
  EXPECT_EQ(frame[50], 109);
  EXPECT_EQ(frame[49], data[48]);  // unchanged
  EXPECT_TRUE(IgnFrameValid(frame, 50));

  BuildIgn50Frame(frame, 0x30, 0, data, 300);
  EXPECT_EQ(frame[50], 0x2C);
  EXPECT_EQ(frame[49], 0x01);
  EXPECT_TRUE(IgnFrameValid(frame, 50));

  BuildIgn50Frame(frame, 0x30, 0, data, 0);  // 0 leaves the data alone
  EXPECT_EQ(frame[50], data[49]);
  EXPECT_EQ(frame[49], data[48]);
}

// The second number is added to the command and the carry is lost: 0x41 + 1 = 0x42, but 0xF0 +
// 0x20 = 0x110 leaves 0x10. The validity check takes the number of data bytes, not the frame
// length.
TEST(FrameBuild, IgnCommandIsAnEightBitSumAndTheCheckXorsToAllOnes) {
  uint8_t frame[302];
  BuildIgn50Frame(frame, kIgnCmdRead, 1, nullptr, 0);
  EXPECT_EQ(frame[0], 0x42);
  BuildIgn50Frame(frame, 0xF0, 0x20, nullptr, 0);
  EXPECT_EQ(frame[0], 0x10);
  EXPECT_EQ(BuildIgn100Frame(frame, 0x30, 0, nullptr, 109), 102);
  EXPECT_EQ(frame[100], 109);
  EXPECT_TRUE(IgnFrameValid(frame, 100));
  EXPECT_EQ(BuildIgn150Frame(frame, 0x30, 0, nullptr, 109), 152);
  EXPECT_EQ(frame[150], 109);
  EXPECT_TRUE(IgnFrameValid(frame, 150));
  EXPECT_EQ(BuildIgn300Frame(frame, 0x30, 0, nullptr), 302);
  EXPECT_EQ(frame[300], 0);
  EXPECT_EQ(frame[301], 0xCF);  // ~0x30
  EXPECT_TRUE(IgnFrameValid(frame, 300));
  frame[7] ^= 1;
  EXPECT_FALSE(IgnFrameValid(frame, 300));
  // A W protocol number has no IGN frame, so the dispatcher reports length 0.
  EXPECT_EQ(BuildIgnFrame(kProtocolWcom, frame, 0, 0, nullptr, 0), 0);
}

// The position names the byte before the value, so position + 2 must still lie inside the buffer.
TEST(FrameBuild, GetU16BEReadsTheTwoBytesAfterThePosition) {
  const uint8_t bytes[] = {0xB0, 0x00, 0x01, 0x2C, 0x99};
  EXPECT_EQ(GetU16BE(bytes, 1), 0x012C);  // the type of an IGN300 reply sits in bytes 2 and 3
  EXPECT_EQ(GetU16BE(bytes, 0), 0x0001);
}

// Both constants hold the state after the seven sync bytes and must change along with them. Seven
// is odd, so a word sum carried on from there has to take the kind byte as a high half.
TEST(FrameCheck, CrcRegisterAfterTheSyncBytes) {
  EXPECT_EQ(WcomCrc(kWcomSync, 7, kWcomCrcStart), kWcomCrcAfterSync);
  EXPECT_EQ(WcomSum(kWcomSync, 7), kWcomSumAfterSync);
}
