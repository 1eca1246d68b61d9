// The link's threads sleep until there is work. Each test first waits until the thread is
// blocked without a time-out (as /proc shows it), then gives it work: whatever the thread does
// then can only have been set off by the wake-up that came with the work, never by a pass
// coming round.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "comm/CComIoSys.h"
#include "comm/CommRig.h"
#include "foundation/TickClock.h"
#include "support/PtyPeer.h"
#include "support/TempDir.h"
#include "support/ThreadSleep.h"

namespace {

constexpr int kPort = 37;  // its thread is named "com37"

class SleepingPort : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!CanSeeSleepingThreads()) GTEST_SKIP() << "/proc shows no blocked system calls here";
    TickMs.store(0);
    setenv("PELMOX_PORTS_DIR", ports_.Str().c_str(), 1);
    peer_.Link(ports_.Str(), kPort);
    io_ = std::make_unique<CCOMIOSYS>();
    io_->Roots.Dev = empty_.Str();
    io_->Roots.Sys = empty_.Str();
  }
  void TearDown() override {
    io_.reset();
    unsetenv("PELMOX_PORTS_DIR");
  }

  template <typename F>
  bool Serve(F condition) {
    return WaitUntil([&] {
      io_->Manage();
      return condition();
    });
  }
  CCOM& Com() { return io_->Ports[kPort]; }
  // Opens the port and waits until its thread sleeps in its wait without a time-out.
  pid_t OpenAndSleep() {
    io_->OpenPort(kPort, 57600);
    EXPECT_TRUE(Serve([&] { return Com().Request == 0 && Com().State == kComOpen; }));
    const pid_t tid = ThreadNamed("com" + std::to_string(kPort));
    EXPECT_NE(tid, 0);
    EXPECT_TRUE(WaitUntil([&] { return SleepsWithoutTimeout(tid); }));
    return tid;
  }
  int RingCount() {
    return (Com().RxWrite.load() - Com().RxRead.load() + kComBufferSize) % kComBufferSize;
  }

  TempDir ports_;
  TempDir empty_;
  PtyPeer peer_;
  std::unique_ptr<CCOMIOSYS> io_;
};

TEST_F(SleepingPort, BytesHandedOverAndBytesArrivingWakeIt) {
  const pid_t tid = OpenAndSleep();
  const std::vector<uint8_t> request = {0x30, 0x00, 0xCF};
  std::copy(request.begin(), request.end(), Com().Tx);
  Com().HandOver(static_cast<int>(request.size()));
  EXPECT_EQ(peer_.Read(request.size()), request);
  EXPECT_TRUE(WaitUntil([&] { return Com().TxCount.load() == 0 && SleepsWithoutTimeout(tid); }));

  peer_.Write("reply");
  EXPECT_TRUE(WaitUntil([&] { return RingCount() == 5; }));
  EXPECT_TRUE(WaitUntil([&] { return SleepsWithoutTimeout(tid); }));
}

TEST_F(SleepingPort, ACloseGivenWhileItSleepsEndsTheThread) {
  OpenAndSleep();
  io_->ClosePort(kPort);
  EXPECT_TRUE(Serve([&] {
    return Com().Request == 0 && Com().State == kComClosed && Com().ThreadState == 0 &&
           !Com().ThreadHandle.joinable();
  }));
  EXPECT_EQ(peer_.Exclusive(), 0);
}

TEST_F(SleepingPort, AStopGivenWhileItSleepsEndsTheThread) {
  OpenAndSleep();
  io_->StopThreads();  // returns once the thread has been joined
  EXPECT_FALSE(Com().ThreadHandle.joinable());
  EXPECT_EQ(ThreadNamed("com" + std::to_string(kPort)), 0);
  EXPECT_EQ(peer_.Exclusive(), 0);  // the device the thread left open is closed for it
}

