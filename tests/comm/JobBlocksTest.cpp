// The job engine's block choice, requests and reply checks as pure functions, driven by tables.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

#include "comm/CComCom.h"
#include "comm/FrameBuild.h"
#include "comm/FrameBytes.h"
#include "comm/FrameCheck.h"
#include "comm/JobBlocks.h"

namespace {

// Feeds hand-picked inputs to the block choosers, request builders and reply checks, and compares
// results with fixed values. A mask holds one byte per address, 1 for marked; a chooser turns it
// into a start and length, where length 0 says nothing is left. Built requests go on to the frame
// validators, and forged replies to the checks, so both directions are covered. Each test makes
// its own buffers, so the tests can run in any order.
std::vector<uint8_t> MaskOf(std::initializer_list<int> marked, int size = 8000) {
  std::vector<uint8_t> mask(size, 0);
  for (int a : marked) mask[a] = 1;
  return mask;
}

// `bytes` is the B of the case names, the most one block may span, and `end` is exclusive. Length
// 0 stands for no block.
struct WCase {
  const char* name;
  std::vector<int> marked;
  int position, end, bytes;
  int start, length;
};

// A block starts at the first mark from the position on and stops at its last usable mark, not at
// B. Marks 60 and 62 give 60..62, length 3, with the unmarked 61 sent along. Marks 0 and 52 have
// 51 unmarked addresses between them and share a block; one more splits them. The gap cases need B
// 128, because B 32 would end the block first.
TEST(JobBlocks, WcomBlockChoice) {
  const WCase cases[] = {
      {"two marks, gap of one, B 32", {60, 62}, 0, 100, 32, 60, 3},
      {"gap of 51 bridged, B 128", {0, 52}, 0, 100, 128, 0, 53},
      {"gap of 52 not bridged", {0, 53}, 0, 100, 128, 0, 1},
      {"second frame after the gap", {0, 53}, 1, 100, 128, 53, 1},
      {"block ends at B bytes", {0, 31}, 0, 100, 32, 0, 32},
      {"a mark past B starts the next block", {0, 32}, 0, 100, 32, 0, 1},
      {"empty range", {0}, 0, 0, 32, 0, 0},
      {"marks before the position are skipped", {5, 40}, 6, 100, 32, 40, 1},
      {"marks at or past the end are not sent", {100, 101}, 0, 100, 32, 0, 0},
      {"end cuts the block", {10, 20}, 0, 15, 32, 10, 1},
      {"no marks", {}, 0, 100, 32, 0, 0},
  };
  for (const WCase& c : cases) {
    std::vector<uint8_t> mask(8000, 0);
    for (int a : c.marked) mask[a] = 1;
    const JobBlock b = ChooseWcomBlock(mask.data(), c.position, c.end, c.bytes);
    EXPECT_EQ(b.Length, c.length) << c.name;
    // Without a block only the length counts; the start in the table is then a filler.
    if (c.length) {
      EXPECT_EQ(b.Start, c.start) << c.name;
    }
  }
  // All 100 marked, B 32: 0-31, 32-63, 64-95, 96-99.
  std::vector<uint8_t> all(8000, 0);
  std::memset(all.data(), 1, 100);
  int position = 0;
  std::vector<std::pair<int, int>> blocks;
  // The position moves to the end of each block, and length 0 ends the loop: after 96..99 it is
  // 100, equal to the end.
  for (JobBlock b; (b = ChooseWcomBlock(all.data(), position, 100, 32)).Length;) {
    blocks.emplace_back(b.Start, b.Length);
    position = b.Start + b.Length;
  }
  EXPECT_EQ(blocks, (std::vector<std::pair<int, int>>{{0, 32}, {32, 32}, {64, 32}, {96, 4}}));
}

// There is no B column: the test passes 50 for every case.
struct IgnCase {
  const char* name;
  std::vector<int> marked;
  int position, end;
  int start, length;
};

// Blocks lie on multiples of B, so mark 60 yields start 50 and the full length 50. With end 51,
// block 50 still starts below the end, which is why mark 70 counts.
TEST(JobBlocks, IgnAlignedBlockChoice) {
  const IgnCase cases[] = {
      {"address 60 only: block 50..99", {60}, 0, 100, 50, 50},
      {"first block", {0, 99}, 0, 100, 0, 50},
      {"second block from 50", {0, 99}, 50, 100, 50, 50},
      {"position inside a block takes the block", {0}, 10, 100, 0, 50},
      {"done after the last block", {0, 99}, 100, 100, 0, 0},
      {"a block reaching past the end counts its marks", {70}, 0, 51, 50, 50},
      {"nothing marked", {}, 0, 100, 0, 0},
  };
  for (const IgnCase& c : cases) {
    std::vector<uint8_t> mask(8000, 0);
    for (int a : c.marked) mask[a] = 1;
    const JobBlock b = ChooseIgnBlock(mask.data(), 8000, c.position, c.end, 50);
    EXPECT_EQ(b.Length, c.length) << c.name;
    if (c.length) {
      EXPECT_EQ(b.Start, c.start) << c.name;
    }
  }
  // The last block of the arrays with B 300 reaches past them; the mask is read only below.
  std::vector<uint8_t> mask = MaskOf({7999});
  // 7900 / 300 is 26, so the block starts at 26 * 300 = 7800 and would run to 8100, past the 8000
  // mask bytes.
  const JobBlock b = ChooseIgnBlock(mask.data(), 8000, 7900, 8000, 300);
  EXPECT_EQ(b.Start, 7800);
  EXPECT_EQ(b.Length, 300);
}

// Each reply code is its command plus 0x80, and reads and writes add the block number to the
// command: address 50 is block 1, hence 0x42 and 0x02.
TEST(JobBlocks, IgnRequestsAndTheirReplies) {
  uint8_t data[50];
  for (int i = 0; i < 50; ++i) data[i] = static_cast<uint8_t>(i);
  struct Case {
    int job, address;
    uint8_t command, reply;
  } const cases[] = {
      {JOB_READ, 0, 0x41, 0xC1},   {JOB_READ, 50, 0x42, 0xC2},  {JOB_WRITE, 0, 0x01, 0x81},
      {JOB_WRITE, 50, 0x02, 0x82}, {JOB_STATUS, 0, 0x30, 0xB0}, {JOB_INFO, 0, 0x40, 0xC0},
      {JOB_RAW, 0, 0x00, 0x80},
  };
  for (const Case& c : cases) {
    JobRequestArgs a;
    a.Job = c.job;
    a.Protocol = kProtocolIgn50;
    a.Address = c.address;
    a.Length = 50;
    a.BlockBytes = 50;
    a.Data = data;
    a.StatusValue = 109;
    uint8_t frame[302];
    int expected = 0;
    ASSERT_EQ(BuildJobRequest(a, frame, &expected), 52) << c.job;
    EXPECT_EQ(frame[0], c.command) << c.job;
    EXPECT_EQ(expected, c.reply) << c.job;
    EXPECT_TRUE(IgnFrameValid(frame, 50)) << c.job;
    // Data follows the command byte, so frame[50] is data byte 49. A status request carries
    // StatusValue there instead.
    EXPECT_EQ(frame[50], c.job == JOB_STATUS ? 109 : 49) << c.job;
    EXPECT_EQ(IgnReplyAddress(c.job, c.reply, 50), c.address) << c.job;
  }
  EXPECT_EQ(IgnReplyAddress(JOB_STATUS, 0xB1, 50), 50);
}

TEST(JobBlocks, IgnReplyChecks) {
  uint8_t sent[50];
  for (int i = 0; i < 50; ++i) sent[i] = static_cast<uint8_t>(0xA0 + i);
  uint8_t reply[52];
  BuildIgn50Frame(reply, 0x81, 1, sent, 0);  // 0x82 echoing the block at 50
  EXPECT_EQ(CheckIgnReply(JOB_WRITE, reply, 50, 0x82, 50, sent), kReplyGood);
  EXPECT_EQ(CheckIgnReply(JOB_WRITE, reply, 50, 0x82, 0, sent), kReplyBad);   // wrong address
  EXPECT_EQ(CheckIgnReply(JOB_WRITE, reply, 50, 0x81, 50, sent), kReplyBad);  // wrong command
  // Byte 4 is data byte 3. Only the write compares it with what was sent.
  reply[4] ^= 1;
  EXPECT_EQ(CheckIgnReply(JOB_WRITE, reply, 50, 0x82, 50, sent), kReplyBad);  // echo differs
  EXPECT_EQ(CheckIgnReply(JOB_READ, reply, 50, 0x82, 50, sent), kReplyGood);  // reads store it
}

TEST(JobBlocks, IgnBlockIndexLimits) {
  EXPECT_EQ(IgnMaxBlockIndex(JOB_READ), 46);
  EXPECT_EQ(IgnMaxBlockIndex(JOB_WRITE), 46);
  // Status replies start at 0xB0, so block 15 gives 0xBF; one more would be 0xC0, the information
  // reply.
  EXPECT_EQ(IgnMaxBlockIndex(JOB_STATUS), 15);
  EXPECT_EQ(IgnMaxBlockIndex(JOB_INFO), 0);
  EXPECT_EQ(IgnMaxBlockIndex(JOB_RAW), 0);
  // Block 46 is the last whose reply names its own address; block 47's would read as status.
  EXPECT_EQ(IgnReplyAddress(JOB_READ, 0xC1 + 46, 50), 46 * 50);
  EXPECT_NE(IgnReplyAddress(JOB_READ, 0xC1 + 47, 50), 47 * 50);
}

// One argument struct serves all the requests, so fields not set again keep their earlier values.
TEST(JobBlocks, WRequestsAndReplyChecks) {
  uint8_t frame[kWcomMaxFrame];
  int expected = 0;
  JobRequestArgs a;
  a.Job = JOB_INFO;
  a.Protocol = kProtocolWcom;
  a.Address = 0;
  a.Length = 32;
  a.BlockBytes = 32;
  // An information request for a 32-byte block is 18 bytes: the two data bytes carry 32.
  ASSERT_EQ(BuildJobRequest(a, frame, &expected), 18);
  EXPECT_EQ(expected, 0x701F);
  EXPECT_EQ(Bytes(frame + 7, frame + 16), Hex("bb 1f 70 00 00 02 00 20 00"));
  int length = 0;
  EXPECT_TRUE(WcomFrameValid(frame, 18, &length));

  uint8_t bytes[3] = {1, 2, 3};
  a.Job = JOB_WRITE;
  a.Protocol = kProtocolWcoms;
  a.Address = 60;
  a.Length = 3;
  a.Data = bytes;
  ASSERT_EQ(BuildJobRequest(a, frame, &expected), 19);
  EXPECT_EQ(expected, 0x7020);
  EXPECT_EQ(frame[7], 0xFB);  // word sum, request
  EXPECT_TRUE(WcomFrameValid(frame, 19, &length));

  const int raw[3] = {0xF000, 0xFF00, 0};
  a.Job = JOB_RAW;
  a.RawCommand = raw;
  ASSERT_EQ(BuildJobRequest(a, frame, &expected), 16);
  EXPECT_EQ(expected, 0xF000);
  // The second raw value lands in the address field. The 3 data bytes still set in the arguments
  // are not sent, which leaves the bare 16 bytes.
  EXPECT_EQ(frame[10] | (frame[11] << 8), 0xFF00);

  a.Job = 99;  // no such job: no request
  EXPECT_EQ(BuildJobRequest(a, frame, &expected), 0);
  // The -1 overwrites the 0xF000 left by the raw request.
  EXPECT_EQ(expected, -1);

  uint8_t data[32] = {};
  // The expectation stays fixed at a read of 32 bytes at address 32; only the frame varies. Frames
  // that do not answer the awaited command are ignored, while an answer with the wrong address or
  // length is bad.
  auto reply = [&](uint32_t cmd, int address, int n) {
    BuildWcomFrame(frame, cmd, address, n, data);
    return CheckWcomReply(JOB_READ, frame, 0x7010, 32, 32);
  };
  EXPECT_EQ(reply(0x7010 | kWcomFlagReply, 32, 32), kReplyGood);
  EXPECT_EQ(reply(0x7010, 32, 32), kReplyIgnored);                    // a request, no reply
  EXPECT_EQ(reply(0x7010 | kWcomFlagReply2, 32, 32), kReplyIgnored);  // an error reply
  EXPECT_EQ(reply(0x7020 | kWcomFlagReply, 32, 32), kReplyIgnored);   // another command
  EXPECT_EQ(reply(0x7010 | kWcomFlagReply, 0, 32), kReplyBad);        // wrong address
  EXPECT_EQ(reply(0x7010 | kWcomFlagReply, 32, 31), kReplyBad);       // wrong length
  // A write reply carries no data; only its address counts.
  BuildWcomFrame(frame, 0x7020 | kWcomFlagReply, 60, 0, nullptr);
  EXPECT_EQ(CheckWcomReply(JOB_WRITE, frame, 0x7020, 60, 3), kReplyGood);
}

}  // namespace
