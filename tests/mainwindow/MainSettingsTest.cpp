#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "foundation/IniFile.h"
#include "foundation/LangText.h"
#include "mainwindow/TMainForm.h"
#include "platform/core/SettingsFolder.h"
#include "platform/qt/TEdit.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"
#include "support/TestPrompts.h"

namespace {
// Each test gets its own settings folder and starts in English.
class MainSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_CONFIG_HOME", config_.Str().c_str(), 1);
    LngIndex = 0;
    TestPrompts().Clear();
  }
  void TearDown() override { LngIndex = 0; }
  std::filesystem::path Folder() const { return SettingsFolderPath(); }
  std::filesystem::path AppIni() const { return Folder() / "application.ini"; }
  std::filesystem::path DefaultIni() const { return Folder() / "default.ini"; }
  // Writes application.ini before the window starts.
  void StoreAppIni(const std::string& text) {
    ASSERT_TRUE(EnsureSettingsFolder());
    WriteAll(AppIni(), text);
  }

  TempDir config_;  // first, so it outlives every window of a test
};
}  // namespace

// An edit stores both files at once; a window started afterwards, while the first one never
// closed (as if it had been killed), finds everything again.
TEST_F(MainSettings, ValuesSurviveARestartWithoutAClose) {
  const std::string file = "/home/jan/mot\xC4\x8D k\xC3\xA1.ign";
  TMainForm first;
  first.Timer1->stop();
  EXPECT_TRUE(first.SettingsLoaded);
  // The start-up snapshot of the undo ring already writes both files.
  EXPECT_TRUE(std::filesystem::exists(AppIni()));
  EXPECT_TRUE(std::filesystem::exists(DefaultIni()));

  first.move(30, 40);
  first.resize(320, 200);
  LngIndex = 2;
  first.CurrentFile = file;
  first.AddToHistory("/home/jan/old.ign");
  first.AddToHistory(file);
  first.Com.RequestedPort = 5;  // the port choice lives in the communication object
  first.Com.AutoPort = 17;
  first.Settings.NewInstall = 0;
  first.Params[3] = 33;  // inside the limits, so the start-up check keeps it
  first.SaveSettings();  // as every undo snapshot does

  IniFile ini;
  ASSERT_EQ(ini.Load(AppIni().string()).status, IniFile::LoadStatus::Ok);
  EXPECT_EQ(ini.Keys("BASIC"),
            (std::vector<std::string>{"Left", "Top", "Height", "Width", "ComPort", "ComPortAuto",
                                      "Language", "UpdateNumber", "File", "IniFileDir", "NEWINSTAL",
                                      "MONITORPLAYER", "MenuHistory00", "MenuHistory01"}));
  EXPECT_EQ(ini.ReadString("BASIC", "File", ""), "/home/jan/mot\\x010D k\xE1.ign");
  EXPECT_EQ(ini.ReadInteger("BASIC", "Language", -1), 3);
  const std::string image = ReadAll(DefaultIni());
  EXPECT_EQ(image.size(), 622u);
  EXPECT_EQ(image.substr(0, 30), "    0    15    15    33   100 ");

  LngIndex = 0;
  TMainForm second;
  second.Timer1->stop();
  EXPECT_EQ(LngIndex, 2);
  EXPECT_EQ(second.CurrentFile, file);
  EXPECT_EQ(second.History.HistoryCount, 2);
  EXPECT_EQ(second.History.HistoryPath[1], "/home/jan/old.ign");
  EXPECT_EQ(second.Settings.ComPort, 5);
  EXPECT_EQ(second.Settings.ComPortAuto, 17);
  EXPECT_EQ(second.Com.RequestedPort, 5);
  EXPECT_EQ(second.Com.AutoPort, 17);
  EXPECT_EQ(second.Settings.NewInstall, 0);
  EXPECT_EQ(second.Params[3], 33);
  EXPECT_EQ(second.pos(), QPoint(30, 40));
  EXPECT_EQ(second.size(), QSize(320, 200));
}

TEST_F(MainSettings, AWindowStoredOffTheScreensIsBroughtBack) {
  StoreAppIni("[BASIC]\r\nLeft=50000\r\nTop=-3000\r\nHeight=300\r\nWidth=400\r\n");
  TMainForm form;
  form.Timer1->stop();
  const QRect placed(form.pos(), form.size());
  bool inside = false;
  for (const QScreen* screen : QGuiApplication::screens())
    inside = inside || screen->geometry().contains(placed);
  EXPECT_TRUE(inside) << placed.x() << "," << placed.y();
  EXPECT_EQ(form.size(), QSize(400, 300));

  // Absurd sizes neither overflow nor leave the window larger than the screen.
  StoreAppIni("[BASIC]\r\nLeft=2147483647\r\nTop=0\r\nHeight=2147483647\r\nWidth=-5\r\n");
  form.LoadSettings();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_LE(form.height(), screen.height());
  EXPECT_TRUE(screen.contains(QRect(form.pos(), form.size())));
}

