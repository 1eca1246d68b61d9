#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <limits>
#include <new>
#include <string>

#include "params/Defaults.h"
#include "params/IgnFile.h"

namespace {
constexpr size_t kMaxWord = 255;

// A number read from the text: none (end of text, or a lone "-"), a value, or one too large
// for the program's integers, which counts as out of range wherever it goes.
struct IgnNumber {
  enum Kind { None, Value, OutOfRange } kind = None;
  int32_t value = 0;
};

class IgnCursor {
 public:
  explicit IgnCursor(std::string_view text) : text_(text) {}

  // The characters up to the next blank, TAB or line feed; the separator is consumed. A last
  // word that ends without a separator marks the end of the words and is not given back.
  bool ReadWord(std::string& word) {
    const size_t sep = text_.find_first_of(" \t\n", pos_);
    if (sep == std::string_view::npos) {
      pos_ = text_.size();
      return false;
    }
    word.assign(text_.substr(pos_, std::min(sep - pos_, kMaxWord)));
    lineEnded_ = text_[sep] == '\n';
    pos_ = sep + 1;
    return true;
  }

  // Moves past the rest of the line of the last word: nothing when that word ended the line
  // itself, else up to and past the next line feed (or to the end of the text).
  void SkipRestOfLine() {
    if (lineEnded_) return;
    const size_t lf = text_.find('\n', pos_);
    pos_ = lf == std::string_view::npos ? text_.size() : lf + 1;
    lineEnded_ = true;
  }

  // Skips everything that is neither "-" nor a digit, across words and lines, then reads an
  // optional "-" and the digits after it as a decimal number.
  IgnNumber ReadInt() {
    while (pos_ < text_.size() && text_[pos_] != '-' && !IsDigit(text_[pos_])) ++pos_;
    if (pos_ >= text_.size()) return {};
    const size_t start = pos_;
    if (text_[pos_] == '-') ++pos_;
    const size_t digits = pos_;
    while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
    if (pos_ == digits) return {};  // a lone "-"
    int64_t v = 0;
    const auto [end, ec] = std::from_chars(text_.data() + start, text_.data() + pos_, v);
    (void)end;
    if (ec != std::errc() || v < std::numeric_limits<int32_t>::min() ||
        v > std::numeric_limits<int32_t>::max())
      return {IgnNumber::OutOfRange, 0};
    return {IgnNumber::Value, static_cast<int32_t>(v)};
  }

 private:
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  std::string_view text_;
  size_t pos_ = 0;
  bool lineEnded_ = false;  // the separator after the last word was a line feed
};

class IgnParser {
 public:
  IgnParser(std::string_view text, ParamImage& p) : cursor_(text), p_(p) {}

  IgnReadResult Run(bool messages) {
    IgnReadResult result;
    std::string word;
    bool found = false;
    while (cursor_.ReadWord(word))
      if (word == "VARNHOLT_KEY") {
        found = true;
        break;
      }
    if (!found) return result;
    const IgnNumber n = cursor_.ReadInt();
    const int v = n.kind == IgnNumber::Value ? n.value : 0;
    if (v == kIgnFileVersion) {
      result.key = v;
    } else if (v == 19 || v == 27 || v == 33 || v == 41 || v == 46 || v == 67 || v == 92) {
      result.key = v;
      if (messages) result.messageSlot = kMsgIgnOlderVersion;
    } else {
      if (messages) result.messageSlot = kMsgIgnUnmatchedVersion;
      return result;
    }
    version_ = result.key;
    ReadKeys();
    Convert();
    return result;
  }

 private:
  // One byte from the next number: number / scale - add, truncating; a result outside 0..255
  // makes the byte 0; no number left keeps the byte.
  void Param(int byte, int scale = 1, int add = 0) {
    const IgnNumber n = cursor_.ReadInt();
    if (n.kind == IgnNumber::None) return;
    const int64_t v = n.kind == IgnNumber::Value ? int64_t{n.value} / scale - add : -1;
    p_[byte] = (v >= 0 && v <= 255) ? static_cast<uint8_t>(v) : 0;
  }

