// Reading pasted texts without a control: the editor's filter, the fields of a table paste
// (grids, digit groups, C arrays), the sheet text's header and body, and the raw values.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "tab/ClipboardParse.h"

namespace {

// The fields as "col,row=value" joined by blanks.
std::string Fields(const std::vector<PastedField>& fields) {
  std::ostringstream out;
  for (const PastedField& f : fields) {
    if (out.tellp() > 0) out << ' ';
    out << f.col << ',' << f.row << '=' << f.value;
  }
  return out.str();
}

struct TableCase {
  const char* text;
  int col;
  int row;
  const char* fields;
};

TEST(ClipboardParse, TablePasteFields) {
  const TableCase cases[] = {
      // A spreadsheet row; the LF after it only ends the line.
      {"12\t13\t14\n", 0, 0, "0,0=12 1,0=13 2,0=14"},
      {"10\t\t10", 0, 0, "0,0=10 2,0=10"},
      {"1\t2\n3\t4", 2, 3, "2,3=1 3,3=2 2,4=3 3,4=4"},
      // Digit groups: a blank before exactly three digits and a non-digit.
      {"1 234", 0, 0, "0,0=1234"},
      {"2 500", 1, -1, "1,-1=2500"},
      {"1 000\t2 000\t15 000", 0, -1, "0,-1=1000 1,-1=2000 2,-1=15000"},
      {"1 23", 0, 0, "0,0=1 1,0=23"},
      {"1 2345", 0, 0, "0,0=1 1,0=2345"},
      // A run of blanks is one TAB, and nothing before the line's first number.
      {"  7   8\n  9", 0, 0, "0,0=7 1,0=8 0,1=9"},
      // The decimal comma, and characters that are no part of a number.
      {"1,5", 0, 0, "0,0=1.5"},
      {"-1,5;x\r\n2.25", 0, 0, "0,0=-1.5 0,1=2.25"},
      {"25000", 0, 0, "0,0=25000"},
      {"abc\t-\t.", 0, 0, ""},
      // C array initialisers: "}" ends a row, "," after a number is the next column.
      {"{ {11, 12, 13} }", 0, 0, "0,0=11 1,0=12 2,0=13"},
      {"{{10, 20}, {30, 40}}", 2, 3, "2,3=10 3,3=20 2,4=30 3,4=40"},
      {"int a[] = {1, 2, 3};", 0, 0, "0,0=1 1,0=2 2,0=3"},
      {"{1,5}", 0, 0, "0,0=1 1,0=5"},
  };
  for (const TableCase& c : cases)
    EXPECT_EQ(Fields(TablePasteFields(c.text, c.col, c.row)), c.fields) << c.text;
  EXPECT_EQ(Fields(TablePasteFields(nullptr, 0, 0)), "");
}

TEST(ClipboardParse, AFieldReadsAtMost64Characters) {
  // 70 digits: the field keeps 64 of them, the number 1e63.
  const std::string digits = "1" + std::string(69, '0');
  const std::vector<PastedField> fields = TablePasteFields(digits.c_str(), 0, 0);
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_DOUBLE_EQ(fields[0].value, 1e63);
  EXPECT_DOUBLE_EQ(SheetBodyFields(("\t" + digits).c_str())[0].value, 1e63);
}

TEST(ClipboardParse, PastedRawRoundsHalfAwayFromZeroAndHoldsTheRange) {
  EXPECT_EQ(PastedRaw(1.5, 1.5), 2);
  EXPECT_EQ(PastedRaw(-1.5, -1.5), -2);
  EXPECT_EQ(PastedRaw(25.0, 2500.0), 25);
  EXPECT_EQ(PastedRaw(24.49, 2449.0), 24);
  // The sign of the number, not of the scaled value, chooses the rounding.
  EXPECT_EQ(PastedRaw(-2.5, 250.0), -2);
  EXPECT_EQ(PastedRaw(1e63, 1e63), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(PastedRaw(-1e63, -1e63), std::numeric_limits<int32_t>::min());
  EXPECT_FALSE(PastedRaw(std::numeric_limits<double>::infinity(), 1.0));
  EXPECT_FALSE(PastedRaw(std::numeric_limits<double>::quiet_NaN(), 1.0));
}

TEST(ClipboardParse, EditorPasteText) {
  EXPECT_EQ(EditorPasteText("1,5"), "1.5");
  EXPECT_EQ(EditorPasteText("-12 345 rpm\tnext"), "-12 345 ");
  EXPECT_EQ(EditorPasteText("x7y8\n9"), "78");
  EXPECT_EQ(EditorPasteText(nullptr), "");
}

const char* const kSheetText =
    "Label:\tAdvance A\nLabelX:\tRPM\nLabelY:\t\nLabelData:\tADV\nSizeX:\t15\nSizeY:\t1\n"
    "OnlyXY:\tY\n\t1 000\t2 000\n0\t10\t10";

TEST(ClipboardParse, SheetHeader) {
  SheetHeader header = ReadSheetHeader(kSheetText, "RPM", "", "ADV");
  EXPECT_EQ(header.labels, 7);
  EXPECT_EQ(header.sizeX, 15);
  EXPECT_EQ(header.sizeY, 1);
  EXPECT_FALSE(header.onlyX);
  EXPECT_TRUE(header.onlyY);
  EXPECT_EQ(std::string(kSheetText + header.body), "\t1 000\t2 000\n0\t10\t10");

  // Other short names set no bit; the sizes are read all the same.
  header = ReadSheetHeader(kSheetText, "TP", "RPM", "ADV[%]");
  EXPECT_EQ(header.labels, 0);
  EXPECT_EQ(header.sizeX, 15);

  // "%i": hexadecimal and octal too; a value that is no number leaves the size alone.
  header = ReadSheetHeader("SizeX:\t0x10\nSizeY:\t010\nSizeX:\tmany\nno tab here\n\t1", "", "", "");
  EXPECT_EQ(header.sizeX, 16);
  EXPECT_EQ(header.sizeY, 8);
  EXPECT_EQ(header.labels, 0);
}

TEST(ClipboardParse, AHeaderLineOver64CharactersEndsTheHeader) {
  const std::string longLine = "Label:\t" + std::string(58, 'a') + "\n";  // LF 65 further
  const std::string text = "LabelX:\tRPM\n" + longLine + "SizeX:\t3\n\t1";
  const SheetHeader header = ReadSheetHeader(text.c_str(), "RPM", "", "ADV");
  EXPECT_EQ(header.labels, 1);
  EXPECT_EQ(header.sizeX, 0);
  EXPECT_EQ(text.substr(header.body, 6), "Label:");
  // 64 characters to the LF are still a header line.
  const std::string fits = "Label:\t" + std::string(57, 'a') + "\nSizeX:\t3\n";
  EXPECT_EQ(ReadSheetHeader(fits.c_str(), "", "", "").sizeX, 3);
  // A last line without LF ends it too.
  EXPECT_EQ(ReadSheetHeader("SizeX:\t3", "", "", "").sizeX, 0);
}

TEST(ClipboardParse, SheetBody) {
  EXPECT_EQ(Fields(SheetBodyFields("\t1 000\t2,5\n0\t10\t-4\r\n7\t\t8")),
            "0,-1=1000 1,-1=2.5 -1,0=0 0,0=10 1,0=-4 -1,1=7 1,1=8");
}

}  // namespace
