#include "params/UnitIdentity.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {
constexpr int kNameFirst = 16;
constexpr int kNameLength = 30;

// Two characters '0' + v / 10 and '0' + v % 10, as the unit's version and time fields are
// shown; values above 99 give a non-digit first character but never more than two.
void AppendTwo(std::string& s, int v) {
  s += static_cast<char>('0' + v / 10);
  s += static_cast<char>('0' + v % 10);
}

bool Unset(uint8_t b) {
  return b == 0 || b == 255;
}
}  // namespace

int MonthFromCode(uint8_t code) {
  static constexpr uint8_t kCodes[12] = {25, 13, 32, 35, 39, 45, 43, 29, 40, 38, 51, 12};
  for (int m = 0; m < 12; ++m)
    if (kCodes[m] == code) return m + 1;
  return 0;
}

std::string FormatDateCode(const std::array<uint8_t, 4>& b) {
  if (b[3] == 255) return {};
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02i%02i%02i", b[3], b[2], b[1]);
  std::string s = buf;
  // The letter is a C character: a zero letter ends the text there, as it always has.
  const char letter = static_cast<char>(b[0] & 0x7F);
  if (letter == 0) return s;
  s += letter;
  s += (b[0] & 0x80) ? '+' : '_';
  return s;
}

std::string FormatSerialNumber(const std::array<uint8_t, 8>& b) {
  if (b[7] == 255) return "none SN";
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02i%02i%02i-%02i%02i%02i-%03i%02x", b[7], b[6], b[5], b[4], b[3],
                b[2], b[1], b[0]);
  return buf;
}

std::string FormatLastUpdate(int32_t stamp) {
  if (stamp == -1) return {};
  const std::time_t t = stamp;
  std::tm tm{};
  if (!localtime_r(&t, &tm)) return "error";
  char buf[64];
  std::snprintf(buf, sizeof buf, "(last update: %02i.%02i.%02i-%02i:%02i:%02i)", tm.tm_mday,
                tm.tm_mon + 1, tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buf;
}

UnitIdentityTexts DecodeUnitInfo(std::span<const uint8_t> block) {
  // Work on a full-size copy so that a short block can never be read past its end.
  UnitInfoBlock b{};
  std::copy_n(block.begin(), std::min<size_t>(block.size(), b.size()), b.begin());

  UnitIdentityTexts t;
  t.VersionText = {static_cast<char>(b[0]), static_cast<char>(b[1]), static_cast<char>(b[2])};
  AppendTwo(t.VersionText, b[3]);
  // A zero byte among the letters ends the text there, as it would in a C string.
  t.VersionText.resize(std::min(t.VersionText.find('\0'), t.VersionText.size()));

  if (b[4] <= 9)
    t.FwDateText += ' ';
  else
    t.FwDateText += static_cast<char>('0' + b[4] / 10);
  t.FwDateText += static_cast<char>('0' + b[4] % 10);
  t.FwDateText += '.';
  const int month = MonthFromCode(b[5]);
  if (month >= 1 && month <= 9) {
    t.FwDateText += ' ';
    t.FwDateText += static_cast<char>('0' + month);
  } else {
    AppendTwo(t.FwDateText, month);
  }
  t.FwDateText += ".20";
  AppendTwo(t.FwDateText, b[6]);

  AppendTwo(t.FwTimeText, b[7]);
  t.FwTimeText += ':';
  AppendTwo(t.FwTimeText, b[8]);

  if (b[kNameFirst] != 0) {
    const auto first = b.begin() + kNameFirst;
    const auto end = std::find(first, first + kNameLength, uint8_t{0});
    t.VersionText.assign(first, end);
  }

  if (!Unset(b[31])) t.DateCodeText = FormatDateCode({b[31], b[32], b[33], b[34]}) + t.VersionText;
  if (!Unset(b[39]))
    t.SerialText = FormatSerialNumber({b[39], b[40], b[41], b[42], b[43], b[44], b[45], b[46]});
  if (!Unset(b[35])) {
    const uint32_t raw = b[35] | (b[36] << 8) | (b[37] << 16) | (uint32_t{b[38]} << 24);
    t.LastUpdateText = FormatLastUpdate(static_cast<int32_t>(raw));
  }

  bool gap = false;
  for (int i = 47; i <= 49; ++i) {
    if (Unset(b[i])) {
      gap = true;
      continue;
    }
    if (gap) t.ExtraText += '~';
    t.ExtraText += static_cast<char>(b[i]);
    gap = false;
  }
  return t;
}
