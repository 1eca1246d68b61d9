// The simulated unit over its pseudo-terminal, talked to with plain POSIX calls and the frame
// codec: its answers in both frame families, its line-speed rule and each failure mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "comm/CComFrame.h"
#include "comm/FrameBuild.h"
#include "comm/FrameBytes.h"
#include "comm/FrameCheck.h"
#include "comm/SimLine.h"
#include "support/TempDir.h"
#include "tools/unitsim/UnitSim.h"

namespace {

using std::chrono::milliseconds;
using Failure = UnitSim::Failure;

// Without data the builder gets a null pointer and the value, which lands in the last data byte;
// callers that do pass data pass a full block of 50 bytes.
Bytes IgnRequest(int command, const Bytes& data = {}, int value = 0) {
  uint8_t frame[52];
  BuildIgn50Frame(frame, command, 0, data.empty() ? nullptr : data.data(), value);
  return Bytes(frame, frame + 52);
}

// The length of a W frame varies with its data, 16 bytes plus the data, so the builder's result
// sets the size here.
Bytes WRequest(uint32_t commandAndFlags, int address, const Bytes& data = {}) {
  uint8_t frame[kWcomMaxFrame];
  const int n = BuildWcomFrame(frame, commandAndFlags, address, static_cast<int>(data.size()),
                               data.empty() ? nullptr : data.data());
  return Bytes(frame, frame + n);
}

// Low byte first, as the W family carries its words: 20 becomes 14 00.
Bytes Le16(int v) {
  return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
}

const Bytes kIdentify = IgnRequest(kIgnCmdStatus, {}, 109);

// Each test gets a started simulator on COM5 in its own folder and an open line at 57600 baud.
// Each frame family has its own receiver, as a receiver is set to one protocol. Members are
// destroyed in reverse, so the line closes before the simulator goes, and the folder outlives
// both.
class UnitSimLine : public ::testing::Test {
 protected:
  void SetUp() override {
    ign_.SetProtocol(kProtocolIgn50, 125);
    wcom_.SetProtocol(kProtocolWcom, 75);
    UnitSim::Image image;
    // Each byte is its index plus one, so a value in a reply tells which image position it came
    // from.
    for (int i = 0; i < 100; ++i) image[i] = static_cast<uint8_t>(i + 1);
    sim_.SetImage(image);
    std::string error;
    // Start comes before Open because it creates the link that Open follows.
    ASSERT_TRUE(sim_.Start(&error)) << error;
    ASSERT_TRUE(line_.Open(sim_.LinkPath(), B57600));
  }

  // Sends an IGN request and returns the accepted reply (empty when none came in time).
  Bytes AskIgn(const Bytes& request, milliseconds limit = milliseconds(3000)) {
    EXPECT_TRUE(line_.Write(request));
    if (!line_.Receive(ign_, limit)) return {};
    return Bytes(ign_.Rx, ign_.Rx + 52);
  }
  // Returns the whole frame, header and check included, or nothing when no reply came. Tests
  // mostly read the result with at(), which then throws and fails the test instead of reading past
  // the end.
  Bytes AskW(const Bytes& request) {
    EXPECT_TRUE(line_.Write(request));
    if (!line_.Receive(wcom_)) return {};
    return Bytes(wcom_.Rx, wcom_.Rx + wcom_.FrameLength);
  }

  TempDir dir_;
  UnitSim sim_{dir_.Str(), 5};
  SimLine line_;
  CCOMFRAME ign_;
  CCOMFRAME wcom_;
};

// Word k of the 50 data bytes, low byte first; byte 0 of the frame is the command, so word 23 lies
// in bytes 47 and 48.
int Word(const Bytes& ignReply, int k) {
  return ignReply[1 + 2 * k] | (ignReply[2 + 2 * k] << 8);
}

}  // namespace

TEST_F(UnitSimLine, LinksItsPtyAsComNAndRemovesTheLinkWhenStopped) {
  EXPECT_EQ(sim_.LinkPath(), (dir_.Path() / "COM5").string());
  EXPECT_EQ(std::filesystem::read_symlink(sim_.LinkPath()).string(), sim_.SlavePath());
  line_.Close();
  sim_.Stop();
  EXPECT_FALSE(std::filesystem::is_symlink(dir_.Path() / "COM5"));
}

