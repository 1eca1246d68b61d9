// The firmware loader borrows the unit's port through the control socket and gives it back,
// with the simulated unit on the port.
#include <QTest>
#include <atomic>
#include <thread>

#include "comm/SequencerRig.h"
#include "platform/core/ControlSocket.h"
#include "platform/core/ControlSocketClient.h"

namespace {
class LoaderHandOver : public SequencerRig {
 protected:
  void SetUp() override {
    setenv("XDG_RUNTIME_DIR", runtime_.Str().c_str(), 1);
    SequencerRig::SetUp();
  }
  void TearDown() override {
    SequencerRig::TearDown();
    unsetenv("XDG_RUNTIME_DIR");
  }

  // One record from the loader, served by the window's event loop while the client waits.
  int Send(uint32_t port, uint32_t code) {
    ControlExchange result;
    std::atomic<bool> finished{false};
    std::thread client([&] {
      result = SendControlRecords(ControlSocketPath(), {{kWmBootloader, port, code}}, 5000);
      finished.store(true);
    });
    const bool done = QTest::qWaitFor([&] { return finished.load(); }, 10000);
    client.join();
    EXPECT_TRUE(done);
    EXPECT_EQ(result.error, "");
    return result.replies.size() == 1 ? result.replies[0] : -1;
  }

  bool PortClosed() const { return Form().Com.Ports[kPort].State.load() == kComClosed; }
  TMainForm& Form() const { return const_cast<LoaderHandOver*>(this)->SequencerRig::Form(); }

  TempDir runtime_;
};
}  // namespace

TEST_F(LoaderHandOver, ReleaseStopsTheLinkAndGivingBackConnectsAgain) {
  StartWindow();
  ASSERT_EQ(Form().ControlChannelStatus, "");
  ConnectAndCheck();

  EXPECT_EQ(Send(kPort + 1, kBlReleasePort), 0);  // another port: nothing changes
  EXPECT_EQ(Form().Com.ConnectedPort, kPort);

  EXPECT_EQ(Send(kPort, kBlReleasePort), 1);
  ASSERT_TRUE(TickUntil([&] { return PortClosed(); }, 40));
  EXPECT_EQ(Form().Com.ConnectedPort, 0);
  EXPECT_EQ(Form().BootloaderPort, kPort);
  EXPECT_NE(Form().windowTitle().toStdString().find("(Disconnected by bootloader)"),
            std::string::npos);
  EXPECT_EQ(ComText(), "COM=201 (DISCONECTED)");
  // While the loader holds the port nothing reaches the unit, and the port stays closed.
  const int requests = Sim().RequestCount();
  Ticks(60);
  EXPECT_EQ(Sim().RequestCount(), requests);
  EXPECT_TRUE(PortClosed());

  EXPECT_EQ(Send(kPort + 1, kBlPortReturned), 0);  // not the lent port
  EXPECT_EQ(Form().BootloaderPort, kPort);
  EXPECT_EQ(Send(kPort, kBlPortReturned), 1);
  EXPECT_EQ(Form().BootloaderPort, -1);
  EXPECT_EQ(Form().windowTitle().toStdString().find("(Disconnected by bootloader)"),
            std::string::npos);
  ConnectAndCheck();
  EXPECT_EQ(Form().Com.ConnectedPort, kPort);
}

TEST_F(LoaderHandOver, ResetThenReleaseSendsOneResetFirst) {
  StartWindow();
  ConnectAndCheck();
  ASSERT_EQ(Sim().ResetCount(), 0);

  EXPECT_EQ(Send(kPort, kBlResetRequest), 1);
  ASSERT_TRUE(TickUntil([&] { return Form().BootloaderPort == kPort && PortClosed(); }, 100));
  EXPECT_EQ(Sim().ResetCount(), 1);
  EXPECT_EQ(ComText(), "COM=201 (DISCONECTED)");
  Ticks(30);
  EXPECT_EQ(Sim().ResetCount(), 1);
}
