// The link in real time: the window's own 55 ms timer runs the clock while the simulated unit
// answers at line speed (pelmox-unitsim --pace), so the search's row limits and the job
// engine's reply limit are met, or missed, as with a real unit. Each case ends in the outcome
// the sequencer owes it (a retry, then success, or the failure text) and never shows an OK the
// unit does not bear out. The tests wait for conditions only; the bounds are far above what a
// run takes.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "comm/ProtocolTable.h"
#include "foundation/LangText.h"
#include "mainwindow/TMainForm.h"
#include "platform/qt/TLabel.h"
#include "support/TempDir.h"
#include "support/TestPrompts.h"
#include "tools/unitsim/UnitSim.h"
#include "tools/unitsim/UnitSimOptions.h"

namespace {

using Failure = UnitSim::Failure;
constexpr int kPort = 201;
constexpr int kBoundMs = 90000;

class RealTimeLink : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_CONFIG_HOME", config_.Str().c_str(), 1);
    setenv("PELMOX_PORTS_DIR", ports_.Str().c_str(), 1);
    LngIndex = 0;
    TestPrompts().Clear();
    RestoreProtocolTable();
    sim_ = std::make_unique<UnitSim>(ports_.Str(), kPort);
  }
  void TearDown() override {
    form_.reset();
    sim_.reset();
    unsetenv("PELMOX_PORTS_DIR");
  }

  // The unit as `pelmox-unitsim --pace <args>` starts it.
  void StartUnit(std::vector<std::string> args = {}) {
    args.insert(args.begin(), "--pace");
    UnitSimOptions options;
    std::string error;
    ASSERT_TRUE(ParseUnitSimOptions(args, &options, &error)) << error;
    ASSERT_TRUE(ApplyUnitSimOptions(options, *sim_, &error)) << error;
    ASSERT_TRUE(sim_->Start(&error)) << error;
  }

  // The window with its timer running, searching automatically from COM201; the unit holds the
  // window's start-up image with one byte of its own.
  void StartWindow() {
    form_ = std::make_unique<TMainForm>();
    form_->Com.Roots.Dev = empty_.Str();
    form_->Com.Roots.Sys = empty_.Str();
    form_->Com.RequestedPort = 0;
    form_->Com.AutoPort = kPort;
    form_->Settings.NewInstall = 0;
    UnitSim::Image image;
    std::copy(form_->Params.begin(), form_->Params.end(), image.begin());
    image[3] = static_cast<uint8_t>(image[3] == 33 ? 34 : 33);
    sim_->SetImage(image);
    // Runs after each tick of the window, which is connected first.
    QObject::connect(form_->Timer1, &QTimer::timeout, form_.get(), [this] { AfterTick(); });
    ASSERT_TRUE(form_->Timer1->isActive());
  }

  std::string Result() const { return form_->LabelResult->text().toStdString(); }
  bool UnitHolds(const ParamImage& image) const {
    const UnitSim::Image unit = sim_->GetImage();
    return std::equal(unit.begin(), unit.end(), image.begin());
  }

  // Waits until `done` holds; false when the bound passed.
  bool WaitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, kBoundMs); }
  bool WaitForResult(const std::string& text) {
    return WaitFor([&] { return Result() == text; });
  }
  // The first tick that ends with the sequencer idle runs `action` (the unit is not being
  // talked to then, so a failure armed in it hits the operation that the action starts).
  void WhenIdle(std::function<void()> action) { whenIdle_ = std::move(action); }
  // Runs on every tick from now on.
  void EveryTick(std::function<void()> action) { everyTick_ = std::move(action); }

  // Whether slot 2 showed the text since the `from`-th change.
  bool Seen(const std::string& text, size_t from = 0) const {
    return std::find(shown_.begin() + static_cast<std::ptrdiff_t>(std::min(from, shown_.size())),
                     shown_.end(), text) != shown_.end();
  }

  // Read at the next idle moment, with `arm` run just before it (a failure for the read), and
  // wait for its success: the PC then holds the unit's image.
  void ReadSucceeds(const std::function<void()>& arm = {}) {
    const size_t mark = shown_.size();
    WhenIdle([this, arm] {
      if (arm) arm();
      form_->MenuReadClick();
    });
    ASSERT_TRUE(WaitFor([&] { return Seen("Read:", mark) && Result() == "Verify: OK"; }))
        << Result();
    EXPECT_TRUE(UnitHolds(form_->Params));
  }
  // Read with the failure in force throughout: the text of the given error, and the PC's image
  // kept.
  void ReadFails(Failure mode, const std::string& error) {
    const size_t mark = shown_.size();
    const ParamImage before = form_->Params;
    WhenIdle([this, mode] {
      sim_->SetFailure(mode);
      form_->MenuReadClick();
    });
    ASSERT_TRUE(WaitForResult(error)) << Result();
    EXPECT_FALSE(Seen("Verify: OK", mark));
    EXPECT_EQ(form_->Params, before);
  }
  // Program a changed image at the next idle moment, `arm` run just before, and wait for the
  // end of the unit's saving.
  void ProgramSucceeds(const std::function<void()>& arm = {}) {
    WhenIdle([this, arm] {
      form_->Params[3] = static_cast<uint8_t>(form_->Params[3] == 20 ? 21 : 20);
      form_->ParamsToControls();
      if (arm) arm();
      form_->MenuProgramClick();
    });
    ASSERT_TRUE(WaitForResult("Program device: OK")) << Result();
    EXPECT_TRUE(UnitHolds(form_->Params));
  }

  TempDir config_;
  TempDir ports_;
  TempDir empty_;
  std::unique_ptr<UnitSim> sim_;
  std::unique_ptr<TMainForm> form_;
  std::vector<std::string> shown_;  // slot 2's texts in the order they appeared

 private:
  void AfterTick() {
    const std::string text = Result();
    if (shown_.empty() || shown_.back() != text) {
      shown_.push_back(text);
      // An OK is shown only when the unit bears it out.
      if (text == "Checking: OK") {
        EXPECT_TRUE(UnitHolds(form_->UnitParams)) << "false \"Checking: OK\"";
      }
      if (text == "Verify: OK") {
        EXPECT_TRUE(UnitHolds(form_->Params)) << "false \"Verify: OK\"";
      }
      if (text == "Program device: OK") {
        EXPECT_TRUE(UnitHolds(form_->Params)) << "\"Program device: OK\" for another image";
        EXPECT_EQ(sim_->SavingLeft(), 0) << "\"Program device: OK\" while the unit saves";
      }
    }
    if (everyTick_) everyTick_();
    if (whenIdle_ && form_->ComState == 1 && form_->Request == 0) {
      auto action = std::move(whenIdle_);
      whenIdle_ = nullptr;
      action();
    }
  }
  std::function<void()> whenIdle_;
  std::function<void()> everyTick_;
};

