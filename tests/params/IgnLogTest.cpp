// The ".ignlog" codec: the events' bytes, the reader's limits and the rebuilt offsets.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "params/IgnLog.h"
#include "support/FileBytes.h"
#include "support/IgnLogFiles.h"
#include "support/TempDir.h"

namespace {

// Starts from all zeros and sets only the named offsets, so comparing against the result also
// proves that every unnamed byte is zero. Each offset must lie below length, because the index is
// not checked.
std::vector<uint8_t> Expected(std::initializer_list<std::pair<int, int>> bytes, int length) {
  std::vector<uint8_t> e(static_cast<std::size_t>(length), 0);
  for (const auto& [at, value] : bytes)
    e[static_cast<std::size_t>(at)] = static_cast<uint8_t>(value);
  return e;
}

// Views the string's bytes without copying them, so the string must outlive the span.
std::span<const uint8_t> Span(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

IgnLogReadResult Parse(const std::string& bytes) {
  return ParseIgnLog(Span(bytes));
}

// Overwrites two bytes in place, low byte first: 12,264 (0x2FE8) becomes E8 2F. The buffer never
// grows, so at + 1 must already exist.
void Put16(std::string& b, std::size_t at, int v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& b, std::size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i));
}

}  // namespace

TEST(IgnLogEvents, LayoutsOfEachType) {
  // Length, type, a zero byte, the milliseconds, then the payload; all other bytes zero.
  std::vector<uint8_t> device = Expected(
      {{0, 84}, {2, 1}, {4, 0x10}, {5, 0x27}, {8, 3}, {9, 'A'}, {10, 'B'}}, kIgnLogDeviceLength);
  // 10000 is 0x2710, stored low byte first as 10 27. Of 0x103 only the low byte, 3, arrives at
  // offset 8.
  EXPECT_EQ(BuildDeviceEvent(10000, 0x103, "AB"), device);

  ParamImage image{};
  // Gives the image the distinct values 1 to 100, so a payload shifted by even one byte would not
  // compare equal.
  std::iota(image.begin(), image.end(), uint8_t{1});
  const std::vector<uint8_t> unit = BuildParamsEvent(70000, EV_UNIT_PARAMS, image);
  ASSERT_EQ(unit.size(), 108u);
  EXPECT_EQ(std::vector<uint8_t>(unit.begin(), unit.begin() + 8),
            (std::vector<uint8_t>{108, 0, 3, 0, 0x70, 0x11, 0x01, 0}));
  EXPECT_EQ(std::vector<uint8_t>(unit.begin() + 8, unit.end()),
            std::vector<uint8_t>(image.begin(), image.end()));

  std::array<uint8_t, kIgnLogMonitorBytes> record{};
  // Marks the first and last record bytes. Behind the 8-byte event header they land at 8 and 8 +
  // 49 = 57, the end of the 58-byte event.
  record[0] = 0xAA;
  record[49] = 0xBB;
  EXPECT_EQ(BuildMonitorEvent(1, record),
            Expected({{0, 58}, {2, 4}, {4, 1}, {8, 0xAA}, {57, 0xBB}}, kIgnLogMonitorLength));

  // The view: the page's low byte, then identifier and sheet of each curve control.
  const IgnLogTabView tabs[] = {{0, 1}, {7, -1}};
  // Identifiers start at 12 and sheets at 62, fifty slots later, so the second control fills bytes
  // 13 and 63. Page -1 and sheet -1 are both stored as 0xFF.
  EXPECT_EQ(BuildViewEvent(0, -1, tabs),
            Expected({{0, 112}, {2, 5}, {8, 0xFF}, {12, 0}, {13, 7}, {62, 1}, {63, 0xFF}},
                     kIgnLogViewLength));
}