TEST_F(UnitSimLine, IdentifiesInIgn50WithItsStatusRecord) {
  sim_.SetStatusWord(0, 4321);
  const Bytes reply = AskIgn(kIdentify);
  ASSERT_EQ(reply.size(), 52u);
  EXPECT_EQ(reply[0], 0xB0);
  EXPECT_EQ(reply[50], 109);  // the unit type, last data byte
  EXPECT_EQ(Word(reply, 0), 4321);
  EXPECT_EQ(Word(reply, 1), 12000);  // supply voltage
  ASSERT_EQ(sim_.Requests().size(), 1u);
  EXPECT_EQ(sim_.Requests()[0].data[49], 109);
}

TEST_F(UnitSimLine, AnswersOnlyAtItsOwnLineSpeedAndSeesTheSpeedChange) {
  ASSERT_TRUE(line_.SetSpeed(B115200));
  ASSERT_TRUE(line_.Write(kIdentify));
  // Waiting for all 52 bytes makes the zero below meaningful: they have arrived and were still not
  // taken for a request.
  ASSERT_TRUE(sim_.WaitForBytes(52, milliseconds(3000)));
  EXPECT_EQ(sim_.LineSpeed(), 115200);
  EXPECT_EQ(sim_.RequestCount(), 0);  // garbage at the wrong rate

  ASSERT_TRUE(line_.SetSpeed(B57600));
  EXPECT_EQ(sim_.LineSpeed(), 57600);
  EXPECT_EQ(AskIgn(kIdentify).at(0), 0xB0);
  // Still only one request, so nothing sent at the wrong speed was kept and counted later.
  EXPECT_EQ(sim_.RequestCount(), 1);
  EXPECT_EQ(sim_.ReplyCount(), 1);

  sim_.SetBaud(115200);  // a unit that speaks 115200
  ASSERT_TRUE(line_.SetSpeed(B115200));
  EXPECT_EQ(AskIgn(kIdentify).at(0), 0xB0);
}

// Closing the line must not end the simulated unit: the same link has to open again without
// another Start.
TEST_F(UnitSimLine, KeepsTheLineUpBetweenOpens) {
  EXPECT_EQ(AskIgn(kIdentify).at(0), 0xB0);
  line_.Close();
  ASSERT_TRUE(line_.Open(sim_.LinkPath(), B57600));
  ign_.SetProtocol(kProtocolIgn50, 125);
  EXPECT_EQ(AskIgn(kIdentify).at(0), 0xB0);
}

// The read command and the one after it address image bytes 0 to 49 and 50 to 99; the write
// commands are paired the same way.
TEST_F(UnitSimLine, ReadsAndWritesTheImageInHalvesAndCountsDownItsSaving) {
  Bytes reply = AskIgn(IgnRequest(kIgnCmdRead));
  ASSERT_EQ(reply.at(0), 0xC1);
  EXPECT_EQ(reply[1], 1);
  EXPECT_EQ(reply[50], 50);
  reply = AskIgn(IgnRequest(kIgnCmdRead + 1));
  ASSERT_EQ(reply.at(0), 0xC2);
  EXPECT_EQ(reply[1], 51);
  EXPECT_EQ(reply[50], 100);

  // Each status reply takes one step off the countdown, here 200, 100, 0, so an extra
  // identification in between would shift the values checked below.
  sim_.SetSavingLength(2);
  Bytes half(50, 0x77);
  reply = AskIgn(IgnRequest(kIgnCmdWrite + 1, half));
  ASSERT_EQ(reply.at(0), 0x82);
  EXPECT_EQ(Bytes(reply.begin() + 1, reply.begin() + 51), half);  // the write is echoed
  const UnitSim::Image image = sim_.GetImage();
  // Byte 49 keeps its old value 50, as only the second half was written.
  EXPECT_EQ(image[49], 50);
  EXPECT_EQ(image[50], 0x77);
  EXPECT_EQ(image[99], 0x77);

  // The following status replies carry the countdown in word 23, then 0; word 2 counts the
  // programming.
  EXPECT_EQ(Word(AskIgn(kIdentify), 23), 200);
  EXPECT_EQ(Word(AskIgn(kIdentify), 23), 100);
  const Bytes done = AskIgn(kIdentify);
  EXPECT_EQ(Word(done, 23), 0);
  EXPECT_EQ(Word(done, 2), 1);
  EXPECT_EQ(sim_.WriteCount(), 1);

  // Blocks that do not exist get no answer: the next reply belongs to the next request.
  ASSERT_TRUE(line_.Write(IgnRequest(kIgnCmdRead + 2)));
  EXPECT_EQ(AskIgn(kIdentify).at(0), 0xB0);
}

