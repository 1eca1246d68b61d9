/*
 * Works out the per-user settings path from the environment and, on request, creates it one level
 * at a time. The path is computed afresh on each call, so a changed environment takes effect at
 * once.
 */
#include "platform/core/SettingsFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {
std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return ".";
}
}  // namespace

std::string SettingsFolderPath() {
  std::filesystem::path base;
  // XDG says a relative value is to be ignored.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/')
    base = xdg;
  else
    base = std::filesystem::path(HomeFolder()) / ".config";
  return (base / "Varnholt" / "Pelmox" / "109").string();
}

bool EnsureSettingsFolder(std::string* error) {
  std::filesystem::path path;
  // For /home/u/.config the steps are /, /home, /home/u and /home/u/.config.
  for (const auto& part : std::filesystem::path(SettingsFolderPath())) {
    path /= part;
    if (::mkdir(path.c_str(), 0700) == 0) continue;
    const int err = errno;
    struct stat st {};
    // stat follows links, so a link to a folder counts as a level.
    if (err == EEXIST && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
    if (error)
      *error = "Cannot create the settings folder " + path.string() + ": " +
               std::strerror(err == EEXIST ? ENOTDIR : err);
    return false;
  }
  return true;
}
