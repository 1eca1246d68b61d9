// The pump: a built frame handed to a port's transmit buffer, the count written last, one piece
// per free buffer.
#include <gtest/gtest.h>

#include <cstring>

#include "comm/CComFrame.h"
#include "comm/FrameBuild.h"
#include "comm/FrameBytes.h"

namespace {

// What the port thread does with a full buffer: takes the bytes and frees it.
Bytes WriteOut(CCOM& com) {
  const int n = com.TxCount.load(std::memory_order_acquire);
  Bytes out(com.Tx, com.Tx + n);
  com.TxCount.store(0, std::memory_order_release);
  return out;
}

}  // namespace

TEST(FramePump, AnIgn300FrameFitsOneBuffer) {
  CCOM com;
  CCOMFRAME f;
  f.SetProtocol(kProtocolIgn300, 175);
  f.TxLength = BuildIgn300Frame(f.Tx, 0x30, 0, nullptr);
  f.Pump(com);
  EXPECT_EQ(com.TxCount.load(), 302);
  EXPECT_EQ(f.TxRemaining, 0);
  EXPECT_EQ(WriteOut(com), Bytes(f.Tx, f.Tx + 302));
  f.Pump(com);  // nothing left to hand over
  EXPECT_EQ(com.TxCount.load(), 0);
}

TEST(FramePump, AFrameLongerThanTheBufferGoesInTwoPiecesTheSecondAfterTheFirstIsWritten) {
  CCOM com;
  CCOMFRAME f;
  f.SetProtocol(kProtocolWcom, 75);
  uint8_t data[400];
  for (int i = 0; i < 400; ++i) data[i] = static_cast<uint8_t>(i);
  f.TxLength = BuildWcomFrame(f.Tx, 0x7020, 0, 400, data);
  ASSERT_EQ(f.TxLength, 416);

  f.Pump(com);
  ASSERT_EQ(com.TxCount.load(), kComBufferSize);
  EXPECT_EQ(f.TxRemaining, 416 - kComBufferSize);
  f.Pump(com);  // the port has not written the first piece yet
  EXPECT_EQ(f.TxRemaining, 416 - kComBufferSize);
  Bytes sent = WriteOut(com);

  f.Pump(com);
  EXPECT_EQ(com.TxCount.load(), 416 - kComBufferSize);
  EXPECT_EQ(f.TxRemaining, 0);
  const Bytes second = WriteOut(com);
  sent.insert(sent.end(), second.begin(), second.end());
  EXPECT_EQ(sent, Bytes(f.Tx, f.Tx + 416));
}

TEST(FramePump, ANullNextPointerSendsTheFrameAgainFromItsStart) {
  CCOM com;
  CCOMFRAME f;
  f.SetProtocol(kProtocolIgn50, 125);
  f.TxLength = BuildIgn50Frame(f.Tx, 0x30, 0, nullptr, 109);
  f.Pump(com);
  const Bytes first = WriteOut(com);
  f.Pump(com);
  EXPECT_EQ(com.TxCount.load(), 0);

  f.TxNext = nullptr;  // a repeat
  f.Pump(com);
  EXPECT_EQ(WriteOut(com), first);
}

TEST(FramePump, ClearOrNoLengthSendsNothing) {
  CCOM com;
  CCOMFRAME f;
  f.SetProtocol(kProtocolIgn50, 125);
  f.TxLength = BuildIgn50Frame(f.Tx, 0x30, 0, nullptr, 109);
  f.Clear();
  f.Pump(com);
  EXPECT_EQ(com.TxCount.load(), 0);
  f.TxLength = 5000;  // a length past the buffer is cut to the buffer
  f.TxNext = nullptr;
  f.Pump(com);
  EXPECT_EQ(com.TxCount.load(), kComBufferSize);
  EXPECT_EQ(f.TxRemaining, static_cast<int>(sizeof f.Tx) - kComBufferSize);
}

TEST(FramePump, ACopiedCodecPointsIntoItsOwnBuffer) {
  CCOM com;
  CCOMFRAME probe;
  probe.SetProtocol(kProtocolWcom, 75);
  uint8_t data[400] = {};
  probe.TxLength = BuildWcomFrame(probe.Tx, 0x7020, 0, 400, data);
  probe.Pump(com);
  WriteOut(com);

  CCOMFRAME connected;
  connected = probe;
  ASSERT_NE(connected.TxNext, nullptr);
  EXPECT_EQ(connected.TxNext, connected.Tx + kComBufferSize);
  const CCOMFRAME copy(probe);
  EXPECT_EQ(copy.TxNext, copy.Tx + kComBufferSize);
  std::memset(probe.Tx, 0xEE, sizeof probe.Tx);  // the probe is reused for another port
  connected.Pump(com);
  EXPECT_EQ(com.Tx[0], connected.Tx[kComBufferSize]);
  EXPECT_NE(com.Tx[0], 0xEE);
}
