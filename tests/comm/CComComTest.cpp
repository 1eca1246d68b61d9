// The job engine end to end: jobs posted on the GUI side, run by the job thread over the port
// layer against the simulated unit. The clock moves only where a test wants a time-out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "comm/CommRig.h"

namespace {

using Failure = UnitSim::Failure;
using std::chrono::milliseconds;

UnitSim::Image Counting() {
  UnitSim::Image image;
  for (int i = 0; i < 100; ++i) image[i] = static_cast<uint8_t>(i + 1);
  return image;
}

class Jobs : public CommRig {
 protected:
  // A unit on COM201, connected through "IGN50" (or a W unit with the given frame size).
  void Connect(int wcomFrameSize = 0) {
    UnitSim& unit = AddUnit(201);
    unit.SetImage(Counting());
    if (wcomFrameSize) {
      unit.SetFamilies(false, true);
      unit.SetWcomFrameSize(wcomFrameSize);
    }
    StartUnits();
    ConnectAt(201, wcomFrameSize ? 1 : 0);
    ASSERT_EQ(Com().Connected.Frame.Protocol, wcomFrameSize ? kProtocolWcom : kProtocolIgn50);
    ASSERT_EQ(Com().LinkState.load(), kLinkReady);
  }
  UnitSim& Sim() { return Unit(201); }
  // The requests of the unit from the `from`-th on.
  std::vector<SimRequest> RequestsFrom(int from) {
    const std::vector<SimRequest> all = Sim().Requests();
    return {all.begin() + std::min<size_t>(from, all.size()), all.end()};
  }
  // The sequencer's part of the job word: results read, word back to 0.
  void Take() { Com().Job.store(0, std::memory_order_release); }
  // Waits until the job thread has handed a request over and waits for its reply.
  bool Waiting() {
    return Serve([&] { return Com().LinkState.load() == kLinkWaiting; });
  }
};

TEST_F(Jobs, JobWordIs136UntilTheLinkComesUp) {
  CCOMCOM& com = Com();
  EXPECT_EQ(com.Job.load(), JOB_DONE);
  EXPECT_EQ(com.LastJob.load(), JOB_DONE);
  EXPECT_EQ(com.LinkState.load(), kLinkDown);
  EXPECT_FALSE(com.PostJob(JOB_READ, 0, 100, JOB_FLAG_MARK));
  EXPECT_EQ(com.Job.load(), JOB_DONE);
  EXPECT_EQ(com.Mask[0], 0);
}

TEST_F(Jobs, ReadsAllHundredBytesInTwoIgn50Blocks) {
  Connect();
  const int before = Sim().RequestCount();
  ASSERT_TRUE(Com().PostJob(JOB_READ, 0, 100, JOB_FLAG_MARK));
  ASSERT_EQ(Finish(), JOB_DONE);
  EXPECT_EQ(Com().LastJob.load(), JOB_READ);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(Com().RxData[i], i + 1) << i;
    EXPECT_EQ(Com().RxValid[i], 1) << i;
  }
  const auto r = RequestsFrom(before);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].command, 0x41);
  EXPECT_EQ(r[1].command, 0x42);
  Take();
  EXPECT_TRUE(Com().PostJob(JOB_READ, 0, 100, 0));  // the next job may be posted
}

TEST_F(Jobs, WritesAllHundredBytesAndAOneByteChangeSendsOneBlock) {
  Connect();
  CCOMCOM& com = Com();
  for (int i = 0; i < 100; ++i) com.TxData[i] = static_cast<uint8_t>(200 - i);
  int before = Sim().RequestCount();
  ASSERT_TRUE(com.PostJob(JOB_WRITE, 0, 100, JOB_FLAG_MARK));
  ASSERT_EQ(Finish(), JOB_DONE);
  EXPECT_EQ(com.LastJob.load(), JOB_WRITE);
  const UnitSim::Image image = Sim().GetImage();
  for (int i = 0; i < 100; ++i) EXPECT_EQ(image[i], 200 - i) << i;
  auto r = RequestsFrom(before);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].command, 0x01);
  EXPECT_EQ(r[1].command, 0x02);
  Take();

  // Only address 60 marked: one request, 0x02, carrying addresses 50 to 99.
  std::memset(com.Mask, 0, sizeof com.Mask);
  com.Mask[60] = 1;
  com.TxData[60] = 0x5A;
  before = Sim().RequestCount();
  ASSERT_TRUE(com.PostJob(JOB_WRITE, 0, 100, 0));
  ASSERT_EQ(Finish(), JOB_DONE);
  r = RequestsFrom(before);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].command, 0x02);
  EXPECT_TRUE(std::equal(r[0].data.begin(), r[0].data.end(), com.TxData + 50));
  EXPECT_EQ(Sim().GetImage()[60], 0x5A);
}

