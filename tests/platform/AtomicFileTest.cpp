#include <gtest/gtest.h>

#include <sys/stat.h>
#include <fstream>
#include <sstream>

#include "platform/core/AtomicFile.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

TEST(AtomicFile, ReplacesTheOldFileAndLeavesNoTemporary) {
  TempDir dir;
  const auto file = dir.Path() / "a.ign";
  ASSERT_TRUE(WriteFileAtomically(file.string(), "old").ok);
  ASSERT_TRUE(WriteFileAtomically(file.string(), "new\r\n").ok);
  EXPECT_EQ(ReadAll(file), "new\r\n");
  int entries = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.Path())) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST(AtomicFile, AFailedWriteKeepsTheOldFile) {
  TempDir dir;
  const auto file = dir.Path() / "a.ign";
  ASSERT_TRUE(WriteFileAtomically(file.string(), "old").ok);
  // A folder where the file's name should be: the rename fails, the old content elsewhere stays.
  const auto blocked = dir.Path() / "sub";
  std::filesystem::create_directory(blocked);
  std::filesystem::create_directory(blocked / "x.ign");
  const AtomicWriteResult r = WriteFileAtomically((blocked / "x.ign").string(), "new");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error, 0);
  EXPECT_FALSE(r.message.empty());
  EXPECT_EQ(ReadAll(file), "old");
  // Nothing is left behind in the folder of the failed write but the blocking folder.
  int entries = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(blocked)) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST(AtomicFile, AMissingFolderIsReported) {
  TempDir dir;
  EXPECT_FALSE(WriteFileAtomically((dir.Path() / "no" / "a.ign").string(), "x").ok);
}

// The check before a file is written later: it leaves the folder as it was and refuses what
// the later write would fail on.
TEST(AtomicFile, TheCheckBeforeALaterWriteTouchesNothing) {
  TempDir dir;
  const auto file = dir.Path() / "a.ignlog";
  EXPECT_TRUE(CheckFileCanBeWritten(file.string()).ok);
  EXPECT_FALSE(std::filesystem::exists(file));
  ASSERT_TRUE(WriteFileAtomically(file.string(), "old").ok);
  EXPECT_TRUE(CheckFileCanBeWritten(file.string()).ok);
  EXPECT_EQ(ReadAll(file), "old");
  int entries = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.Path())) ++entries;
  EXPECT_EQ(entries, 1);

  std::filesystem::create_directory(dir.Path() / "folder");
  EXPECT_FALSE(CheckFileCanBeWritten((dir.Path() / "folder").string()).ok);
  EXPECT_FALSE(CheckFileCanBeWritten((dir.Path() / "no" / "a.ignlog").string()).ok);
}
