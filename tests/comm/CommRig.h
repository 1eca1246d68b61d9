#pragma once
// A communication object against simulated units on pseudo-terminals, each linked as COM<n> in
// a test port folder (the host's own serial ports are hidden). The program clock moves only
// when a test moves it; between moves the rig serves the GUI-side steps until the port threads
// have done what was asked of them (bounded waits, never a sleep that hopes).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "comm/CComCom.h"
#include "comm/ProtocolTable.h"
#include "foundation/TickClock.h"
#include "support/PtyPeer.h"
#include "support/TempDir.h"
#include "tools/unitsim/UnitSim.h"

struct ShownMessage {
  int Slot;
  std::string Text;
  int DurationMs;
  TColor Font;
  TColor Back;
  int Priority;
};

class MessageLog : public ISearchMessages {
 public:
  void ShowSlotMessage(int slot, const char* text, int durationMs, TColor font, TColor back,
                       int priority) override {
    Shown.push_back({slot, text, durationMs, font, back, priority});
  }
  std::vector<ShownMessage> Shown;
};

class CommRig : public ::testing::Test {
 protected:
  void SetUp() override {
    TickMs.store(100);  // past the first port scan
    RestoreProtocolTable();
    SetPreferredProtocol(kProtocolIgn50, 57600, 125);
    setenv("PELMOX_PORTS_DIR", ports_.Str().c_str(), 1);
  }
  void TearDown() override {
    com_.reset();
    sims_.clear();
    unsetenv("PELMOX_PORTS_DIR");
  }

  UnitSim& AddUnit(int port) {
    auto sim = std::make_unique<UnitSim>(ports_.Str(), port);
    UnitSim& ref = *sim;
    sims_[port] = std::move(sim);
    return ref;
  }
  void StartUnits() {
    for (auto& [port, sim] : sims_) {
      std::string error;
      ASSERT_TRUE(sim->Start(&error)) << error;
    }
  }
  UnitSim& Unit(int port) { return *sims_.at(port); }

  CCOMCOM& Com() {
    if (!com_) {
      com_ = std::make_unique<CCOMCOM>();
      com_->Roots.Dev = empty_.Str();
      com_->Roots.Sys = empty_.Str();
      com_->Messages = &messages_;
    }
    return *com_;
  }

  // One supervision step, then the test's observer (it sees every step the GUI thread runs).
  void Supervise() {
    Com().Supervise();
    if (Observe) Observe();
  }

  // Every request of the port manager served and every handed-over byte written.
  bool Served() {
    for (const CCOM& c : Com().Ports)
      if (c.Request != 0 || c.TxCount.load() != 0 || c.ThreadState.load() == 2) return false;
    return true;
  }
  // Runs the supervision without moving the clock until the port threads caught up.
  bool Settle() {
    if (WaitUntil([&] {
          Supervise();
          return Served();
        }))
      return true;
    for (const CCOM& c : Com().Ports)
      if (c.Request != 0 || c.TxCount.load() != 0 || c.ThreadState.load() == 2)
        ADD_FAILURE() << "COM" << int(c.Port) << " request " << int(c.Request) << " tx "
                      << c.TxCount.load() << " thread " << int(c.ThreadState.load()) << " state "
                      << int(c.State.load()) << " command " << int(c.Command.load()) << " event "
                      << int(c.Event.load());
    return false;
  }
  // Runs the supervision without moving the clock until `condition` holds.
  template <typename F>
  bool Serve(F condition, int limitMs = 5000) {
    return WaitUntil(
        [&] {
          Supervise();
          return condition();
        },
        limitMs);
  }
  // One timer tick: the clock moves by 50, then the rig settles.
  void Tick() {
    TickMs.fetch_add(50);
    EXPECT_TRUE(Settle());
  }
  // Ticks until `condition` holds (checked before each tick), at most `ticks` times.
  template <typename F>
  bool TickUntil(F condition, int ticks) {
    for (int i = 0; i < ticks; ++i) {
      if (condition()) return true;
      Tick();
    }
    return condition();
  }

  // Connects to the unit on `port` through the automatic search and brings the link up. The
  // clock moves until probe 0 tries `row`, then stands while the unit answers.
  void ConnectAt(int port, int row = 0) {
    Com().AutoPort = port;
    Tick();
    ASSERT_TRUE(
        TickUntil([&] { return Com().ConnectedPort == port || Com().Slots[0].Row == row; }, 100));
    ASSERT_TRUE(Serve([&] { return Com().ConnectedPort == port; }));
    ASSERT_TRUE(Serve([&] { return Com().Job.load() == 0; }));
  }

  // Runs a posted job to its end without moving the clock; the final job word.
  int Finish() {
    int word = -1;
    Serve([&] {
      word = Com().Job.load(std::memory_order_acquire);
      return word == JOB_DONE || word == JOB_FAILED;
    });
    return word;
  }

  std::function<void()> Observe;
  TempDir ports_;
  TempDir empty_;
  std::map<int, std::unique_ptr<UnitSim>> sims_;
  MessageLog messages_;
  std::unique_ptr<CCOMCOM> com_;
};
