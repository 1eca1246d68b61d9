// New, Open and Save of the main window with scripted dialogs: the image, its file copy, the
// current file, the caption, the recent files and the fresh-installation flag after each.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "foundation/IniFile.h"
#include "foundation/LangText.h"
#include "mainwindow/TMainForm.h"
#include "params/Defaults.h"
#include "params/IgnFile.h"
#include "params/Limits.h"
#include "platform/qt/TLabel.h"
#include "platform/qt/TSpeedButton.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"
#include "support/TestPrompts.h"

namespace fs = std::filesystem;

namespace {

class FileCommands : public ::testing::Test {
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

  // A valid file of this program's version whose image differs from the defaults.
  fs::path ValidFile(const std::string& name, int baseAdvance) {
    ParamImage p{};
    SetDefaultParams(p);
    CheckParams(p);
    p[3] = static_cast<uint8_t>(baseAdvance);
    const fs::path path = files_.Path() / name;
    WriteAll(path, WriteIgnFile(p, IgnFileTexts{}));
    return path;
  }

  QAction* HistoryItem1() const { return form_->findChild<QAction*>("MenuHistory1"); }

  std::string Caption() const { return form_->windowTitle().toStdString(); }

  // The texts shown with ShowMessage since the last Clear.
  static std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const auto& s : TestPrompts().shown)
      if (s.kind == "message") texts.push_back(s.text);
    return texts;
  }

  // The NEWINSTAL value stored in application.ini.
  int StoredNewInstall() const {
    IniFile ini;
    ini.Load(form_->AppIniPath);
    return ini.ReadInteger("BASIC", "NEWINSTAL", -1);
  }

  // Everything a refused open or a failed save must leave as it was.
  struct State {
    ParamImage params, fileParams;
    int fileUnchanged;
    std::string currentFile, dialogFile, caption;
    std::array<std::string, kHistorySize> history;
    int historyCount;
    bool operator==(const State&) const = default;
  };
  State Snapshot() const {
    return {form_->Params,
            form_->FileParams,
            form_->FileUnchanged,
            form_->CurrentFile,
            form_->Settings.DialogFile,
            Caption(),
            form_->History.HistoryPath,
            form_->History.HistoryCount};
  }

  TempDir config_;
  TempDir files_;
  std::unique_ptr<TMainForm> form_;
};

}  // namespace

// The three ways to Open (menu item, tool button, F3) with a scripted dialog; the file becomes
// the image, its file copy and the current file.
TEST_F(FileCommands, OpenFromTheMenuTheToolButtonAndTheKey) {
  const fs::path a = ValidFile("a.ign", 17);
  const fs::path b = ValidFile("b.ign", 18);
  const fs::path c = ValidFile("c.ign", 19);

  TestPrompts().fileAnswers = {a.string()};
  form_->MenuOpen->trigger();
  ASSERT_EQ(TestPrompts().fileRequests.size(), 1u);
  const FileDialogRequest& r = TestPrompts().fileRequests[0];
  EXPECT_EQ(TestPrompts().shown[0].kind, "open");
  EXPECT_EQ(r.filter, "Ignition Parametrs(*.ign)|*.ign|All Files (*.*)|*.*");
  EXPECT_EQ(r.defaultExt, "ign");
  EXPECT_EQ(form_->Params[3], 17);
  EXPECT_EQ(form_->FileParams, form_->Params);
  EXPECT_EQ(form_->FileUnchanged, 1);
  EXPECT_EQ(form_->IgnFileKey, 109);
  EXPECT_EQ(form_->CurrentFile, a.string());
  EXPECT_EQ(form_->Settings.DialogFile, a.string());
  EXPECT_NE(Caption().find(a.string()), std::string::npos);
  EXPECT_EQ(form_->History.HistoryPath[0], a.string());
  EXPECT_TRUE(Messages().empty());

  // A plain click on the tool button starts with the last file.
  TestPrompts().fileAnswers = {b.string()};
  QTest::mouseClick(form_->SpeedButtonOpen, Qt::LeftButton);
  ASSERT_EQ(TestPrompts().fileRequests.size(), 2u);
  EXPECT_EQ(TestPrompts().fileRequests[1].fileName, a.string());
  EXPECT_EQ(form_->Params[3], 18);
  EXPECT_EQ(form_->CurrentFile, b.string());
  EXPECT_EQ(form_->History.HistoryPath[0], b.string());
  EXPECT_EQ(form_->History.HistoryPath[1], a.string());

  form_->show();
  QApplication::setActiveWindow(form_.get());
  QApplication::processEvents();
  if (QApplication::activeWindow() != form_.get()) GTEST_SKIP() << "no active window for keys";
  TestPrompts().fileAnswers = {c.string()};
  QTest::keyClick(form_.get(), Qt::Key_F3);
  EXPECT_EQ(TestPrompts().fileRequests.size(), 3u);
  EXPECT_EQ(form_->Params[3], 19);
  EXPECT_EQ(form_->CurrentFile, c.string());
}

