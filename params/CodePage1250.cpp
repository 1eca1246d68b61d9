#include "params/CodePage1250.h"

#include <iconv.h>

#include <cerrno>

namespace {
// Length of the well-formed UTF-8 sequence at the start of text, or 1 when it starts none, so
// that an unconvertible character is replaced by one '?' and a stray byte by one '?' without
// swallowing the characters after it.
size_t Utf8Length(const char* text, size_t left) {
  const auto lead = static_cast<unsigned char>(text[0]);
  size_t n = 1;
  if (lead >= 0xC2 && lead <= 0xDF)
    n = 2;
  else if (lead >= 0xE0 && lead <= 0xEF)
    n = 3;
  else if (lead >= 0xF0 && lead <= 0xF4)
    n = 4;
  if (n > left) return 1;
  for (size_t i = 1; i < n; ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 1;
  return n;
}

std::string Convert(std::string_view text, const char* to, const char* from, bool fromUtf8) {
  std::string out;
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    // No converter installed: keep the ASCII part, which reads the same in both.
    for (unsigned char c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
  }
  char* in = const_cast<char*>(text.data());
  size_t inLeft = text.size();
  char buf[256];
  while (inLeft > 0) {
    char* o = buf;
    size_t oLeft = sizeof buf;
    const size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
    out.append(buf, static_cast<size_t>(o - buf));
    if (r != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) continue;
    out += '?';
    if (errno == EINVAL) break;  // a sequence cut off at the end of the text
    // EILSEQ: no counterpart, or a malformed sequence.
    const size_t skip = fromUtf8 ? Utf8Length(in, inLeft) : 1;
    in += skip;
    inLeft -= skip;
  }
  iconv_close(cd);
  return out;
}
}  // namespace

std::string Cp1250ToUtf8(std::string_view text) {
  return Convert(text, "UTF-8", "WINDOWS-1250", false);
}

std::string Utf8ToCp1250(std::string_view text) {
  return Convert(text, "WINDOWS-1250", "UTF-8", true);
}