// Data byte k of a reply sits at frame index 1 + k. Changing a copy of the current block leaves
// its other fields as they were.
TEST_F(UnitSimLine, SendsItsInformationBlockAndTakesAResetWithItsCode) {
  UnitSim::Block info = sim_.GetInfo();
  info[47] = 'Z';
  sim_.SetInfo(info);
  Bytes reply = AskIgn(IgnRequest(kIgnCmdInfo));
  ASSERT_EQ(reply.at(0), 0xC0);
  EXPECT_EQ(reply[1 + 10], 109);  // variant
  EXPECT_EQ(reply[1 + 11], 0);    // minor number
  EXPECT_EQ(reply[1 + 47], 'Z');

  Bytes data(50, 0);
  ASSERT_TRUE(line_.Write(IgnRequest(kIgnCmdReset, data)));  // no code: ignored
  data[kResetCodeOffset] = kResetCode[0];
  data[kResetCodeOffset + 1] = kResetCode[1];
  reply = AskIgn(IgnRequest(kIgnCmdReset, data));
  ASSERT_EQ(reply.at(0), 0x80);
  EXPECT_EQ(sim_.ResetCount(), 1);
  // The information block and the accepted reset make two replies; the reset without its code got
  // none.
  EXPECT_EQ(sim_.ReplyCount(), 2);
}

// Reply layout used here: byte 7 tells the outcome, 0xBC or 0xFC when accepted depending on the
// check of the request and 0xBD when refused; command in 8 and 9, address in 10 and 11, data from
// 14, and two check bytes at the end.
TEST_F(UnitSimLine, AnswersTheWFamilyInTheCheckOfTheRequest) {
  Bytes reply = AskW(WRequest(kWcomCmdIdentify, 0));
  ASSERT_GE(reply.size(), 16u);
  EXPECT_EQ(reply[7], 0xBC);
  EXPECT_EQ(reply[8] | (reply[9] << 8), kWcomCmdIdentify);
  // Seven text bytes and three words make 13 data bytes, so the unit type starts at data byte 11.
  const Bytes expected = Hex("50 65 6c 6d 6f 78 00") + Le16(48) + Le16(1) + Le16(109);
  EXPECT_EQ(Bytes(reply.begin() + 14, reply.end() - 2), expected);

  reply = AskW(WRequest(kWcomCmdIdentify | kWcomFlagSum, 0));
  EXPECT_EQ(reply.at(7), 0xFC);

  reply = AskW(WRequest(kWcomCmdRead, 10, Le16(20)));
  // 16 bytes of frame around 20 of data. Image bytes 10 to 29 hold 11 to 30, the last of them at
  // index 14 + 19 = 33.
  ASSERT_EQ(reply.size(), 36u);
  EXPECT_EQ(reply[10], 10);  // address
  EXPECT_EQ(reply[14], 11);  // image byte 10
  EXPECT_EQ(reply[33], 30);

  reply = AskW(WRequest(kWcomCmdWrite | kWcomFlagSum, 60, Hex("aa bb cc")));
  EXPECT_EQ(reply.at(8) | (reply[9] << 8), kWcomCmdWrite);
  EXPECT_EQ(reply[10], 60);
  // Three bytes written from address 60 fill 60, 61 and 62.
  EXPECT_EQ(sim_.GetImage()[62], 0xCC);

  reply = AskW(WRequest(kWcomCmdStatus, 0, Bytes(32, 0)));
  ASSERT_EQ(reply.size(), 48u);
  EXPECT_EQ(reply[14 + 2] | (reply[14 + 3] << 8), 12000);

  reply = AskW(WRequest(kWcomCmdInfo, 0, Le16(32)));
  ASSERT_EQ(reply.size(), 48u);
  EXPECT_EQ(reply[14 + 10], 109);

  // 90 + 20 = 110 runs beyond the 100 image bytes.
  reply = AskW(WRequest(kWcomCmdRead, 90, Le16(20)));  // past the image: refused
  EXPECT_EQ(reply.at(7), 0xBD);

  reply = AskW(WRequest(kWcomCmdReset, kResetAddress));
  EXPECT_EQ(reply.at(7), 0xBC);
  EXPECT_EQ(reply[10] | (reply[11] << 8), 0);
  EXPECT_EQ(sim_.ResetCount(), 1);
}

// Whatever the shorter form looks like on the line, the receiver must deliver the full layout of
// at least 16 bytes, with command and address in their usual places.
TEST_F(UnitSimLine, ShortFormWriteReplyIsDeliveredAsAWriteReply) {
  sim_.SetShortReplies(true);
  const Bytes reply = AskW(WRequest(kWcomCmdWrite, 7, Hex("01")));
  ASSERT_GE(reply.size(), 16u);
  EXPECT_EQ(reply[7], 0xBC);
  EXPECT_EQ(reply[8] | (reply[9] << 8), kWcomCmdWrite);
  EXPECT_EQ(reply[10] | (reply[11] << 8), 7);
  EXPECT_EQ(reply[12] | (reply[13] << 8), 0);
}