TEST(IgnLogEvents, TextsKeepTheirNulAndControlsBeyondFiftyAreCut) {
  // The text field runs from byte 9 to byte 83, the last of the event. Of 100 characters 74
  // remain, because the final byte is kept for the NUL.
  const std::vector<uint8_t> device = BuildDeviceEvent(0, 1, std::string(100, 'x'));
  EXPECT_EQ(std::string(device.begin() + 9, device.begin() + 83), std::string(74, 'x'));
  EXPECT_EQ(device[83], 0);

  // Ten controls more than the event has room for. Without the cut, identifier 50 would land at 12
  // + 50 = 62 and overwrite the first sheet.
  std::vector<IgnLogTabView> many(60, IgnLogTabView{9, 1});
  const std::vector<uint8_t> view = BuildViewEvent(0, 0, many);
  ASSERT_EQ(view.size(), 112u);
  EXPECT_EQ(view[61], 9);   // control 49's identifier
  EXPECT_EQ(view[62], 1);   // control 0's sheet, not control 50's identifier
  EXPECT_EQ(view[111], 1);  // control 49's sheet

  std::vector<uint8_t> header(kIgnLogHeaderMax, 0);
  IgnLogHeaderInfo info;
  // The program line starts at 62 and keeps 185 characters plus a NUL at 247. Byte 248 begins the
  // data length, so a longer copy would corrupt that number.
  info.programLine = std::string(300, 'p');
  InitIgnLogHeader(header, info);
  EXPECT_EQ(header[62 + 184], 'p');
  EXPECT_EQ(header[62 + 185], 0);
  EXPECT_EQ(header[248], 0);
}

// The largest file: 6,000 events, a header of 24,256 bytes, all of them initial events.
TEST(IgnLogReader, TakesTheLargestFileAndReadsItsEvents) {
  IgnLogBuilder log;
  // Time and value both follow k, so the last event can be recognised by 5999 * 10 = 59990 ms and
  // by the value 5999.
  for (int k = 0; k < kIgnLogMaxEvents; ++k) log.Monitor(static_cast<uint32_t>(k * 10), k);
  log.SetInitial(kIgnLogMaxEvents);
  const std::string bytes = log.Bytes();
  // The header is 12,256 bytes plus one 2-byte high word per event: 12,256 + 2 * 6000 = 24,256.
  // The data adds 58 bytes per monitor event.
  ASSERT_EQ(bytes.size(), 24256u + 6000u * 58u);
  const IgnLogReadResult r = Parse(bytes);
  ASSERT_EQ(r.status, IgnLogReadStatus::Read) << r.reason;
  EXPECT_EQ(IgnLogHeaderLength(r.file.header), kIgnLogHeaderMax);
  ASSERT_EQ(r.file.header.size(), static_cast<std::size_t>(kIgnLogHeaderMax));
  const IgnLogEvent last = IgnLogEventAt(r.file.header, r.file.data, 5999);
  EXPECT_EQ(last.type, EV_MONITOR);
  EXPECT_EQ(last.ms, 59990u);
  EXPECT_EQ(last.bytes[9] | (last.bytes[10] << 8), 5999);
}

// A file whose writer left the high words 0 gets them back from the falling low words; high
// words that are there stay, and bytes after the announced data are not read.
TEST(IgnLogReader, RebuildsMissingHighWordsOfTheOffsets) {
  IgnLogBuilder log;
  // Offsets pass 16 bits inside this file: event 1129 starts at 65,482 and event 1130 at 65,540,
  // whose low word is only 4. That fall is what tells the reader to raise the high word.
  for (int k = 0; k < 1500; ++k) log.Monitor(static_cast<uint32_t>(k), k);  // 87,000 bytes
  std::string bytes = log.Bytes();
  const std::size_t highs = kIgnLogHeaderBase;
  std::vector<uint32_t> offsets;
  {
    // Reads the offsets from the untouched file first, as the reference for the file whose high
    // words are cleared below.
    const IgnLogReadResult whole = Parse(bytes);
    ASSERT_EQ(whole.status, IgnLogReadStatus::Read) << whole.reason;
    for (int k = 0; k < 1500; ++k) offsets.push_back(IgnLogEventOffset(whole.file.header, k));
    // Guards the test itself: with offsets that all fit in 16 bits, clearing the high words would
    // change nothing.
    ASSERT_GT(offsets.back(), 65536u);
  }
  for (int k = 0; k < 1500; ++k) Put16(bytes, highs + 2 * static_cast<std::size_t>(k), 0);
  bytes += "trailing bytes";
  const IgnLogReadResult r = Parse(bytes);
  ASSERT_EQ(r.status, IgnLogReadStatus::Read) << r.reason;
  for (int k = 0; k < 1500; ++k) ASSERT_EQ(IgnLogEventOffset(r.file.header, k), offsets[k]) << k;
  // Exactly 87,000 bytes, so the trailing text was left out of the data.
  EXPECT_EQ(r.file.data.size(), 1500u * 58u);
}

