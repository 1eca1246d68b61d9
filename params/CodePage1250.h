#pragma once
// Conversion between the program's UTF-8 texts and the 8-bit Windows-1250 texts of the unit
// and of ".ign" files. A character that has no counterpart (or a malformed byte sequence)
// becomes '?', so a conversion never fails and never drops the rest of a text.
#include <string>
#include <string_view>

std::string Cp1250ToUtf8(std::string_view text);
std::string Utf8ToCp1250(std::string_view text);
