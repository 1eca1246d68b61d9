// The status record: reply bytes at record bytes 1..50, words read little-endian from byte 1.
#include <gtest/gtest.h>

#include <array>

#include "params/MonitorData.h"

TEST(MonitorData, ReplyLandsAtByteOneAndWordsReadLowByteFirst) {
  std::array<uint8_t, 50> reply{};
  for (int i = 0; i < 50; ++i) reply[i] = static_cast<uint8_t>(i + 1);
  reply[0] = 0xE0;  // engine speed 0x2EE0 = 12000
  reply[1] = 0x2E;
  reply[46] = 0xC8;  // word 23, the saving countdown: 200
  reply[47] = 0x00;
  reply[49] = 109;
  MONITOR_DATA m;
  m.Bytes[0] = 0x55;
  m.StoreReply(reply.data());
  EXPECT_EQ(m.Byte(0), 0x55);  // not part of the reply
  EXPECT_EQ(m.Byte(1), 0xE0);
  EXPECT_EQ(m.Byte(50), 109);
  EXPECT_EQ(m.Word(0), 12000);
  EXPECT_EQ(m.Word(1), 3 | (4 << 8));  // bytes 3 and 4
  EXPECT_EQ(m.Word(23), 200);
  EXPECT_EQ(m.Word(24), 49 | (109 << 8));  // the last word ends at byte 50
}

TEST(MonitorData, OutsideTheRecordReadsZero) {
  MONITOR_DATA m;
  m.Bytes.fill(0xFF);
  EXPECT_EQ(m.Byte(-1), 0);
  EXPECT_EQ(m.Byte(51), 0);
  EXPECT_EQ(m.Word(-1), 0);
  EXPECT_EQ(m.Word(25), 0);
}
