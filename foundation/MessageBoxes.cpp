/*
 * Passes both boxes to Prompts(), the error box by way of the plain one.
 */
#include "foundation/MessageBoxes.h"

int ShowMessageBox(const char* text, const char* caption, unsigned type) {
  return Prompts().MessageBox(text ? text : "", caption ? caption : "", type);
}

int ShowErrorBox(const char* text, unsigned type) {
  return ShowMessageBox(text, "Error", type | Mb::IconError);
}