  void Run15(int first, int scale) {
    for (int i = 0; i < pb::CurvePoints; ++i) Param(first + i, scale);
  }

  void ReadKeys() {
    std::string word;
    while (cursor_.ReadWord(word)) {
      const size_t cr = word.find('\r');
      if (cr != std::string::npos) word.resize(cr);
      if (word.empty()) continue;
      // The informational lines hold texts from the unit (its name, date code, serial);
      // a key word among them must not act, so their rest is passed over as a whole.
      if (word == "HEX" || word == "EXE" || word == "UNIT_INFORMATION") {
        cursor_.SkipRestOfLine();
        continue;
      }
      Key(word);
    }
  }

  void Key(const std::string& w) {
    const int n = version_;
    if (w == "BIKE") {
      Param(pb::Bike);
      SetDefaultParams(p_);
    } else if (w == "AB") {
      Param(pb::CurveSelect);
    } else if (w == "BASE_ADV") {
      Param(pb::BaseAdvance);
    } else if (w == "POLARITA") {
      Param(pb::Polarity);
    } else if (w == "GEBER_NR") {
      Param(pb::IgnitionsPerRev);
    } else if (w == "REV_OUT_PILOT_LIGHT") {
      Param(pb::PilotReversed);
    } else if (w == "SPARK_BEFORE_LOBE") {
      Param(pb::SparkBeforeLobe);
    } else if (w == "SPECIAL_START_PERC") {
      Param(pb::SpecialStartPerc);
    } else if (w == "FOUR_STROKE") {
      Param(pb::FourStroke);
    } else if (w == "SYNC_POLARITY") {
      Param(pb::SyncPolarity);
    } else if (w == "NO_LOBE_CHECK") {
      Param(pb::NoLobeCheck);
    } else if (w == "MAX_LOBE_LEN") {
      Param(pb::MaxLobeLen);
    } else if (w == "POCET_BODU") {
      Param(pb::PointsA);
      if (n >= 92) Param(pb::PointsB);
    } else if (w == "RPM_ADV" || w == "RPM_ADV_A") {
      Run15(pb::RpmA, 100);
    } else if (w == "RPM_ADV_B") {
      Run15(pb::RpmB, 100);
    } else if (w == "ADVANCE" || w == "ADVANCE_A") {
      Run15(pb::AdvanceA, 1);
    } else if (w == "ADVANCE_B") {
      Run15(pb::AdvanceB, 1);
    } else if (w == "LIMITER") {
      Limiter();
    } else if (w == "START_LIMITER_DELAY") {
      Param(pb::StartDelayA, 100);
      Param(pb::StartDelayB, 100);
    } else if (w == "SOFT_LIMITER") {
      Param(pb::SoftLimiterA, 100);
      Param(pb::SoftLimiterB, 100);
    } else if (w == "PILOT_LIGHT") {
      Param(pb::PilotLightA, 100);
      if (n >= 92) Param(pb::PilotLightB, 100);
    } else if (w == "PILOT_LIGHT_PWM") {
      Param(pb::PilotPwm, 10);
    } else if (w == "CLUTCH") {
      Param(pb::ClutchTimeA, 5);
      Param(pb::ClutchPauseA, 100);
      if (n >= 92) {
        Param(pb::ClutchTimeB, 5);
        Param(pb::ClutchPauseB, 100);
      }
    } else if (w == "RPM") {
      Param(pb::RpmPulses);
      Param(pb::RpmCorrection, 1, -100);
    } else if (w == "INPUT") {
      Param(pb::Input1);
      Param(pb::Input2);
    } else if (w == "TEST") {
      Param(pb::TestRpm, 100);
    }
    // Any other word (VERSIONS, HEX, EXE, UNIT_INFORMATION, values an older key leaves over)
    // is skipped.
  }

