// The port layer end to end: our own port threads and termios devices against a pseudo-terminal
// whose far end the test holds. The program clock is set by hand; waits are bounded polls of
// the manager until a condition holds.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "comm/CComIoSys.h"
#include "foundation/TickClock.h"
#include "support/PtyPeer.h"
#include "support/TempDir.h"

namespace {

int RingCount(const CCOM& com) {
  return (com.RxWrite.load() - com.RxRead.load() + kComBufferSize) % kComBufferSize;
}

// Takes `count` bytes out of the ring as the frame receiver would.
std::vector<uint8_t> Consume(CCOM& com, int count) {
  std::vector<uint8_t> out;
  int read = com.RxRead.load(std::memory_order_relaxed);
  const int write = com.RxWrite.load(std::memory_order_acquire);
  while (static_cast<int>(out.size()) < count && read != write) {
    out.push_back(com.Rx[read]);
    read = (read + 1) % kComBufferSize;
  }
  com.Consumed(read);
  return out;
}

// Hands bytes to the port thread as the frame pump would: bytes first, count last.
void Hand(CCOM& com, const std::vector<uint8_t>& bytes) {
  ASSERT_EQ(com.TxCount.load(std::memory_order_acquire), 0);
  std::copy(bytes.begin(), bytes.end(), com.Tx);
  com.HandOver(static_cast<int>(bytes.size()));
}

std::vector<uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

class PortLayer : public ::testing::Test {
 protected:
  void SetUp() override {
    TickMs.store(0);
    setenv("PELMOX_PORTS_DIR", ports_.Str().c_str(), 1);
  }
  void TearDown() override { unsetenv("PELMOX_PORTS_DIR"); }

  // A port system that sees the links of the test's port folder and nothing of the host's
  // own serial ports (its /dev and /sys are an empty folder).
  std::unique_ptr<CCOMIOSYS> NewIo() {
    auto io = std::make_unique<CCOMIOSYS>();
    EXPECT_EQ(io->Roots.PortsDir, ports_.Str());
    io->Roots.Dev = empty_.Str();
    io->Roots.Sys = empty_.Str();
    return io;
  }

  // Runs the manager, without moving the clock, until `condition` holds (bounded).
  template <typename F>
  static bool Serve(CCOMIOSYS& io, F condition) {
    return WaitUntil([&] {
      io.Manage();
      return condition();
    });
  }

  static bool Opened(CCOMIOSYS& io, int port) {
    return Serve(io, [&] { return io.Ports[port].Request == 0; }) &&
           io.Ports[port].State == kComOpen;
  }

  // Closed, request served and the thread reaped.
  static bool Closed(CCOMIOSYS& io, int port) {
    const CCOM& com = io.Ports[port];
    return Serve(io, [&] {
      return com.Request == 0 && com.State == kComClosed && com.ThreadState == 0 &&
             !com.ThreadHandle.joinable();
    });
  }

  void Link(const std::string& name, const std::string& target) {
    std::filesystem::create_symlink(target, ports_.Path() / name);
  }

