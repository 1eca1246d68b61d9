/*
 * Converts paths between UTF-8 and the 8-bit stored form, with UTF-16 units as the middle step in
 * both directions. EscapeWidePath splits the path into units and asks NeedsEscape about each;
 * UnescapeWidePath first lets IsPlainPath decide whether the value is escaped at all, then
 * rebuilds the units and joins them to UTF-8. NeedsEscape and IsPlainPath belong together: the
 * writer must not produce an escaped value that the reader would take as plain.
 */
#include "foundation/WidePathEscape.h"

#include <cstdint>
#include <vector>

namespace {
constexpr char16_t kEscapedByteBase = 0xDC00;  // lone unit that carries a byte of bad UTF-8

// UTF-8 into UTF-16 units. A byte that does not start a valid, shortest-form sequence becomes
// the lone unit 0xDC00 + byte.
std::u16string ToUtf16(std::string_view s) {
  std::u16string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const auto b0 = static_cast<uint8_t>(s[i]);
    int length = 0;
    uint32_t cp = 0;
    uint32_t minimum = 0;
    if (b0 < 0x80) {
      length = 1;
      cp = b0;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
      length = 2;
      cp = b0 & 0x1F;
      minimum = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      length = 3;
      cp = b0 & 0x0F;
      minimum = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      length = 4;
      cp = b0 & 0x07;
      minimum = 0x10000;
    }
    // Length 0 marks a byte that cannot start a sequence: 0x80 to 0xC1 and 0xF5 upward. A sequence
    // cut off by the end of the text is refused here, before its missing bytes are read.
    bool valid = length > 0 && i + static_cast<size_t>(length) <= s.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto b = static_cast<uint8_t>(s[i + static_cast<size_t>(k)]);
      if ((b & 0xC0) != 0x80) valid = false;
      cp = (cp << 6) | (b & 0x3F);
    }
    // Refuses overlong forms, codes past the Unicode range and encoded surrogates, which would not
    // come back as the same bytes. C4 8D passes: 0x04 shifted by 6 plus 0x0D is 0x10D, above the
    // minimum 0x80.
    if (valid && (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) valid = false;
    if (!valid) {
      // Only this one byte is given up, and decoding resumes at the next. It is at least 0x80, as
      // every ASCII byte is valid, so the unit lies in 0xDC80 to 0xDCFF, the range ToUtf8 turns
      // back into bytes.
      out.push_back(static_cast<char16_t>(kEscapedByteBase + b0));
      ++i;
      continue;
    }
    if (cp >= 0x10000) {
      // The 20 bits left are split in halves: U+1F600 leaves 0xF600, which gives 0xD83D and
      // 0xDE00.
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i += static_cast<size_t>(length);
  }
  return out;
}

void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// UTF-16 units into UTF-8; the inverse of ToUtf16. A lone surrogate that carries no byte (it
// can come from a file written elsewhere) becomes U+FFFD.
std::string ToUtf8(const std::u16string& units) {
  std::string out;
  out.reserve(units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    const char16_t u = units[i];
    // Pairs must be tested first, because the second half of a pair can lie in the same range as a
    // unit carrying a bad byte.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((static_cast<uint32_t>(u) - 0xD800) << 10) +
                          (static_cast<uint32_t>(units[i + 1]) - 0xDC00));
      ++i;
    } else if (u >= kEscapedByteBase + 0x80 && u <= kEscapedByteBase + 0xFF) {
      out.push_back(static_cast<char>(u - kEscapedByteBase));
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      AppendUtf8(out, 0xFFFD);
    } else {
      AppendUtf8(out, u);
    }
  }
  return out;
}

void AppendEscape(std::string& out, char16_t unit) {
  static const char kHex[] = "0123456789ABCDEF";
  out += "\\x";
  for (int shift = 12; shift >= 0; shift -= 4) out.push_back(kHex[(unit >> shift) & 0xF]);
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Whether unit i of the path is written as a \x escape.
bool NeedsEscape(const std::u16string& units, size_t i) {
  const char16_t u = units[i];
  if (u > 255 || u < 0x20 || u == 0x7F) return true;
  if (u == ' ' && (i == 0 || i + 1 == units.size())) return true;
  if (u == '\\' && i == 0) return true;  // "\\name" would read back as a network path
  // Without this, "C:" followed by U+010D would be stored as C:\x010D, which IsPlainPath takes for
  // a drive path. It is stored as C\x003A\x010D instead. The nested call asks about index 2, so it
  // goes no deeper.
  if (u == ':' && i == 1 && units.size() > 2 && NeedsEscape(units, 2)) return true;
  return false;
}

// The end of the text counts as a character other than a backslash.
bool IsPlainPath(std::string_view s) {
  // This third or fourth character separates the two forms: C:\Temp is plain, while C:\\Temp is
  // the escaped form of the same path.
  const auto noBackslashAt = [s](size_t i) { return i >= s.size() || s[i] != '\\'; };
  if (s.size() >= 2 && s[0] == '\\' && s[1] == '\\' && noBackslashAt(2)) return true;
  if (s.size() >= 3 && s[1] == ':' && s[2] == '\\' && noBackslashAt(3)) return true;
  return false;
}
}  // namespace

std::string EscapeWidePath(std::string_view path) {
  const std::u16string units = ToUtf16(path);
  std::string out;
  out.reserve(units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    const char16_t u = units[i];
    if (NeedsEscape(units, i))
      AppendEscape(out, u);
    else if (u == '\\')
      out += "\\\\";
    else
      out.push_back(static_cast<char>(static_cast<uint8_t>(u)));
  }
  return out;
}

std::string UnescapeWidePath(std::string_view stored) {
  std::u16string units;
  units.reserve(stored.size());
  if (IsPlainPath(stored)) {
    // Each byte is widened to the unit of the same code, so 0xE9 becomes U+00E9 and is two bytes
    // long in the UTF-8 result.
    for (const char c : stored) units.push_back(static_cast<uint8_t>(c));
  } else {
    size_t i = 0;
    while (i < stored.size()) {
      const char c = stored[i];
      if (c != '\\') {
        units.push_back(static_cast<uint8_t>(c));
        ++i;
      } else if (i + 1 < stored.size() && stored[i + 1] == '\\') {
        units.push_back(u'\\');
        i += 2;
      } else if (i + 6 > stored.size()) {
        break;  // an escape cut short ends the text
      } else {
        int value = 0;
        bool hex = true;
        for (size_t k = i + 2; k < i + 6; ++k) {
          const int digit = HexValue(stored[k]);
          if (digit < 0) hex = false;
          // A bad digit adds -1 and spoils the value, which is used only when all four digits were
          // good.
          value = value * 16 + digit;
        }
        if (hex) {
          units.push_back(static_cast<char16_t>(value));
          i += 6;
        } else {
          // Only the backslash is taken, so the characters after it are read again on their own
          // and a later escape among them is still decoded.
          units.push_back(u'\\');
          ++i;
        }
      }
    }
  }
  // Cutting before the conversion covers both a zero byte in the value and an escaped \x0000.
  const size_t nul = units.find(u'\0');
  if (nul != std::u16string::npos) units.resize(nul);
  return ToUtf8(units);
}
