// Playback is a view of the recording: it shows the recorded images on the page, but the
// user's own images, the undo ring, the settings and the unit never see them.
#include <QCheckBox>

#include "foundation/SettingsFiles.h"
#include "mainwindow/RecorderFixture.h"
#include "platform/qt/TEdit.h"
#include "platform/qt/TUpDown.h"

class PlayerImagesTest : public RecorderTest {
 protected:
  void SetUp() override {
    RecorderTest::SetUp();
    own_ = form->Params;
    replayed_ = own_;
    replayed_[3] = static_cast<uint8_t>(own_[3] == 20 ? 21 : 20);
    replayedLater_ = own_;
    replayedLater_[3] = 25;
    replayedUnit_ = own_;
    replayedUnit_[6] = static_cast<uint8_t>(own_[6] - 1);
    IgnLogBuilder log;
    log.Device(0, 3, "IGN 1.007").Pc(0, replayed_).Unit(0, replayedUnit_).SetInitial(3);
    log.Pc(500, replayedLater_).Monitor(600, 2000);
    log.Write(File("images.ignlog"));
  }
  // The unit on COM3 holds the user's image.
  void ConnectUnit() {
    form->Com.ConnectedPort = 3;
    form->UnitParams = own_;
    form->UnitParamsValid = 1;
    form->CompareSettings();
  }
  std::string Congruence() const {
    return form->LabelCongruence->isHidden() ? "" : Text(form->LabelCongruence);
  }
  ParamImage DefaultIni() const {
    ParamImage p{};
    LoadDefaultIni(form->DefaultIniPath, p);
    return p;
  }

  ParamImage own_{};
  ParamImage replayed_{};
  ParamImage replayedLater_{};
  ParamImage replayedUnit_{};
};

// The page follows the replayed images; no snapshot, no save and no request come of it, nor of
// an edit made while the recording is shown.
TEST_F(PlayerImagesTest, PlaybackMakesNoSnapshotSaveOrRequest) {
  form->CheckBoxProgHned->setChecked(true);
  form->SaveSettings();
  const std::string defaultIni = ReadAll(form->DefaultIniPath);
  const int current = form->UndoSteps.Current();

  Play(File("images.ignlog"));
  EXPECT_EQ(form->EditBaseAdv->text(), QString::number(replayed_[3]));
  TickAt(500);
  EXPECT_EQ(form->EditBaseAdv->text(), "25");
  form->UpDownBaseAdv->SetPosition(30);
  form->ModelRefresh();
  EXPECT_EQ(form->Params[3], 30);  // shown, on the replayed image
  TickAt(600);

  EXPECT_EQ(form->UndoSteps.Current(), current);
  EXPECT_FALSE(form->SpeedButtonZpet->isEnabled());
  EXPECT_EQ(ReadAll(form->DefaultIniPath), defaultIni);
  EXPECT_EQ(form->Request, 0);
  EXPECT_TRUE(Boxes().empty());

  Stop();
  EXPECT_EQ(form->Params, own_);
  EXPECT_EQ(form->EditBaseAdv->text(), QString::number(own_[3]));
  EXPECT_EQ(form->Request, 0);
}

// A recording made with another unit: the comparison shows that unit while it plays, and the
// real one again after Stop.
TEST_F(PlayerImagesTest, StopPutsTheUsersImagesBack) {
  ConnectUnit();
  ASSERT_EQ(Congruence(), "Unit and PC settings are identical");
  Play(File("images.ignlog"));
  EXPECT_EQ(form->UnitParams, replayedUnit_);
  EXPECT_EQ(Congruence(), "Unit and PC settings are different");
  Stop();
  EXPECT_EQ(form->Params, own_);
  EXPECT_EQ(form->UnitParams, own_);
  EXPECT_EQ(form->UnitParamsValid, 1);
  EXPECT_EQ(Congruence(), "Unit and PC settings are identical");
}

// The sequencer goes on for the real unit while a recording plays: a connection lost meanwhile
// is not undone by Stop.
TEST_F(PlayerImagesTest, ALostConnectionStaysLostAfterStop) {
  ConnectUnit();
  Play(File("images.ignlog"));
  form->ClosePortAndReset();
  TickAt(500);
  Stop();
  EXPECT_EQ(form->UnitParamsValid, 0);
  EXPECT_EQ(Congruence(), "");
  EXPECT_EQ(form->Params, own_);
}

TEST_F(PlayerImagesTest, ClosingDuringPlaybackSavesTheUsersImage) {
  Play(File("images.ignlog"));
  TickAt(500);
  ASSERT_EQ(form->Params[3], 25);
  form->close();
  EXPECT_EQ(DefaultIni(), own_);
}

// A command that acts on the user's images ends the playback first and then acts on them.
TEST_F(PlayerImagesTest, UnitCommandsUndoAndOpenEndThePlaybackFirst) {
  ConnectUnit();
  form->Settings.NewInstall = 0;
  const struct {
    const char* name;
    std::function<void()> command;
    int request;
  } commands[] = {
      {"Read", [this] { form->MenuReadClick(); }, 64},
      {"Verify", [this] { form->MenuVerifyClick(); }, 80},
      {"Program", [this] { form->MenuProgramClick(); }, 96},
      {"Reset", [this] { form->MenuResetClick(); }, 128},
      {"Undo", [this] { form->SpeedButtonZpetClick(); }, 0},
      {"Redo", [this] { form->SpeedButtonZnovuClick(); }, 0},
      {"Open", [this] { form->OpenIgnFile(File("missing.ign").string()); }, 0},
  };
  for (const auto& c : commands) {
    TestPrompts().Clear();
    form->Request = 0;
    Play(File("images.ignlog"));
    ASSERT_EQ(form->PlayerState, 2) << c.name;
    c.command();
    EXPECT_EQ(form->PlayerState, 0) << c.name;
    EXPECT_EQ(form->Params, own_) << c.name;
    EXPECT_EQ(form->UnitParams, own_) << c.name;
    EXPECT_EQ(form->Request, c.request) << c.name;
    EXPECT_TRUE(Button(1)->isEnabled()) << c.name;
  }
}
