// Random and cut ".ignlog" files: the reader never reads outside what it was given, and every
// file it takes can be walked event by event as the player walks it. Run under AddressSanitizer
// and UndefinedBehaviorSanitizer, a stray read fails the test.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "params/IgnLog.h"
#include "support/IgnLogFiles.h"

namespace {

std::span<const uint8_t> Span(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// Every byte of every event of a taken file, as the player reads them.
unsigned WalkEvents(const IgnLogFile& file) {
  unsigned sum = 0;
  const int n = IgnLogEventCount(file.header);
  for (int k = 0; k < n; ++k) {
    const IgnLogEvent e = IgnLogEventAt(file.header, file.data, k);
    for (uint8_t b : e.bytes) sum += b;
    sum += e.ms;
  }
  return sum;
}

std::string SampleFile() {
  ParamImage image{};
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 7);
  IgnLogBuilder log;
  log.Device(0, 3, "unit line").Pc(0, image).Unit(0, image).View(0, 0, 1).SetInitial(4);
  for (int k = 0; k < 40; ++k) {
    log.Monitor(static_cast<uint32_t>(100 * k), 1000 + k);
    if (k % 10 == 0) log.Pc(static_cast<uint32_t>(100 * k + 5), image);
  }
  return log.Bytes();
}

}  // namespace

TEST(IgnLogRobustness, EveryCutOfAFileIsRefused) {
  const std::string whole = SampleFile();
  ASSERT_EQ(ParseIgnLog(Span(whole)).status, IgnLogReadStatus::Read);
  for (std::size_t size = 0; size < whole.size(); ++size) {
    const std::string cut = whole.substr(0, size);
    ASSERT_EQ(ParseIgnLog(Span(cut)).status, IgnLogReadStatus::Damaged) << size;
  }
}

// Bytes changed at random, most of them in the fields the reader follows (the counts, the data
// length, the offset tables and the events' length and type bytes).
TEST(IgnLogRobustness, RandomlyChangedFilesAreTakenOnlyWhenSafe) {
  const std::string whole = SampleFile();
  std::mt19937 random(20240611);
  auto pick = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  int taken = 0;
  volatile unsigned sink = 0;  // keeps the walk's reads
  for (int round = 0; round < 4000; ++round) {
    std::string bytes = whole;
    const int changes = 1 + static_cast<int>(pick(6));
    for (int c = 0; c < changes; ++c) {
      std::size_t at = 0;
      switch (pick(5)) {
        case 0:
          at = pick(8);  // header length and start
          break;
        case 1:
          at = 248 + pick(8);  // data length and counts
          break;
        case 2:
          at = 256 + pick(2 * 45);  // low offsets
          break;
        case 3:
          at = kIgnLogHeaderBase + pick(2 * 45);  // high offsets
          break;
        default:
          at = pick(bytes.size());
          break;
      }
      bytes[at] = static_cast<char>(pick(256));
    }
    if (pick(4) == 0) bytes.resize(pick(bytes.size()) + 1);
    const IgnLogReadResult r = ParseIgnLog(Span(bytes));
    if (r.status != IgnLogReadStatus::Read) continue;
    ++taken;
    sink = sink + WalkEvents(r.file);
  }
  EXPECT_GT(taken, 0);  // some changes (a start time, a payload byte) leave a good file
}

// Noise with a header length in range, so that the reader gets past its first check.
TEST(IgnLogRobustness, NoiseNeverCrashesTheReader) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> size(0, 30000);
  for (int round = 0; round < 300; ++round) {
    std::string bytes(static_cast<std::size_t>(size(random)), '\0');
    for (char& b : bytes) b = static_cast<char>(byte(random));
    if (bytes.size() >= 256) {
      const int n = 1 + round % 20;
      const int hl = kIgnLogHeaderBase + 2 * n;
      bytes[0] = static_cast<char>(hl & 0xFF);
      bytes[1] = static_cast<char>(hl >> 8);
      bytes[252] = 1;
      bytes[253] = 0;
      bytes[254] = static_cast<char>(n);
      bytes[255] = 0;
    }
    const IgnLogReadResult r = ParseIgnLog(Span(bytes));
    if (r.status == IgnLogReadStatus::Read) {
      volatile unsigned sink = WalkEvents(r.file);
      static_cast<void>(sink);
    }
  }
}
