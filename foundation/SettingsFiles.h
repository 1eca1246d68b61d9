#pragma once
// The two settings files of the settings folder:
//   application.ini, section BASIC: window placement, port choice, language, files, recent
//     files, fresh-installation flag, player visibility, update number;
//   default.ini: the last parameter image, 100 numbers "%5u " ten to a line, CR LF, and an
//     empty line at the end.
// Both are written through a temporary file and a rename, so a crash or a full disk never
// leaves either cut short; a failed write leaves the old file and is reported to the caller.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "foundation/IniFile.h"
#include "foundation/RecentFiles.h"

constexpr const char* kSettingsSection = "BASIC";
constexpr int kDefaultIniValues = 100;

struct SettingsPaths {
  std::string Folder;      // the settings folder, without a final slash
  std::string AppIniPath;  // folder + "/application.ini"
  std::string DefaultIniPath;
};
SettingsPaths MakeSettingsPaths(const std::string& folder);

// The values stored in application.ini. Before a load the caller puts its current values in;
// keys with a "current value" default (the window placement, ComPortAuto, the language) keep
// them when the key is missing, the others take their fixed default.
struct StoredSettings {
  int Left = 0;
  int Top = 0;
  int Height = 0;
  int Width = 0;
  int ComPort = 0;      // requested port: -1 off, 0 automatic search, n = COMn
  int ComPortAuto = 1;  // where the automatic search starts: 1..255
  int Language = 0;     // the language index: 0 English, 1 German, 2 Czech
  int UpdateNumber = -1;
  std::string File;        // the current parameter file
  std::string DialogFile;  // key IniFileDir: the name the file dialogs start with
  int NewInstall = 1;      // key NEWINSTAL: fresh-installation flag
  int MonitorPlayer = 0;   // key MONITORPLAYER: the player box is shown
  RecentFileList History;
};

// The stored form of a language index (0, 1, 3) and back; -1 for a stored value that names no
// language.
int StoredLanguageCode(int languageIndex);
int LanguageIndexFromCode(int code);

// The ranges of the port keys: -1..255 for ComPort, 1..255 for ComPortAuto. A value outside
// takes the default (0, or the current start of the search when that is in range, else 1).
bool ComPortInRange(int port);
bool ComPortAutoInRange(int port);

// Reads the values of section BASIC from an INI content into s (see StoredSettings for the
// defaults). The recent files: entry 00 is always taken, also when empty; for later entries an
// empty value ends the list, and a value that unescapes to nothing is skipped.
void ReadStoredSettings(const IniFile& ini, StoredSettings& s);
// Writes the values into section BASIC in the file's key order. The recent-file keys are
// written from 00 up to the count; a key beyond the count that is already in the file is set
// empty, so a removed entry never comes back.
void WriteStoredSettings(IniFile& ini, const StoredSettings& s);

// Loads application.ini into s; a missing file or a file that cannot be read leaves every
// value at its default. The result tells which it was.
IniFile::LoadResult LoadApplicationIni(const std::string& path, StoredSettings& s);
// Writes application.ini: the file as it is on disk (other keys and sections stay where they
// are) with the values of s set.
IniFile::SaveResult SaveApplicationIni(const std::string& path, const StoredSettings& s);

// default.ini as text: the bytes in order, "%5u " each, CR LF after every tenth and once more
// at the end.
std::string FormatDefaultIni(std::span<const uint8_t, kDefaultIniValues> image);

struct DefaultIniLoad {
  bool opened = false;   // the file was there and could be read
  int values = 0;        // how many bytes were set from the file
  bool damaged = false;  // an item that is not a number stopped the reading
};
// Reads unsigned decimal numbers (an optional sign, as "%u" takes them) into bytes 0, 1, 2 ...
// of the image, each number's low byte, until the end of the text, 100 numbers, or an item
// that is not a number; bytes not reached keep their values.
DefaultIniLoad ParseDefaultIni(std::string_view text, std::span<uint8_t, kDefaultIniValues> image);
DefaultIniLoad LoadDefaultIni(const std::string& path, std::span<uint8_t, kDefaultIniValues> image);
IniFile::SaveResult SaveDefaultIni(const std::string& path,
                                   std::span<const uint8_t, kDefaultIniValues> image);
