#pragma once
// Reading pasted texts: the text for the inline editor, the numbers of a text pasted into the
// table (spreadsheet grids, numbers with digit groups, C array initialisers), and the header and
// body of the private sheet text. Plain functions: the control decides what to store where.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A field is read from at most this many characters; further ones are dropped.
constexpr std::size_t kPasteFieldLength = 64;

// One number of a pasted text and the column and row it falls on.
struct PastedField {
  int col = 0;
  int row = 0;
  double value = 0.0;
};

// A pasted number as a raw value: `scaled` (the number over its scale) rounded half away from
// zero by the sign of the number `v`, and held within the 32-bit range. Nothing for a value that
// is not finite.
std::optional<int32_t> PastedRaw(double scaled, double v);

// The text the inline editor takes from a paste: "," becomes "."; digits, "-", "." and blanks
// stay; the first LF or TAB ends it; anything else goes.
std::string EditorPasteText(const char* text);

// The numbers of a text pasted with its first field at (col, row). A TAB moves one column on,
// an LF one row down and back to `col`. Outside C array mode "," is a decimal point, a blank
// before exactly three digits is a digit group (1 234 reads 1234), and any other run of blanks
// is one TAB once the line has a number. A text with "{" is read from there as a C array
// initialiser: braces nest, "}" ends a row, "," right after a number moves one column on.
std::vector<PastedField> TablePasteFields(const char* text, int col, int row);

// The header lines of a sheet text, read up to the first line that begins with a TAB, one
// without an LF, or one longer than 64 characters.
struct SheetHeader {
  // Bit 1 "LabelX:", bit 2 "LabelY:", bit 4 "LabelData:" named the expected short name.
  int labels = 0;
  int sizeX = 0;
  int sizeY = 0;
  bool onlyX = false;
  bool onlyY = false;
  // Where the body begins.
  std::size_t body = 0;
};
SheetHeader ReadSheetHeader(const char* text, const std::string& xName, const std::string& yName,
                            const std::string& dataName);
// The numbers of a sheet body from (-1, -1): row -1 holds the X values, column -1 the Y values.
// "," is a decimal point; anything but digits, "-", ".", TAB and LF is ignored.
std::vector<PastedField> SheetBodyFields(const char* body);
