/*
 * Checks how the program's settings survive in two text files. The application.ini tests save a
 * StoredSettings or parse a hand-written text, then compare the exact bytes or the values read
 * back, with the settings passed in supplying some of the defaults. The default.ini tests turn an
 * image of 100 bytes into rows of decimal numbers and back. Tests that touch the disk work in a
 * TempDir of their own, and the last one makes a save fail by limiting the file size.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <array>
#include <csignal>
#include <fstream>
#include <sstream>

#include "foundation/SettingsFiles.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace {
// The settings passed in stand for the values in force before the read, and some missing or bad
// keys fall back to them. Being a copy, they leave the caller's own object unchanged.
StoredSettings ReadFrom(const std::string& text, StoredSettings s = {}) {
  IniFile ini;
  ini.Parse(text);
  ReadStoredSettings(ini, s);
  return s;
}

using Image = std::array<uint8_t, kDefaultIniValues>;
}  // namespace

// A first save: section BASIC with its keys in the program's order, paths escaped, and the
// recent-file keys of the entries in use only.
TEST(ApplicationIni, FirstSaveWritesEveryKeyInOrder) {
  TempDir dir;
  const auto path = dir.Path() / "application.ini";
  StoredSettings s;
  s.Left = 10;
  s.Top = -20;
  s.Height = 600;
  s.Width = 800;
  s.ComPort = 4;
  s.ComPortAuto = 7;
  // Stored as 3, because the file's language codes differ from the index for this one language.
  s.Language = 2;
  // The two UTF-8 bytes C4 8D are one letter, U+010D, which the file holds as the ASCII escape
  // \x010D. A plain backslash, as in DialogFile below, is doubled so that it cannot be taken for
  // the start of an escape.
  s.File = "/home/jan/mot\xC4\x8D.ign";
  s.DialogFile = "/home/jan/a\\b.ign";
  s.NewInstall = 0;
  s.MonitorPlayer = 1;
  s.History.Add("/home/jan/old.ign");
  // Added last, so it becomes entry 0 and is written as MenuHistory00, ahead of old.ign.
  s.History.Add(s.File);
  ASSERT_TRUE(SaveApplicationIni(path.string(), s).ok);
  // The whole file is compared, so a changed key order, line end or extra key fails here.
  // UpdateNumber was not set above and shows its initial -1.
  EXPECT_EQ(ReadAll(path),
            "[BASIC]\r\n"
            "Left=10\r\n"
            "Top=-20\r\n"
            "Height=600\r\n"
            "Width=800\r\n"
            "ComPort=4\r\n"
            "ComPortAuto=7\r\n"
            "Language=3\r\n"
            "UpdateNumber=-1\r\n"
            "File=/home/jan/mot\\x010D.ign\r\n"
            "IniFileDir=/home/jan/a\\\\b.ign\r\n"
            "NEWINSTAL=0\r\n"
            "MONITORPLAYER=1\r\n"
            "MenuHistory00=/home/jan/mot\\x010D.ign\r\n"
            "MenuHistory01=/home/jan/old.ign\r\n");

  StoredSettings back;
  EXPECT_EQ(LoadApplicationIni(path.string(), back).status, IniFile::LoadStatus::Ok);
  EXPECT_EQ(back.Left, 10);
  EXPECT_EQ(back.Top, -20);
  EXPECT_EQ(back.ComPort, 4);
  EXPECT_EQ(back.ComPortAuto, 7);
  EXPECT_EQ(back.Language, 2);
  EXPECT_EQ(back.File, s.File);
  EXPECT_EQ(back.DialogFile, s.DialogFile);
  EXPECT_EQ(back.NewInstall, 0);
  EXPECT_EQ(back.MonitorPlayer, 1);
  EXPECT_EQ(back.History.HistoryCount, 2);
  EXPECT_EQ(back.History.HistoryPath[1], "/home/jan/old.ign");
  EXPECT_EQ(back.History.HistoryCaption[1], "1 old");
}

// A list that shrank is stored with empty keys from its count on, so the removed entries do not
// come back at the next start; keys of others in the file keep their place.
TEST(ApplicationIni, RemovedRecentFilesDoNotComeBack) {
  TempDir dir;
  const auto path = dir.Path() / "application.ini";
  // Mine and the section Tool are not settings of the program; they show that a save edits the
  // existing file instead of writing a new one.
  std::string text = "[BASIC]\r\nMine=keep\r\n";
  for (int i = 0; i < 8; ++i)
    text += "MenuHistory0" + std::to_string(i) + "=/f" + std::to_string(i) + "\r\n";
  text += "[Tool]\r\nx=1\r\n";
  WriteAll(path, text);

  StoredSettings s;
  LoadApplicationIni(path.string(), s);
  ASSERT_EQ(s.History.HistoryCount, 8);
  ASSERT_TRUE(s.History.Remove("/f3"));
  // Six of the eight entries remain, so /f6 moves up from place 6 to place 5 and keys 06 and 07
  // have to be emptied.
  ASSERT_TRUE(s.History.Remove("/f7"));
  ASSERT_TRUE(SaveApplicationIni(path.string(), s).ok);

  const std::string saved = ReadAll(path);
  EXPECT_NE(saved.find("[BASIC]\r\nMine=keep\r\nMenuHistory00=/f0\r\n"), std::string::npos);
  EXPECT_NE(saved.find("MenuHistory05=/f6\r\nMenuHistory06=\r\nMenuHistory07=\r\n"),
            std::string::npos);
  EXPECT_NE(saved.find("[Tool]\r\nx=1\r\n"), std::string::npos);
  StoredSettings back;
  LoadApplicationIni(path.string(), back);
  // The empty key 06 ends the list on reading, which gives 6 entries.
  EXPECT_EQ(back.History.HistoryCount, 6);
  EXPECT_EQ(back.History.HistoryPath[5], "/f6");
}

TEST(ApplicationIni, MissingKeysTakeTheirDefaults) {
  // These values differ from the fixed defaults, so the checks can tell a kept value from a
  // default. The window place, ComPortAuto and Language are kept, while ComPort, UpdateNumber,
  // NewInstall and MonitorPlayer go to 0, -1, 1 and 0.
  StoredSettings current;
  current.Left = 11;
  current.Top = 12;
  current.Height = 13;
  current.Width = 14;
  current.ComPort = 9;  // no "current value" default: a missing key gives 0
  current.ComPortAuto = 33;
  current.Language = 1;
  current.UpdateNumber = 5;
  current.NewInstall = 0;
  current.MonitorPlayer = 1;
  const StoredSettings s = ReadFrom("", current);
  EXPECT_EQ(s.Left, 11);
  EXPECT_EQ(s.Top, 12);
  EXPECT_EQ(s.Height, 13);
  EXPECT_EQ(s.Width, 14);
  EXPECT_EQ(s.ComPort, 0);
  EXPECT_EQ(s.ComPortAuto, 33);
  EXPECT_EQ(s.Language, 1);
  EXPECT_EQ(s.UpdateNumber, -1);
  EXPECT_EQ(s.File, "");
  EXPECT_EQ(s.NewInstall, 1);
  EXPECT_EQ(s.MonitorPlayer, 0);
  EXPECT_EQ(s.History.HistoryCount, 1);  // entry 00 is always taken
  EXPECT_EQ(s.History.HistoryPath[0], "");
}

TEST(ApplicationIni, IniFileDirDefaultsToTheStoredFile) {
  const StoredSettings s = ReadFrom("[BASIC]\nFile=/a/\\x010D.ign\n");
  // The fallback is the path after unescaping, not the raw text of the File key.
  EXPECT_EQ(s.DialogFile, "/a/\xC4\x8D.ign");
}

TEST(ApplicationIni, LanguageCodes) {
  struct Case {
    const char* stored;
    int before;
    int after;
  };
  // Stored 3 gives index 2. A stored 2 is no valid code, so like -1 and x it keeps the language
  // set before.
  const Case cases[] = {{"0", 2, 0}, {"1", 0, 1},  {"3", 0, 2},
                        {"2", 1, 1}, {"-1", 2, 2}, {"x", 1, 1}};
  for (const Case& c : cases) {
    StoredSettings s;
    s.Language = c.before;
    EXPECT_EQ(ReadFrom(std::string("[BASIC]\nLanguage=") + c.stored + "\n", s).Language, c.after)
        << c.stored;
  }
  EXPECT_EQ(StoredLanguageCode(0), 0);
  EXPECT_EQ(StoredLanguageCode(1), 1);
  EXPECT_EQ(StoredLanguageCode(2), 3);
}

// The port numbers index the port table, so values outside their ranges take the default.
TEST(ApplicationIni, PortsOutOfRangeTakeTheDefault) {
  struct Case {
    const char* comPort;
    const char* comPortAuto;
    int current;  // the start of the search before the read
    int port;
    int autoPort;
  };
  // ComPort accepts -1 to 255 and otherwise becomes 0. ComPortAuto accepts 1 to 255 and otherwise
  // keeps the current value, so 0 gives 5 here; when the current value is itself out of range, as
  // with 300 read over 0, the result is 1.
  const Case cases[] = {
      {"-1", "1", 5, -1, 1}, {"255", "255", 5, 255, 255}, {"256", "0", 5, 0, 5},
      {"-2", "-1", 5, 0, 5}, {"99999", "300", 0, 0, 1},   {"x", "2147483647", 7, 0, 7},
  };
  for (const Case& c : cases) {
    StoredSettings s;
    s.ComPortAuto = c.current;
    const StoredSettings r = ReadFrom(
        std::string("[BASIC]\nComPort=") + c.comPort + "\nComPortAuto=" + c.comPortAuto + "\n", s);
    EXPECT_EQ(r.ComPort, c.port) << c.comPort;
    EXPECT_EQ(r.ComPortAuto, c.autoPort) << c.comPortAuto;
  }
}

TEST(ApplicationIni, RecentFilesReadRules) {
  // Entry 0 empty and entry 1 set: both are taken and the reading goes on; an empty entry 3
  // ends the list although entry 4 is set.
  const StoredSettings s = ReadFrom(
      "[BASIC]\nMenuHistory00=\nMenuHistory01=/a.ign\nMenuHistory02=/b/c.d.ign\n"
      "MenuHistory03=\nMenuHistory04=/e.ign\n");
  EXPECT_EQ(s.History.HistoryCount, 3);
  EXPECT_EQ(s.History.HistoryPath[0], "");
  EXPECT_EQ(s.History.HistoryPath[1], "/a.ign");
  EXPECT_EQ(s.History.HistoryCaption[2], "2 c.d");
}

// An entry written by hand that unescapes to nothing (an escape "\x" cut short) is no entry: the
// later ones move up, and a save keeps them all.
TEST(ApplicationIni, RecentFileThatUnescapesToNothingIsSkipped) {
  TempDir dir;
  const auto path = dir.Path() / "application.ini";
  WriteAll(path,
           "[BASIC]\r\nMenuHistory00=/cur.ign\r\nMenuHistory01=/a.ign\r\n"
           "MenuHistory02=\\x\r\nMenuHistory03=/b.ign\r\nMenuHistory04=/c.ign\r\n");
  StoredSettings s;
  LoadApplicationIni(path.string(), s);
  // Had the skipped entry stayed as a blank at place 2, the save would write an empty key there
  // and the next read would end the list before /b.ign and /c.ign.
  ASSERT_EQ(s.History.HistoryCount, 4);
  EXPECT_EQ(s.History.HistoryPath[1], "/a.ign");
  EXPECT_EQ(s.History.HistoryPath[2], "/b.ign");
  EXPECT_EQ(s.History.HistoryPath[3], "/c.ign");
  EXPECT_EQ(s.History.HistoryCaption[2], "2 b");
  ASSERT_TRUE(SaveApplicationIni(path.string(), s).ok);
  StoredSettings back;
  LoadApplicationIni(path.string(), back);
  EXPECT_EQ(back.History.HistoryCount, 4);
  EXPECT_EQ(back.History.HistoryPath[3], "/c.ign");
}

TEST(DefaultIni, GoldenBytes) {
  Image image{};
  for (int i = 0; i < kDefaultIniValues; ++i)
    image[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
  // Replaces 99, so that the last cell checks a number of three digits.
  image[99] = 255;
  const std::string text = FormatDefaultIni(image);
  // A number takes 5 columns and a blank, so a row of ten is 60 characters plus CR LF, 62 in all.
  // Ten rows make 620, and a closing empty line adds 2. The last row therefore starts at 9 * 62 =
  // 558.
  EXPECT_EQ(text.size(), 622u);
  EXPECT_EQ(text.substr(0, 62), "    0     1     2     3     4     5     6     7     8     9 \r\n");
  EXPECT_EQ(text.substr(558),
            "   90    91    92    93    94    95    96    97    98   255 \r\n\r\n");
}

TEST(DefaultIni, ReadsNumbersAsTheyCome) {
  struct Case {
    const char* name;
    std::string text;
    int values;
    bool damaged;
    std::vector<int> first;  // expected bytes from 0 on; the rest keep 7
  };
  // Numbers are cut to their low byte: 511 is 256 + 255 and gives 255, and -1 gives 255 too. In
  // "12abc" the digits still count as a value, and the load stops at the letters after them.
  const Case cases[] = {
      {"short file", "1 2\n3", 3, false, {1, 2, 3, 7}},
      {"LF only and tabs", "\t4\n\n5  ", 2, false, {4, 5, 7}},
      {"low byte", "256 511 65537", 3, false, {0, 255, 1, 7}},
      {"sign", "-1 +2", 2, false, {255, 2, 7}},
      {"overflow", "99999999999", 1, false, {255, 7}},
      // the load stops at an item that is not a number: later bytes keep their values
      {"damaged", "9 8 x 6 5", 2, true, {9, 8, 7, 7, 7}},
      {"number then text", "9 12abc 6", 2, true, {9, 12, 7, 7}},
      {"lone sign", "1 - 2", 1, true, {1, 7, 7}},
      {"empty", "", 0, false, {7}},
  };
  for (const Case& c : cases) {
    Image image;
    // The 7 marks bytes that the load did not write, so a stray write beyond the parsed numbers
    // shows up.
    image.fill(7);
    const DefaultIniLoad r = ParseDefaultIni(c.text, image);
    EXPECT_EQ(r.values, c.values) << c.name;
    EXPECT_EQ(r.damaged, c.damaged) << c.name;
    for (size_t i = 0; i < c.first.size(); ++i)
      EXPECT_EQ(image[i], c.first[i]) << c.name << " " << i;
    EXPECT_EQ(image[99], 7) << c.name;
  }
}

TEST(DefaultIni, StopsAfterAHundredNumbers) {
  std::string text;
  for (int i = 0; i < 120; ++i) text += std::to_string(i % 50) + " ";
  Image image{};
  EXPECT_EQ(ParseDefaultIni(text, image).values, 100);
  // The hundredth number has i = 99, and 99 % 50 is 49. The 20 numbers after it have no place in
  // the image and are not counted.
  EXPECT_EQ(image[99], 49);
}

TEST(DefaultIni, RoundTripThroughTheFile) {
  TempDir dir;
  const auto path = (dir.Path() / "default.ini").string();
  Image kept;
  kept.fill(3);
  EXPECT_FALSE(LoadDefaultIni(path, kept).opened);  // a missing file leaves the image
  EXPECT_EQ(kept[0], 3);

  Image image{};
  // Gives 100 different values, from 255 down to 156, so swapped or shifted bytes would be
  // noticed.
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(255 - i);
  ASSERT_TRUE(SaveDefaultIni(path, image).ok);
  Image back{};
  const DefaultIniLoad r = LoadDefaultIni(path, back);
  EXPECT_TRUE(r.opened);
  EXPECT_EQ(r.values, 100);
  EXPECT_EQ(back, image);
}

TEST(DefaultIni, AFailedSaveKeepsTheOldFile) {
  TempDir dir;
  const auto path = dir.Path() / "default.ini";
  WriteAll(path, "1 2 3\r\n");
  Image image{};
  // Declared outside the block so that the checks, which may have to print, run after the size
  // limit is lifted.
  IniFile::SaveResult r;
  {
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the save can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Only the soft limit is lowered; the hard limit stays, so the old value can be set again
    // without special rights.
    rlimit small = old;
    small.rlim_cur = 100;  // the file needs 622 bytes
    setrlimit(RLIMIT_FSIZE, &small);
    r = SaveDefaultIni(path.string(), image);
    setrlimit(RLIMIT_FSIZE, &old);
  }
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "Unable to write to " + path.string());
  // The old bytes are intact, so a failed save must not have cut or partly overwritten the target.
  EXPECT_EQ(ReadAll(path), "1 2 3\r\n");
}
