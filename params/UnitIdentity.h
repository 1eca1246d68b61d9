#pragma once
// Turns the unit's 50-byte identity block into the texts the window and the ".ign" files show.
// The texts are 8-bit, as the unit sends them (the unit name may hold Windows-1250 letters).
#include <array>
#include <cstdint>
#include <span>
#include <string>

constexpr int kUnitInfoSize = 50;
using UnitInfoBlock = std::array<uint8_t, kUnitInfoSize>;

struct UnitIdentityTexts {
  std::string VersionText;     // firmware version, or the unit name (at most 30 characters)
  std::string FwDateText;      // firmware build date dd.mm.20yy
  std::string FwTimeText;      // firmware build time hh:mm
  std::string DateCodeText;    // date code followed by the version text
  std::string SerialText;      // serial number
  std::string LastUpdateText;  // time of the last update
  std::string ExtraText;       // the extra characters
};

// Decodes a block. A block shorter than 50 bytes reads as if the missing bytes were 0; bytes
// past 50 are ignored.
UnitIdentityTexts DecodeUnitInfo(std::span<const uint8_t> block);

// The date code from B31..B34, the serial number from B39..B46, the last update from the
// 32-bit time stamp B35..B38 (seconds since 1970, shown in local time).
std::string FormatDateCode(const std::array<uint8_t, 4>& b);
std::string FormatSerialNumber(const std::array<uint8_t, 8>& b);
std::string FormatLastUpdate(int32_t stamp);

// The month number of a build-month code (the low byte of the sum of the ASCII codes of the
// English three-letter abbreviation), or 0 for an unknown code.
int MonthFromCode(uint8_t code);
