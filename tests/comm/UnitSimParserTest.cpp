// The simulated unit's request receiver and its command line, without a line.
#include <gtest/gtest.h>

#include "comm/FrameBuild.h"
#include "comm/FrameBytes.h"
#include "comm/FrameProtocol.h"
#include "support/TempDir.h"
#include "tools/unitsim/RequestParser.h"
#include "tools/unitsim/UnitSimOptions.h"

#include <fstream>

namespace {

// The builder returns the frame length, 52 bytes: a command byte, 50 data bytes and a check byte.
// The cut after byte 30 further down relies on it.
Bytes Ign(int command) {
  uint8_t f[302];
  const int n = BuildIgn50Frame(f, command, 0, nullptr, 109);
  return Bytes(f, f + n);
}
// The command may have kWcomFlagSum mixed in, which selects the other check; the parser hands it
// back as wordSum and leaves it out of the command.
Bytes W(uint32_t command, int address, const Bytes& data) {
  uint8_t f[kWcomMaxFrame];
  const int n = BuildWcomFrame(f, command, address, static_cast<int>(data.size()), data.data());
  return Bytes(f, f + n);
}

// Pushes the stream in slices and joins what each Push returns, so the commands come out in line
// order. The last slice may be shorter; a piece of 0 would never end the loop.
std::vector<int> Commands(RequestParser& p, const Bytes& stream, size_t piece = 1000) {
  std::vector<int> out;
  for (size_t i = 0; i < stream.size(); i += piece) {
    const int n = static_cast<int>(std::min(piece, stream.size() - i));
    for (const SimRequest& r : p.Push(stream.data() + i, n)) out.push_back(r.command);
  }
  return out;
}

}  // namespace

TEST(UnitSimParser, FindsRequestsOfBothFamiliesThroughNoiseAndOtherFrames) {
  Bytes bad = W(kWcomCmdRead, 0, Hex("32 00"));
  // One flipped bit in the last byte spoils the check, so this frame must add nothing to the
  // expected commands.
  bad.back() ^= 1;
  uint8_t big[302];
  const int n100 = BuildIgn100Frame(big, 0x30, 0, nullptr, 109);
  const Bytes ign100(big, big + n100);
  const int n300 = BuildIgn300Frame(big, 0x30, 0, nullptr);
  const Bytes ign300(big, big + n300);

  const Bytes stream = Hex("00 ff ff a5 13") + Ign(0x41) + W(kWcomCmdIdentify, 0, {}) + bad +
                       ign100 + ign300 + Hex("ff ff ff") +
                       W(kWcomCmdWrite | kWcomFlagSum, 3, Hex("01 02 03")) + Ign(0x02) + Ign(0x30);
  // The damaged frame is missing here: after the identification come the two 0x30 of the 100 and
  // 300 byte blocks, then the write without its flag.
  const std::vector<int> expected = {0x41, kWcomCmdIdentify, 0x30, 0x30, kWcomCmdWrite, 0x02, 0x30};
  // Single bytes and sevens split frames at awkward places, while 1000 takes the whole stream in
  // one Push; the result must not depend on it.
  for (size_t piece : {size_t(1), size_t(7), size_t(1000)}) {
    RequestParser p;
    EXPECT_EQ(Commands(p, stream, piece), expected) << piece;
    EXPECT_EQ(p.PendingBytes(), 0);
  }
}

TEST(UnitSimParser, WRequestFieldsAndResetForgetsACutFrame) {
  RequestParser p;
  const Bytes w = W(kWcomCmdWrite | kWcomFlagSum, 60, Hex("aa bb"));
  std::vector<SimRequest> got = p.Push(w.data(), static_cast<int>(w.size()));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_TRUE(got[0].wcom);
  EXPECT_TRUE(got[0].wordSum);
  EXPECT_EQ(got[0].address, 60);
  EXPECT_EQ(got[0].data, Hex("aa bb"));

  const Bytes ign = Ign(0x40);
  EXPECT_TRUE(p.Push(ign.data(), 30).empty());
  p.Reset();
  // These 22 bytes would complete the 52 byte frame had Reset not dropped the first 30. No second
  // Reset follows, so the next request must be found behind this tail.
  EXPECT_TRUE(p.Push(ign.data() + 30, 22).empty());
  EXPECT_EQ(Commands(p, ign), std::vector<int>{0x40});

  // The tail of a cut identification request and the next one XOR to a false frame of command
  // 0; that is no reset, so the real request behind it is found.
  const Bytes ident = Ign(0x30);
  p.Reset();
  // All but the command byte is pushed: 51 bytes, so the first byte of the next request fills up a
  // frame of 52.
  p.Push(ident.data() + 1, 51);
  EXPECT_EQ(Commands(p, ident), std::vector<int>{0x30});
}

TEST(UnitSimOptions, ParsesTheCommandLineAndRefusesBadValues) {
  UnitSimOptions o;
  std::string error;
  ASSERT_TRUE(ParseUnitSimOptions(
      {"--ports", "/tmp/p", "--com", "7", "--failure", "late", "--failure-count", "2", "--rpm",
       "3000", "--status-byte", "40=5", "--baud", "115200", "--pace"},
      &o, &error))
      << error;
  EXPECT_EQ(o.portsDir, "/tmp/p");
  EXPECT_EQ(o.com, 7);
  EXPECT_EQ(o.failure, UnitSim::Failure::LateReply);
  EXPECT_EQ(o.failureCount, 2);
  EXPECT_EQ(o.baud, 115200);
  EXPECT_TRUE(o.pace);
  ASSERT_EQ(o.statusWords.size(), 1u);
  // The speed given with --rpm arrives as status word 0.
  EXPECT_EQ(o.statusWords[0], std::make_pair(0, 3000));
  EXPECT_EQ(o.statusBytes.back(), std::make_pair(40, 5));

  // Naming the type of the first list lets the braced others convert to it. 256 is just past the
  // accepted COM numbers, and index 50 is one past the 50 status bytes, 0 to 49.
  for (std::vector<std::string> bad : {std::vector<std::string>{"--com", "256"},
                                       {"--com", "x"},
                                       {"--failure", "grumpy"},
                                       {"--status-byte", "50=1"},
                                       {"--status-word", "3"},
                                       {"--com"},
                                       {"--frobnicate"}}) {
    UnitSimOptions other;
    EXPECT_FALSE(ParseUnitSimOptions(bad, &other, &error)) << bad[0];
    EXPECT_FALSE(error.empty());
  }
}

TEST(UnitSimOptions, ImageFileNeedsExactly100Bytes) {
  TempDir dir;
  const std::string file = (dir.Path() / "default.ini").string();
  {
    // The inner block closes the file before it is read. Spaces and CR LF both separate numbers,
    // and the last one is 99 * 2 = 198.
    std::ofstream out(file);
    for (int i = 0; i < 100; ++i) out << (i * 2) << (i % 10 == 9 ? "\r\n" : " ");
  }
  UnitSimOptions o;
  o.imageFile = file;
  UnitSim sim(dir.Str(), 9);
  std::string error;
  ASSERT_TRUE(ApplyUnitSimOptions(o, sim, &error)) << error;
  EXPECT_EQ(sim.GetImage()[99], 198);

  {
    std::ofstream out(file);
    // Reopening empties the file first, so only four numbers are left, and 300 would not fit in a
    // byte either.
    out << "1 2 3 300\n";
  }
  EXPECT_FALSE(ApplyUnitSimOptions(o, sim, &error));
  EXPECT_NE(error.find("100 numbers"), std::string::npos);
  EXPECT_EQ(sim.GetImage()[99], 198);  // the old image stays
}
