/*
 * Strips white space and one sign by hand, lets from_chars read the rest, and puts the sign back
 * on the result.
 */
#include "tab/ReadNumber.h"

#include <charconv>
#include <system_error>

namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

bool ReadNumber(std::string_view text, double* value) {
  size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  // from_chars takes a leading "-" but no "+"; a "+" may stand before the digits alone.
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // Without this test from_chars would take the second sign of "+-5" and read -5.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) return false;
  double read = 0.0;
  const std::from_chars_result result =
      std::from_chars(text.data() + i, text.data() + text.size(), read, std::chars_format::general);
  // On failure *value keeps what it held.
  if (result.ec != std::errc{}) return false;
  *value = negative ? -read : read;
  return true;
}
