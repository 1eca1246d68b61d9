#pragma once
// The ".ign" parameter file: 8-bit text (Windows-1250), one line per setting with the values in
// human units, a key line naming the file version, and closing lines about program and unit.
#include <string>
#include <string_view>

#include "params/ParamImage.h"
#include "platform/core/AtomicFile.h"

// The version this program writes; older versions are read with conversions.
constexpr int kIgnFileVersion = 109;
// Files this size or larger are not read.
constexpr long long kIgnFileSizeLimit = 10485761;

// Slots of the window's message table that the reader asks to be shown.
constexpr int kMsgIgnOlderVersion = 12;      // "Older version of *.ign file! ..."
constexpr int kMsgIgnUnmatchedVersion = 14;  // "Unmatched version of *.ign file!"

// The informational texts of the closing lines, in UTF-8; the writer converts them.
struct IgnFileTexts {
  std::string FwDate;      // unit firmware date, as the version labels show it
  std::string FwTime;      // unit firmware time
  std::string Version;     // unit firmware version or name
  std::string ExeDate;     // program build date "Mmm dd yyyy"
  std::string ExeTime;     // program build time "hh:mm:ss"
  std::string DateCode;    // unit date-code text
  std::string UnitKey;     // e.g. "RSKEY=109"
  std::string Serial;      // unit serial-number text
  std::string LastUpdate;  // unit last-update text
  std::string Extra;       // unit extra characters
};

// The whole file as bytes, with CR LF line ends and no line break after the last line. The
// image is written as it is; apply the limits first.
std::string WriteIgnFile(const ParamImage& p, const IgnFileTexts& texts);

// Writes the file through a temporary file and a rename; a failure leaves an old file as it
// was and is reported in the result.
AtomicWriteResult SaveIgnFile(const std::string& path, const ParamImage& p,
                              const IgnFileTexts& texts);

struct IgnReadResult {
  int key = 0;           // the accepted file version, 0 when none (nothing was read)
  int messageSlot = -1;  // a message slot to show (only when messages were asked for), or -1
};

// Parses a whole file's text into the image. Only keys found in the text change their bytes;
// the key BIKE applies the preset's defaults at its place. The text ends at its first NUL.
IgnReadResult ParseIgnText(std::string_view text, bool messages, ParamImage& p);

enum class IgnLoadStatus {
  Read,        // the text was read and parsed (see key for whether it was accepted)
  CannotOpen,  // missing, unreadable or not a regular file
  TooLarge,    // kIgnFileSizeLimit bytes or more
  ReadError,   // the file could not be held in memory or read completely
};

struct IgnLoadResult {
  IgnLoadStatus status = IgnLoadStatus::CannotOpen;
  IgnReadResult read;  // key 0 and no message unless status is Read
};

// Whether the path is a regular file that can be opened for reading. Never waits: a FIFO in
// place of the file counts as one that cannot be opened.
bool IgnFileOpens(const std::string& path);

// Reads and parses a file. Whenever the file is not read the image stays unchanged and the key
// is 0, so a failed read never counts as an opened file.
IgnLoadResult LoadIgnFile(const std::string& path, bool messages, ParamImage& p);