// Ctrl+click on the Open button presets "data.ign" in the program's folder; Cancel then
// changes nothing but the names the dialogs start with.
TEST_F(FileCommands, CtrlClickPresetsTheExeDirFileAndCancelKeepsEverythingElse) {
  ASSERT_EQ(form_->ExeDirFile,
            (fs::path(QCoreApplication::applicationDirPath().toStdString()) / "data.ign").string());
  const State before = Snapshot();
  ASSERT_EQ(form_->Settings.NewInstall, 1);
  QTest::mouseClick(form_->SpeedButtonOpen, Qt::LeftButton, Qt::ControlModifier);
  ASSERT_EQ(TestPrompts().fileRequests.size(), 1u);
  EXPECT_EQ(TestPrompts().fileRequests[0].fileName, form_->ExeDirFile);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(form_->Settings.NewInstall, 1);
  EXPECT_EQ(form_->OpenDialogName(), form_->ExeDirFile);
  EXPECT_EQ(form_->SaveDialogName(), form_->ExeDirFile);

  // Open from exe dir does the same from the menu.
  form_->SetDialogFileNames("/elsewhere/x.ign");
  form_->MenuOpenExeDir->trigger();
  ASSERT_EQ(TestPrompts().fileRequests.size(), 2u);
  EXPECT_EQ(TestPrompts().fileRequests[1].fileName, form_->ExeDirFile);
  EXPECT_EQ(Snapshot(), before);
}

// Files that are refused: each is reported, and the image, its file copy, the current file,
// the caption and the recent files stay as they were (a file that cannot be opened leaves the
// recent files).
TEST_F(FileCommands, RefusedFilesAreReportedAndChangeNothing) {
  const fs::path current = ValidFile("current.ign", 21);
  form_->OpenIgnFile(current.string());
  ASSERT_EQ(form_->CurrentFile, current.string());
  form_->AddToHistory(current.string());

  const fs::path noKey = files_.Path() / "nokey.ign";
  WriteAll(noKey, "BIKE 3\r\nBASE_ADV 30\r\n");
  const fs::path unknown = files_.Path() / "v110.ign";
  WriteAll(unknown, "VARNHOLT_KEY   110 PELMOX/Pelmox\r\nBASE_ADV 30\r\n");
  const fs::path big = files_.Path() / "big.ign";
  WriteAll(big, "VARNHOLT_KEY   109 \r\nBASE_ADV 30\r\n");
  fs::resize_file(big, kIgnFileSizeLimit);
  const fs::path folder = files_.Path() / "folder.ign";
  fs::create_directory(folder);
  const fs::path missing = files_.Path() / "missing.ign";

  const std::string openError = "Open file error!";
  const std::string unmatched = "Unmatched version of *.ign file!";
  struct Case {
    fs::path path;
    std::string message;
    bool leavesHistory;
  };
  const Case cases[] = {
      {noKey, unmatched, false}, {unknown, unmatched, false}, {big, openError, false},
      {folder, openError, true}, {missing, openError, true},
  };
  for (const Case& c : cases) {
    form_->AddToHistory(c.path.string());
    form_->AddToHistory(current.string());
    // An unsaved edit: the image differs from the file copy.
    form_->Params[3] = 25;
    form_->ParamsToControls();
    form_->FileUnchanged = 0;
    form_->UpdateCaption();
    const State before = Snapshot();
    TestPrompts().Clear();

    form_->OpenIgnFile(c.path.string());

    EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.path;
    State after = Snapshot();
    EXPECT_EQ(after.params, before.params) << c.path;
    EXPECT_EQ(after.fileParams, before.fileParams) << c.path;
    EXPECT_EQ(after.fileUnchanged, 0) << c.path;
    EXPECT_EQ(after.currentFile, current.string()) << c.path;
    EXPECT_EQ(after.caption, before.caption) << c.path;
    EXPECT_EQ(form_->IgnFileKey, 0) << c.path;
    const auto& h = form_->History;
    const bool listed = std::find(h.HistoryPath.begin(), h.HistoryPath.begin() + h.HistoryCount,
                                  c.path.string()) != h.HistoryPath.begin() + h.HistoryCount;
    EXPECT_EQ(listed, !c.leavesHistory) << c.path;
    EXPECT_EQ(h.HistoryPath[0], current.string()) << c.path;
  }
}