// A settings save that fails keeps the old file and is reported once, not at every edit; the
// image still goes to default.ini.
TEST_F(MainSettings, AFailedSaveIsReportedOnce) {
  TMainForm form;
  form.Timer1->stop();
  const std::string blocked = (config_.Path() / "gone" / "application.ini").string();
  form.AppIniPath = blocked;
  form.Params[0] = 9;
  form.SaveSettings();
  form.SaveSettings();
  ASSERT_EQ(TestPrompts().shown.size(), 1u);
  EXPECT_EQ(TestPrompts().shown[0].text, "Unable to write to " + blocked);
  EXPECT_EQ(TestPrompts().shown[0].caption, "Error");
  EXPECT_EQ(TestPrompts().shown[0].type, Mb::Ok | Mb::IconError);
  EXPECT_EQ(ReadAll(DefaultIni()).substr(0, 6), "    9 ");

  form.AppIniPath = AppIni().string();
  form.SaveSettings();
  EXPECT_EQ(TestPrompts().shown.size(), 1u);
  form.AppIniPath = blocked;
  form.SaveSettings();  // a new failure after a good save is told again
  EXPECT_EQ(TestPrompts().shown.size(), 2u);
}

TEST_F(MainSettings, NothingIsSavedBeforeTheSettingsWereRead) {
  StoreAppIni("[BASIC]\r\nComPort=7\r\n");
  TMainForm form;
  form.Timer1->stop();
  // The start-up snapshot saved what was read; remove its files to see what the save below does.
  std::filesystem::remove(DefaultIni());
  StoreAppIni("[BASIC]\r\nComPort=7\r\n");
  form.SettingsLoaded = false;
  form.Settings.ComPort = 0;
  form.SaveSettings();
  EXPECT_EQ(ReadAll(AppIni()), "[BASIC]\r\nComPort=7\r\n");
  EXPECT_FALSE(std::filesystem::exists(DefaultIni()));
  form.SettingsLoaded = true;
}

// MONITORPLAYER = 1 checks the menu item while the player box starts hidden; the choice
// survives the saves that start-up and every edit make, and follows the Monitor Player command.
TEST_F(MainSettings, MonitorPlayerChoiceSurvivesStartUp) {
  StoreAppIni("[BASIC]\r\nMONITORPLAYER=1\r\n");
  TMainForm form;
  form.Timer1->stop();
  EXPECT_TRUE(form.GroupBoxPlayer->isHidden());
  EXPECT_TRUE(form.MenuMonitorPlayer->isChecked());
  const auto stored = [&] {
    IniFile ini;
    ini.Load(AppIni().string());
    return ini.ReadInteger("BASIC", "MONITORPLAYER", -1);
  };
  form.SaveSettings();
  EXPECT_EQ(stored(), 1);

  form.MenuMonitorPlayerClick();  // shows the box
  EXPECT_FALSE(form.GroupBoxPlayer->isHidden());
  EXPECT_EQ(stored(), 1);
  form.MenuMonitorPlayerClick();  // hides it: the choice is now off
  EXPECT_FALSE(form.MenuMonitorPlayer->isChecked());
  EXPECT_EQ(stored(), 0);
}

// Closing the window saves both files, with what the page shows: an entry typed but not yet
// committed, and a language chosen since the last save.
TEST_F(MainSettings, ClosingSavesTheSettingsWithATypedEntry) {
  TMainForm form;
  form.Timer1->stop();
  form.MenuGermanClick();  // stored with the next save only
  const int typed = form.Params[3] == 23 ? 24 : 23;
  form.EditBaseAdv->setText(QString::number(typed));  // typed, never committed
  ASSERT_NE(form.Params[3], typed);
  std::filesystem::remove(AppIni());
  std::filesystem::remove(DefaultIni());
  form.close();
  ASSERT_TRUE(form.Closed());
  IniFile ini;
  ASSERT_EQ(ini.Load(AppIni().string()).status, IniFile::LoadStatus::Ok);
  EXPECT_EQ(ini.ReadInteger("BASIC", "Language", -1), 1);
  std::array<uint8_t, kDefaultIniValues> image{};
  const DefaultIniLoad load = LoadDefaultIni(DefaultIni().string(), image);
  ASSERT_TRUE(load.opened);
  EXPECT_EQ(load.values, kDefaultIniValues);
  EXPECT_EQ(image[3], typed);
}

// A language word on the command line wins over the language stored in the settings.
TEST_F(MainSettings, CommandLineLanguageWinsOverTheStoredOne) {
  struct Case {
    int stored;  // the stored code: 0 English, 1 German, 3 Czech
    const char* word;
    int language;
  };
  const Case cases[] = {{1, "CESKY", 2}, {3, "ENGLISH", 0}, {0, "DEUTSCH", 1}, {3, "other", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    StoreAppIni("[BASIC]\r\nLanguage=" + std::to_string(c.stored) + "\r\n");
    LngIndex = 0;
    TMainForm::Arguments = {c.word};
    {
      TMainForm form;
      form.Timer1->stop();
      EXPECT_EQ(LngIndex, c.language);
      EXPECT_EQ(form.MenuEnglish->isChecked(), c.language == 0);
    }
    TMainForm::Arguments.clear();
  }
}
