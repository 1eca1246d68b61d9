#pragma once
// The per-user settings folder: $XDG_CONFIG_HOME/Varnholt/Pelmox/109 (else ~/.config/...).
#include <string>

// The folder's path; nothing is created.
std::string SettingsFolderPath();

// Creates the folder level by level with mode 0700 where it is missing. False (and a text for
// the user in *error) when a level cannot be made or is not a folder.
bool EnsureSettingsFolder(std::string* error = nullptr);