// What the reader refuses beyond the window's table of bad files: each field at the first value
// past its limit, next to the same file at the limit.
TEST(IgnLogReader, RefusesEachFieldJustPastItsLimit) {
  IgnLogBuilder log;
  // Three events of 84, 108 and 58 bytes, starting at data offsets 0, 84 and 192. Two of them
  // count as initial, which leaves room to raise that number to the limit of 3.
  log.Device(0, 3, "unit").Pc(0, ParamImage{}).Monitor(5, 100).SetInitial(2);
  const std::string good = log.Bytes();
  ASSERT_EQ(Parse(good).status, IgnLogReadStatus::Read);
  // Start of the data: the fixed header part plus three 2-byte high words. The last event's length
  // is therefore at h + 192 and its type at h + 194.
  const std::size_t h = kIgnLogHeaderBase + 6;
  const uint32_t dataLength = 84 + 108 + 58;

  struct Case {
    const char* name;
    std::function<void(std::string&)> change;
    bool accepted;
  };
  const Case cases[] = {
      {"initial events = n", [](std::string& b) { Put16(b, 252, 3); }, true},
      {"initial events > n", [](std::string& b) { Put16(b, 252, 4); }, false},
      {"negative initial events", [](std::string& b) { Put16(b, 252, 0xFFFF); }, false},
      {"header length not 12,256 + 2 n",
       [](std::string& b) {
         // Announces a header for four events while the count stays at three. The two inserted
         // bytes keep the data where the announced length puts it, so only the mismatch with n can
         // cause the refusal.
         Put16(b, 0, kIgnLogHeaderBase + 8);
         b.insert(h, 2, '\0');
       },
       false},
      {"data length one past the file", [&](std::string& b) { Put32(b, 248, dataLength + 1); },
       false},
      {"data length shorter: last event outside",
       [&](std::string& b) { Put32(b, 248, dataLength - 1); }, false},
      {"unknown type at the bare header length",
       [&](std::string& b) {
         // 8 bytes is a bare event header without payload. An unknown type is accepted at that
         // length, while the next case with 7 bytes is refused.
         Put16(b, h + 192, 8);
         b[h + 194] = 9;
       },
       true},
      {"unknown type shorter than a header",
       [&](std::string& b) {
         Put16(b, h + 192, 7);
         b[h + 194] = 9;
       },
       false},
      {"event header past the data", [&](std::string& b) { Put16(b, 256 + 4, dataLength - 4); },
       false},
      {"event longer than the data left", [&](std::string& b) { Put16(b, h + 192, 59); }, false},
      {"empty file", [](std::string& b) { b.clear(); }, false},
      {"one byte", [](std::string& b) { b.resize(1); }, false},
  };
  for (const Case& c : cases) {
    // Each case changes a fresh copy, so no change carries over into the next one.
    std::string bytes = good;
    c.change(bytes);
    const IgnLogReadResult r = Parse(bytes);
    EXPECT_EQ(r.status == IgnLogReadStatus::Read, c.accepted) << c.name << ": " << r.reason;
    if (!c.accepted) {
      // A refused file must leave nothing half filled for the caller to use.
      EXPECT_TRUE(r.file.header.empty() && r.file.data.empty()) << c.name;
    }
  }
}

TEST(IgnLogReader, LoadsOnlyRegularFilesAndNeverWaitsOnAFifo) {
  TempDir dir;
  IgnLogBuilder log;
  log.Device(0, 3, "unit").Monitor(5, 100);
  log.Write(dir.Path() / "ok.ignlog");
  const IgnLogReadResult ok = LoadIgnLog((dir.Path() / "ok.ignlog").string());
  ASSERT_EQ(ok.status, IgnLogReadStatus::Read) << ok.reason;
  EXPECT_EQ(ok.file.data.size(), 84u + 58u);

  EXPECT_EQ(LoadIgnLog((dir.Path() / "missing.ignlog").string()).status,
            IgnLogReadStatus::CannotOpen);
  EXPECT_EQ(LoadIgnLog(dir.Str()).status, IgnLogReadStatus::CannotOpen);
  const std::string fifo = (dir.Path() / "fifo.ignlog").string();
  // Nobody opens this FIFO for writing, so a plain blocking open for reading would hang the test
  // here instead of failing.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(LoadIgnLog(fifo).status, IgnLogReadStatus::CannotOpen);

  // Cut inside the data on disk.
  const std::string bytes = ReadAll(dir.Path() / "ok.ignlog");
  // One byte short, the file still opens but its announced data length reaches past the end, hence
  // Damaged and not CannotOpen.
  WriteAll(dir.Path() / "cut.ignlog", bytes.substr(0, bytes.size() - 1));
  EXPECT_EQ(LoadIgnLog((dir.Path() / "cut.ignlog").string()).status, IgnLogReadStatus::Damaged);
}