// The count runs down with the requests it affects; once used up, the mode falls back to None by
// itself and the next request is answered.
TEST_F(UnitSimLine, SilentSwallowsItsCountOfRequests) {
  sim_.SetFailure(Failure::Silent, 1);
  ASSERT_TRUE(line_.Write(kIdentify));
  ASSERT_TRUE(sim_.WaitForRequests(1, milliseconds(3000)));
  EXPECT_EQ(AskIgn(kIdentify).at(0), 0xB0);
  EXPECT_EQ(sim_.RequestCount(), 2);
  EXPECT_EQ(sim_.ReplyCount(), 1);
  EXPECT_EQ(sim_.CurrentFailure(), Failure::None);
}

TEST_F(UnitSimLine, EchoSendsBackWhatItGetsAtAnySpeed) {
  sim_.SetFailure(Failure::Echo);
  ASSERT_TRUE(line_.SetSpeed(B115200));
  ASSERT_TRUE(line_.Write(kIdentify));
  // Read raw, because what comes back is the request itself and not a reply; it does not count as
  // one either.
  EXPECT_EQ(line_.ReadRaw(52), kIdentify);
  EXPECT_EQ(sim_.ReplyCount(), 0);
}

TEST_F(UnitSimLine, OtherTypeAndOtherVariant) {
  // With a count of 1 only the first answer carries type 64, and the second is 109 again.
  sim_.SetFailure(Failure::OtherType, 1);
  EXPECT_EQ(AskIgn(kIdentify).at(50), 64);
  EXPECT_EQ(AskIgn(kIdentify).at(50), 109);
  sim_.SetFailure(Failure::OtherType);
  const Bytes w = AskW(WRequest(kWcomCmdIdentify, 0));
  ASSERT_EQ(w.size(), 16u + 13);
  EXPECT_EQ(w[14 + 11], 64);

  sim_.SetFailure(Failure::OtherVariant);
  // The variant byte of the information block, 109 otherwise, goes up by one.
  EXPECT_EQ(AskIgn(IgnRequest(kIgnCmdInfo)).at(1 + 10), 110);
  sim_.SetUnitType(77);  // the status value itself
  sim_.SetFailure(Failure::None);
  EXPECT_EQ(AskIgn(kIdentify).at(50), 77);
}

TEST_F(UnitSimLine, LateRepliesAreHeldOrDelayed) {
  sim_.SetFailure(Failure::LateReply, 1);
  // A negative delay holds the reply back until FlushLate, so the test needs no timing to see that
  // the request was taken but not answered.
  sim_.SetLateMs(-1);
  ASSERT_TRUE(line_.Write(kIdentify));
  ASSERT_TRUE(sim_.WaitForRequests(1, milliseconds(3000)));
  EXPECT_EQ(sim_.ReplyCount(), 0);
  EXPECT_TRUE(line_.NothingWaiting());
  sim_.FlushLate();
  ASSERT_TRUE(line_.Receive(ign_));
  EXPECT_EQ(ign_.Rx[0], 0xB0);

  sim_.SetFailure(Failure::LateReply, 1);
  sim_.SetLateMs(150);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(AskIgn(kIdentify).at(0), 0xB0);
  // Only a lower bound is checked, since a busy machine may add any delay.
  EXPECT_GE(std::chrono::steady_clock::now() - start, milliseconds(150));
}

TEST_F(UnitSimLine, BadCheckRepliesAreRefusedByTheCodec) {
  sim_.SetFailure(Failure::BadCheck, 1);
  ASSERT_TRUE(line_.Write(kIdentify));
  // Raw reading goes round the receiver, which would refuse this frame and leave nothing to look
  // at.
  const Bytes raw = line_.ReadRaw(52);
  ASSERT_EQ(raw.size(), 52u);
  EXPECT_EQ(raw[0], 0xB0);
  EXPECT_FALSE(IgnFrameValid(raw.data(), 50));
  EXPECT_EQ(AskIgn(kIdentify).at(0), 0xB0);  // the next one is good again
}