// An older version is converted and accepted, with its notice shown once.
TEST_F(FileCommands, OlderVersionShowsItsNoticeOnce) {
  const fs::path old = files_.Path() / "old.ign";
  WriteAll(old, "VARNHOLT_KEY    46 \r\nBASE_ADV 14 \r\nLIMITER 120 125 4 \r\n");
  TestPrompts().fileAnswers = {old.string()};
  form_->MenuOpen->trigger();
  const std::vector<std::string> messages = Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("Older version of *.ign file!", 0), 0u);
  EXPECT_EQ(form_->IgnFileKey, 46);
  EXPECT_EQ(form_->Params[3], 14);
  EXPECT_EQ(form_->CurrentFile, old.string());
}

// The fresh-installation flag: confirming the Open dialog clears it and stores it at once,
// even for a refused file; an accepted file clears it without a dialog; Cancel and Save leave
// it.
TEST_F(FileCommands, FreshInstallationFlag) {
  ASSERT_EQ(form_->Settings.NewInstall, 1);
  const fs::path missing = files_.Path() / "missing.ign";
  form_->MenuOpen->trigger();  // cancelled
  EXPECT_EQ(form_->Settings.NewInstall, 1);

  TestPrompts().fileAnswers = {(files_.Path() / "saved.ign").string()};
  form_->MenuSave->trigger();
  EXPECT_EQ(form_->Settings.NewInstall, 1);

  TestPrompts().fileAnswers = {missing.string()};
  form_->MenuOpen->trigger();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Open file error!"});
  EXPECT_EQ(form_->Settings.NewInstall, 0);
  EXPECT_EQ(StoredNewInstall(), 0);

  form_->Settings.NewInstall = 1;
  form_->SaveSettings();
  ASSERT_EQ(StoredNewInstall(), 1);
  form_->OpenIgnFile(missing.string());  // refused without a dialog: the flag stays
  EXPECT_EQ(form_->Settings.NewInstall, 1);
  form_->OpenIgnFile(ValidFile("ok.ign", 12).string());
  EXPECT_EQ(form_->Settings.NewInstall, 0);
  EXPECT_EQ(StoredNewInstall(), 0);
}

