/*
 * Checks where the settings folder lies, how it is made and what happens when it cannot be. The
 * environment belongs to the whole process, so each test points it at a fresh temporary folder
 * before asking for the path.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <cstdlib>

#include "platform/core/SettingsFolder.h"
#include "support/TempDir.h"

TEST(SettingsFolder, IsMadeUnderXdgConfigHomeWithPrivateMode) {
  TempDir dir;
  setenv("XDG_CONFIG_HOME", dir.Str().c_str(), 1);
  EXPECT_EQ(SettingsFolderPath(), dir.Str() + "/Varnholt/Pelmox/109");
  std::string error;
  ASSERT_TRUE(EnsureSettingsFolder(&error)) << error;
  struct stat st {};
  ASSERT_EQ(stat(SettingsFolderPath().c_str(), &st), 0);
  // The mask drops the file type, which st_mode holds as well.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_TRUE(EnsureSettingsFolder(&error));  // a second call finds it there
}

TEST(SettingsFolder, AFileInTheWayIsReported) {
  TempDir dir;
  setenv("XDG_CONFIG_HOME", dir.Str().c_str(), 1);
  ASSERT_EQ(mkdir((dir.Str() + "/Varnholt").c_str(), 0700), 0);
  // A plain file stands where the middle folder belongs, so nothing can be made below it.
  FILE* f = fopen((dir.Str() + "/Varnholt/Pelmox").c_str(), "w");
  ASSERT_NE(f, nullptr);
  fclose(f);
  std::string error;
  EXPECT_FALSE(EnsureSettingsFolder(&error));
  EXPECT_NE(error.find("Pelmox"), std::string::npos);
}

TEST(SettingsFolder, FallsBackToHomeConfig) {
  TempDir dir;
  unsetenv("XDG_CONFIG_HOME");
  setenv("HOME", dir.Str().c_str(), 1);
  EXPECT_EQ(SettingsFolderPath(), dir.Str() + "/.config/Varnholt/Pelmox/109");
}