// A held reply is let go once the program has sent its request again, after the reply limit:
// the reply comes late, not never.
void ReleaseLateRepliesAfterTheRepeat(UnitSim& sim, int* heldAt) {
  if (*heldAt < 0 || sim.CurrentFailure() == Failure::LateReply) return;
  if (sim.RequestCount() > *heldAt + 1) {
    sim.FlushLate();
    *heldAt = -1;
  }
}

}  // namespace

// Search, check, Read and Program at line speed with the clock running.
TEST_F(RealTimeLink, SearchCheckReadAndProgram) {
  StartUnit();
  StartWindow();
  ASSERT_TRUE(WaitForResult("Checking: OK")) << Result();
  EXPECT_EQ(form_->Com.ConnectedPort, kPort);
  EXPECT_EQ(form_->UnitParamsValid, 1);
  ReadSucceeds();
  ProgramSucceeds();
  EXPECT_TRUE(Seen("Saving:"));
}

// The unit answers the search only with corrupted checks at first: the probes try again and
// the unit is found.
TEST_F(RealTimeLink, SearchThroughBadChecks) {
  StartUnit({"--failure", "bad-check", "--failure-count", "3"});
  StartWindow();
  ASSERT_TRUE(WaitForResult("Checking: OK")) << Result();
  EXPECT_EQ(form_->Com.ConnectedPort, kPort);
}

// Noise before every reply: the receivers slide over it; everything works.
TEST_F(RealTimeLink, NoiseBeforeEveryReply) {
  StartUnit({"--failure", "noise"});
  StartWindow();
  ASSERT_TRUE(WaitForResult("Checking: OK")) << Result();
  ReadSucceeds();
  ProgramSucceeds();
}

// The first identification reply comes after the row's limit: the probe has sent again, and
// the search still ends connected.
TEST_F(RealTimeLink, SearchThroughALateReply) {
  StartUnit({"--failure", "late", "--failure-count", "1"});
  sim_->SetLateMs(-1);  // held until the probe has sent again
  StartWindow();
  int heldAt = 0;
  EveryTick([&] { ReleaseLateRepliesAfterTheRepeat(*sim_, &heldAt); });
  ASSERT_TRUE(WaitForResult("Checking: OK")) << Result();
  EXPECT_EQ(heldAt, -1);
}

// One read reply comes after the job engine's limit: the block is sent again and the read
// succeeds; a unit whose replies never come gives the read error.
TEST_F(RealTimeLink, ReadWithALateReplyAndWithNone) {
  StartUnit();
  StartWindow();
  ASSERT_TRUE(WaitForResult("Checking: OK")) << Result();
  sim_->SetLateMs(-1);
  int heldAt = -1;
  EveryTick([&] { ReleaseLateRepliesAfterTheRepeat(*sim_, &heldAt); });
  ReadSucceeds([&] {
    sim_->SetFailure(Failure::LateReply, 1);
    heldAt = sim_->RequestCount();
  });
  EXPECT_EQ(heldAt, -1);
  EveryTick(nullptr);
  ReadFails(Failure::LateReply, "Read error !");  // held for good
}

// Corrupted checks: a corrupted reply of a programming is sent again and the programming ends
// well; corrupted read replies throughout give the read error.
TEST_F(RealTimeLink, ProgramAndReadWithBadChecks) {
  StartUnit();
  StartWindow();
  ASSERT_TRUE(WaitForResult("Checking: OK")) << Result();
  // The first reply of the programming: the first information reply.
  ProgramSucceeds([&] { sim_->SetFailure(Failure::BadCheck, 1); });
  ReadFails(Failure::BadCheck, "Read error !");
}

// Reads whose two copies differ once are read again; copies that never agree give the compare
// error.
TEST_F(RealTimeLink, FlakyReads) {
  StartUnit();
  StartWindow();
  ASSERT_TRUE(WaitForResult("Checking: OK")) << Result();
  ReadSucceeds([&] { sim_->SetFailure(Failure::FlakyRead, 1); });
  ReadFails(Failure::FlakyRead, "Verify error !");
}