TEST_F(UnitSimLine, NoiseBeforeEachFrameIsPassedOverByTheCodec) {
  sim_.SetFailure(Failure::Noise);
  ASSERT_TRUE(line_.Write(kIdentify));
  // Four noise bytes and the 52 of the frame; taking exactly 56 leaves the line empty for the next
  // request.
  const Bytes raw = line_.ReadRaw(56);
  ASSERT_EQ(raw.size(), 56u);
  EXPECT_EQ(ToHex(Bytes(raw.begin(), raw.begin() + 4)), "00 13 7f 2a");
  EXPECT_EQ(AskIgn(kIdentify).at(0), 0xB0);
  EXPECT_EQ(AskW(WRequest(kWcomCmdIdentify, 0)).at(8), 0xEE);
}

// Both modes are given a count of 1 first, so the damaged reply can be compared with a good one
// after it.
TEST_F(UnitSimLine, BadWriteEchoAndFlakyReadChangeOneByte) {
  sim_.SetFailure(Failure::BadWriteEcho, 1);
  const Bytes half(50, 0x10);
  Bytes reply = AskIgn(IgnRequest(kIgnCmdWrite, half));
  ASSERT_EQ(reply.at(0), 0x81);
  EXPECT_NE(Bytes(reply.begin() + 1, reply.begin() + 51), half);
  reply = AskIgn(IgnRequest(kIgnCmdWrite, half));
  EXPECT_EQ(Bytes(reply.begin() + 1, reply.begin() + 51), half);

  sim_.SetFailure(Failure::FlakyRead, 1);
  const Bytes first = AskIgn(IgnRequest(kIgnCmdRead));
  const Bytes second = AskIgn(IgnRequest(kIgnCmdRead));
  EXPECT_NE(first, second);
  // A third read equal to the second shows that the reply is steady again once the count is used
  // up.
  EXPECT_EQ(second, AskIgn(IgnRequest(kIgnCmdRead)));

  // Changed throughout, no two replies agree with each other or with the image.
  sim_.SetFailure(Failure::FlakyRead);
  const Bytes a = AskIgn(IgnRequest(kIgnCmdRead));
  const Bytes b = AskIgn(IgnRequest(kIgnCmdRead));
  EXPECT_NE(a, b);
  EXPECT_NE(a, second);
  EXPECT_NE(b, second);
}

// One request is answered, and the second makes the terminal and its link disappear.
TEST_F(UnitSimLine, VanishesMidJobAndComesBackOnStart) {
  sim_.SetFailure(Failure::Vanish);
  sim_.SetVanishAfter(1);
  EXPECT_EQ(AskIgn(IgnRequest(kIgnCmdRead)).at(0), 0xC1);
  ASSERT_TRUE(line_.Write(IgnRequest(kIgnCmdRead + 1)));
  EXPECT_TRUE(line_.HungUp());
  EXPECT_TRUE(sim_.Vanished());
  EXPECT_FALSE(std::filesystem::is_symlink(sim_.LinkPath()));

  // The mode is cleared before the restart so the unit stays. The line must be opened again, as
  // its old descriptor belongs to the terminal that is gone.
  sim_.SetFailure(Failure::None);
  std::string error;
  ASSERT_TRUE(sim_.Start(&error)) << error;
  ASSERT_TRUE(line_.Open(sim_.LinkPath(), B57600));
  ign_.SetProtocol(kProtocolIgn50, 125);
  EXPECT_EQ(AskIgn(kIdentify).at(0), 0xB0);
}

TEST_F(UnitSimLine, PacedRepliesTakeTheirLineTime) {
  sim_.SetPacing(true);
  const auto start = std::chrono::steady_clock::now();
  // 520 bits take 9.03 ms, so the limit of 8.5 ms leaves a little room below; there is no upper
  // limit.
  EXPECT_EQ(AskIgn(kIdentify).at(0), 0xB0);
  // 52 bytes of 10 bits at 57600 baud: 9 ms.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::microseconds(8500));
}

// One thread keeps changing the simulator while this one asks 20 times. Only the command byte is
// checked, as status word 0 differs from reply to reply. The counter wraps at 65535, which suits a
// 16 bit word.
TEST_F(UnitSimLine, SettersAreSafeWhileItAnswers) {
  std::atomic<bool> done{false};
  std::thread setter([&] {
    for (uint16_t i = 0; !done; ++i) {
      sim_.SetStatusWord(0, i);
      sim_.SetFailure(Failure::None);
      (void)sim_.GetImage();
    }
  });
  for (int i = 0; i < 20; ++i) ASSERT_EQ(AskIgn(kIdentify).at(0), 0xB0);
  // Set before the join, or the setter loop would never end.
  done = true;
  setter.join();
}