  TempDir ports_;
  TempDir empty_;
};

TEST_F(PortLayer, OpensWritesReadsReopensAtTheOtherSpeedAndCloses) {
  PtyPeer peer;
  peer.Link(ports_.Str(), 3);
  auto io = NewIo();
  CCOM& com = io->Ports[3];
  EXPECT_EQ(com.Baud, 115200);

  io->OpenPort(3, 57600);
  ASSERT_TRUE(Opened(*io, 3)) << "event " << int(com.Event) << " errno " << com.OpenError;
  EXPECT_EQ(com.Path, peer.SlavePath());
  EXPECT_EQ(com.Mode, "57600,N,8,1");
  EXPECT_EQ(peer.OutputSpeed(), B57600);
  EXPECT_EQ(peer.Exclusive(), 1);

  Hand(com, {0x30, 0x00, 0xCF});
  EXPECT_EQ(peer.Read(3), std::vector<uint8_t>({0x30, 0x00, 0xCF}));
  EXPECT_TRUE(WaitUntil([&] { return com.TxCount == 0; }));
  EXPECT_EQ(com.Event, kComEventWritten);

  peer.Write("answer");
  ASSERT_TRUE(WaitUntil([&] { return RingCount(com) == 6; }));
  EXPECT_EQ(Consume(com, 6), Bytes("answer"));
  EXPECT_EQ(com.Event, kComEventRead);

  // Another rate on an open port closes it and opens it again.
  io->OpenPort(3, 115200);
  EXPECT_EQ(com.Request, 3);
  ASSERT_TRUE(Opened(*io, 3));
  EXPECT_EQ(com.Mode, "115200,N,8,1");
  EXPECT_EQ(peer.OutputSpeed(), B115200);
  peer.Write("again");
  ASSERT_TRUE(WaitUntil([&] { return RingCount(com) == 5; }));
  EXPECT_EQ(Consume(com, 5), Bytes("again"));

  io->ClosePort(3);
  ASSERT_TRUE(Closed(*io, 3));
  EXPECT_EQ(peer.Exclusive(), 0);
  EXPECT_EQ(RingCount(com), 0);
}

TEST_F(PortLayer, AHeldPortCannotBeOpenedByASecondPortSystem) {
  PtyPeer held, other;
  held.Link(ports_.Str(), 3);
  other.Link(ports_.Str(), 4);
  auto first = NewIo();
  first->OpenPort(3, 57600);
  ASSERT_TRUE(Opened(*first, 3));

  {
    auto second = NewIo();
    second->OpenPort(3, 57600);
    ASSERT_TRUE(Serve(*second, [&] { return second->Ports[3].Request == 0; }));
    EXPECT_EQ(second->Ports[3].Event, kComEventOpenFailed);
    EXPECT_EQ(second->Ports[3].State, kComClosed);
    EXPECT_TRUE(second->Ports[3].OpenError == EWOULDBLOCK || second->Ports[3].OpenError == EBUSY);
    second->OpenPort(4, 57600);
    ASSERT_TRUE(Opened(*second, 4));
    // The second system stops here; its stop flag is its own, so the first carries on.
  }
  EXPECT_EQ(other.Exclusive(), 0);

  CCOM& com = first->Ports[3];
  EXPECT_EQ(com.ThreadState, 1);
  held.Write("still here");
  ASSERT_TRUE(WaitUntil([&] { return RingCount(com) == 10; }));
  EXPECT_EQ(Consume(com, 10), Bytes("still here"));
}

// Bytes handed to a port while it was closed (a probe pumping on after its device went away)
// belong to no open of it: the next open starts with an empty transmit buffer, so the first
// bytes on the line are the ones handed over after it.
TEST_F(PortLayer, BytesHandedOverWhileClosedNeverGoOutAtTheNextOpen) {
  PtyPeer peer;
  peer.Link(ports_.Str(), 3);
  auto io = NewIo();
  CCOM& com = io->Ports[3];
  Hand(com, Bytes("stale"));
  io->OpenPort(3, 57600);
  ASSERT_TRUE(Opened(*io, 3));
  ASSERT_TRUE(Serve(*io, [&] { return com.TxCount.load() == 0; }));
  Hand(com, Bytes("fresh"));
  EXPECT_EQ(peer.Read(5), Bytes("fresh"));
  io->ClosePort(3);
  ASSERT_TRUE(Closed(*io, 3));
}

TEST_F(PortLayer, APortWithoutDeviceFailsItsOpenAndClearsTheRequest) {
  auto io = NewIo();
  for (int port : {230, 0, 5}) {
    CCOM& com = io->Ports[port];
    io->OpenPort(port, 57600);
    ASSERT_TRUE(Serve(*io, [&] { return com.Request == 0 && com.ThreadState == 0; })) << port;
    EXPECT_EQ(com.Event, kComEventOpenFailed) << port;
    EXPECT_EQ(com.State, kComClosed) << port;
    EXPECT_EQ(com.OpenError, ENOENT) << port;  // COM5's band device is not in the empty /dev
  }
  // A close of a closed port without a request changes nothing.
  io->ClosePort(230);
  EXPECT_EQ(io->Ports[230].Request, 0);
  EXPECT_EQ(io->Ports[230].Event, kComEventOpenFailed);
  io->OpenPort(256, 57600);  // out of range: ignored
  io->ClosePort(-1);
}

TEST_F(PortLayer, AVanishedDeviceClosesThePortAndLeavesTheList) {
  // COM3 leads to the pty through a node of the test's own, which goes away with the device as
  // a /dev node does; the pty's number may be handed to a parallel test at once.
  const std::filesystem::path node = ports_.Path() / "device3";
  auto peer = std::make_unique<PtyPeer>();
  std::filesystem::create_symlink(peer->SlavePath(), node);
  Link("COM3", node.string());
  auto io = NewIo();
  TickMs = 100;
  io->Manage();
  ASSERT_EQ(io->Ports[3].Present, 1);
  io->Changed = 0;
  CCOM& com = io->Ports[3];
  io->OpenPort(3, 57600);
  ASSERT_TRUE(Opened(*io, 3));

  peer->Vanish();
  std::filesystem::remove(node);
  ASSERT_TRUE(Closed(*io, 3));
  EXPECT_EQ(com.Event, kComEventGone);
  EXPECT_EQ(com.Command, 0);

  TickMs = 1101;
  io->Manage();
  EXPECT_EQ(com.Present, 0);
  EXPECT_EQ(io->Changed, 1);

  // Plugged in again: listed at the next scan and opened as before.
  peer = std::make_unique<PtyPeer>();
  std::filesystem::remove(ports_.Path() / "COM3");
  peer->Link(ports_.Str(), 3);
  TickMs = 2102;
  io->Manage();
  EXPECT_EQ(com.Present, 1);
  io->OpenPort(3, 57600);
  ASSERT_TRUE(Opened(*io, 3));
  peer->Write("back");
  ASSERT_TRUE(WaitUntil([&] { return RingCount(com) == 4; }));
  EXPECT_EQ(Consume(com, 4), Bytes("back"));
}

TEST_F(PortLayer, TheRingNeverFillsCompletely) {
  PtyPeer peer;
  peer.Link(ports_.Str(), 3);
  auto io = NewIo();
  CCOM& com = io->Ports[3];
  io->OpenPort(3, 115200);
  ASSERT_TRUE(Opened(*io, 3));

  std::vector<uint8_t> sent(400);
  for (size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<uint8_t>(i);
  peer.Write(sent);
  // 329 bytes in the ring, the other 71 still in the driver: the thread took no more.
  ASSERT_TRUE(WaitUntil([&] { return RingCount(com) == 329 && peer.SlaveWaiting() == 71; }))
      << RingCount(com) << " " << peer.SlaveWaiting();
  EXPECT_EQ(peer.SlaveWaiting(), 71);
  EXPECT_EQ(RingCount(com), 329);

  std::vector<uint8_t> got = Consume(com, 100);
  ASSERT_TRUE(WaitUntil([&] { return RingCount(com) == 300 && peer.SlaveWaiting() == 0; }));
  const std::vector<uint8_t> rest = Consume(com, 300);
  got.insert(got.end(), rest.begin(), rest.end());
  EXPECT_EQ(got, sent);  // in order across the wrap of the ring
}

TEST_F(PortLayer, TheScanListsLinkedPortsAndNoticesChanges) {
  for (const char* name : {"COM100", "COM3", "COM0", "COM10", "COM256", "COM1000", "COMX"})
    Link(name, "/dev/null");
  auto io = NewIo();
  TickMs = 50;
  io->Manage();
  EXPECT_EQ(io->Scanned, 0);  // the first scan waits for the clock to pass 50
  TickMs = 100;
  io->Manage();
  EXPECT_EQ(io->Scanned, 1);
  EXPECT_EQ(io->Changed, 1);
  EXPECT_EQ(io->ComLastScan, 100u);
  std::vector<int> present;
  for (const CCOM& com : io->Ports)
    if (com.Present) present.push_back(com.Port);
  EXPECT_EQ(present, std::vector<int>({3, 10, 100}));
  EXPECT_EQ(io->Ports[3].DeviceName, "null");
  EXPECT_EQ(io->Ports[4].DeviceName, "");

  io->Changed = 0;
  TickMs = 1100;  // not more than a second yet
  std::filesystem::remove(ports_.Path() / "COM10");
  io->Manage();
  EXPECT_EQ(io->Ports[10].Present, 1);
  TickMs = 1101;
  io->Manage();
  EXPECT_EQ(io->Ports[10].Present, 0);
  EXPECT_EQ(io->Changed, 1);

  io->Changed = 0;
  TickMs = 2102;  // the same listing again
  io->Manage();
  EXPECT_EQ(io->Changed, 0);
  EXPECT_EQ(io->Ports[3].Present, 1);
}

TEST_F(PortLayer, TheScanIntervalSurvivesTheClockWrap) {
  Link("COM7", "/dev/null");
  auto io = NewIo();
  io->ComLastScan = 0xFFFFFB00u;
  TickMs = 0xFFFFFF00u;
  io->Manage();
  ASSERT_EQ(io->Ports[7].Present, 1);
  io->Changed = 0;
  std::filesystem::remove(ports_.Path() / "COM7");
  TickMs = 0xFFFFFF00u + 1001;  // past the wrap
  io->Manage();
  EXPECT_EQ(io->Ports[7].Present, 0);
  EXPECT_EQ(io->Changed, 1);
}

TEST_F(PortLayer, ACloseRightAfterAnOpenNeverLeavesThePortOpen) {
  PtyPeer peer;
  peer.Link(ports_.Str(), 3);
  auto io = NewIo();
  for (int round = 0; round < 20; ++round) {
    io->OpenPort(3, 57600);
    io->Manage();  // the thread is made and told to open
    io->ClosePort(3);
    ASSERT_TRUE(Closed(*io, 3)) << round;
    EXPECT_EQ(peer.Exclusive(), 0) << round;
  }
  auto device = NewTermiosSerialDevice();
  EXPECT_TRUE(device->Open(peer.SlavePath(), 57600)) << device->Error();
}

TEST_F(PortLayer, DestructionStopsTheThreadsAndClosesOpenPorts) {
  PtyPeer a, b;
  a.Link(ports_.Str(), 3);
  b.Link(ports_.Str(), 200);
  auto io = NewIo();
  io->OpenPort(3, 57600);
  io->OpenPort(200, 115200);
  ASSERT_TRUE(Opened(*io, 3));
  ASSERT_TRUE(Opened(*io, 200));
  Hand(io->Ports[3], Bytes("bye"));
  EXPECT_EQ(a.Read(3), Bytes("bye"));
  io.reset();
  EXPECT_EQ(a.Exclusive(), 0);
  EXPECT_EQ(b.Exclusive(), 0);
  for (PtyPeer* peer : {&a, &b}) {
    auto device = NewTermiosSerialDevice();
    EXPECT_TRUE(device->Open(peer->SlavePath(), 57600)) << device->Error();
  }
}

}  // namespace
