#pragma once
// What the recorder's and the player's files share.
#include <string>

#include "platform/core/Prompts.h"

// Slot of the window's message table for a recording that cannot be read or written.
inline constexpr int kMsgLogFileError = 20;  // "Open file error!"
inline constexpr const char* kLogErrorCaption = "Error";

// Both dialogs of the player box: ".ignlog" files only, the suffix added to a bare name, and
// the last name chosen in the dialog to start with.
FileDialogRequest LogFileDialogRequest(const std::string& fileName);
