#pragma once
// The main window's caption.
#include <string>

// "  Pelmox (v109)" and seven blanks; then the current file while the image is unchanged since
// it was saved or opened; then, while the port is lent to the firmware loader, a note in the
// current language (after three blanks when a file is shown). UTF-8.
std::string BuildWindowCaption(bool fileUnchanged, const std::string& currentFile,
                               bool linkEnabled);
