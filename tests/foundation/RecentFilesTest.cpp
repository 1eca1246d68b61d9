#include <gtest/gtest.h>

#include "foundation/RecentFiles.h"

namespace {
std::vector<std::string> Paths(const RecentFileList& list) {
  return {list.HistoryPath.begin(), list.HistoryPath.begin() + list.HistoryCount};
}
}  // namespace

TEST(RecentFiles, Captions) {
  struct Case {
    int index;
    std::string path;
    std::string caption;
  };
  const Case cases[] = {
      {3, "/home/jan/data.ign", "3 data"},
      {1, "C:\\bikes\\a.b.ign", "1 a.b"},
      {2, "C:\\mixed/part\\x.ign", "2 x"},  // the last backslash counts first
      {4, "dir/sub\\name/x.ign", "4 name/x"},
      {5, "plain.ign", "5 plain"},
      {6, "/noextension", "6 noextension"},
      {7, "/dotted.dir/file", "7 file"},
      {8, "", "8 "},
  };
  for (const Case& c : cases) EXPECT_EQ(HistoryCaptionFor(c.index, c.path), c.caption) << c.path;

  // Cut to 127 characters (not bytes: a letter is never split) before the extension is taken
  // off, so a long name keeps no dot.
  std::string letters;
  for (int i = 0; i < 200; ++i) letters += "\xC4\x8D";
  const std::string caption = HistoryCaptionFor(1, "/" + letters + ".ign");
  EXPECT_EQ(caption, "1 " + letters.substr(0, 2 * 125));
}

TEST(RecentFiles, AddMovesToTheFrontAndDropsTheOldest) {
  RecentFileList list;
  for (int i = 0; i < 11; ++i) list.Add("/f" + std::to_string(i));
  EXPECT_EQ(list.HistoryCount, 10);
  EXPECT_EQ(Paths(list).front(), "/f10");
  EXPECT_EQ(Paths(list).back(), "/f1");  // the eleventh file dropped /f0

  // The file shown as item 3 moves to entry 0; items 1 and 2 move down to 2 and 3.
  list.Add("/f7");
  EXPECT_EQ(Paths(list), (std::vector<std::string>{"/f7", "/f10", "/f9", "/f8", "/f6", "/f5", "/f4",
                                                   "/f3", "/f2", "/f1"}));
  EXPECT_EQ(list.HistoryCaption[1], "1 f10");
  EXPECT_EQ(list.HistoryCaption[3], "3 f8");
}

TEST(RecentFiles, NewPutsOneEmptyEntryThatTheNextFileReplaces) {
  RecentFileList list;
  list.Add("/a.ign");
  list.Add("");
  list.Add("");
  EXPECT_EQ(Paths(list), (std::vector<std::string>{"", "/a.ign"}));
  list.Add("/b.ign");
  EXPECT_EQ(Paths(list), (std::vector<std::string>{"/b.ign", "/a.ign"}));
  list.Add("/a.ign");
  EXPECT_EQ(Paths(list), (std::vector<std::string>{"/a.ign", "/b.ign"}));
}

TEST(RecentFiles, RemoveTakesTheExactPath) {
  RecentFileList list;
  list.Add("/A.ign");
  list.Add("/b.ign");
  list.Add("/c.ign");
  EXPECT_FALSE(list.Remove("/a.ign"));  // case counts
  EXPECT_TRUE(list.Remove("/b.ign"));
  EXPECT_EQ(Paths(list), (std::vector<std::string>{"/c.ign", "/A.ign"}));
  EXPECT_EQ(list.HistoryCaption[1], "1 A");
  EXPECT_EQ(list.HistoryPath[2], "");
  EXPECT_EQ(list.HistoryCaption[2], "");
}