// With the ring full the thread takes no more and waits for nothing but room: the receiver that
// makes room wakes it, and the bytes left in the driver follow.
TEST_F(SleepingPort, AFullRingLeavesItAsleepUntilTheReceiverMakesRoom) {
  const pid_t tid = OpenAndSleep();
  std::vector<uint8_t> sent(400);
  for (size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<uint8_t>(i * 7);
  peer_.Write(sent);
  ASSERT_TRUE(WaitUntil([&] { return RingCount() == kComBufferSize - 1; }));
  EXPECT_TRUE(WaitUntil([&] { return SleepsWithoutTimeout(tid); }));
  EXPECT_EQ(peer_.SlaveWaiting(), 400 - (kComBufferSize - 1));

  std::vector<uint8_t> got;
  for (int read = Com().RxRead.load(); got.size() < 100; read = (read + 1) % kComBufferSize)
    got.push_back(Com().Rx[read]);
  Com().Consumed((Com().RxRead.load() + 100) % kComBufferSize);
  ASSERT_TRUE(WaitUntil([&] { return peer_.SlaveWaiting() == 0 && RingCount() == 300; }));
  for (int read = Com().RxRead.load(); read != Com().RxWrite.load();
       read = (read + 1) % kComBufferSize)
    got.push_back(Com().Rx[read]);
  EXPECT_EQ(got, sent);
}

// The job thread: idle it sleeps; with a job waiting for its reply it sleeps too, and the reply's
// bytes wake it: the job ends although neither the clock nor the supervision moves.
class SleepingJobs : public CommRig {
 protected:
  void SetUp() override {
    if (!CanSeeSleepingThreads()) GTEST_SKIP() << "/proc shows no blocked system calls here";
    CommRig::SetUp();
  }
};

TEST_F(SleepingJobs, AWaitingJobEndsWhenItsReplyArrives) {
  UnitSim& unit = AddUnit(201);
  StartUnits();
  ConnectAt(201);
  CCOMCOM& com = Com();
  pid_t jobs = 0;
  ASSERT_TRUE(WaitUntil([&] { return (jobs = ThreadNamed("jobs")) != 0; }));
  const pid_t port = ThreadNamed("com201");  // named before it opened the port
  ASSERT_NE(port, 0);
  EXPECT_TRUE(WaitUntil([&] { return SleepsWithoutTimeout(jobs); }));

  unit.SetLateMs(-1);  // the reply is held until FlushLate
  unit.SetFailure(UnitSim::Failure::LateReply, 1);
  const int before = unit.RequestCount();
  ASSERT_TRUE(com.PostJob(JOB_STATUS, 0, 50, JOB_FLAG_MARK | JOB_FLAG_ONE_TRY));
  ASSERT_TRUE(unit.WaitForRequests(before + 1, std::chrono::milliseconds(5000)));
  EXPECT_TRUE(WaitUntil([&] {
    return com.LinkState.load() == kLinkWaiting && SleepsWithoutTimeout(jobs) &&
           SleepsWithoutTimeout(port);
  }));
  EXPECT_EQ(com.Job.load(), JOB_STATUS);

  const uint32_t clock = TickMs.load();
  unit.FlushLate();
  EXPECT_TRUE(WaitUntil([&] { return com.Job.load() == JOB_DONE; }));
  EXPECT_EQ(com.LastJob.load(), JOB_STATUS);
  EXPECT_EQ(com.RxData[49], 109);
  EXPECT_EQ(TickMs.load(), clock);
  EXPECT_TRUE(WaitUntil([&] { return SleepsWithoutTimeout(jobs); }));
}

// A request longer than the port's transmit buffer goes out piece by piece: each written piece
// wakes the job thread for the next, with neither the clock nor the supervision moving.
TEST_F(CommRig, ARequestLongerThanTheTransmitBufferGoesOutPieceByPiece) {
  UnitSim& unit = AddUnit(201);
  unit.SetFamilies(false, true);
  unit.SetWcomFrameSize(kWcomMaxFrameSize);
  StartUnits();
  ConnectAt(201, 1);
  CCOMCOM& com = Com();
  ASSERT_EQ(com.Connected.FrameSize, kWcomMaxFrameSize);
  // Bytes that no stretch of the frame's first piece can pass for an IGN request, which the
  // unit's parser would take out of it before the second piece arrives. That the pieces came
  // whole and in order shows in the frame's check, which the unit verified.
  std::fill(com.TxData, com.TxData + kWcomMaxSendData, 0xAA);
  const int before = unit.RequestCount();
  ASSERT_TRUE(com.PostJob(JOB_WRITE, 0, kWcomMaxSendData, JOB_FLAG_MARK | JOB_FLAG_ONE_TRY));
  ASSERT_GT(kWcomOverhead + kWcomMaxSendData, kComBufferSize);
  ASSERT_TRUE(unit.WaitForRequests(before + 1, std::chrono::milliseconds(5000)));
  const SimRequest r = unit.Requests().back();
  EXPECT_EQ(r.command, 0x7020);
  ASSERT_EQ(r.data.size(), static_cast<size_t>(kWcomMaxSendData));
  for (int i = 0; i < kWcomMaxSendData; ++i) EXPECT_EQ(r.data[i], com.TxData[i]) << i;
}

}  // namespace
