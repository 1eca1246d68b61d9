// The byte-stream receiver: frames cut out of a port's receive ring filled by hand, with the
// program clock moved by hand for the pauses.
#include <gtest/gtest.h>

#include <cstring>

#include "comm/CComFrame.h"
#include "comm/FrameBuild.h"
#include "comm/FrameBytes.h"
#include "comm/FrameCheck.h"
#include "foundation/TickClock.h"

namespace {

// The longest pause in milliseconds that a frame survives: 125 keeps it, 126 drops it.
constexpr int kGap = 125;

// Puts bytes into the ring as the port thread does: behind RxWrite, never filling the last free
// byte, the write index last.
int PushToRing(CCOM& com, const uint8_t* bytes, int count) {
  // The return value can be smaller than the count asked for; the caller has to offer the
  // remaining bytes again once the receiver has made room.
  int pushed = 0;
  int write = com.RxWrite.load();
  while (pushed < count) {
    const int next = (write + 1) % kComBufferSize;
    if (next == com.RxRead.load()) break;  // one byte always stays free
    com.Rx[write] = bytes[pushed++];
    write = next;
  }
  // The release order makes the bytes visible before the index that announces them.
  com.RxWrite.store(write, std::memory_order_release);
  return pushed;
}

// Equal indices mean empty. A completely full ring would look the same, which is why one byte is
// kept free.
bool RingEmpty(const CCOM& com) {
  return com.RxRead.load() == com.RxWrite.load();
}

class FrameReceive : public ::testing::Test {
 protected:
  // A fixed start; the tests then move the clock themselves, so no real time enters the pauses.
  void SetUp() override { TickMs.store(100000); }

  // Init drops whatever an earlier stream left half received and sets the protocol to none;
  // SetProtocol then gives the frame length and the pause limit.
  void Use(int protocol, int gap = kGap) {
    frame_.Init();
    frame_.SetProtocol(protocol, gap);
  }

  // Valid only right after Receive returned 1. The bytes are copied because the next frame is
  // assembled in the same buffer.
  Bytes Accepted() const {
    int length = frame_.FrameLength;
    return Bytes(frame_.Rx, frame_.Rx + length);
  }

  // Feeds the bytes through the ring, running the receiver until the ring is empty whenever it
  // is full and at the end, and returns every accepted frame.
  std::vector<Bytes> Feed(const Bytes& bytes) {
    // A return of 0 does not mean that the ring is empty, since a W frame with a wrong check also
    // ends the call; so the loop ends only on an empty ring. The clock stands still throughout, so
    // a long stream has no pause between its pieces: the 1040 bytes of the longest W frame go
    // through as 329 + 329 + 329 + 53.
    std::vector<Bytes> frames;
    size_t done = 0;
    do {
      done += PushToRing(com_, bytes.data() + done, static_cast<int>(bytes.size() - done));
      for (;;) {
        if (frame_.Receive(com_) == 1)
          frames.push_back(Accepted());
        else if (RingEmpty(com_))
          break;
      }
    } while (done < bytes.size());
    return frames;
  }

  CCOM com_;
  CCOMFRAME frame_;
};

}  // namespace

