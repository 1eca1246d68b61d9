/*
 * Turns the program's settings and its 100-byte parameter image into file text and back. Loading
 * application.ini goes through an IniFile into ReadStoredSettings, which range-checks and
 * unescapes what it takes; saving loads the file again, lets WriteStoredSettings put its keys over
 * that content and writes the result. The default.ini text does not use IniFile's parser: it is
 * formatted and parsed here as a whole. The reading and writing halves must agree on key names,
 * language codes and path escaping, since each undoes the other.
 */
#include "foundation/SettingsFiles.h"

#include <cctype>
#include <cstdio>

#include "foundation/WidePathEscape.h"
#include "platform/core/AtomicFile.h"

namespace {
// The settings are the user's own: other users need not read them.
constexpr unsigned kSettingsFileMode = 0600;

// The number is padded to two digits, so entry 3 is MenuHistory03; with a two-digit index the key
// takes 14 of the 16 bytes, NUL included.
std::string HistoryKey(int i) {
  char key[16];
  std::snprintf(key, sizeof key, "MenuHistory%02i", i);
  return key;
}
}  // namespace

// An empty folder gives bare file names, relative to the working directory; adding the slash
// regardless would point at the root directory.
SettingsPaths MakeSettingsPaths(const std::string& folder) {
  SettingsPaths paths;
  paths.Folder = folder;
  const std::string prefix = folder.empty() ? std::string() : folder + "/";
  paths.AppIniPath = prefix + "application.ini";
  paths.DefaultIniPath = prefix + "default.ini";
  return paths;
}

// The stored codes skip 2: index 2 is written as 3, and an index other than 1 or 2 as 0.
int StoredLanguageCode(int languageIndex) {
  switch (languageIndex) {
    case 1:
      return 1;
    case 2:
      return 3;
    default:
      return 0;
  }
}

// Returning -1 instead of 0 lets the caller tell an unknown code from a stored 0, so a 2 in the
// file leaves the current language alone.
int LanguageIndexFromCode(int code) {
  switch (code) {
    case 0:
      return 0;
    case 1:
      return 1;
    case 3:
      return 2;
    default:
      return -1;
  }
}

bool ComPortInRange(int port) {
  return port >= -1 && port <= 255;
}
bool ComPortAutoInRange(int port) {
  return port >= 1 && port <= 255;
}

void ReadStoredSettings(const IniFile& ini, StoredSettings& s) {
  const char* sec = kSettingsSection;
  s.Left = ini.ReadInteger(sec, "Left", s.Left);
  s.Top = ini.ReadInteger(sec, "Top", s.Top);
  s.Height = ini.ReadInteger(sec, "Height", s.Height);
  s.Width = ini.ReadInteger(sec, "Width", s.Width);

  // The port numbers index the port table later on, so they are kept in range here.
  const int port = ini.ReadInteger(sec, "ComPort", 0);
  s.ComPort = ComPortInRange(port) ? port : 0;
  // The fallback is checked first because it serves both a missing key and a bad value: with 7 in
  // s a stored 300 gives 7, with 0 in s it gives 1.
  const int current = ComPortAutoInRange(s.ComPortAuto) ? s.ComPortAuto : 1;
  const int autoPort = ini.ReadInteger(sec, "ComPortAuto", current);
  s.ComPortAuto = ComPortAutoInRange(autoPort) ? autoPort : current;

  // The default must be a stored code, not an index, because the result is converted back: index 2
  // goes in as 3 and comes out as 2.
  const int language =
      LanguageIndexFromCode(ini.ReadInteger(sec, "Language", StoredLanguageCode(s.Language)));
  if (language >= 0) s.Language = language;

  s.UpdateNumber = ini.ReadInteger(sec, "UpdateNumber", -1);
  // Kept in its escaped form because it is also the default for IniFileDir, whose result is
  // unescaped below; passing s.File there would unescape the path twice.
  const std::string file = ini.ReadString(sec, "File", "");
  s.File = UnescapeWidePath(file);
  s.DialogFile = UnescapeWidePath(ini.ReadString(sec, "IniFileDir", file));
  s.NewInstall = ini.ReadInteger(sec, "NEWINSTAL", 1);
  s.MonitorPlayer = ini.ReadInteger(sec, "MONITORPLAYER", 0) != 0 ? 1 : 0;

  // Here i numbers the keys and entry the places in the list. They part after a skipped value: if
  // key 01 unescapes to nothing, key 02 is loaded at place 1.
  s.History.Clear();
  for (int i = 0, entry = 0; i < kHistorySize; ++i) {
    const std::string value = ini.ReadString(sec, HistoryKey(i), "");
    if (value.empty() && i > 0) break;
    const std::string path = UnescapeWidePath(value);
    // A value that unescapes to nothing (edited by hand) would be a hole in the list, at
    // which the next save would end it: it is skipped, and the later entries move up.
    if (path.empty() && i > 0) continue;
    s.History.SetLoaded(entry++, path);
  }
}

