/*
 * Cuts a job into blocks, builds the request for each block and judges the reply. A marked address
 * in the mask is one still to be transferred by a block; the chooser returns the range,
 * BuildJobRequest turns it into a frame and sets the expected reply, and the matching check
 * function compares the received frame with that value and the block's start. Nothing is kept
 * between calls, so the caller carries the position and the expected reply along.
 */
#include "comm/JobBlocks.h"

#include <algorithm>

#include "comm/CComCom.h"
#include "comm/FrameBuild.h"
#include "comm/FrameProtocol.h"

namespace {

// Runs of up to this many unmarked addresses are sent inside a W block rather than starting a
// new frame.
constexpr int kWcomBridge = 51;

}  // namespace

JobBlock ChooseWcomBlock(const uint8_t* mask, int position, int end, int blockBytes) {
  JobBlock block;
  if (blockBytes <= 0) return block;
  int start = std::max(position, 0);
  while (start < end && !mask[start]) ++start;
  if (start >= end) return block;
  // `last` moves only to marked addresses, so a block never ends in unmarked ones. With marks at
  // 10 and 62 the 51 addresses between are bridged and the length is 62 - 10 + 1 = 53; with marks
  // at 10 and 63 the block is address 10 alone.
  int last = start;
  int unmarked = 0;
  for (int a = start + 1; a < end; ++a) {
    if (mask[a]) {
      if (a - start + 1 > blockBytes) break;
      last = a;
      unmarked = 0;
    } else if (++unmarked > kWcomBridge) {
      break;
    }
  }
  block.Start = start;
  block.Length = last - start + 1;
  return block;
}

JobBlock ChooseIgnBlock(const uint8_t* mask, int maskSize, int position, int end, int blockBytes) {
  JobBlock block;
  if (blockBytes <= 0 || end <= 0) return block;
  // Rounding down to a whole block means that marks before `position` in the same block count too:
  // position 120 with blocks of 50 starts the search at 100.
  const int first = std::max(position, 0) / blockBytes;
  const int lastBlock = (end - 1) / blockBytes;
  for (int b = first; b <= lastBlock; ++b) {
    const int from = b * blockBytes;
    // The last block may reach past the mask; only the scan is cut short, the block keeps its full
    // length.
    const int to = std::min(from + blockBytes, maskSize);
    for (int a = from; a < to; ++a) {
      if (mask[a]) {
        block.Start = from;
        block.Length = blockBytes;
        return block;
      }
    }
  }
  return block;
}

int IgnMaxBlockIndex(int job) {
  switch (job) {
    case JOB_READ:
    case JOB_WRITE:
      // Reply 0x81 + b / 0xC1 + b carries k = b + 1; from k = 48 on the address rule reads it as
      // a status block, so b = 46 is the last block whose reply can be matched.
      return 46;
    case JOB_STATUS:
      // A status reply is 0xB0 + b, and IgnReplyAddress keeps four bits of b, so 15 is the highest
      // index it can recover.
      return 15;
    default:
      return 0;
  }
}

int BuildJobRequest(const JobRequestArgs& a, uint8_t* target, int* expectedReply) {
  *expectedReply = -1;
  if (IsWcomProtocol(a.Protocol)) {
    const uint32_t sum = a.Protocol == kProtocolWcoms ? kWcomFlagSum : 0;
    // Information and read requests send the wanted length as their data, low byte first. The
    // array is declared outside the switch so that `data` still points to a live object when the
    // frame is built.
    uint8_t length[2] = {static_cast<uint8_t>(a.Length), static_cast<uint8_t>(a.Length >> 8)};
    int command = -1;
    int address = a.Address;
    int dataLength = 0;
    const uint8_t* data = nullptr;
    switch (a.Job) {
      case JOB_INFO:
        command = kWcomCmdInfo;
        dataLength = 2;
        data = length;
        break;
      case JOB_READ:
        command = kWcomCmdRead;
        dataLength = 2;
        data = length;
        break;
      case JOB_WRITE:
        command = kWcomCmdWrite;
        dataLength = a.Length;
        data = a.Data;
        break;
      case JOB_STATUS:
        command = kWcomCmdStatus;
        dataLength = a.Length;
        data = a.Data;
        break;
      case JOB_RAW:
        if (!a.RawCommand) return 0;
        command = a.RawCommand[0] & 0xFFFF;
        address = a.RawCommand[1];
        dataLength = std::clamp(a.RawCommand[2], 0, kWcomMaxSendData);
        break;
      default:
        return 0;
    }
    *expectedReply = command;
    // The sum flag goes only to the builder; the expected reply stays the bare 16-bit command that
    // CheckWcomReply reads from the frame.
    return BuildWcomFrame(target, static_cast<uint32_t>(command) | sum, address, dataLength, data);
  }
  if (!IsIgnProtocol(a.Protocol) || a.BlockBytes <= 0) return 0;
  const int b = a.Address / a.BlockBytes;
  int base = 0;
  int value = 0;
  switch (a.Job) {
    case JOB_INFO:
      base = kIgnCmdInfo;
      break;
    case JOB_READ:
      base = kIgnCmdRead;
      break;
    case JOB_WRITE:
      base = kIgnCmdWrite;
      break;
    case JOB_STATUS:
      base = kIgnCmdStatus;
      value = a.StatusValue;
      break;
    case JOB_RAW:
      base = kIgnCmdReset;
      break;
    default:
      return 0;
  }
  // A read at address 100 with blocks of 50 has index 2, so command 0x41 + 2 = 0x43 and expected
  // reply 0xC3.
  const int index = (a.Job == JOB_INFO || a.Job == JOB_RAW) ? 0 : b;
  *expectedReply = (kIgnReplyBit + base + index) & 0xFF;
  return BuildIgnFrame(a.Protocol, target, base, index, a.Data, value);
}

int IgnReplyAddress(int job, uint8_t command, int blockBytes) {
  int k = command & 0x3F;
  if (k >= 48) k &= 0x0F;
  int address = k * blockBytes;
  // Read and write commands start one above a multiple of 64, so k is one too high: reply 0xC3
  // gives k = 3, and 3 * 50 - 50 = 100.
  if (job == JOB_READ || job == JOB_WRITE) address -= blockBytes;
  return address;
}

int CheckIgnReply(int job, const uint8_t* frame, int blockBytes, int expectedReply, int position,
                  const uint8_t* sent) {
  if (frame[0] != expectedReply) return kReplyBad;
  if (IgnReplyAddress(job, frame[0], blockBytes) != position) return kReplyBad;
  if (job == JOB_WRITE && !std::equal(frame + 1, frame + 1 + blockBytes, sent)) return kReplyBad;
  return kReplyGood;
}

int CheckWcomReply(int job, const uint8_t* frame, int expectedReply, int position,
                   int blockLength) {
  const int command = frame[8] | (frame[9] << 8);
  // A frame of another kind or command leaves the block waiting; only after this match can a wrong
  // address or length count as a bad reply.
  if ((frame[7] & 0x0F) != kWcomKindReply || command != expectedReply) return kReplyIgnored;
  const int address = frame[10] | (frame[11] << 8);
  const int length = frame[12] | (frame[13] << 8);
  if (address != position) return kReplyBad;
  if ((job == JOB_INFO || job == JOB_READ || job == JOB_STATUS) && length != blockLength)
    return kReplyBad;
  return kReplyGood;
}