// Save from the menu item, the tool button and F2: the file holds the image, which becomes the
// file copy and the current file.
TEST_F(FileCommands, SaveFromTheMenuTheToolButtonAndTheKey) {
  const fs::path a = files_.Path() / "a.ign";
  form_->Params[3] = 23;
  form_->ParamsToControls();
  TestPrompts().fileAnswers = {a.string()};
  form_->MenuSave->trigger();
  ASSERT_EQ(TestPrompts().fileRequests.size(), 1u);
  EXPECT_EQ(TestPrompts().shown[0].kind, "save");
  EXPECT_EQ(TestPrompts().fileRequests[0].filter, "Ignition Parametrs(*.ign)|*.ign");
  EXPECT_EQ(TestPrompts().fileRequests[0].defaultExt, "ign");
  ParamImage back{};
  ASSERT_EQ(ParseIgnText(ReadAll(a), false, back).key, 109);
  EXPECT_EQ(back[3], 23);
  EXPECT_EQ(form_->FileParams, form_->Params);
  EXPECT_EQ(form_->FileUnchanged, 1);
  EXPECT_EQ(form_->CurrentFile, a.string());
  EXPECT_EQ(form_->Settings.DialogFile, a.string());
  EXPECT_EQ(form_->OpenDialogName(), a.string());
  EXPECT_NE(Caption().find(a.string()), std::string::npos);
  EXPECT_EQ(form_->History.HistoryPath[0], a.string());

  // The file's closing lines carry the program's build date and the unit key text.
  form_->UnitKeyText = "RSKEY=109";
  const fs::path b = files_.Path() / "b.ign";
  TestPrompts().fileAnswers = {b.string()};
  QTest::mouseClick(form_->SpeedButtonSave, Qt::LeftButton);
  ASSERT_EQ(TestPrompts().fileRequests.size(), 2u);
  EXPECT_EQ(TestPrompts().fileRequests[1].fileName, a.string());
  const std::string text = ReadAll(b);
  EXPECT_NE(text.find(std::string("\r\nEXE  ") + __DATE__ + "\t"), std::string::npos);
  EXPECT_NE(text.find("   RSKEY=109   ("), std::string::npos);
  EXPECT_EQ(form_->CurrentFile, b.string());
  EXPECT_EQ(form_->History.HistoryPath[1], a.string());

  // While the program fills the controls, Save does nothing.
  form_->ShowingParams = 1;
  form_->MenuSave->trigger();
  form_->ShowingParams = 0;
  EXPECT_EQ(TestPrompts().fileRequests.size(), 2u);

  form_->show();
  QApplication::setActiveWindow(form_.get());
  QApplication::processEvents();
  if (QApplication::activeWindow() != form_.get()) GTEST_SKIP() << "no active window for keys";
  const fs::path c = files_.Path() / "c.ign";
  TestPrompts().fileAnswers = {c.string()};
  QTest::keyClick(form_.get(), Qt::Key_F2);
  EXPECT_TRUE(fs::exists(c));
  EXPECT_EQ(form_->CurrentFile, c.string());
}

// A save that fails (a folder in place of the file, a folder that does not exist) shows the
// error and changes neither the file copy, nor the current file, the caption or the recent
// files; an old file stays whole and no temporary file is left behind.
TEST_F(FileCommands, FailedSaveChangesNothing) {
  const fs::path current = ValidFile("current.ign", 21);
  form_->OpenIgnFile(current.string());
  const std::string old = ReadAll(current);
  form_->Params[3] = 26;
  form_->ParamsToControls();
  form_->FileUnchanged = 0;
  form_->UpdateCaption();

  const fs::path folder = files_.Path() / "folder.ign";
  fs::create_directory(folder);
  for (const fs::path& target : {folder, files_.Path() / "none" / "x.ign"}) {
    const State before = Snapshot();
    TestPrompts().Clear();
    TestPrompts().fileAnswers = {target.string()};
    form_->MenuSave->trigger();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Open file error!"}) << target;
    State after = Snapshot();
    EXPECT_EQ(after, before) << target;
  }
  EXPECT_EQ(ReadAll(current), old);
  int entries = 0;
  for (const auto& e : fs::directory_iterator(files_.Path())) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 2);  // current.ign and folder.ign
}

// New asks first: No and Cancel change nothing; Yes takes the current preset's defaults, hides
// the result slot, and leaves no current file (an empty entry heads the recent files).
TEST_F(FileCommands, NewAsksAndThenTakesThePresetDefaults) {
  const fs::path current = ValidFile("current.ign", 21);
  form_->OpenIgnFile(current.string());
  form_->Params[0] = 8;  // the preset chosen on the page
  form_->FillPolarityItems();
  form_->ParamsToControls();
  form_->ShowSlotMessage(2, "###Result##Ergebnis##V\xC3\xBDsledek", 2000, clNone, clNone, 10);
  ASSERT_FALSE(form_->LabelResult->isHidden());
  const State before = Snapshot();

  for (int answer : {Id::No, Id::Cancel}) {
    TestPrompts().Clear();
    TestPrompts().boxAnswers = {answer};
    form_->MenuNew->trigger();
    ASSERT_EQ(TestPrompts().shown.size(), 1u);
    EXPECT_EQ(TestPrompts().shown[0].text, "Do you want default setting?");
    EXPECT_EQ(TestPrompts().shown[0].type & Mb::ButtonMask, Mb::YesNoCancel);
    EXPECT_EQ(Snapshot(), before);
  }

  TestPrompts().Clear();
  TestPrompts().boxAnswers = {Id::Yes};
  QTest::mouseClick(form_->SpeedButtonNew, Qt::LeftButton);
  ParamImage defaults{};
  defaults[0] = 8;
  SetDefaultParams(defaults);
  CheckParams(defaults);
  EXPECT_EQ(form_->Params, defaults);
  EXPECT_EQ(form_->Params[3], 22);  // preset 8's base advance
  EXPECT_EQ(form_->CurrentFile, "");
  EXPECT_EQ(Caption().find(current.string()), std::string::npos);
  EXPECT_EQ(form_->History.HistoryPath[0], "");
  EXPECT_EQ(form_->History.HistoryPath[1], current.string());
  EXPECT_EQ(form_->Settings.DialogFile, current.string());
  EXPECT_TRUE(form_->LabelResult->isHidden());
}

