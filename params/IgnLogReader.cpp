// Reading an ".ignlog" file: nothing of it is used before every field that the player follows
// has been checked against the file and the limits of a recording.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

#include "params/IgnLog.h"

namespace {

// Where the reader's bytes come from: `size` bytes, of which `read` fills a span from an
// offset, false when it cannot get all of them.
struct ByteSource {
  uint64_t size = 0;
  std::function<bool(uint64_t at, std::span<uint8_t> into)> read;
};

IgnLogReadResult Damaged(std::string reason) {
  IgnLogReadResult r;
  r.status = IgnLogReadStatus::Damaged;
  r.reason = std::move(reason);
  return r;
}

// Files whose writer left the high words of the offsets 0 get them back: each time the low
// word falls, the data has passed another 64 KB. High words that are there stay as they are.
void RebuildHighWords(std::span<uint8_t> header, int n) {
  uint16_t high = 0;
  for (int k = 1; k < n; ++k) {
    const std::size_t i = static_cast<std::size_t>(k);
    if (GetU16(header, ignlog::kLowOffsets + 2 * i) <
        GetU16(header, ignlog::kLowOffsets + 2 * (i - 1)))
      ++high;
    if (GetU16(header, ignlog::kHighOffsets + 2 * i) == 0)
      PutU16(header, ignlog::kHighOffsets + 2 * i, high);
  }
}

IgnLogReadResult Take(const ByteSource& source) {
  IgnLogFile f;
  f.header.assign(kIgnLogHeaderMax, 0);
  const std::span<uint8_t> header(f.header);
  if (!source.read(0, header.first(2))) return Damaged("cut short in the header length");
  const int h = IgnLogHeaderLength(header);
  if (h < kIgnLogHeaderBase || h > kIgnLogHeaderMax) return Damaged("header length out of range");
  if (!source.read(2, header.subspan(2, static_cast<std::size_t>(h) - 2)))
    return Damaged("cut short in the header");
  const int n = IgnLogEventCount(header);
  const int initial = IgnLogInitialEvents(header);
  if (n < 1 || n > kIgnLogMaxEvents) return Damaged("event count out of range");
  if (initial < 1 || initial > n) return Damaged("initial events out of range");
  if (h != kIgnLogHeaderBase + 2 * n) return Damaged("header length does not match the events");
  const uint64_t dataLength = IgnLogDataLength(header);
  if (dataLength > source.size - std::min<uint64_t>(source.size, static_cast<uint64_t>(h)))
    return Damaged("data length past the end of the file");
  f.data.resize(static_cast<std::size_t>(dataLength));
  if (!source.read(static_cast<uint64_t>(h), f.data)) return Damaged("cut short in the data");

  RebuildHighWords(header, n);
  for (int k = 0; k < n; ++k) {
    const uint64_t at = IgnLogEventOffset(header, k);
    if (at + kIgnLogEventHeader > dataLength)
      return Damaged("event " + std::to_string(k) + " outside the data");
    const std::size_t i = static_cast<std::size_t>(at);
    const int length = GetU16(f.data, i);
    const int type = f.data[i + 2];
    if (length < IgnLogEventLength(type))
      return Damaged("event " + std::to_string(k) + " shorter than its type");
    if (at + static_cast<uint64_t>(length) > dataLength)
      return Damaged("event " + std::to_string(k) + " reaches past the data");
  }
  IgnLogReadResult r;
  r.status = IgnLogReadStatus::Read;
  r.file = std::move(f);
  return r;
}

bool ReadFully(int fd, uint64_t at, std::span<uint8_t> into) {
  std::size_t done = 0;
  while (done < into.size()) {
    const ssize_t got =
        ::pread(fd, into.data() + done, into.size() - done, static_cast<off_t>(at + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

}  // namespace

IgnLogReadResult ParseIgnLog(std::span<const uint8_t> bytes) {
  ByteSource source;
  source.size = bytes.size();
  source.read = [bytes](uint64_t at, std::span<uint8_t> into) {
    if (at > bytes.size() || into.size() > bytes.size() - at) return false;
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), into.size(), into.begin());
    return true;
  };
  return Take(source);
}

IgnLogReadResult LoadIgnLog(const std::string& path) {
  // Non-blocking, so that a FIFO in place of the file cannot hold the window.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {};
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return {};
  }
  ByteSource source;
  source.size = static_cast<uint64_t>(st.st_size);
  source.read = [fd](uint64_t at, std::span<uint8_t> into) { return ReadFully(fd, at, into); };
  IgnLogReadResult r = Take(source);
  ::close(fd);
  return r;
}
