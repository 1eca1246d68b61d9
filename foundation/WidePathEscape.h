#pragma once
// The escape scheme that stores a path in an 8-bit INI value. The program holds paths as UTF-8;
// the stored form works on UTF-16 code units, as the files written on the system the format
// comes from do:
//   - a unit above 255: "\x" and four upper-case hexadecimal digits, high byte first
//     (U+010D, c with caron, becomes \x010D); a character beyond U+FFFF gives two such escapes;
//   - a backslash: two backslashes;
//   - any other unit: its code as one byte (Latin-1).
// Beyond that, the writer escapes the units that the plain form would lose or misread, in the
// same \xHHHH form that every reader of the scheme decodes: control characters (a line break
// would split the INI line), a space at either end (INI values are trimmed), a backslash at the
// start and a colon before an escape (the reader would take the value as a plain drive or
// network path).
// A path whose bytes are not valid UTF-8 (Linux allows any bytes in a file name) keeps every
// such byte b as the lone unit 0xDC00 + b, so it comes back byte for byte.
#include <string>
#include <string_view>

std::string EscapeWidePath(std::string_view path);

// Reads a stored value back into a UTF-8 path:
//   1. a value that starts with two backslashes and a third character that is not one (a
//      network path), or whose second and third characters are ":" and a backslash followed by
//      a character that is not one (a drive path), is plain text: every byte is one character
//      of that code, backslashes included;
//   2. otherwise two backslashes give one, and a backslash followed by any other character
//      starts an escape whose next four characters are hexadecimal digits (either case) of one
//      UTF-16 unit; an escape cut short by the end of the text ends the text there, and one
//      whose four characters are not all hexadecimal digits is taken as it stands;
//   3. any other byte gives the character of that code.
// Paths are not cut to any length. A unit 0 ends the path, as it would end a C string.
std::string UnescapeWidePath(std::string_view stored);
