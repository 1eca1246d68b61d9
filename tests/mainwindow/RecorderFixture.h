#pragma once
// A started main window with the recorder's clocks in the test's hands: the millisecond clock
// and the calendar seconds stand still until a test moves them. The window's timer is stopped,
// the port search is off and finds no device, and the recording's monitors are fixed. The
// player box's buttons are pressed as a user presses them (a disabled one does nothing).
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "foundation/LangText.h"
#include "mainwindow/TMainForm.h"
#include "platform/core/SystemClock.h"
#include "platform/qt/TLabel.h"
#include "platform/qt/TSpeedButton.h"
#include "support/FileBytes.h"
#include "support/IgnLogFiles.h"
#include "support/TempDir.h"
#include "support/TestPrompts.h"

class RecorderTest : public ::testing::Test {
 protected:
  static constexpr uint32_t kStartMs = 100000;
  static constexpr int32_t kStartSeconds = 1700000000;

  void SetUp() override {
    setenv("XDG_CONFIG_HOME", config_.Str().c_str(), 1);
    LngIndex = 0;
    TestPrompts().Clear();
    clock_.ms = kStartMs;
    clock_.seconds = kStartSeconds;
    SetSystemClock(&clock_);
    form = std::make_unique<TMainForm>();
    form->Timer1->stop();
    form->Com.Roots.Dev = empty_.Str();
    form->Com.Roots.Sys = empty_.Str();
    form->Com.RequestedPort = -1;
    form->RecordedMonitors = [] {
      std::array<IgnLogMonitor, kIgnLogMonitors> m{};
      m[0] = IgnLogMonitor{0, 1920, 0, 1080};
      return m;
    };
  }
  void TearDown() override {
    if (form) {
      form->Com.ConnectedPort = 0;
      form.reset();
    }
    SetSystemClock(nullptr);
  }

  TSpeedButton* Button(int n) const {
    return form->findChild<TSpeedButton*>("SpeedButtonPlay" + QString::number(n));
  }
  // Record (1), Play (2), Pause (3), Stop (4).
  void Record(const std::filesystem::path& path) {
    TestPrompts().fileAnswers.push_back(path.string());
    Button(1)->click();
  }
  void Play(const std::filesystem::path& path) {
    TestPrompts().fileAnswers.push_back(path.string());
    Button(2)->click();
  }
  void Resume() { Button(2)->click(); }
  void Pause() { Button(3)->click(); }
  void Stop() { Button(4)->click(); }
  // Moves the clock on and runs one tick of the main loop.
  void TickAt(uint32_t msSinceStart) {
    clock_.ms = kStartMs + msSinceStart;
    form->Timer1Timer();
  }
  std::filesystem::path File(const std::string& name) const { return files_.Path() / name; }
  IgnLogFile ReadLog(const std::filesystem::path& path) const {
    IgnLogReadResult r = LoadIgnLog(path.string());
    EXPECT_EQ(r.status, IgnLogReadStatus::Read) << r.reason;
    return std::move(r.file);
  }
  std::string Text(const TLabel* label) const { return label->text().toStdString(); }
  // The boxes shown since the last Clear, as "caption: text".
  std::vector<std::string> Boxes() const {
    std::vector<std::string> out;
    for (const auto& s : TestPrompts().shown)
      if (s.kind == "box") out.push_back(s.caption + ": " + s.text);
    return out;
  }

  TempDir config_;
  TempDir files_;
  TempDir empty_;
  ManualClock clock_;
  std::unique_ptr<TMainForm> form;
};
