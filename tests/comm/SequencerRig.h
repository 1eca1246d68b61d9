#pragma once
// The main window against the simulated unit on a pseudo-terminal, linked as COM201 in a test
// port folder (the host's own serial ports hidden), with the settings in a temporary folder. The
// test ticks the window by hand; after each tick the rig waits (bounded) until the port and job
// threads have done what the tick asked of them and the unit's reply, if one comes, is in.
#include <gtest/gtest.h>

#include <QLabel>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "comm/ProtocolTable.h"
#include "foundation/LangText.h"
#include "mainwindow/TMainForm.h"
#include "platform/qt/TCGauge.h"
#include "platform/qt/TEdit.h"
#include "platform/qt/TLabel.h"
#include "support/TempDir.h"
#include "support/TestPrompts.h"
#include "tools/unitsim/UnitSim.h"

class SequencerRig : public ::testing::Test {
 protected:
  static constexpr int kPort = 201;

  void SetUp() override {
    setenv("XDG_CONFIG_HOME", config_.Str().c_str(), 1);
    setenv("PELMOX_PORTS_DIR", ports_.Str().c_str(), 1);
    LngIndex = 0;
    TestPrompts().Clear();
    RestoreProtocolTable();  // the window fills the free rows itself
    sim_ = std::make_unique<UnitSim>(ports_.Str(), kPort);
    UnitSim::Block info{};
    info[10] = 109;  // variant
    info[11] = 0;    // minor number
    sim_->SetInfo(info);
    std::string error;
    ASSERT_TRUE(sim_->Start(&error)) << error;
  }
  void TearDown() override {
    form_.reset();
    sim_.reset();
    unsetenv("PELMOX_PORTS_DIR");
  }

  // Builds the window; requestedPort 0 is the automatic search, starting at COM201.
  void StartWindow(int requestedPort = kPort) {
    form_ = std::make_unique<TMainForm>();
    form_->Timer1->stop();
    form_->Com.Roots.Dev = empty_.Str();
    form_->Com.Roots.Sys = empty_.Str();
    form_->Com.RequestedPort = requestedPort;
    form_->Com.AutoPort = kPort;
    // The unit holds the window's start-up image with a few bytes of its own, all in limits.
    UnitSim::Image image;
    std::copy(form_->Params.begin(), form_->Params.end(), image.begin());
    image[3] = static_cast<uint8_t>(image[3] == 33 ? 34 : 33);
    sim_->SetImage(image);
  }
  TMainForm& Form() { return *form_; }
  UnitSim& Sim() { return *sim_; }
  // The test port folder, where a test may link further simulated units.
  std::string PortsDir() const { return ports_.Str(); }

  // One tick of the window, then the bounded wait for the threads.
  void Tick() {
    form_->Timer1Timer();
    WaitQuiet();
    States.push_back(form_->ComState);
    Gauge.push_back(form_->CGaugeProgram->Progress());
    Results.push_back(ResultText());
  }
  template <typename F>
  bool TickUntil(F condition, int ticks) {
    for (int i = 0; i < ticks; ++i) {
      if (condition()) return true;
      Tick();
    }
    return condition();
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) Tick();
  }

  // Connects and runs the connection check to its end.
  void ConnectAndCheck() {
    ASSERT_TRUE(
        TickUntil([&] { return form_->ComState == 1 && ResultText() == "Checking: OK"; }, 300))
        << "state " << form_->ComState << ", result '" << ResultText() << "'";
  }
  // Ticks until the sequencer is idle again with the given slot-2 text.
  bool RunToIdle(const std::string& result, int ticks = 200) {
    return TickUntil(
        [&] { return form_->Request == 0 && form_->ComState == 1 && ResultText() == result; },
        ticks);
  }

  std::string ResultText() const { return form_->LabelResult->text().toStdString(); }
  std::string ConnectionText() const { return form_->LabelConnection->text().toStdString(); }
  std::string ComText() const { return form_->LabelCom->text().toStdString(); }

  // The command bytes of the unit's requests from the `from`-th on.
  std::vector<int> CommandsFrom(int from) const {
    std::vector<int> out;
    const std::vector<SimRequest> all = sim_->Requests();
    for (size_t i = static_cast<size_t>(from); i < all.size(); ++i) out.push_back(all[i].command);
    return out;
  }

  // While false, a reply the program waits for is not waited for beyond a short bound: the
  // unit has been told to stay silent.
  bool unitAnswers_ = true;

  std::vector<int> States;
  std::vector<int> Gauge;
  std::vector<std::string> Results;

 private:
  // Something in the threads is on its way that no tick is needed for.
  bool Busy() const {
    for (const CCOM& c : form_->Com.Ports) {
      if (c.TxCount.load() != 0 && c.State.load() == kComOpen) return true;
      if (c.ThreadState.load() == 1 && c.Command.load() != 0) return true;
    }
    const int job = form_->Com.Job.load();
    const bool running = job != 0 && job != JOB_DONE && job != JOB_FAILED;
    const int link = form_->Com.LinkState.load();
    return running && (link == kLinkReady || link == kLinkSending || link == kLinkFailed);
  }
  // A request is out and its reply is not in yet.
  bool ReplyPending() const {
    const CCOMCOM& com = form_->Com;
    if (com.ConnectedPort != 0) {
      const int job = com.Job.load();
      const bool running = job != 0 && job != JOB_DONE && job != JOB_FAILED;
      return running && com.LinkState.load() == kLinkWaiting;
    }
    for (const CCOMSLOT& slot : com.Slots) {
      if (slot.Port == 0) continue;
      if (slot.State != kProbeSent && slot.State != kProbeSentAgain) continue;
      const CCOM& c = com.Ports[slot.Port];
      if (c.RxRead.load() == c.RxWrite.load()) return true;
    }
    return false;
  }
  std::string Describe() const {
    const CCOMCOM& com = form_->Com;
    std::string out = "job " + std::to_string(com.Job.load()) + ", link " +
                      std::to_string(com.LinkState.load()) + ", connected " +
                      std::to_string(com.ConnectedPort);
    for (const CCOM& c : com.Ports) {
      if (c.TxCount.load() == 0 && c.Command.load() == 0 && c.ThreadState.load() == 0) continue;
      out += "; COM" + std::to_string(c.Port) + " tx " + std::to_string(c.TxCount.load()) +
             " command " + std::to_string(c.Command.load()) + " thread " +
             std::to_string(c.ThreadState.load()) + " state " + std::to_string(c.State.load());
    }
    return out;
  }
  void WaitQuiet() {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto busyLimit = start + std::chrono::seconds(5);
    const auto replyLimit =
        start + (unitAnswers_ ? std::chrono::milliseconds(3000) : std::chrono::milliseconds(25));
    for (;;) {
      const bool busy = Busy();
      if (!busy && (!ReplyPending() || Clock::now() > replyLimit)) return;
      if (Clock::now() > busyLimit) {
        ADD_FAILURE() << "the threads did not settle: " << Describe();
        return;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }

  TempDir config_;
  TempDir ports_;
  TempDir empty_;
  std::unique_ptr<UnitSim> sim_;
  std::unique_ptr<TMainForm> form_;
};
