#pragma once
// Reads a number that the user typed, the way the C library's "%lf" reads it in the "C" locale:
// the longest number at the start of the text (after any white space), with "." as its decimal
// point whatever the desktop's language; what follows it is ignored.
#include <string_view>

// False when the text does not start with a number, or holds one that a double cannot hold.
bool ReadNumber(std::string_view text, double* value);