namespace {

Bytes W(uint32_t commandAndFlags, int address, const Bytes& data) {
  uint8_t f[kWcomMaxFrame];
  const int n = BuildWcomFrame(f, commandAndFlags, address, static_cast<int>(data.size()),
                               data.empty() ? nullptr : data.data());
  return Bytes(f, f + n);
}

// The last data byte is 109, not the fill, because the builder puts the value there. Bit 7 of the
// command decides whether the receiver sees a reply.
Bytes Ign(int command, uint8_t fill) {
  uint8_t data[50];
  std::memset(data, fill, sizeof data);
  uint8_t f[52];
  BuildIgn50Frame(f, command, 0, data, 109);
  return Bytes(f, f + 52);
}

// The byte at `to` is not included, so slices 0 to 10 and 10 to the end make up the whole frame.
Bytes Slice(const Bytes& b, size_t from, size_t to) {
  return Bytes(b.begin() + from, b.begin() + to);
}

// A W reply of 1024 data bytes, the longest the receiver takes (the builder stops at 512).
Bytes LongestW() {
  // Built by hand, with the length 0x0400 sent as 00 04. The CRC runs over the sync bytes too and
  // is sent low byte first; the frame is 1040 bytes long.
  Bytes f(kWcomSync, kWcomSync + 7);
  f.push_back(0xBC);
  f.insert(f.end(), {0x10, 0x70, 0x00, 0x00, 0x00, 0x04});
  for (int i = 0; i < 1024; ++i) f.push_back(static_cast<uint8_t>(i));
  const uint16_t crc = WcomCrc(f.data(), static_cast<int>(f.size()), kWcomCrcStart);
  f.push_back(static_cast<uint8_t>(crc));
  f.push_back(static_cast<uint8_t>(crc >> 8));
  return f;
}

// A W header that announces 1025 data bytes, followed by that much data and a check.
Bytes OverlongW() {
  // The length bytes 01 04 give 0x0401, one more than the receiver takes.
  Bytes f(kWcomSync, kWcomSync + 7);
  f.push_back(0xBC);
  f.insert(f.end(), {0x10, 0x70, 0x00, 0x00, 0x01, 0x04});
  for (int i = 0; i < 1025 + 2; ++i) f.push_back(static_cast<uint8_t>(i * 7));
  return f;
}

struct Step {
  uint32_t pause;  // program time before these bytes
  Bytes bytes;
};

// The steps are fed in order into one receiver, so a frame may be split between them. The expected
// frames are whole, check included, in order of arrival.
struct Case {
  const char* name;
  int protocol;
  std::vector<Step> steps;
  std::vector<Bytes> expected;
};

const Bytes kReplyCrc =
    W(0xFEEE | kWcomFlagReply, 0, Hex("50 65 6c 6d 6f 78 00 30 00 01 00 6d 00"));
// Three data bytes make this frame 19 bytes long, so its word sum is sent high byte first.
const Bytes kReplySum = W(0x7010 | kWcomFlagReply | kWcomFlagSum, 7, Hex("01 02 03"));
// An ordinary reply without data, 16 bytes; the 2 in the name does not mean the second reply kind.
const Bytes kReply2 = W(0x7020 | kWcomFlagReply, 40, {});
const Bytes kIgnA = Ign(0xC1, 0x11);
const Bytes kIgnB = Ign(0xC2, 0x22);

// Only the last check byte changes and the length stays right, so the receiver collects the whole
// frame before it rejects it. The argument is a copy; the shared frames stay intact.
Bytes BadCheck(Bytes f) {
  f.back() ^= 0x01;
  return f;
}

// The W noise holds near misses: three ff instead of four, a sync that breaks off at its last
// byte, and a full sync with the unknown kind 0x77. In the IGN noise row 0x80 passes for a
// command, so 52 bytes are counted from it; the check fails and the real frame is lost with them.
std::vector<Case> Cases() {
  return {
      {"W CRC reply", kProtocolWcom, {{0, kReplyCrc}}, {kReplyCrc}},
      {"W word-sum reply of odd length", kProtocolWcoms, {{0, kReplySum}}, {kReplySum}},
      {"W request kinds are delivered too",
       kProtocolWcom,
       {{0, W(0xFEEE, 0, {})}},
       {W(0xFEEE, 0, {})}},
      {"noise before a W header is passed over",
       kProtocolWcom,
       {{0, Hex("00 ff ff ff a5 ff ff ff ff ff a5 5a 13 ff ff ff ff a5 5a bb 77") + kReplyCrc}},
       {kReplyCrc}},
      {"a pause inside a W frame drops it",
       kProtocolWcom,
       {{0, Slice(kReplyCrc, 0, 10)}, {kGap + 1, Slice(kReplyCrc, 10, kReplyCrc.size())}},
       {}},
      {"after a pause the bytes start a new W frame",
       kProtocolWcom,
       {{0, Slice(kReplyCrc, 0, 20)}, {kGap + 1, kReply2}},
       {kReply2}},
      {"a pause of exactly the limit keeps the frame",
       kProtocolWcom,
       {{0, Slice(kReplyCrc, 0, 20)}, {kGap, Slice(kReplyCrc, 20, kReplyCrc.size())}},
       {kReplyCrc}},
      {"a W frame with a wrong check is dropped, the next one taken",
       kProtocolWcom,
       {{0, BadCheck(kReplyCrc) + kReply2}},
       {kReply2}},
      {"a W word-sum frame with a wrong check is dropped",
       kProtocolWcoms,
       {{0, BadCheck(kReplySum) + kReplySum}},
       {kReplySum}},
      {"two W replies back to back",
       kProtocolWcom,
       {{0, kReplyCrc + kReply2}},
       {kReplyCrc, kReply2}},
      {"W replies of both checks back to back",
       kProtocolWcom,
       {{0, kReplySum + kReplyCrc}},
       {kReplySum, kReplyCrc}},
      {"1024 data bytes are accepted", kProtocolWcom, {{0, LongestW()}}, {LongestW()}},
      {"1025 data bytes are never accepted",
       kProtocolWcom,
       {{0, OverlongW()}, {kGap + 1, kReply2}},
       {kReply2}},
      {"an IGN reply", kProtocolIgn50, {{0, kIgnA}}, {kIgnA}},
      {"bytes with bit 7 clear before an IGN reply are skipped",
       kProtocolIgn50,
       {{0, Hex("00 13 7f 30") + kIgnA}},
       {kIgnA}},
      {"an IGN request (bit 7 clear) is never a reply", kProtocolIgn50, {{0, Ign(0x41, 0)}}, {}},
      {"an IGN reply with a wrong check is dropped, the next one taken",
       kProtocolIgn50,
       {{0, BadCheck(kIgnA) + kIgnB}},
       {kIgnB}},
      {"a pause inside an IGN frame drops it",
       kProtocolIgn50,
       {{0, Slice(kIgnA, 0, 30)}, {kGap + 1, kIgnB}},
       {kIgnB}},
      {"two IGN replies back to back", kProtocolIgn50, {{0, kIgnA + kIgnB}}, {kIgnA, kIgnB}},
      {"noise with bit 7 set costs the IGN frame behind it until a pause",
       kProtocolIgn50,
       {{0, Hex("80") + kIgnA}, {kGap + 1, kIgnB}},
       {kIgnB}},
      {"an IGN reply is no W frame", kProtocolWcom, {{0, kIgnA}}, {}},
      {"protocol 0 takes nothing", kProtocolNone, {{0, kReplyCrc + kIgnA}}, {}},
      {"an unknown protocol number takes nothing", 77, {{0, kReplyCrc + kIgnA}}, {}},
  };
}

}  // namespace

