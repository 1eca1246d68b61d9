#include <cstdio>
#include <string>

#include "params/CodePage1250.h"
#include "params/IgnFile.h"

namespace {
struct IgnValue {
  int byte;
  int scale;
  int add;  // the file value is scale * (byte + add)
};

// One key line: a run of curve points, or up to four single values.
struct IgnKey {
  const char* word;
  int count;
  IgnValue values[4];
  int runFirst = -1;  // first byte of a run of 15 curve points, -1 for none
  int runScale = 1;
};

// Keys in file order. Bytes 18 and 95..99 have no key.
const IgnKey kKeys[] = {
    {"BIKE", 1, {{0, 1, 0}}},
    {"AB", 1, {{22, 1, 0}}},
    {"POCET_BODU", 2, {{1, 1, 0}, {2, 1, 0}}},
    {"RPM_ADV_A", 0, {}, pb::RpmA, 100},
    {"ADVANCE_A", 0, {}, pb::AdvanceA, 1},
    {"RPM_ADV_B", 0, {}, pb::RpmB, 100},
    {"ADVANCE_B", 0, {}, pb::AdvanceB, 1},
    {"BASE_ADV", 1, {{3, 1, 0}}},
    {"LIMITER", 4, {{4, 100, 0}, {6, 100, 0}, {5, 100, 0}, {7, 100, 0}}},
    {"START_LIMITER_DELAY", 2, {{93, 100, 0}, {94, 100, 0}}},
    {"SOFT_LIMITER", 2, {{24, 100, 0}, {25, 100, 0}}},
    {"POLARITA", 1, {{8, 1, 0}}},
    {"GEBER_NR", 1, {{9, 1, 0}}},
    {"PILOT_LIGHT", 2, {{10, 100, 0}, {11, 100, 0}}},
    {"PILOT_LIGHT_PWM", 1, {{23, 10, 0}}},
    {"REV_OUT_PILOT_LIGHT", 1, {{21, 1, 0}}},
    {"CLUTCH", 4, {{12, 5, 0}, {14, 100, 0}, {13, 5, 0}, {15, 100, 0}}},
    {"SPARK_BEFORE_LOBE", 1, {{26, 1, 0}}},
    {"SPECIAL_START_PERC", 1, {{27, 1, 0}}},
    {"FOUR_STROKE", 1, {{28, 1, 0}}},
    {"NO_LOBE_CHECK", 1, {{91, 1, 0}}},
    {"MAX_LOBE_LEN", 1, {{92, 1, 0}}},
    {"SYNC_POLARITY", 1, {{29, 1, 0}}},
    {"RPM", 2, {{19, 1, 0}, {20, 1, -100}}},
    {"INPUT", 2, {{16, 1, 0}, {17, 1, 0}}},
    {"TEST", 1, {{90, 100, 0}}},
};

// A text of the closing lines in the file's code page. The texts come from the unit (its name,
// date code, serial) and from the status line; a control character among them (a line break,
// a TAB, a NUL) would start a new line or field in the file, and a key word after it would act
// when the file is read back, so each one is written as '?'.
std::string IgnInfoText(const std::string& utf8) {
  std::string s = Utf8ToCp1250(utf8);
  for (char& c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) c = '?';
  }
  return s;
}

class IgnWriter {
 public:
  // Line break, the key word and blanks up to the value column. Keys of up to 13 characters
  // have their values after 15 columns, longer ones at the next column of the 6-wide grid.
  void Key(std::string_view word) {
    out_ += '\n';
    out_ += word;
    const int length = static_cast<int>(word.size());
    int column = ((length - 2) / 6 + 1) * 6 + 3;
    if (column < 15) column = 15;
    out_.append(static_cast<size_t>(column - length), ' ');
  }
  void Continuation() {
    out_ += '\n';
    out_.append(15, ' ');
  }
  void Int(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%5i ", v);
    out_ += buf;
  }
  void Text(std::string_view s) { out_ += s; }

  // The file is text: every line break goes out as CR LF.
  std::string Finish() const {
    std::string crlf;
    crlf.reserve(out_.size() + out_.size() / 8);
    for (char c : out_) {
      if (c == '\n') crlf += '\r';
      crlf += c;
    }
    return crlf;
  }

 private:
  std::string out_;
};
}  // namespace

std::string WriteIgnFile(const ParamImage& p, const IgnFileTexts& texts) {
  IgnWriter w;
  w.Text("VARNHOLT_KEY   ");
  w.Int(kIgnFileVersion);
  w.Text("PELMOX/Pelmox");
  w.Continuation();
  for (const IgnKey& key : kKeys) {
    w.Key(key.word);
    if (key.runFirst >= 0)
      for (int i = 0; i < pb::CurvePoints; ++i) w.Int(key.runScale * p[key.runFirst + i]);
    for (int i = 0; i < key.count; ++i)
      w.Int(key.values[i].scale * (p[key.values[i].byte] + key.values[i].add));
  }
  w.Key("VERSIONS");
  const auto t = [](const std::string& s) { return IgnInfoText(s); };
  w.Text("\nHEX  " + t(texts.FwDate) + "\t" + t(texts.FwTime) + "\t" + t(texts.Version));
  w.Text("\nEXE  " + t(texts.ExeDate) + "\t" + t(texts.ExeTime));
  w.Continuation();
  w.Text("\nUNIT_INFORMATION  " + t(texts.DateCode) + "   " + t(texts.UnitKey) + "   (" +
         t(texts.Serial) + ")   " + t(texts.LastUpdate) + "   " + t(texts.Extra));
  return w.Finish();
}

AtomicWriteResult SaveIgnFile(const std::string& path, const ParamImage& p,
                              const IgnFileTexts& texts) {
  return WriteFileAtomically(path, WriteIgnFile(p, texts));
}
