// The simulated unit's own frame builder and checks against the frames as they are written
// down, independent of the program's codec.
#include <gtest/gtest.h>

#include "comm/FrameBytes.h"
#include "tools/unitsim/SimFrames.h"

using namespace simframe;

namespace {

// Builds W and IGN frames with the simulator's own functions and compares them, as hex text, with
// bytes written out by hand. For W frames this helper also runs the validity check on the frame
// just built and expects the length it reports to be the full frame size, so each expected string
// covers builder and check together. Empty data is passed as a null pointer with length 0.
std::string W(bool sum, uint8_t kind, uint16_t command, uint16_t address, const Bytes& data) {
  const std::vector<uint8_t> f =
      WFrame(sum, kind, command, address, data.empty() ? nullptr : data.data(),
             static_cast<int>(data.size()));
  int length = 0;
  EXPECT_TRUE(WFrameValid(f.data(), static_cast<int>(f.size()), &length));
  EXPECT_EQ(length, static_cast<int>(f.size()));
  return ToHex(f);
}

}  // namespace

TEST(SimFrames, WRequestsAndRepliesInBothChecks) {
  EXPECT_EQ(W(false, kRequest, kWIdentify, 0, {}),
            "ff ff ff ff a5 5a bb bb ee fe 00 00 00 00 d8 69");
  EXPECT_EQ(W(true, kRequest, kWIdentify, 0, {}),
            "ff ff ff ff a5 5a bb fb ee fe 00 00 00 00 b3 aa");
  EXPECT_EQ(W(false, kRequest, kWRead, 0, Hex("32 00")),
            "ff ff ff ff a5 5a bb bb 10 70 00 00 02 00 32 00 cd 4a");
  EXPECT_EQ(W(true, kRequest, kWRead, 0, Hex("32 00")),
            "ff ff ff ff a5 5a bb fb 10 70 00 00 02 00 32 00 5d 39");
  EXPECT_EQ(W(true, kRequest, kWWrite, 5, Hex("01")),
            "ff ff ff ff a5 5a bb fb 20 70 05 00 01 00 01 39 7a");
  EXPECT_EQ(W(false, kReply, kWWrite, 60, {}), "ff ff ff ff a5 5a bb bc 20 70 3c 00 00 00 89 e2");
  EXPECT_EQ(W(true, kReply, kWWrite, 60, {}), "ff ff ff ff a5 5a bb fc 20 70 3c 00 00 00 45 38");
  // A short reply has ff ff in the command field and carries the command it answers, 10 70, where
  // the address otherwise stands.
  EXPECT_EQ(W(false, kReply, kWShortReply, kWRead, Hex("32 00")),
            "ff ff ff ff a5 5a bb bc ff ff 10 70 02 00 32 00 3b cd");
  EXPECT_EQ(W(false, kRefusal, kWRead, 0, {}), "ff ff ff ff a5 5a bb bd 10 70 00 00 00 00 65 ba");
  EXPECT_EQ(W(true, kReply, kWStatus, 0, Hex("01 02 03")),
            "ff ff ff ff a5 5a bb fc 50 70 00 00 03 00 01 02 03 36 4a");
}

TEST(SimFrames, WChecksRefuseChangedAndCutFrames) {
  const uint8_t data[3] = {1, 2, 3};
  for (bool sum : {false, true}) {
    std::vector<uint8_t> f = WFrame(sum, kReply, kWStatus, 0, data, 3);
    EXPECT_FALSE(WFrameValid(f.data(), static_cast<int>(f.size()) - 1, nullptr)) << sum;
    // Fourteen bytes precede the data, so index 15 is the second data byte, turned from 02 into 12
    // while the check bytes stay as they were.
    f[15] ^= 0x10;
    EXPECT_FALSE(WFrameValid(f.data(), static_cast<int>(f.size()), nullptr)) << sum;
  }
}

TEST(SimFrames, IgnFrames) {
  Bytes data(50, 0);
  data[49] = 109;
  const std::vector<uint8_t> f = IgnFrame(kIgnStatus, data.data(), 50);
  std::string expected = "30";
  for (int i = 0; i < 49; ++i) expected += " 00";
  // The last byte is the complement of all bytes before it XORed together: 30 ^ 6d = 5d, and ~5d =
  // a2.
  EXPECT_EQ(ToHex(f), expected + " 6d a2");
  // The length passed is that of the data, 50, not the 52 bytes of the whole frame.
  EXPECT_TRUE(IgnFrameValid(f.data(), 50));
  std::vector<uint8_t> bad = f;
  bad[20] ^= 4;
  EXPECT_FALSE(IgnFrameValid(bad.data(), 50));
  EXPECT_EQ(IgnFrame(kIgnStatus | kIgnReplyBit, nullptr, 50).back(), 0x4F);  // ~0xB0
}