TEST_F(FrameReceive, TableOfStreams) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    // Each row starts with an empty ring and a fresh receiver. The clock runs on from row to row,
    // which does no harm because only differences count.
    com_.RxRead = 0;
    com_.RxWrite = 0;
    Use(c.protocol);
    // SetProtocol ignores an unknown number and would leave protocol 0, so the number is put in
    // directly to reach the receiver.
    if (c.protocol == 77) frame_.Protocol = 77;
    std::vector<Bytes> got;
    for (const Step& s : c.steps) {
      // The pause comes before the bytes of its step, so the receiver notices it only when the
      // next bytes arrive.
      TickMs.fetch_add(s.pause);
      for (Bytes& f : Feed(s.bytes)) got.push_back(f);
    }
    ASSERT_EQ(got.size(), c.expected.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(ToHex(got[i]), ToHex(c.expected[i]));
    EXPECT_TRUE(RingEmpty(com_));
  }
}

// Receive hands over one frame per call. The second one has to stay in the ring, with the read
// index at 52, because both are assembled in the same buffer.
TEST_F(FrameReceive, StopsAtTheFirstFrameAndLeavesTheRest) {
  Use(kProtocolIgn50);
  const Bytes both = kIgnA + kIgnB;
  ASSERT_EQ(PushToRing(com_, both.data(), 104), 104);
  EXPECT_EQ(frame_.Receive(com_), 1);
  EXPECT_EQ(ToHex(Accepted()), ToHex(kIgnA));
  EXPECT_EQ(com_.RxRead.load(), 52);
  EXPECT_EQ(frame_.Receive(com_), 1);
  EXPECT_EQ(ToHex(Accepted()), ToHex(kIgnB));
  EXPECT_EQ(frame_.Receive(com_), 0);
}

// The bad frame's 16 bytes are used up and the call returns 0 although a good frame is waiting; a
// caller that took 0 for "nothing there" would get it one call late.
TEST_F(FrameReceive, ABadWFrameEndsTheCallAndTheRestWaits) {
  Use(kProtocolWcom);
  const Bytes both = BadCheck(kReply2) + kReply2;
  PushToRing(com_, both.data(), static_cast<int>(both.size()));
  EXPECT_EQ(frame_.Receive(com_), 0);
  EXPECT_EQ(com_.RxRead.load(), 16);
  EXPECT_EQ(frame_.Receive(com_), 1);
}

TEST_F(FrameReceive, FramesAcrossTheEndOfTheRing) {
  Use(kProtocolWcom);
  // The ring has 330 bytes, so the first frame of 29 splits into 10 at the end and 19 at the
  // start. The read index ends at (320 + 29 + 16) % 330 = 35.
  com_.RxRead = 320;
  com_.RxWrite = 320;
  EXPECT_EQ(Feed(kReplyCrc + kReply2).size(), 2u);
  EXPECT_EQ(com_.RxRead.load(),
            static_cast<int>(320 + kReplyCrc.size() + kReply2.size()) % kComBufferSize);
}

