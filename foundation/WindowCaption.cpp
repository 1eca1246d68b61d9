/*
 * Builds the caption from left to right: fixed head, file name if the image is unchanged, then the
 * disconnection note if the link is off.
 */
#include "foundation/WindowCaption.h"

#include <cstdio>

#include "foundation/LangText.h"

namespace {
constexpr int kUnitType = 109;
}

std::string BuildWindowCaption(bool fileUnchanged, const std::string& currentFile,
                               bool linkEnabled) {
  char head[32];
  std::snprintf(head, sizeof head, "  Pelmox (v%i)", kUnitType);
  std::string caption = head;
  caption += "       ";
  if (fileUnchanged) {
    caption += currentFile;
    // These blanks separate the name from the note, so they are added only when both appear.
    if (!linkEnabled) caption += "   ";
  }
  if (!linkEnabled)
    caption += LANG_TEXT(
        "###(Disconnected by bootloader)##(Von Bootloader getrennt)##(Dočasně odpojeno "
        "bootloaderem)");
  return caption;
}
