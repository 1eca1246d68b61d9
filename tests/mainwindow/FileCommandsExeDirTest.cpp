// Save to exe dir and Open from exe dir with "data.ign" beside the test program. Every case
// that touches that file is in one test, so that test processes running side by side never
// share it; a "data.ign" that was there before is put back afterwards.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "foundation/LangText.h"
#include "mainwindow/TMainForm.h"
#include "params/IgnFile.h"
#include "platform/qt/TSpeedButton.h"
#include "support/TempDir.h"
#include "support/TestPrompts.h"

namespace fs = std::filesystem;

namespace {

std::optional<std::string> ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Keeps the bytes of a file for the time of a test and puts them back (or removes the file
// when there was none).
class KeptFile {
 public:
  explicit KeptFile(fs::path path) : path_(std::move(path)), old_(ReadFile(path_)) {}
  ~KeptFile() {
    std::error_code ec;
    if (old_) {
      std::ofstream(path_, std::ios::binary | std::ios::trunc) << *old_;
    } else {
      fs::remove(path_, ec);
    }
  }

 private:
  fs::path path_;
  std::optional<std::string> old_;
};

class FileCommandsExeDir : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_CONFIG_HOME", config_.Str().c_str(), 1);
    LngIndex = 0;
    TestPrompts().Clear();
    form_ = std::make_unique<TMainForm>();
    form_->Timer1->stop();
  }
  void TearDown() override {
    form_.reset();
    TestPrompts().Clear();
  }

  // Answers the next dialog with the name it was preset to, as a user who just confirms.
  void ConfirmPresetName() { TestPrompts().fileAnswers = {form_->ExeDirFile}; }

  TempDir config_;
  std::unique_ptr<TMainForm> form_;
};

}  // namespace

TEST_F(FileCommandsExeDir, SaveToAndOpenFromTheProgramFolder) {
  const fs::path dataIgn =
      fs::path(QCoreApplication::applicationDirPath().toStdString()) / "data.ign";
  ASSERT_EQ(form_->ExeDirFile, dataIgn.string());
  const KeptFile kept(dataIgn);

  // Save to exe dir: the save dialog is still shown, preset to data.ign.
  form_->SetDialogFileNames("/elsewhere/x.ign");
  form_->Params[3] = 27;
  form_->ParamsToControls();
  ConfirmPresetName();
  form_->MenuSaveExeDir->trigger();
  ASSERT_EQ(TestPrompts().fileRequests.size(), 1u);
  EXPECT_EQ(TestPrompts().shown[0].kind, "save");
  EXPECT_EQ(TestPrompts().fileRequests[0].fileName, dataIgn.string());
  ParamImage back{};
  const std::optional<std::string> written = ReadFile(dataIgn);
  ASSERT_TRUE(written.has_value());
  ASSERT_EQ(ParseIgnText(*written, false, back).key, 109);
  EXPECT_EQ(back[3], 27);
  EXPECT_EQ(form_->CurrentFile, dataIgn.string());
  EXPECT_EQ(form_->History.HistoryPath[0], dataIgn.string());

  // Open from exe dir reads it back.
  form_->SetDialogFileNames("/elsewhere/x.ign");
  form_->Params[3] = 11;
  form_->ParamsToControls();
  form_->CurrentFile.clear();
  ConfirmPresetName();
  form_->MenuOpenExeDir->trigger();
  ASSERT_EQ(TestPrompts().fileRequests.size(), 2u);
  EXPECT_EQ(TestPrompts().shown[1].kind, "open");
  EXPECT_EQ(TestPrompts().fileRequests[1].fileName, dataIgn.string());
  EXPECT_EQ(form_->Params[3], 27);
  EXPECT_EQ(form_->CurrentFile, dataIgn.string());

  // Ctrl+click on the Save button presets data.ign too; a plain click keeps the last name.
  form_->SetDialogFileNames("/elsewhere/x.ign");
  form_->Params[3] = 28;
  form_->ParamsToControls();
  ConfirmPresetName();
  QTest::mouseClick(form_->SpeedButtonSave, Qt::LeftButton, Qt::ControlModifier);
  ASSERT_EQ(TestPrompts().fileRequests.size(), 3u);
  EXPECT_EQ(TestPrompts().fileRequests[2].fileName, dataIgn.string());
  back = {};
  ParseIgnText(ReadFile(dataIgn).value_or(""), false, back);
  EXPECT_EQ(back[3], 28);
  form_->SetDialogFileNames("/elsewhere/x.ign");
  QTest::mouseClick(form_->SpeedButtonSave, Qt::LeftButton);  // cancelled
  ASSERT_EQ(TestPrompts().fileRequests.size(), 4u);
  EXPECT_EQ(TestPrompts().fileRequests[3].fileName, "/elsewhere/x.ign");

  // The keys Ctrl+F2 and Ctrl+F3 in the shown window.
  form_->show();
  QApplication::setActiveWindow(form_.get());
  QApplication::processEvents();
  if (QApplication::activeWindow() != form_.get()) GTEST_SKIP() << "no active window for keys";
  form_->Params[3] = 29;
  form_->ParamsToControls();
  ConfirmPresetName();
  QTest::keyClick(form_.get(), Qt::Key_F2, Qt::ControlModifier);
  ASSERT_EQ(TestPrompts().fileRequests.size(), 5u);
  EXPECT_EQ(TestPrompts().fileRequests[4].fileName, dataIgn.string());
  form_->Params[3] = 12;
  form_->ParamsToControls();
  ConfirmPresetName();
  QTest::keyClick(form_.get(), Qt::Key_F3, Qt::ControlModifier);
  ASSERT_EQ(TestPrompts().fileRequests.size(), 6u);
  EXPECT_EQ(TestPrompts().fileRequests[5].fileName, dataIgn.string());
  EXPECT_EQ(form_->Params[3], 29);
}

// A "data.ign" that cannot be written (here a folder stands in its place, in a folder of the
// test's own) gives the error and nothing else changes.
TEST_F(FileCommandsExeDir, UnwritableDataIgnGivesTheErrorOnly) {
  TempDir programFolder;
  const fs::path dataIgn = programFolder.Path() / "data.ign";
  fs::create_directory(dataIgn);
  form_->ExeDirFile = dataIgn.string();
  form_->Params[3] = 27;
  form_->ParamsToControls();
  form_->UpdateCaption();
  const ParamImage fileParams = form_->FileParams;
  const std::string caption = form_->windowTitle().toStdString();
  const std::string current = form_->CurrentFile;
  const RecentFileList history = form_->History;

  ConfirmPresetName();
  form_->MenuSaveExeDir->trigger();
  ASSERT_EQ(TestPrompts().shown.size(), 2u);
  EXPECT_EQ(TestPrompts().shown[1].kind, "message");
  EXPECT_EQ(TestPrompts().shown[1].text, "Open file error!");
  EXPECT_EQ(form_->FileParams, fileParams);
  EXPECT_EQ(form_->windowTitle().toStdString(), caption);
  EXPECT_EQ(form_->CurrentFile, current);
  EXPECT_EQ(form_->History.HistoryPath, history.HistoryPath);
  EXPECT_EQ(form_->History.HistoryCount, history.HistoryCount);
  EXPECT_TRUE(fs::is_directory(dataIgn));
  EXPECT_EQ(std::distance(fs::directory_iterator(programFolder.Path()), fs::directory_iterator()),
            1);
}
