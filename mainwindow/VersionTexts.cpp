#include "mainwindow/VersionTexts.h"

#include <QEvent>
#include <QObject>
#include <QStatusTipEvent>
#include <array>
#include <charconv>
#include <cstdio>

#include "mainwindow/TMainForm.h"
#include "platform/qt/TLabel.h"
#include "platform/qt/TStatusBar.h"

namespace {

// Reads a decimal number after any blanks; 0 when there is none.
int NumberAt(std::string_view text, std::size_t from) {
  if (from >= text.size()) return 0;
  const char* p = text.data() + from;
  const char* end = text.data() + text.size();
  while (p < end && *p == ' ') ++p;
  int value = 0;
  std::from_chars(p, end, value);
  return value;
}

// Sends every status tip that reaches the window (a hovered control, a highlighted menu item,
// the empty tip when the pointer leaves) to the window's hint handler instead of Qt's own
// status message.
class HintFilter : public QObject {
 public:
  explicit HintFilter(TMainForm* form) : QObject(form), form_(form) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::StatusTip) return QObject::eventFilter(watched, event);
    form_->AppHint(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }

 private:
  TMainForm* form_;
};

}  // namespace

std::string CompileDateText(std::string_view buildDate) {
  static constexpr std::array<std::string_view, 12> kMonths = {
      "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  int month = 0;
  for (std::size_t i = 0; i < kMonths.size(); ++i) {
    if (buildDate.starts_with(kMonths[i])) {
      month = static_cast<int>(i) + 1;
      break;
    }
  }
  // "Dec  6 2022": the day from the fifth character, the year from the seventh (or, for a
  // two-digit day, from the eighth).
  const int day = NumberAt(buildDate, 4);
  const int year = NumberAt(buildDate, day >= 10 ? 7 : 6);
  char text[32];
  std::snprintf(text, sizeof text, "%i_%02i_%02i", year, month, day);
  return text;
}

std::string ProgramLineText(std::string_view compileDate) {
  std::string line = "Pelmox   RSKEY=" + std::to_string(kRsKey) + "   COMPILE=";
  line += compileDate;
  return line;
}

std::string ConnectionLineText(int kind, std::string_view versionLabelCaption,
                               const UnitIdentityTexts& unit) {
  if (kind == 1) return std::string(versionLabelCaption);
  if (kind != 2) return "not connected";
  const std::string gap = "   ";
  if (unit.DateCodeText.empty()) {
    return unit.VersionText + gap + unit.FwDateText + gap + unit.FwTimeText;
  }
  return unit.DateCodeText + gap + "RSKEY=" + std::to_string(kRsKey) + gap + "(" + unit.SerialText +
         ")" + gap + unit.LastUpdateText + gap + unit.ExtraText;
}

std::string VersionLabelText(const UnitIdentityTexts& unit) {
  if (unit.FwDateText.empty()) return {};
  return "[" + unit.VersionText + "   " + unit.FwDateText + "   " + unit.FwTimeText + "]";
}

std::string FitToBuffer(std::string text, std::size_t capacity) {
  if (capacity == 0) return {};
  if (text.size() < capacity) return text;
  std::size_t cut = capacity - 1;
  // Step back over continuation bytes (10xxxxxx) so that no character is split.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  text.resize(cut);
  return text;
}

void TMainForm::ResetVersionTexts() {
  ConnectionKind = 0;
  ProgramLine.clear();
  ConnectionLine.clear();
  CompileDate = CompileDateText(__DATE__);
}

std::string TMainForm::FormatProgramVersion(std::size_t capacity) {
  return FitToBuffer(ProgramLineText(CompileDate), capacity);
}

std::string TMainForm::FormatConnectionText(std::size_t capacity) {
  const UnitIdentityTexts unit{VersionText, FwDateText,     FwTimeText, DateCodeText,
                               SerialText,  LastUpdateText, ExtraText};
  LabelVerze123->setText(QString::fromStdString(VersionLabelText(unit)));
  const std::string caption = LabelVersion->text().toStdString();
  return FitToBuffer(ConnectionLineText(ConnectionKind, caption, unit), capacity);
}

void TMainForm::InstallHintHandler() {
  installEventFilter(new HintFilter(this));
}

void TMainForm::AppHint(const QString& hint) {
  StatusBar1->SetPanelText(0, hint);
}
