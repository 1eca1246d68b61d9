#include "tools/unitsim/RequestParser.h"

#include <algorithm>

#include "comm/FrameProtocol.h"
#include "tools/unitsim/SimFrames.h"

int RequestParser::WcomAt(size_t s, int* length) const {
  const size_t avail = pending_.size() - s;
  const uint8_t* p = pending_.data() + s;
  for (size_t i = 0; i < 7 && i < avail; ++i)
    if (p[i] != simframe::kSync[i]) return -1;
  if (avail < 8) return 0;
  const uint8_t nibble = p[7] & 0xF0;
  if (nibble != simframe::kCrc && nibble != simframe::kWordSum) return -1;
  if (avail < static_cast<size_t>(simframe::kWHeader)) return 0;
  const int n = p[12] | (p[13] << 8);
  if (n > simframe::kWMaxData) return -1;
  if (avail < static_cast<size_t>(n + simframe::kWOverhead)) return 0;
  return simframe::WFrameValid(p, static_cast<int>(avail), length) ? 1 : -1;
}

int RequestParser::IgnAt(size_t s, int* dataLength) const {
  if (pending_[s] & simframe::kIgnReplyBit) return -1;  // requests have bit 7 clear
  const size_t avail = pending_.size() - s;
  const uint8_t* p = pending_.data() + s;
  int result = -1;
  // Requests of the other IGN sizes (the search probes them all) are taken as frames too, so
  // that their bytes never combine with the next request into a false frame.
  for (int n : {50, 100, 150, 300}) {
    if (avail < static_cast<size_t>(n + simframe::kIgnOverhead)) {
      result = 0;
      continue;
    }
    if (!simframe::IgnFrameValid(p, n)) continue;
    // Command 0 is the reset, which carries its code; a zero command without it is the zero
    // data of a cut frame, not a request.
    if (p[0] == simframe::kIgnReset && n == kIgnData &&
        (p[1 + kResetCodeOffset] != kResetCode[0] || p[2 + kResetCodeOffset] != kResetCode[1]))
      continue;
    *dataLength = n;
    return 1;
  }
  return result;
}

void RequestParser::Drop(size_t count) {
  pending_.erase(pending_.begin(), pending_.begin() + count);
  std::vector<size_t> kept;
  for (size_t at : starts_)
    if (at >= count) kept.push_back(at - count);
  starts_ = std::move(kept);
}

bool RequestParser::TakeAt(size_t s, std::vector<SimRequest>& out) {
  int wlen = 0, ignData = 0;
  const bool w = WcomAt(s, &wlen) == 1;
  if (!w && IgnAt(s, &ignData) != 1) return false;
  SimRequest r;
  const uint8_t* p = pending_.data() + s;
  if (w) {
    r.wcom = true;
    r.wordSum = (p[7] & 0xF0) == simframe::kWordSum;
    r.command = p[8] | (p[9] << 8);
    r.address = p[10] | (p[11] << 8);
    r.data.assign(p + simframe::kWHeader, p + wlen - 2);
  } else {
    wlen = ignData + simframe::kIgnOverhead;
    r.command = p[0];
    r.data.assign(p + 1, p + 1 + ignData);
  }
  r.frame.assign(p, p + wlen);
  out.push_back(std::move(r));
  Drop(s + wlen);  // noise before the frame goes with it
  return true;
}

std::vector<SimRequest> RequestParser::Push(const uint8_t* bytes, int count) {
  if (count <= 0) return {};
  starts_.push_back(pending_.size());
  pending_.insert(pending_.end(), bytes, bytes + count);
  std::vector<SimRequest> out;
  for (;;) {
    // A frame that begins where a burst of bytes began wins over one found by sliding: the
    // program writes each frame at once, and sliding alone can pair the tail of a cut frame with
    // the head of the next one.
    bool found = false;
    for (size_t at : std::vector<size_t>(starts_))
      if (at < pending_.size() && TakeAt(at, out)) {
        found = true;
        break;
      }
    for (size_t s = 0; !found && s < pending_.size(); ++s) found = TakeAt(s, out);
    if (found) continue;

    // Nothing complete: drop what can never start a frame, bounded by the longest frame.
    size_t keepFrom = pending_.size();
    for (size_t s = 0; s < pending_.size() && keepFrom == pending_.size(); ++s) {
      int unused;
      if (WcomAt(s, &unused) == 0 || IgnAt(s, &unused) == 0) keepFrom = s;
    }
    Drop(keepFrom);
    if (pending_.size() > static_cast<size_t>(2 * (simframe::kWOverhead + simframe::kWMaxData)))
      Drop(pending_.size() - (simframe::kWOverhead + simframe::kWMaxData));
    return out;
  }
}
