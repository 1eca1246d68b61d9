/*
 * Turns pasted text into numbers that carry a column and a row. TablePasteFields and
 * SheetBodyFields scan the text once and feed a FieldWalk, which gathers characters and hands out
 * a number at each separator. For the private sheet text, ReadSheetHeader goes first and returns
 * the offset at which SheetBodyFields should start. PastedRaw is a separate step, because the
 * scale is not known while the text is being read.
 */
#include "tab/ClipboardParse.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "tab/ReadNumber.h"
#include "tab/Saturate.h"

namespace {

// A header line ends the header when its LF lies further than this.
constexpr std::ptrdiff_t kHeaderLineLength = 64;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsNumberChar(char c) {
  return IsDigit(c) || c == '-' || c == '.';
}

// The fields of a walk: characters gathered into the current field, which is read and handed
// out at every separator.
class FieldWalk {
 public:
  FieldWalk(int col, int row) : firstCol_(col), col_(col), row_(row) {}

  void Add(char c) {
    if (field_.size() < kPasteFieldLength) field_ += c;
  }
  void Tab() {
    Flush();
    ++col_;
  }
  void NewLine() {
    Flush();
    ++row_;
    col_ = firstCol_;
  }
  // The last field has no separator behind it, so it is flushed here. The list is moved out, which
  // ends the use of the walk.
  std::vector<PastedField> End() {
    Flush();
    return std::move(fields_);
  }

 private:
  // A field that ReadNumber turns down adds no entry, yet Tab and NewLine still move on, so later
  // numbers keep their column and row.
  void Flush() {
    double v = 0.0;
    if (ReadNumber(field_, &v)) fields_.push_back({col_, row_, v});
    field_.clear();
  }

  int firstCol_;
  int col_;
  int row_;
  std::string field_;
  std::vector<PastedField> fields_;
};

// The blank at p stands before exactly three digits and then a non-digit.
bool DigitGroupBlank(const char* p) {
  // The tests run left to right and stop at the first mismatch, so nothing behind the terminating
  // NUL is read.
  return IsDigit(p[1]) && IsDigit(p[2]) && IsDigit(p[3]) && !IsDigit(p[4]);
}

// The integer a header value starts with ("%i": decimal, 0x hexadecimal or 0 octal).
std::optional<int> ReadInteger(const std::string& value) {
  const char* start = value.c_str();
  char* end = nullptr;
  const long v = std::strtol(start, &end, 0);
  if (end == start) return std::nullopt;
  // A long can be wider than an int, so the value is saturated before it is narrowed.
  return static_cast<int>(SaturateInt(v));
}

void ReadHeaderLine(SheetHeader& header, const std::string& key, const std::string& value,
                    const std::string& xName, const std::string& yName,
                    const std::string& dataName) {
  // "Label:" names the sheet it came from and is not compared.
  if (key == "LabelX:" && value == xName) {
    header.labels |= 1;
  } else if (key == "LabelY:" && value == yName) {
    header.labels |= 2;
  } else if (key == "LabelData:" && value == dataName) {
    header.labels |= 4;
  } else if (key == "SizeX:" || key == "SizeY:") {
    // A value that does not start with an integer leaves the size as it was, 0 at first.
    if (const std::optional<int> size = ReadInteger(value))
      (key == "SizeX:" ? header.sizeX : header.sizeY) = *size;
  } else if (key == "OnlyXY:") {
    if (value.starts_with('X')) header.onlyX = true;
    if (value.starts_with('Y')) header.onlyY = true;
  }
}

}  // namespace

std::optional<int32_t> PastedRaw(double scaled, double v) {
  if (!std::isfinite(scaled)) return std::nullopt;
  // Truncation after adding a half rounds: 2.6 becomes 3.1 and then 3, while -2.6 becomes -3.1 and
  // then -3.
  return SaturateTrunc(scaled + (v < 0 ? -0.5 : 0.5));
}

// Null text reads as empty. "1,5 km" gives "1.5 " with the blank kept.
std::string EditorPasteText(const char* text) {
  std::string out;
  for (const char* p = text ? text : ""; *p && *p != '\n' && *p != '\t'; ++p) {
    const char c = *p == ',' ? '.' : *p;
    if (IsNumberChar(c) || c == ' ') out += c;
  }
  return out;
}

// In array mode, "{{1,2},{3,4}}" pasted at (0, 0) puts 1 and 2 on row 0 and 3 and 4 on row 1. The
// closing outer brace only moves on to another row, which adds no number.
std::vector<PastedField> TablePasteFields(const char* text, int col, int row) {
  FieldWalk walk(col, row);
  if (!text) return walk.End();
  const char* brace = std::strchr(text, '{');
  const bool cArray = brace != nullptr;
  int nesting = 0;
  bool numberOnLine = false;
  // Starting at the brace skips digits in front of it, such as the array sizes in a declaration.
  for (const char* p = cArray ? brace : text; *p; ++p) {
    char c = *p;
    if (!cArray && c == ',') c = '.';
    if (IsNumberChar(c)) {
      // Restarting the count at each number makes the comma right after it a separator. After a
      // "}" the count is -1, so the comma between two rows does not move a column on.
      nesting = 0;
      numberOnLine = true;
      walk.Add(c);
    } else if (c == '\t') {
      walk.Tab();
    } else if (c == '\n') {
      walk.NewLine();
      numberOnLine = false;
    } else if (cArray) {
      if (c == '{') {
        ++nesting;
      } else if (c == '}') {
        --nesting;
        walk.NewLine();
      } else if (c == ',' && nesting == 0) {
        walk.Tab();
      }
    } else if (c == ' ' && !DigitGroupBlank(p)) {
      while (p[1] == ' ') ++p;
      // Blanks that indent a line, before its first number, must not shift the columns.
      if (numberOnLine) walk.Tab();
    }
  }
  return walk.End();
}

SheetHeader ReadSheetHeader(const char* text, const std::string& xName, const std::string& yName,
                            const std::string& dataName) {
  SheetHeader header;
  if (!text) return header;
  const char* line = text;
  while (*line && *line != '\t') {
    const char* lf = std::strchr(line, '\n');
    // Leaving the loop here keeps `line` at the start of the rejected line, so the body begins
    // with it.
    if (!lf || lf - line > kHeaderLineLength) break;
    // A header line without a TAB has no value and is passed over.
    if (const char* tab = static_cast<const char*>(std::memchr(line, '\t', lf - line)))
      ReadHeaderLine(header, std::string(line, tab), std::string(tab + 1, lf), xName, yName,
                     dataName);
    line = lf + 1;
  }
  header.body = static_cast<std::size_t>(line - text);
  return header;
}

std::vector<PastedField> SheetBodyFields(const char* body) {
  // The X line starts with a TAB, which moves from column -1 to 0. "\t10\t20\n5\t1\t2" thus gives
  // 10 at (0, -1), 20 at (1, -1), 5 at (-1, 0), 1 at (0, 0) and 2 at (1, 0).
  FieldWalk walk(-1, -1);
  for (const char* p = body ? body : ""; *p; ++p) {
    const char c = *p == ',' ? '.' : *p;
    if (IsNumberChar(c)) {
      walk.Add(c);
    } else if (c == '\t') {
      walk.Tab();
    } else if (c == '\n') {
      walk.NewLine();
    }
  }
  return walk.End();
}