TEST_F(FrameReceive, AFullRingOf329BytesIsReadAsFrames) {
  // 6 IGN frames and 17 further bytes fill the ring to its last free byte.
  Use(kProtocolIgn50);
  Bytes stream;
  for (int i = 0; i < 7; ++i) stream = stream + kIgnA;
  // Seven frames are 364 bytes; the last 35 find no room.
  EXPECT_EQ(PushToRing(com_, stream.data(), static_cast<int>(stream.size())), 329);
  int frames = 0;
  while (frame_.Receive(com_) == 1) ++frames;
  EXPECT_EQ(frames, 6);
  // The 17 bytes left over are the start of the seventh frame. They have moved from the ring into
  // the receiver, which waits there for the rest.
  EXPECT_EQ(frame_.RxPos, 329 - 6 * 52);
}

// The receiver rewrites the short form in its own buffer: the command comes back from the address
// field, the address from the data, and the length becomes 0. Code behind it thus needs to know
// only one reply layout.
TEST_F(FrameReceive, ShortFormReplyIsDeliveredAsAnOrdinaryReply) {
  Use(kProtocolWcom);
  const Bytes shortForm = W(0xFFFF | kWcomFlagReply, 0x7010, Hex("32 00"));
  ASSERT_EQ(Feed(shortForm).size(), 1u);
  const uint8_t* rx = frame_.Rx;
  EXPECT_EQ(rx[7] & 0x0F, kWcomKindReply);
  EXPECT_EQ(rx[8] | (rx[9] << 8), 0x7010);
  EXPECT_EQ(rx[10] | (rx[11] << 8), 50);
  EXPECT_EQ(rx[12] | (rx[13] << 8), 0);

  // 0xFFFE gives the second reply kind; one data byte becomes the address; a longer value
  // leaves the length and a zero address.
  ASSERT_EQ(Feed(W(0xFFFE | kWcomFlagSum, 0x7020, Hex("09"))).size(), 1u);
  // This frame travels with the request kind 0xFB. The rewrite changes only the low half, so the
  // word-sum mark in the high half stays.
  EXPECT_EQ(rx[7], 0xFD);
  EXPECT_EQ(rx[8] | (rx[9] << 8), 0x7020);
  EXPECT_EQ(rx[10] | (rx[11] << 8), 9);
  EXPECT_EQ(rx[12] | (rx[13] << 8), 0);
  ASSERT_EQ(Feed(W(0xFFFF | kWcomFlagReply, 0x7050, Hex("01 02 03"))).size(), 1u);
  EXPECT_EQ(rx[8] | (rx[9] << 8), 0x7050);
  EXPECT_EQ(rx[10] | (rx[11] << 8), 0);
  EXPECT_EQ(rx[12] | (rx[13] << 8), 3);
}

// The unsigned difference 0x00000010 - 0xFFFFFFF0 is 0x20, or 32. Comparing the two times directly
// would make the clock seem to run backwards.
TEST_F(FrameReceive, PauseIsMeasuredAcrossTheClockWrap) {
  Use(kProtocolIgn50);
  TickMs.store(0xFFFFFFF0u);
  EXPECT_TRUE(Feed(Slice(kIgnA, 0, 30)).empty());
  TickMs.store(0x00000010u);  // 32 ms later: within the limit
  EXPECT_EQ(Feed(Slice(kIgnA, 30, 52)).size(), 1u);
}

TEST(FrameCodec, SetProtocolGivesFrameLengthAndGapAndClearKeepsProtocol) {
  CCOMFRAME f;
  const std::pair<int, int> lengths[] = {
      {kProtocolNone, 0},     {kProtocolWcom, 16},    {kProtocolWcoms, 16},  {kProtocolIgn50, 52},
      {kProtocolIgn100, 102}, {kProtocolIgn150, 152}, {kProtocolIgn300, 302}};
  // One object goes through all protocols, so each call must replace what the one before it set.
  // IGN lengths are the data size plus 2; a W frame starts from 16, its length without data.
  for (auto [protocol, length] : lengths) {
    f.SetProtocol(protocol, 75);
    EXPECT_EQ(f.Protocol, protocol);
    EXPECT_EQ(f.FrameLength, length);
    EXPECT_EQ(f.GapLimit, 75);
  }
  f.SetProtocol(kProtocolWcom, 75);
  f.CheckMode = 1;
  f.RxPos = 5;
  f.TxLength = 9;
  f.SetProtocol(1234, 99);  // unknown: only cleared
  EXPECT_EQ(f.Protocol, kProtocolWcom);
  EXPECT_EQ(f.GapLimit, 0);
  EXPECT_EQ(f.RxPos, 0);
  EXPECT_EQ(f.TxLength, 0);
  // The clearing leaves the protocol and the check mode alone but resets the positions, the
  // transmit length and the pause limit. Only Init goes back to no protocol.
  EXPECT_EQ(f.CheckMode, 1);
  f.Init();
  EXPECT_EQ(f.Protocol, kProtocolNone);
}
