/*
 * Reads, edits and writes INI text held as an ordered list of sections, each an ordered list of
 * lines. A line with an empty key is plain text, such as a comment or a blank line, and is kept so
 * that Text can write it back in its place. Load reads a file and hands it to Parse; the read and
 * write methods then look sections and keys up by name, and changes reach the disk only through
 * Save.
 */
#include "foundation/IniFile.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>

#include "platform/core/AtomicFile.h"

namespace {
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Folds A to Z only, whatever the locale; other bytes must match exactly in SameName.
char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

// Only what fits on one line is stored.
std::string_view OneLine(std::string_view s) {
  return s.substr(0, s.find_first_of("\r\n"));
}
}  // namespace

// The old content is dropped before the file is opened, so a failed load leaves no sections. A
// file that does not exist is reported apart from other errors, though both carry a message.
IniFile::LoadResult IniFile::Load(const std::string& path) {
  sections_.clear();
  LoadResult result;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    const int err = errno;
    result.status = err == ENOENT ? LoadStatus::Missing : LoadStatus::Error;
    result.message = "Cannot read " + path + ": " + std::strerror(err);
    return result;
  }
  std::string text;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
  const bool failed = std::ferror(f) != 0;
  // errno is saved before fclose, which may change it.
  const int err = errno;
  std::fclose(f);
  if (failed) {
    result.status = LoadStatus::Error;
    result.message = "Cannot read " + path + ": " + std::strerror(err);
    return result;
  }
  Parse(text);
  return result;
}

void IniFile::Parse(std::string_view text) {
  sections_.clear();
  // This section without a header gives the first lines a place to go, so sections_.back() is
  // valid from the start. It is removed at the end if it stayed empty.
  sections_.push_back(Section{});  // lines before the first header
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(pos, end - pos);
    // For a last line without a newline this goes past the end of the text, which ends the loop.
    pos = end + 1;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    const std::string_view line = Trim(raw);
    if (!line.empty() && line.front() == '[') {
      std::string_view name = line.substr(1);
      // Without a closing bracket find returns npos and the rest of the line becomes the name.
      name = Trim(name.substr(0, name.find(']')));
      Section section;
      section.name = std::string(name);
      section.hasHeader = true;
      sections_.push_back(std::move(section));
      continue;
    }
    Line entry;
    // The first '=' splits the line, so " a = b=c " gives key "a" and value "b=c". Comments, lines
    // without '=' and lines with nothing before it are stored untrimmed with an empty key.
    const size_t eq = line.find('=');
    const bool comment = !line.empty() && (line.front() == ';' || line.front() == '#');
    if (!comment && eq != std::string_view::npos && !Trim(line.substr(0, eq)).empty()) {
      entry.key = std::string(Trim(line.substr(0, eq)));
      entry.value = std::string(Trim(line.substr(eq + 1)));
    } else {
      entry.value = std::string(raw);
    }
    sections_.back().lines.push_back(std::move(entry));
  }
  if (sections_.front().lines.empty()) sections_.erase(sections_.begin());
}

// Each line ends in CR LF whatever the parsed text used, and blanks around a key or its value are
// not restored.
std::string IniFile::Text() const {
  std::string out;
  for (const Section& section : sections_) {
    if (section.hasHeader) out += "[" + section.name + "]\r\n";
    for (const Line& line : section.lines) {
      if (!line.key.empty()) out += line.key + "=";
      out += line.value;
      out += "\r\n";
    }
  }
  return out;
}

IniFile::SaveResult IniFile::Save(const std::string& path, unsigned mode) const {
  SaveResult result;
  const AtomicWriteResult written = WriteFileAtomically(path, Text(), mode);
  result.ok = written.ok;
  if (!written.ok) {
    result.message = "Unable to write to " + path;
    result.reason = written.message;
  }
  return result;
}

// With duplicate section names the first one is found, so reads and writes both reach that one.
IniFile::Section* IniFile::FindSection(std::string_view name) {
  for (Section& section : sections_)
    if (section.hasHeader && SameName(section.name, name)) return &section;
  return nullptr;
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const {
  for (const Section& section : sections_)
    if (section.hasHeader && SameName(section.name, name)) return &section;
  return nullptr;
}

const IniFile::Line* IniFile::FindKey(const Section& section, std::string_view key) {
  for (const Line& line : section.lines)
    if (!line.key.empty() && SameName(line.key, key)) return &line;
  return nullptr;
}

bool IniFile::HasKey(std::string_view section, std::string_view key) const {
  const Section* s = FindSection(section);
  return s && FindKey(*s, key);
}

// A key that is present with an empty value returns the empty string, not the fallback.
std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  const Section* s = FindSection(section);
  const Line* line = s ? FindKey(*s, key) : nullptr;
  return std::string(line ? std::string_view(line->value) : fallback);
}

// Takes an optional sign, then decimal digits or hexadecimal ones after '$' or "0x": "$1F" gives
// 31 and "-0x10" gives -16. The whole value must be a number that fits an int; "12a" gives the
// fallback.
int IniFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
  const Section* s = FindSection(section);
  const Line* line = s ? FindKey(*s, key) : nullptr;
  if (!line) return fallback;
  std::string_view text = line->value;
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (!text.empty() && text.front() == '$') {
    base = 16;
    text.remove_prefix(1);
  } else if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  // from_chars would accept a minus itself, so a second sign such as "--5" has to be refused here.
  // A prefix without digits ends here too.
  if (text.empty() || text.front() == '-' || text.front() == '+') return fallback;
  long long magnitude = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
  if (ec != std::errc() || end != text.data() + text.size()) return fallback;
  // The wider type is needed because the magnitude of the lowest int, 2147483648, does not fit an
  // int before it is negated.
  const long long value = negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    return fallback;
  return static_cast<int>(value);
}

// Replaces the value of the first line with this key, or adds the key, creating the section at the
// end if needed. Key, value and new section name are cut at the first line break, so one call
// cannot add further lines. A blank key changes nothing.
void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  const std::string_view k = Trim(OneLine(key));
  if (k.empty()) return;
  Section* s = FindSection(section);
  if (!s) {
    Section fresh;
    fresh.name = std::string(Trim(OneLine(section)));
    fresh.hasHeader = true;
    sections_.push_back(std::move(fresh));
    // The pointer is taken after push_back, since the section now lives in the vector.
    s = &sections_.back();
  }
  const std::string stored(OneLine(value));
  for (Line& line : s->lines) {
    if (!line.key.empty() && SameName(line.key, k)) {
      line.value = stored;
      return;
    }
  }
  // A new key goes after the section's last line, before the blank lines that separate it
  // from the next section.
  auto at = s->lines.end();
  while (at != s->lines.begin() && std::prev(at)->key.empty() && Trim(std::prev(at)->value).empty())
    --at;
  s->lines.insert(at, Line{std::string(k), stored});
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  // The longest int, -2147483648, takes 11 characters, so the conversion cannot run out of room.
  char buffer[16];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  (void)ec;
  WriteString(section, key, std::string_view(buffer, static_cast<size_t>(end - buffer)));
}

std::vector<std::string> IniFile::Sections() const {
  std::vector<std::string> names;
  for (const Section& section : sections_)
    if (section.hasHeader) names.push_back(section.name);
  return names;
}

// Keys come in line order, a repeated key once for each line; an unknown section gives an empty
// list.
std::vector<std::string> IniFile::Keys(std::string_view section) const {
  std::vector<std::string> keys;
  if (const Section* s = FindSection(section))
    for (const Line& line : s->lines)
      if (!line.key.empty()) keys.push_back(line.key);
  return keys;
}
