#pragma once
// The ".ignlog" monitor recording. A file is a header followed by the event data, every number
// little-endian:
//   header: 0 header length (uint16, 12,256 + 2 n), 2 reserved, 4 start time (int32 seconds
//   since 1970), 8..23 four version fields (int32), 24..55 four monitors (left, width, top,
//   height as int16), 56 reserved, 60 unit type key (uint16), 62 program line (186 bytes,
//   NUL-terminated), 248 event data length (uint32), 252 initial events (int16), 254 events n
//   (int16), 256 bits 0..15 of each event's offset (6,000 uint16), 12,256 bits 16..31 (n uint16);
//   event: 0 length (uint16, these 8 bytes included), 2 type, 3 zero, 4 milliseconds since the
//   start (uint32), 8 payload.
// Every byte that no field fills is 0.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "params/ParamImage.h"

constexpr int kIgnLogHeaderBase = 12256;  // the header of a recording without events
constexpr int kIgnLogMaxEvents = 6000;
constexpr int kIgnLogHeaderMax = kIgnLogHeaderBase + 2 * kIgnLogMaxEvents;  // 24,256
constexpr int kIgnLogDataMax = 2000000;  // event data a recording may hold
constexpr int kIgnLogKey = 109;          // the unit type a file must carry
constexpr int kIgnLogMonitors = 4;
constexpr int kIgnLogProgramLineSize = 186;    // bytes 62..247, NUL included
constexpr int kIgnLogConnectionLineSize = 75;  // device event bytes 9..83, NUL included
constexpr int kIgnLogEventHeader = 8;
constexpr int kIgnLogMonitorBytes = 50;  // monitor record bytes 0..49
constexpr int kIgnLogMaxTabs = 50;       // curve controls a view event has room for

// Header offsets.
namespace ignlog {
constexpr int kHeaderLength = 0;
constexpr int kStartTime = 4;
constexpr int kVersion = 8;
constexpr int kMonitors = 24;
constexpr int kKey = 60;
constexpr int kProgramLine = 62;
constexpr int kDataLength = 248;
constexpr int kInitialEvents = 252;
constexpr int kEventCount = 254;
constexpr int kLowOffsets = 256;
constexpr int kHighOffsets = kIgnLogHeaderBase;
}  // namespace ignlog

// Event types and their lengths.
enum : uint8_t {
  EV_DEVICE = 1,
  EV_PC_PARAMS = 2,
  EV_UNIT_PARAMS = 3,
  EV_MONITOR = 4,
  EV_VIEW = 5,
};
constexpr int kIgnLogDeviceLength = 84;
constexpr int kIgnLogParamsLength = 108;
constexpr int kIgnLogMonitorLength = 58;
constexpr int kIgnLogViewLength = 112;
// The length of an event of the type; the bare event header for a type this program does not
// know.
int IgnLogEventLength(int type);

// Little-endian access to a buffer; the caller keeps the offsets inside it.
uint16_t GetU16(std::span<const uint8_t> b, std::size_t at);
uint32_t GetU32(std::span<const uint8_t> b, std::size_t at);
void PutU16(std::span<uint8_t> b, std::size_t at, uint16_t v);
void PutU32(std::span<uint8_t> b, std::size_t at, uint32_t v);

// ---- Events ----

// Each builder returns one whole event of its type, its length as the type table gives it.
// The connection line is an 8-bit text; more than 74 bytes of it are cut off.
std::vector<uint8_t> BuildDeviceEvent(uint32_t ms, int port, std::string_view connectionLine);
// type is EV_PC_PARAMS or EV_UNIT_PARAMS.
std::vector<uint8_t> BuildParamsEvent(uint32_t ms, uint8_t type, const ParamImage& image);
// The monitor record's bytes 0..49.
std::vector<uint8_t> BuildMonitorEvent(uint32_t ms,
                                       std::span<const uint8_t, kIgnLogMonitorBytes> record);
// One curve control as a view event shows it: its identifier and its current sheet.
struct IgnLogTabView {
  uint8_t id = 0;
  int sheet = 0;
};
// The low 8 bits of the active page and of each sheet index; more than 50 controls are cut.
std::vector<uint8_t> BuildViewEvent(uint32_t ms, int activePage,
                                    std::span<const IgnLogTabView> tabs);

// An event of a checked file, read in place.
struct IgnLogEvent {
  int length = 0;
  int type = 0;
  uint32_t ms = 0;
  std::span<const uint8_t> bytes;  // the whole event, header included
};

// ---- Header ----

// What a new recording's header says about the machine and the program.
struct IgnLogMonitor {
  int16_t left = 0;
  int16_t width = 0;
  int16_t top = 0;
  int16_t height = 0;
};
struct IgnLogHeaderInfo {
  int32_t startTime = 0;
  std::array<int32_t, 4> version{};  // major, minor, build, platform id
  std::array<IgnLogMonitor, kIgnLogMonitors> monitors{};
  std::string programLine;  // 8-bit; more than 185 bytes are cut off
};

// The header of a recording without events in a zeroed buffer of kIgnLogHeaderMax bytes.
void InitIgnLogHeader(std::span<uint8_t> header, const IgnLogHeaderInfo& info);
// Enters an event that begins at `offset` in the event data, which is now `dataLength` bytes
// long; there must be room for one more event.
void AddIgnLogEvent(std::span<uint8_t> header, uint32_t offset, uint32_t dataLength);
void SetIgnLogInitialEvents(std::span<uint8_t> header, int count);

int IgnLogHeaderLength(std::span<const uint8_t> header);
int IgnLogEventCount(std::span<const uint8_t> header);
int IgnLogInitialEvents(std::span<const uint8_t> header);
uint32_t IgnLogDataLength(std::span<const uint8_t> header);
int32_t IgnLogStartTime(std::span<const uint8_t> header);
int IgnLogKeyField(std::span<const uint8_t> header);
uint32_t IgnLogEventOffset(std::span<const uint8_t> header, int k);
// Event k of a checked file (0 <= k < n).
IgnLogEvent IgnLogEventAt(std::span<const uint8_t> header, std::span<const uint8_t> data, int k);

// The header (its header length of bytes) followed by the first dataLength bytes of the data.
std::string IgnLogFileBytes(std::span<const uint8_t> header, std::span<const uint8_t> data,
                            std::size_t dataLength);

// ---- Reading ----

enum class IgnLogReadStatus {
  Read,        // checked: every offset and length may be followed
  CannotOpen,  // missing, unreadable or not a regular file
  Damaged,     // cut short, or a field out of its range
};

struct IgnLogFile {
  std::vector<uint8_t> header;  // kIgnLogHeaderMax bytes: the file's header, zeros after it
  std::vector<uint8_t> data;    // the event data, as long as the header says
};

struct IgnLogReadResult {
  IgnLogReadStatus status = IgnLogReadStatus::CannotOpen;
  IgnLogFile file;     // empty unless Read
  std::string reason;  // what a damaged file failed, for the log of a test
};

// Checks a whole file's bytes. It is taken only when every read gets its bytes, 12,256 <=
// header length = 12,256 + 2 n <= 24,256, 1 <= initial events <= n <= 6,000, the data length
// fits the file, and every event lies inside the data and is at least as long as its type. The
// high words of the offsets are rebuilt where a file lacks them. The key is not checked here.
IgnLogReadResult ParseIgnLog(std::span<const uint8_t> bytes);
// Reads and checks a file; it reads no more than the header and the data it announces.
IgnLogReadResult LoadIgnLog(const std::string& path);
