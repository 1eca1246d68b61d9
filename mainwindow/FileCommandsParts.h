#pragma once
// What the three files of the file commands share.
#include <string>

#include "platform/core/Prompts.h"

// The dialogs' filters.
inline constexpr const char* kOpenDialog1Filter =
    "Ignition Parametrs(*.ign)|*.ign|All Files (*.*)|*.*";
inline constexpr const char* kSaveDialog1Filter = "Ignition Parametrs(*.ign)|*.ign";

// Slot of the window's message table for a file that cannot be opened or written.
inline constexpr int kMsgOpenFileError = 20;  // "Open file error!"

// Whether the left or the right Ctrl key is down at the moment of the click.
bool FileCommandCtrlHeld();

// A dialog that starts with fileName (and in its folder), default extension "ign"; the first
// filter is selected.
FileDialogRequest IgnFileDialogRequest(const std::string& fileName, const char* filter);