// The recent-files menu opens through OpenIgnFile: a file that is still there becomes current,
// one deleted meanwhile is reported and leaves the list.
TEST_F(FileCommands, RecentFilesOpenAndForgetDeletedFiles) {
  const fs::path a = ValidFile("a.ign", 15);
  const fs::path b = ValidFile("b.ign", 16);
  form_->OpenIgnFile(a.string());
  form_->OpenIgnFile(b.string());
  ASSERT_EQ(form_->History.HistoryPath[1], a.string());
  ASSERT_TRUE(HistoryItem1()->isVisible());

  HistoryItem1()->trigger();  // item 1: a.ign
  EXPECT_EQ(form_->Params[3], 15);
  EXPECT_EQ(form_->CurrentFile, a.string());
  EXPECT_EQ(form_->History.HistoryPath[1], b.string());

  fs::remove(b);
  TestPrompts().Clear();
  HistoryItem1()->trigger();  // item 1: b.ign, gone
  EXPECT_EQ(Messages(), std::vector<std::string>{"Open file error!"});
  EXPECT_EQ(form_->CurrentFile, a.string());
  EXPECT_EQ(form_->History.HistoryCount, 1);
  EXPECT_FALSE(HistoryItem1()->isVisible());
}

// application.ini follows each of Open, Save and New at once: a program ended right after one
// of them starts again with that file as current and in the recent files.
TEST_F(FileCommands, SettingsAreSavedAtTheEndOfOpenSaveAndNew) {
  struct Stored {
    std::string file, dialogFile, history0, history1;
  };
  const auto stored = [&] {
    IniFile ini;
    ini.Load(form_->AppIniPath);
    return Stored{ini.ReadString("BASIC", "File", "?"), ini.ReadString("BASIC", "IniFileDir", "?"),
                  ini.ReadString("BASIC", "MenuHistory00", "?"),
                  ini.ReadString("BASIC", "MenuHistory01", "?")};
  };
  const fs::path a = ValidFile("a.ign", 17);
  TestPrompts().fileAnswers = {a.string()};
  form_->MenuOpen->trigger();
  ASSERT_EQ(form_->CurrentFile, a.string());
  Stored s = stored();
  EXPECT_EQ(s.file, a.string());
  EXPECT_EQ(s.dialogFile, a.string());
  EXPECT_EQ(s.history0, a.string());

  const fs::path b = files_.Path() / "b.ign";
  TestPrompts().fileAnswers = {b.string()};
  form_->MenuSave->trigger();
  ASSERT_EQ(form_->CurrentFile, b.string());
  s = stored();
  EXPECT_EQ(s.file, b.string());
  EXPECT_EQ(s.dialogFile, b.string());
  EXPECT_EQ(s.history0, b.string());
  EXPECT_EQ(s.history1, a.string());

  TestPrompts().boxAnswers = {Id::Yes};
  form_->MenuNew->trigger();
  ASSERT_TRUE(form_->CurrentFile.empty());
  s = stored();
  EXPECT_EQ(s.file, "");
  EXPECT_EQ(s.dialogFile, b.string());  // the dialogs keep their name
  EXPECT_EQ(s.history0, "");
  EXPECT_EQ(s.history1, b.string());
}