  // Version 92 on: four limiters in 100 rpm. Before: start limiter (from 33 on) and limiter
  // in 100 rpm units of their own, then (from 33 on) the offset of curve B below curve A.
  void Limiter() {
    const int n = version_;
    if (n >= 92) {
      Param(pb::StartLimiterA, 100);
      Param(pb::LimiterA, 100);
      Param(pb::StartLimiterB, 100);
      Param(pb::LimiterB, 100);
      return;
    }
    if (n >= 33) Param(pb::StartLimiterA);
    Param(pb::LimiterA);
    p_[pb::StartLimiterA] = std::min(p_[pb::StartLimiterA], p_[pb::LimiterA]);
    if (n >= 33) {
      const IgnNumber off = cursor_.ReadInt();
      // Only the low byte counts; a number past the integer range gives no offset.
      if (off.kind == IgnNumber::Value)
        offsetB_ = static_cast<uint8_t>(static_cast<uint32_t>(off.value));
    }
  }

  // Settings older versions did not have take values of their own.
  void Convert() {
    const int n = version_;
    if (n <= 92) {
      p_[pb::SoftLimiterA] = p_[pb::LimiterA];
      p_[pb::SoftLimiterB] = p_[pb::LimiterB];
    }
    if (n <= 67) {
      for (int i = 0; i < pb::CurvePoints; ++i) {
        p_[pb::RpmB + i] = p_[pb::RpmA + i];
        const uint8_t b = static_cast<uint8_t>(p_[pb::AdvanceA + i] - offsetB_);
        p_[pb::AdvanceB + i] = b > 128 ? 0 : b;  // a wrapped (negative) advance becomes 0
      }
      p_[pb::PointsB] = p_[pb::PointsA];
      p_[pb::SoftLimiterB] = p_[pb::SoftLimiterA];
      p_[pb::StartLimiterB] = p_[pb::StartLimiterA];
      p_[pb::LimiterB] = p_[pb::LimiterA];
      p_[pb::PilotLightB] = p_[pb::PilotLightA];
      p_[pb::ClutchTimeB] = p_[pb::ClutchTimeA];
      p_[pb::ClutchPauseB] = p_[pb::ClutchPauseA];
      p_[pb::CurveSelect] = 0;
    }
  }

  IgnCursor cursor_;
  ParamImage& p_;
  int version_ = 0;
  uint8_t offsetB_ = 0;
};
}  // namespace

IgnReadResult ParseIgnText(std::string_view text, bool messages, ParamImage& p) {
  const size_t nul = text.find('\0');
  if (nul != std::string_view::npos) text = text.substr(0, nul);
  return IgnParser(text, p).Run(messages);
}

namespace {
// Non-blocking open, so that a FIFO in place of the file cannot hang the window; only a
// regular file is taken. -1 when the file cannot be opened or is no regular file.
int OpenRegularFile(const std::string& path, struct stat& st) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return -1;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}
}  // namespace

bool IgnFileOpens(const std::string& path) {
  struct stat st {};
  const int fd = OpenRegularFile(path, st);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

IgnLoadResult LoadIgnFile(const std::string& path, bool messages, ParamImage& p) {
  IgnLoadResult result;
  struct stat st {};
  const int fd = OpenRegularFile(path, st);
  if (fd < 0) return result;
  if (st.st_size >= kIgnFileSizeLimit) {
    ::close(fd);
    result.status = IgnLoadStatus::TooLarge;
    return result;
  }
  std::string text;
  try {
    text.resize(static_cast<size_t>(st.st_size));
  } catch (const std::bad_alloc&) {
    ::close(fd);
    result.status = IgnLoadStatus::ReadError;
    return result;
  }
  size_t got = 0;
  while (got < text.size()) {
    const ssize_t r = ::read(fd, text.data() + got, text.size() - got);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    got += static_cast<size_t>(r);
  }
  ::close(fd);
  if (got != text.size()) {
    result.status = IgnLoadStatus::ReadError;
    return result;
  }
  result.status = IgnLoadStatus::Read;
  result.read = ParseIgnText(text, messages, p);
  return result;
}
