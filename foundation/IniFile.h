#pragma once
// A small INI file: sections of "key=value" lines, kept in the order in which they were read
// or first written, so that a saved file looks like the one read, with the program's keys in
// the order it writes them. Values are 8-bit text taken as they stand (no quoting, no
// escapes); the file is read with LF or CR LF line ends and written with CR LF.
//
// Section and key names compare without regard to ASCII case, as INI files on the system the
// format comes from do; the spelling of the first occurrence is kept.
#include <string>
#include <string_view>
#include <vector>

class IniFile {
 public:
  enum class LoadStatus { Ok, Missing, Error };
  struct LoadResult {
    LoadStatus status = LoadStatus::Ok;
    std::string message;  // for Error: what went wrong
  };
  struct SaveResult {
    bool ok = false;
    std::string message;  // for a failure: "Unable to write to <path>", the text for the user
    std::string reason;   // for a failure: the step and the system's error
  };

  // Replaces the content with the file's. A missing file gives an empty content and Missing;
  // a file that exists but cannot be read gives Error and leaves the content empty.
  LoadResult Load(const std::string& path);
  // Replaces the content with the given text.
  void Parse(std::string_view text);
  // The content as file text, every line ended with CR LF.
  std::string Text() const;
  // Writes Text() to the file through a temporary file and a rename; a failure leaves the old
  // file as it was.
  SaveResult Save(const std::string& path, unsigned mode = 0644) const;

  bool HasKey(std::string_view section, std::string_view key) const;
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
  // A decimal number with an optional sign, or a hexadecimal one written "$1F" or "0x1F";
  // anything else, or a number outside the range of int, gives the fallback.
  int ReadInteger(std::string_view section, std::string_view key, int fallback) const;
  // Sets the key's value in place, or appends the key at the end of its section (the section
  // itself at the end of the file when it is new). A line break in the value would split the
  // line, so CR and LF are never stored: the value ends before the first of them.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);

  // Section names and a section's key names in file order (for tests and diagnostics).
  std::vector<std::string> Sections() const;
  std::vector<std::string> Keys(std::string_view section) const;

 private:
  struct Line {
    std::string key;    // empty for a line that is not a key (comment, blank, other text)
    std::string value;  // the value, or for other lines the whole line as read
  };
  struct Section {
    std::string name;  // empty for the lines before the first section header
    bool hasHeader = false;
    std::vector<Line> lines;
  };
  Section* FindSection(std::string_view name);
  const Section* FindSection(std::string_view name) const;
  static const Line* FindKey(const Section& section, std::string_view key);

  std::vector<Section> sections_;
};
