#include "tools/unitsim/RequestParser.h"

#include <algorithm>

#include "comm/FrameCheck.h"
#include "comm/FrameProtocol.h"

int RequestParser::WcomAt(size_t s, int* length) const {
  const size_t avail = pending_.size() - s;
  const uint8_t* p = pending_.data() + s;
  for (size_t i = 0; i < 7 && i < avail; ++i)
    if (p[i] != kWcomSync[i]) return -1;
  if (avail < 8) return 0;
  const uint8_t nibble = p[7] & 0xF0;
  if (nibble != kWcomKindCrc && nibble != kWcomKindSum) return -1;
  if (avail < static_cast<size_t>(kWcomHeaderSize)) return 0;
  const int n = p[12] | (p[13] << 8);
  if (n > kWcomMaxRecvData) return -1;
  if (avail < static_cast<size_t>(n + kWcomOverhead)) return 0;
  return WcomFrameValid(p, static_cast<int>(avail), length) ? 1 : -1;
}

int RequestParser::IgnAt(size_t s) const {
  if (pending_[s] & kIgnReplyBit) return -1;  // requests have bit 7 clear
  if (pending_.size() - s < static_cast<size_t>(kIgnData + kIgnOverhead)) return 0;
  return IgnFrameValid(pending_.data() + s, kIgnData) ? 1 : -1;
}

std::vector<SimRequest> RequestParser::Push(const uint8_t* bytes, int count) {
  pending_.insert(pending_.end(), bytes, bytes + count);
  std::vector<SimRequest> out;
  for (;;) {
    size_t keepFrom = pending_.size();
    bool found = false;
    for (size_t s = 0; s < pending_.size() && !found; ++s) {
      int wlen = 0;
      const int w = WcomAt(s, &wlen);
      const int g = IgnAt(s);
      if (w == 0 || g == 0) keepFrom = std::min(keepFrom, s);
      if (w != 1 && g != 1) continue;
      SimRequest r;
      const uint8_t* p = pending_.data() + s;
      if (w == 1) {
        r.wcom = true;
        r.wordSum = (p[7] & 0xF0) == kWcomKindSum;
        r.command = p[8] | (p[9] << 8);
        r.address = p[10] | (p[11] << 8);
        r.data.assign(p + kWcomHeaderSize, p + wlen - 2);
        r.frame.assign(p, p + wlen);
      } else {
        wlen = kIgnData + kIgnOverhead;
        r.command = p[0];
        r.data.assign(p + 1, p + 1 + kIgnData);
        r.frame.assign(p, p + wlen);
      }
      out.push_back(std::move(r));
      pending_.erase(pending_.begin(), pending_.begin() + s + wlen);
      found = true;
    }
    if (found) continue;
    // Nothing complete: drop what can never start a frame, bounded by the longest frame.
    pending_.erase(pending_.begin(), pending_.begin() + keepFrom);
    if (pending_.size() > static_cast<size_t>(2 * kWcomMaxFrame))
      pending_.erase(pending_.begin(), pending_.end() - kWcomMaxFrame);
    return out;
  }
}
