// The ".ignlog" events and header: building them for a recording and reading the fields of a
// checked file.
#include <algorithm>

#include "params/IgnLog.h"

namespace {

// The whole event starts as zeros, so byte 3 and any payload byte a builder leaves alone are 0 in
// the file.
std::vector<uint8_t> EventFrame(int length, uint8_t type, uint32_t ms) {
  std::vector<uint8_t> e(static_cast<std::size_t>(length), 0);
  PutU16(e, 0, static_cast<uint16_t>(length));
  e[2] = type;
  PutU32(e, 4, ms);
  return e;
}

// Copies at most size - 1 bytes of the text, so the field always keeps its NUL.
void PutText(std::span<uint8_t> b, std::size_t at, std::size_t size, std::string_view text) {
  // No NUL is written here: the field must be zeroed beforehand. With size 75 at offset 9, an
  // 80-byte text fills bytes 9..82 and byte 83 stays 0.
  const std::size_t n = std::min(text.size(), size - 1);
  std::copy_n(text.begin(), n, b.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

int IgnLogEventLength(int type) {
  switch (type) {
    case EV_DEVICE:
      return kIgnLogDeviceLength;
    case EV_PC_PARAMS:
    case EV_UNIT_PARAMS:
      return kIgnLogParamsLength;
    case EV_MONITOR:
      return kIgnLogMonitorLength;
    case EV_VIEW:
      return kIgnLogViewLength;
    default:
      // The reader takes this length as a minimum, so an event of an unknown type passes with its
      // 8 header bytes alone.
      return kIgnLogEventHeader;
  }
}

uint16_t GetU16(std::span<const uint8_t> b, std::size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

uint32_t GetU32(std::span<const uint8_t> b, std::size_t at) {
  // Each byte is widened to unsigned before the shift; as a plain int, a top byte of 0x80 or more
  // would be shifted into the sign bit.
  return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
         (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

void PutU16(std::span<uint8_t> b, std::size_t at, uint16_t v) {
  b[at] = static_cast<uint8_t>(v & 0xFF);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}

void PutU32(std::span<uint8_t> b, std::size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    b[at + static_cast<std::size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

std::vector<uint8_t> BuildDeviceEvent(uint32_t ms, int port, std::string_view connectionLine) {
  std::vector<uint8_t> e = EventFrame(kIgnLogDeviceLength, EV_DEVICE, ms);
  e[8] = static_cast<uint8_t>(port & 0xFF);
  PutText(e, 9, kIgnLogConnectionLineSize, connectionLine);
  return e;
}

std::vector<uint8_t> BuildParamsEvent(uint32_t ms, uint8_t type, const ParamImage& image) {
  std::vector<uint8_t> e = EventFrame(kIgnLogParamsLength, type, ms);
  // The 108-byte event leaves 100 bytes after its header, so the image must not be longer than
  // that.
  std::copy(image.begin(), image.end(), e.begin() + kIgnLogEventHeader);
  return e;
}

std::vector<uint8_t> BuildMonitorEvent(uint32_t ms,
                                       std::span<const uint8_t, kIgnLogMonitorBytes> record) {
  std::vector<uint8_t> e = EventFrame(kIgnLogMonitorLength, EV_MONITOR, ms);
  // The span's fixed extent makes the record exactly 50 bytes, which with the 8-byte header fills
  // the 58-byte event.
  std::copy(record.begin(), record.end(), e.begin() + kIgnLogEventHeader);
  return e;
}

std::vector<uint8_t> BuildViewEvent(uint32_t ms, int activePage,
                                    std::span<const IgnLogTabView> tabs) {
  std::vector<uint8_t> e = EventFrame(kIgnLogViewLength, EV_VIEW, ms);
  e[8] = static_cast<uint8_t>(activePage & 0xFF);
  const std::size_t count = std::min<std::size_t>(tabs.size(), kIgnLogMaxTabs);
  for (std::size_t i = 0; i < count; ++i) {
    // Identifiers take bytes 12..61 and sheets 62..111, the end of the event. A 51st control would
    // put its identifier over the first sheet, hence the cut above.
    e[12 + i] = tabs[i].id;
    e[62 + i] = static_cast<uint8_t>(tabs[i].sheet & 0xFF);
  }
  return e;
}

// Writes only the fields it knows, so the reserved bytes and the rest of the program line are 0
// only because the buffer came in zeroed.
void InitIgnLogHeader(std::span<uint8_t> header, const IgnLogHeaderInfo& info) {
  PutU16(header, ignlog::kHeaderLength, kIgnLogHeaderBase);
  PutU32(header, ignlog::kStartTime, static_cast<uint32_t>(info.startTime));
  for (std::size_t i = 0; i < info.version.size(); ++i)
    PutU32(header, ignlog::kVersion + 4 * i, static_cast<uint32_t>(info.version[i]));
  for (std::size_t i = 0; i < info.monitors.size(); ++i) {
    const IgnLogMonitor& m = info.monitors[i];
    // Each monitor takes 8 bytes: the last one begins at 24 + 24 = 48 and ends at byte 55.
    const std::size_t at = ignlog::kMonitors + 8 * i;
    PutU16(header, at, static_cast<uint16_t>(m.left));
    PutU16(header, at + 2, static_cast<uint16_t>(m.width));
    PutU16(header, at + 4, static_cast<uint16_t>(m.top));
    PutU16(header, at + 6, static_cast<uint16_t>(m.height));
  }
  PutU16(header, ignlog::kKey, kIgnLogKey);
  PutText(header, ignlog::kProgramLine, kIgnLogProgramLineSize, info.programLine);
  PutU32(header, ignlog::kDataLength, 0);
  PutU16(header, ignlog::kInitialEvents, 0);
  PutU16(header, ignlog::kEventCount, 0);
}

// The old event count is the index of the new table entry, so it is read before it is raised. With
// 6,000 events already entered, the next low word would land on the first high word at 12,256.
void AddIgnLogEvent(std::span<uint8_t> header, uint32_t offset, uint32_t dataLength) {
  const std::size_t n = static_cast<std::size_t>(IgnLogEventCount(header));
  // An offset of 70,000 is split into low word 4,464 and high word 1 (65,536 + 4,464).
  PutU16(header, ignlog::kLowOffsets + 2 * n, static_cast<uint16_t>(offset & 0xFFFF));
  PutU16(header, ignlog::kHighOffsets + 2 * n, static_cast<uint16_t>(offset >> 16));
  // Only the high-word table grows the header, by 2 bytes per event; the low-word table has its
  // full size from the start.
  PutU16(header, ignlog::kHeaderLength, static_cast<uint16_t>(IgnLogHeaderLength(header) + 2));
  PutU16(header, ignlog::kEventCount, static_cast<uint16_t>(n + 1));
  PutU32(header, ignlog::kDataLength, dataLength);
}

// InitIgnLogHeader leaves this count 0, which the reader rejects, so it must be set to 1..n before
// the recording is written out.
void SetIgnLogInitialEvents(std::span<uint8_t> header, int count) {
  PutU16(header, ignlog::kInitialEvents, static_cast<uint16_t>(count));
}

int IgnLogHeaderLength(std::span<const uint8_t> header) {
  return GetU16(header, ignlog::kHeaderLength);
}

int IgnLogEventCount(std::span<const uint8_t> header) {
  // The field is signed: 0xFFFF reads as -1 and fails the reader's range check instead of passing
  // as 65,535.
  return static_cast<int16_t>(GetU16(header, ignlog::kEventCount));
}

int IgnLogInitialEvents(std::span<const uint8_t> header) {
  return static_cast<int16_t>(GetU16(header, ignlog::kInitialEvents));
}

uint32_t IgnLogDataLength(std::span<const uint8_t> header) {
  return GetU32(header, ignlog::kDataLength);
}

int32_t IgnLogStartTime(std::span<const uint8_t> header) {
  return static_cast<int32_t>(GetU32(header, ignlog::kStartTime));
}

int IgnLogKeyField(std::span<const uint8_t> header) {
  return GetU16(header, ignlog::kKey);
}

// Joins the two words that AddIgnLogEvent split. In a file that lacks high words the result is
// right only after the reader has rebuilt them.
uint32_t IgnLogEventOffset(std::span<const uint8_t> header, int k) {
  const std::size_t i = static_cast<std::size_t>(k);
  return GetU16(header, ignlog::kLowOffsets + 2 * i) |
         (static_cast<uint32_t>(GetU16(header, ignlog::kHighOffsets + 2 * i)) << 16);
}

// Follows the offset and length without checking them, which is why the file must have passed the
// reader. The returned bytes are a view into data and are valid only as long as that buffer.
IgnLogEvent IgnLogEventAt(std::span<const uint8_t> header, std::span<const uint8_t> data, int k) {
  const uint32_t at = IgnLogEventOffset(header, k);
  IgnLogEvent e;
  e.length = GetU16(data, at);
  e.type = data[at + 2];
  e.ms = GetU32(data, at + 4);
  e.bytes = data.subspan(at, static_cast<std::size_t>(e.length));
  return e;
}

std::string IgnLogFileBytes(std::span<const uint8_t> header, std::span<const uint8_t> data,
                            std::size_t dataLength) {
  // The length comes from the header field and not from the buffer, which may be larger: with 3
  // events, 12,262 bytes are written and the event data follows directly.
  const std::size_t h = static_cast<std::size_t>(IgnLogHeaderLength(header));
  std::string bytes;
  bytes.reserve(h + dataLength);
  bytes.append(reinterpret_cast<const char*>(header.data()), h);
  bytes.append(reinterpret_cast<const char*>(data.data()), dataLength);
  return bytes;
}
