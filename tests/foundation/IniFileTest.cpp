#include <gtest/gtest.h>

#include <sys/resource.h>
#include <csignal>
#include <fstream>
#include <sstream>

#include "foundation/IniFile.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace {
// Makes every write beyond a few bytes fail with EFBIG for as long as it lives: a disk that is
// full, also for root, for whom permission bits do not stop a write.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit small = old_;
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }

 private:
  rlimit old_{};
};
}  // namespace

// What the file held stays where it was (comments, blank lines, other sections, the key
// order); changed keys keep their place, new ones go to the end of their section, and the
// whole file comes out with CR LF even when it was read with LF.
TEST(IniFile, KeepsOrderAndOtherLinesAndWritesCrLf) {
  IniFile ini;
  ini.Parse(
      "; made by hand\n"
      "[Other]\n"
      "b=2\n"
      "a=1\n"
      "\n"
      "[BASIC]\r\n"
      "Top=5\r\n"
      "Left=7\r\n");
  ini.WriteInteger("BASIC", "Left", -12);
  ini.WriteString("BASIC", "File", "x");
  ini.WriteString("Other", "c", "3");
  ini.WriteString("New", "k", "v");
  EXPECT_EQ(ini.Text(),
            "; made by hand\r\n"
            "[Other]\r\n"
            "b=2\r\n"
            "a=1\r\n"
            "c=3\r\n"
            "\r\n"
            "[BASIC]\r\n"
            "Top=5\r\n"
            "Left=-12\r\n"
            "File=x\r\n"
            "[New]\r\n"
            "k=v\r\n");
  EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"Other", "BASIC", "New"}));

  IniFile again;
  again.Parse(ini.Text());
  EXPECT_EQ(again.Text(), ini.Text());
}

TEST(IniFile, NamesCompareWithoutCaseAndValuesAreTrimmed) {
  IniFile ini;
  ini.Parse("[basic]\n  left =  42 \nFILE= a b \n[BASIC]\nLeft=99\n");
  EXPECT_EQ(ini.ReadInteger("BASIC", "Left", 0), 42);  // the first section and key win
  EXPECT_EQ(ini.ReadString("Basic", "file", "-"), "a b");
  EXPECT_EQ(ini.ReadString("BASIC", "Missing", "-"), "-");
  EXPECT_EQ(ini.ReadString("Nowhere", "Left", "-"), "-");
  EXPECT_TRUE(ini.HasKey("BASIC", "LEFT"));
  ini.WriteInteger("BASIC", "LEFT", 1);
  EXPECT_EQ(ini.Keys("BASIC"), (std::vector<std::string>{"left", "FILE"}));
}

TEST(IniFile, ReadIntegerTakesOnlyWholeNumbers) {
  struct Case {
    const char* text;
    int expected;
  };
  const Case cases[] = {
      {"17", 17},
      {"-1", -1},
      {"+3", 3},
      {"$1F", 31},
      {"0x10", 16},
      {"", -7},
      {"12abc", -7},
      {"abc", -7},
      {"1.5", -7},
      {"--1", -7},
      {"2147483647", 2147483647},
      {"2147483648", -7},
      {"-2147483648", -2147483647 - 1},
      {"- 1", -7},
  };
  for (const Case& c : cases) {
    IniFile ini;
    ini.Parse(std::string("[S]\nk=") + c.text + "\n");
    EXPECT_EQ(ini.ReadInteger("S", "k", -7), c.expected) << c.text;
  }
}

TEST(IniFile, AValueNeverSplitsItsLine) {
  IniFile ini;
  ini.WriteString("S", "k", "one\r\ntwo=3");
  EXPECT_EQ(ini.Text(), "[S]\r\nk=one\r\n");
}

TEST(IniFile, SaveAndLoadThroughTheFile) {
  TempDir dir;
  const auto path = dir.Path() / "a.ini";
  IniFile ini;
  EXPECT_EQ(ini.Load(path.string()).status, IniFile::LoadStatus::Missing);
  ini.WriteInteger("BASIC", "Left", 3);
  ASSERT_TRUE(ini.Save(path.string()).ok);
  EXPECT_EQ(ReadAll(path), "[BASIC]\r\nLeft=3\r\n");
  IniFile back;
  EXPECT_EQ(back.Load(path.string()).status, IniFile::LoadStatus::Ok);
  EXPECT_EQ(back.ReadInteger("BASIC", "Left", 0), 3);
}

TEST(IniFile, AFailedSaveKeepsTheOldFileAndSaysSo) {
  TempDir dir;
  const auto path = dir.Path() / "application.ini";
  WriteAll(path, "[BASIC]\r\nLeft=1\r\n");
  IniFile ini;
  ini.Load(path.string());
  for (int i = 0; i < 50; ++i) ini.WriteInteger("BASIC", "Key" + std::to_string(i), i);
  IniFile::SaveResult r;
  {
    FileSizeLimit full(8);
    r = ini.Save(path.string());
  }
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "Unable to write to " + path.string());
  EXPECT_FALSE(r.reason.empty());
  EXPECT_EQ(ReadAll(path), "[BASIC]\r\nLeft=1\r\n");
  int entries = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.Path())) ++entries;
  EXPECT_EQ(entries, 1);  // no temporary file left behind
}
