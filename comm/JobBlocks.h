#pragma once
// The job engine's pure parts: which block of a job goes out next, the request that carries it
// and whether a reply answers it. No thread, no port: a table test drives them directly.
#include <cstdint>

struct JobBlock {
  int Start = 0;
  int Length = 0;  // 0: no block left, the job is done
};

// W frames: the block starts at the first marked address in [position, end); it grows to each
// further marked address while it stays at most `blockBytes` long, and the search stops at the
// 52nd unmarked address in a row after its last marked one, so gaps of up to 51 are bridged.
JobBlock ChooseWcomBlock(const uint8_t* mask, int position, int end, int blockBytes);

// IGN frames: the aligned blocks [b * B, b * B + B) from the one holding `position` to the one
// holding end - 1; the first that holds a marked address (mask read below `maskSize` only). It
// is always B long.
JobBlock ChooseIgnBlock(const uint8_t* mask, int maskSize, int position, int end, int blockBytes);

// The highest IGN block index a job may use (reads and writes stay below the index whose reply
// command would be read as a status block; status below 16; information and raw only block 0).
int IgnMaxBlockIndex(int job);

// The request of a block. `data` holds the block's bytes (W: `length` of them; IGN: B of them,
// zero past the arrays). Writes into `target` and returns the frame length; sets *expectedReply
// (W: the request's command, -1 for a job without a request; IGN: 0x80 + the command byte).
// 0 when the job or protocol has no request.
struct JobRequestArgs {
  int Job = 0;
  int Protocol = 0;
  int Address = 0;  // the block's start
  int Length = 0;   // the block's data bytes
  int BlockBytes = 0;
  const uint8_t* Data = nullptr;
  int StatusValue = 0;              // IGN status: the value in the last data byte(s)
  const int* RawCommand = nullptr;  // W raw: command, address, length
};
int BuildJobRequest(const JobRequestArgs& args, uint8_t* target, int* expectedReply);

// Verdicts on a frame received while a block waits for its reply.
enum : int {
  kReplyIgnored = 0,  // not the reply (W: other command or kind); keep waiting
  kReplyBad = 1,      // the reply, but wrong: send the block again
  kReplyGood = 2,
};

// The address an IGN reply command carries data for: k = command & 0x3F (& 0x0F from 48 on),
// k * B, less B for reads and writes.
int IgnReplyAddress(int job, uint8_t command, int blockBytes);

// An IGN reply (frame from its command byte, B data bytes) against the waiting block. For
// writes `sent` holds the block's B bytes that the reply must echo.
int CheckIgnReply(int job, const uint8_t* frame, int blockBytes, int expectedReply, int position,
                  const uint8_t* sent);

// A W reply frame against the waiting block.
int CheckWcomReply(int job, const uint8_t* frame, int expectedReply, int position, int blockLength);