TEST_F(Jobs, BadWriteEchoIsRetriedAndThreeEndTheJobWith132) {
  Connect();
  CCOMCOM& com = Com();
  for (int i = 0; i < 100; ++i) com.TxData[i] = static_cast<uint8_t>(i ^ 0x55);

  Sim().SetFailure(Failure::BadWriteEcho, 1);
  int before = Sim().RequestCount();
  ASSERT_TRUE(com.PostJob(JOB_WRITE, 0, 100, JOB_FLAG_MARK));
  ASSERT_EQ(Finish(), JOB_DONE);
  auto r = RequestsFrom(before);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].command, 0x01);
  EXPECT_EQ(r[1].command, 0x01);  // the same frame again
  EXPECT_EQ(r[0].frame, r[1].frame);
  EXPECT_EQ(r[2].command, 0x02);
  Take();

  Sim().SetFailure(Failure::BadWriteEcho, -1);
  before = Sim().RequestCount();
  ASSERT_TRUE(com.PostJob(JOB_WRITE, 0, 100, 0));
  ASSERT_EQ(Finish(), JOB_FAILED);
  EXPECT_EQ(com.LastJob.load(), JOB_WRITE);
  r = RequestsFrom(before);
  ASSERT_EQ(r.size(), 3u);
  for (const SimRequest& q : r) EXPECT_EQ(q.command, 0x01);
  EXPECT_EQ(com.LinkState.load(), kLinkReady);
}

TEST_F(Jobs, StatusPollCarriesTheTypeAndReturnsTheStatusBytes) {
  Connect();
  CCOMCOM& com = Com();
  Sim().SetStatusByte(0, 0x34);
  Sim().SetStatusByte(1, 0x12);
  const int before = Sim().RequestCount();
  ASSERT_TRUE(com.PostJob(JOB_STATUS, 0, 50, JOB_FLAG_MARK | JOB_FLAG_CLEAR_TX | JOB_FLAG_ONE_TRY));
  ASSERT_EQ(Finish(), JOB_DONE);
  EXPECT_EQ(com.LastJob.load(), JOB_STATUS);
  EXPECT_EQ(com.RxData[0], 0x34);
  EXPECT_EQ(com.RxData[1], 0x12);
  EXPECT_EQ(com.RxData[49], 109);
  const auto r = RequestsFrom(before);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].command, 0x30);
  EXPECT_EQ(r[0].data.back(), 109);
}

// A status poll with flag 4 is sent once; with no reply it ends with 132 once more than 400
// tick-ms have passed, measured by the job thread itself.
TEST_F(Jobs, StatusPollIsTriedOnce) {
  Connect();
  CCOMCOM& com = Com();
  Sim().SetFailure(Failure::Silent);
  const int before = Sim().RequestCount();
  ASSERT_TRUE(com.PostJob(JOB_STATUS, 0, 50, JOB_FLAG_MARK | JOB_FLAG_ONE_TRY));
  ASSERT_TRUE(Waiting());
  ASSERT_TRUE(Sim().WaitForRequests(before + 1, milliseconds(3000)));
  TickMs.fetch_add(400);  // not yet: the limit is exceeded only after more than 400
  EXPECT_FALSE(Serve([&] { return com.Job.load() != JOB_STATUS; }, 100));
  TickMs.fetch_add(1);
  ASSERT_EQ(Finish(), JOB_FAILED);
  EXPECT_EQ(com.LastJob.load(), JOB_STATUS);
  EXPECT_EQ(Sim().RequestCount(), before + 1);
}

// A silent unit: three status polls in a row fail, the sequencer drops the link, and the search
// finds the unit again once it answers.
TEST_F(Jobs, SilentUnitDropsTheLinkAndTheSearchStartsAgain) {
  Connect();
  CCOMCOM& com = Com();
  Sim().SetFailure(Failure::Silent);
  for (int poll = 0; poll < 3; ++poll) {
    ASSERT_TRUE(com.PostJob(JOB_STATUS, 0, 50, JOB_FLAG_MARK | JOB_FLAG_ONE_TRY));
    ASSERT_TRUE(Waiting());
    TickMs.fetch_add(401);
    ASSERT_EQ(Finish(), JOB_FAILED) << poll;
    Take();
  }
  com.Disconnect();
  EXPECT_EQ(com.ConnectedPort, 0);
  EXPECT_EQ(com.LinkState.load(), kLinkDown);
  EXPECT_EQ(com.Job.load(), 0);
  EXPECT_EQ(com.Changed, 1);

  Sim().SetFailure(Failure::None);
  const int before = Sim().RequestCount();
  Tick();
  ASSERT_TRUE(Serve([&] { return com.ConnectedPort == 201; }));
  EXPECT_GT(Sim().RequestCount(), before);
  ASSERT_TRUE(Serve([&] { return com.LinkState.load() == kLinkReady; }));
  EXPECT_EQ(com.Job.load(), 0);
  ASSERT_TRUE(com.PostJob(JOB_READ, 0, 100, JOB_FLAG_MARK));
  EXPECT_EQ(Finish(), JOB_DONE);
}