void WriteStoredSettings(IniFile& ini, const StoredSettings& s) {
  const char* sec = kSettingsSection;
  ini.WriteInteger(sec, "Left", s.Left);
  ini.WriteInteger(sec, "Top", s.Top);
  ini.WriteInteger(sec, "Height", s.Height);
  ini.WriteInteger(sec, "Width", s.Width);
  ini.WriteInteger(sec, "ComPort", s.ComPort);
  ini.WriteInteger(sec, "ComPortAuto", s.ComPortAuto);
  ini.WriteInteger(sec, "Language", StoredLanguageCode(s.Language));
  ini.WriteInteger(sec, "UpdateNumber", s.UpdateNumber);
  ini.WriteString(sec, "File", EscapeWidePath(s.File));
  ini.WriteString(sec, "IniFileDir", EscapeWidePath(s.DialogFile));
  ini.WriteInteger(sec, "NEWINSTAL", s.NewInstall);
  ini.WriteInteger(sec, "MONITORPLAYER", s.MonitorPlayer != 0 ? 1 : 0);
  for (int i = 0; i < kHistorySize; ++i) {
    const bool used = i < s.History.HistoryCount;
    // A key beyond the count is emptied only where an earlier run left one, so a fresh file
    // holds just the entries in use.
    if (!used && !ini.HasKey(sec, HistoryKey(i))) continue;
    ini.WriteString(sec, HistoryKey(i),
                    used ? EscapeWidePath(s.History.HistoryPath[static_cast<size_t>(i)]) : "");
  }
}

IniFile::LoadResult LoadApplicationIni(const std::string& path, StoredSettings& s) {
  IniFile ini;
  const IniFile::LoadResult result = ini.Load(path);
  // Runs whatever the load returned, because this call is also what puts the defaults into s.
  ReadStoredSettings(ini, s);
  return result;
}

IniFile::SaveResult SaveApplicationIni(const std::string& path, const StoredSettings& s) {
  IniFile ini;
  ini.Load(path);  // keeps what others put in the file; missing or unreadable starts empty
  WriteStoredSettings(ini, s);
  return ini.Save(path, kSettingsFileMode);
}

std::string FormatDefaultIni(std::span<const uint8_t, kDefaultIniValues> image) {
  std::string text;
  // 100 items of six characters, ten line ends of two and the final one: 600 + 20 + 2 = 622.
  text.reserve(kDefaultIniValues * 6 + 22);
  char item[8];
  for (int i = 0; i < kDefaultIniValues; ++i) {
    std::snprintf(item, sizeof item, "%5u ", static_cast<unsigned>(image[static_cast<size_t>(i)]));
    text += item;
    if (i % 10 == 9) text += "\r\n";
  }
  text += "\r\n";
  return text;
}

DefaultIniLoad ParseDefaultIni(std::string_view text, std::span<uint8_t, kDefaultIniValues> image) {
  DefaultIniLoad result;
  result.opened = true;
  size_t i = 0;
  while (result.values < kDefaultIniValues) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i >= text.size()) break;
    size_t p = i;
    const bool negative = text[p] == '-';
    if (text[p] == '-' || text[p] == '+') ++p;
    // A sign without a digit after it counts as damage too. Bytes set before the stop stay in the
    // image and are counted in values.
    if (p >= text.size() || !std::isdigit(static_cast<unsigned char>(text[p]))) {
      result.damaged = true;
      break;
    }
    // As an unsigned 32-bit "%u" conversion does: a negative number wraps, an overflow
    // saturates.
    uint64_t value = 0;
    bool overflow = false;
    for (; p < text.size() && std::isdigit(static_cast<unsigned char>(text[p])); ++p) {
      value = value * 10 + static_cast<uint64_t>(text[p] - '0');
      // Holding the value at the limit after each digit keeps the 64-bit product from overflowing,
      // however long the number is. The loop still consumes the remaining digits, which would
      // otherwise be read as the next item.
      if (value > 0xFFFFFFFFu) {
        overflow = true;
        value = 0xFFFFFFFFu;
      }
    }
    uint32_t number = static_cast<uint32_t>(value);
    // "-1" becomes 0xFFFFFFFF and stores 255; a number that overflowed stores 255 with or without
    // the minus. Without either, 300 stores its low byte, 44.
    if (negative && !overflow) number = 0u - number;
    image[static_cast<size_t>(result.values)] = static_cast<uint8_t>(number & 0xFF);
    ++result.values;
    i = p;
  }
  return result;
}

DefaultIniLoad LoadDefaultIni(const std::string& path,
                              std::span<uint8_t, kDefaultIniValues> image) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return DefaultIniLoad{};
  std::string text;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  // Parsing starts only after the whole file was read, so a read error leaves the image untouched.
  // The caller sees it as opened == false, the same as a missing file.
  if (failed) return DefaultIniLoad{};
  return ParseDefaultIni(text, image);
}

IniFile::SaveResult SaveDefaultIni(const std::string& path,
                                   std::span<const uint8_t, kDefaultIniValues> image) {
  IniFile::SaveResult result;
  const AtomicWriteResult written =
      WriteFileAtomically(path, FormatDefaultIni(image), kSettingsFileMode);
  result.ok = written.ok;
  if (!written.ok) {
    result.message = "Unable to write to " + path;
    result.reason = written.message;
  }
  return result;
}
