#include <gtest/gtest.h>

#include "foundation/WidePathEscape.h"

// The stored forms of the scheme, byte for byte.
TEST(WidePathEscape, StoredForms) {
  struct Case {
    std::string path;
    std::string stored;
  };
  const Case cases[] = {
      {"/home/jan/motor.ign", "/home/jan/motor.ign"},
      {"/home/jan/mot\xC4\x8D.ign", "/home/jan/mot\\x010D.ign"},  // U+010D c with caron
      {"a\\b\\c", "a\\\\b\\\\c"},
      {"/caf\xC3\xA9", "/caf\xE9"},              // U+00E9 as the one byte 0xE9
      {"/\xF0\x9F\x8F\x8D", "/\\xD83C\\xDFCD"},  // U+1F3CD: two UTF-16 units
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EscapeWidePath(c.path), c.stored) << c.path;
    EXPECT_EQ(UnescapeWidePath(c.stored), c.path) << c.stored;
  }
}

TEST(WidePathEscape, ReadsValuesWrittenByHand) {
  struct Case {
    std::string stored;
    std::string path;
  };
  const Case cases[] = {
      // drive and network paths with single backslashes are plain text
      {"C:\\Data\\bike.ign", "C:\\Data\\bike.ign"},
      {"\\\\server\\share\\bike.ign", "\\\\server\\share\\bike.ign"},
      {"C:\\\\Data", "C:\\Data"},  // doubled: not a plain drive path
      {"C:\\", "C:\\"},            // the text ends after the drive's backslash: still plain
      {"\\\\", "\\\\"},            // two backslashes and nothing more: plain
      {"a\\x010db",
       "a\xC4\x8D"
       "b"},               // lower-case digits
      {"a\\y0041", "aA"},  // any character starts an escape
      {"ab\\x01", "ab"},   // cut short: the text ends there
      {"ab\\", "ab"},
      {"a\\xZZZZb", "a\\xZZZZb"},   // not hexadecimal: taken as it stands
      {"a\\x0000b", "a"},           // unit 0 ends the path
      {"\\xD800", "\xEF\xBF\xBD"},  // lone surrogate from elsewhere
  };
  for (const Case& c : cases) EXPECT_EQ(UnescapeWidePath(c.stored), c.path) << c.stored;
}

// Paths that the plain scheme would lose or misread come back unchanged.
TEST(WidePathEscape, EveryPathComesBack) {
  const std::string paths[] = {
      "/tmp/line\nbreak.ign",  // a line break would split the INI line
      " lead and trail ",      // INI values are trimmed
      "\\name",                // would read back as a network path
      "\\\\server\\x",
      "a:\xC4\x8D",  // would read back as a plain drive path
      "a:\\b",
      "a:\\",
      "\\",
      "/bad\xFF\xC4utf8\x80",              // bytes that are not UTF-8
      std::string(600, 'x') + "\xC4\x8D",  // not cut at 259 characters
  };
  for (const std::string& p : paths) {
    const std::string stored = EscapeWidePath(p);
    EXPECT_EQ(stored.find_first_of("\r\n"), std::string::npos) << p;
    EXPECT_EQ(UnescapeWidePath(stored), p) << stored;
  }
}