// The link goes down when the port is released to the firmware loader, and the job word with it.
TEST_F(Jobs, DisabledLinkDropsTheJobWord) {
  Connect();
  CCOMCOM& com = Com();
  Sim().SetFailure(Failure::Silent);
  ASSERT_TRUE(com.PostJob(JOB_READ, 0, 100, JOB_FLAG_MARK));
  ASSERT_TRUE(Waiting());
  com.LinkEnabled = 0;
  Settle();
  EXPECT_EQ(com.LinkState.load(), kLinkDown);
  EXPECT_EQ(com.Job.load(), 0);
  com.LinkEnabled = 1;
  Sim().SetFailure(Failure::None);
  Settle();
  EXPECT_EQ(com.LinkState.load(), kLinkReady);
  ASSERT_TRUE(com.PostJob(JOB_READ, 0, 100, JOB_FLAG_MARK));
  EXPECT_EQ(Finish(), JOB_DONE);
}

TEST_F(Jobs, PostRefusesARangeBeyondTheArraysAndAPostWhileTheWordIsNotZero) {
  Connect();
  CCOMCOM& com = Com();
  EXPECT_FALSE(com.PostJob(JOB_READ, 7990, 20, JOB_FLAG_MARK));
  EXPECT_FALSE(com.PostJob(JOB_READ, 9000, 0, JOB_FLAG_MARK));
  EXPECT_FALSE(com.PostJob(JOB_READ, 0, -1, JOB_FLAG_MARK));
  EXPECT_FALSE(com.PostJob(JOB_DONE, 0, 10, JOB_FLAG_MARK));
  EXPECT_EQ(com.Job.load(), 0);
  EXPECT_EQ(com.Mask[7999], 0);

  // A negative start counts as 0.
  ASSERT_TRUE(com.PostJob(JOB_READ, -5, 10, JOB_FLAG_MARK));
  EXPECT_EQ(com.JobEnd, 10);
  EXPECT_FALSE(com.PostJob(JOB_WRITE, 0, 10, JOB_FLAG_MARK));  // a job is running
  ASSERT_EQ(Finish(), JOB_DONE);
  EXPECT_EQ(com.LastJob.load(), JOB_READ);
  EXPECT_FALSE(com.PostJob(JOB_WRITE, 0, 10, JOB_FLAG_MARK));  // 136 not yet taken
  EXPECT_EQ(com.Job.load(), JOB_DONE);
}

// W frames, B = 32: the marked addresses 60 and 62 go out as one frame of three bytes.
TEST_F(Jobs, WWriteBridgesAGapInOneFrame) {
  Connect(48);
  CCOMCOM& com = Com();
  for (int i = 0; i < 100; ++i) com.TxData[i] = static_cast<uint8_t>(0x80 + i);
  com.Mask[60] = 1;
  com.Mask[62] = 1;
  const int before = Sim().RequestCount();
  ASSERT_TRUE(com.PostJob(JOB_WRITE, 0, 100, 0));
  ASSERT_EQ(Finish(), JOB_DONE);
  const auto r = RequestsFrom(before);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_TRUE(r[0].wcom);
  EXPECT_EQ(r[0].command, 0x7020);
  EXPECT_EQ(r[0].address, 60);
  EXPECT_EQ(r[0].data, (std::vector<uint8_t>{0x80 + 60, 0x80 + 61, 0x80 + 62}));
}

TEST_F(Jobs, WReadInBlocksOfTheUnitsFrameSize) {
  Connect(48);
  CCOMCOM& com = Com();
  const int before = Sim().RequestCount();
  ASSERT_TRUE(com.PostJob(JOB_READ, 0, 100, JOB_FLAG_MARK));
  ASSERT_EQ(Finish(), JOB_DONE);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(com.RxData[i], i + 1) << i;
  const auto r = RequestsFrom(before);
  ASSERT_EQ(r.size(), 4u);
  const int addresses[] = {0, 32, 64, 96};
  const int lengths[] = {32, 32, 32, 4};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(r[i].command, 0x7010);
    EXPECT_EQ(r[i].address, addresses[i]);
    EXPECT_EQ(r[i].data, (std::vector<uint8_t>{static_cast<uint8_t>(lengths[i]), 0}));
  }
}

// W frames, B = 128: 51 unmarked addresses between two marked ones are bridged, 52 are not.
TEST_F(Jobs, WBridgeOfFiftyOneButNotFiftyTwo) {
  Connect(144);
  CCOMCOM& com = Com();
  com.Mask[0] = 1;
  com.Mask[52] = 1;
  int before = Sim().RequestCount();
  ASSERT_TRUE(com.PostJob(JOB_WRITE, 0, 100, 0));
  ASSERT_EQ(Finish(), JOB_DONE);
  auto r = RequestsFrom(before);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].data.size(), 53u);
  Take();

  com.Mask[52] = 0;
  com.Mask[53] = 1;
  before = Sim().RequestCount();
  ASSERT_TRUE(com.PostJob(JOB_WRITE, 0, 100, 0));
  ASSERT_EQ(Finish(), JOB_DONE);
  r = RequestsFrom(before);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].address, 0);
  EXPECT_EQ(r[0].data.size(), 1u);
  EXPECT_EQ(r[1].address, 53);
  EXPECT_EQ(r[1].data.size(), 1u);
}

}  // namespace
