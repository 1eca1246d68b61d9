// A recording played while the simulated unit is connected: with "Programming after change"
// ticked nothing reaches the unit while it plays, and Program (F9) ends the playback and writes
// the user's own image, not the replayed one.
#include <QAction>
#include <QCheckBox>
#include <algorithm>

#include "comm/SequencerRig.h"
#include "platform/qt/TUpDown.h"
#include "support/IgnLogFiles.h"

TEST_F(SequencerRig, PlaybackNeverProgramsAndProgramWritesTheUsersImage) {
  StartWindow();
  ConnectAndCheck();
  Form().CheckBoxProgHned->setChecked(true);
  Form().Settings.NewInstall = 0;
  const ParamImage own = Form().Params;

  // Recorded with another unit whose image is the recording's PC image.
  ParamImage replayed = own;
  replayed[60] = static_cast<uint8_t>(own[60] == 12 ? 13 : 12);
  IgnLogBuilder log;
  log.Device(0, 7, "another unit").Pc(0, replayed).Unit(0, replayed).SetInitial(3);
  log.Monitor(60000, 1000);
  const TempDir files;
  log.Write(files.Path() / "other.ignlog");
  TestPrompts().fileAnswers.push_back((files.Path() / "other.ignlog").string());
  Form().PlayerPlay();
  ASSERT_EQ(Form().PlayerState, 2);
  EXPECT_EQ(Form().Params, replayed);

  const int from = Sim().RequestCount();
  Form().UpDownBaseAdv->SetPosition(own[3] == 15 ? 16 : 15);
  Form().ModelRefresh();  // an edit while the recording is shown
  Ticks(30);              // status polls go on
  EXPECT_EQ(Form().Request, 0);
  const std::vector<int> commands = CommandsFrom(from);
  EXPECT_EQ(
      std::count_if(commands.begin(), commands.end(), [](int c) { return c == 0x01 || c == 0x02; }),
      0);  // block writes
  EXPECT_EQ(Form().PlayerState, 2);

  Form().MenuProgram->trigger();  // F9
  EXPECT_EQ(Form().PlayerState, 0);
  EXPECT_EQ(Form().Params, own);
  EXPECT_EQ(Form().Request, 96);
  ASSERT_TRUE(RunToIdle("Program device: OK", 400)) << ResultText();
  const UnitSim::Image unit = Sim().GetImage();
  EXPECT_TRUE(std::equal(own.begin(), own.end(), unit.begin()));
}
