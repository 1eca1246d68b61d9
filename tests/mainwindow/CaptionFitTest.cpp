// Every text of the window fits its room in every language: captions, check box and radio
// texts, button texts, combo items and group titles, measured with each control's own font. The
// faces are the layout's condensed face, or the narrow face where the text needs it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <string>
#include <vector>

#include "mainwindow/ComSequencerTexts.h"
#include "mainwindow/TMainForm.h"
#include "params/CompareSettings.h"
#include "platform/qt/TLabel.h"
#include "tests/mainwindow/ParamPageFixture.h"

namespace {

struct Cut {
  std::string control;
  std::string text;
  int need;
  int room;
};

// The room and the need of one control, as the control itself lays its text out.
void Measure(QWidget* w, std::vector<Cut>& cuts) {
  const QFontMetrics fm = w->fontMetrics();
  const auto check = [&](const QString& text, int need, int room) {
    if (!text.isEmpty() && need > room)
      cuts.push_back({w->objectName().toStdString(), text.toStdString(), need, room});
  };
  if (auto* combo = qobject_cast<QComboBox*>(w)) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.frame = true;
    const int room =
        combo->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
            .width() -
        2;
    for (int i = 0; i < combo->count(); ++i)
      check(combo->itemText(i), fm.horizontalAdvance(combo->itemText(i)), room);
  } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
    check(box->text(), box->sizeHint().width(), box->width());
  } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
    check(radio->text(), radio->sizeHint().width(), radio->width());
  } else if (auto* button = qobject_cast<QPushButton*>(w)) {
    // Inside its frame and the style's margin.
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) * 2 +
                      button->style()->pixelMetric(QStyle::PM_ButtonMargin);
    check(button->text(), fm.size(Qt::TextShowMnemonic, button->text()).width(),
          button->width() - frame);
  } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
    // The title sits on the frame, 8 pixels in from either side.
    check(group->title(), fm.size(Qt::TextShowMnemonic, group->title()).width() + 1,
          group->width() - 16);
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    check(label->text(), fm.horizontalAdvance(label->text()), label->width());
  }
}

class CaptionFit : public ParamPageTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    ParamPageTest::SetUp();
    form_->Params = Defaults(0);
    form_->Params[16] = 4;  // every A/B row of the page enabled
    form_->Params[17] = 2;
    form_->show();
    QApplication::processEvents();
  }
  void SwitchTo(int language) {
    if (language == 0) form_->MenuEnglishClick();
    if (language == 1) form_->MenuGermanClick();
    if (language == 2) form_->MenuCzechClick();
    QApplication::processEvents();
  }
};

}  // namespace

TEST_P(CaptionFit, EveryTextFitsItsRoom) {
  // Through another language first, so that a switch back is measured too.
  SwitchTo((GetParam() + 1) % 3);
  SwitchTo(GetParam());
  std::vector<Cut> cuts;
  std::vector<std::string> faces;
  for (QWidget* w : form_->ClientPage->findChildren<QWidget*>()) {
    if (qobject_cast<QComboBox*>(w->parentWidget())) continue;  // a combo box's own parts
    Measure(w, cuts);
    // The face drawn is the one asked for, and it is one of the two (a face that is not
    // installed would be replaced by a wider one).
    const QString family = QFontInfo(w->font()).family();
    if (family != w->font().family() ||
        (family != "DejaVu Sans Condensed" && family != "Liberation Sans Narrow"))
      faces.push_back(w->objectName().toStdString() + ": " + w->font().family().toStdString() +
                      " drawn as " + family.toStdString());
  }
  for (const Cut& c : cuts)
    ADD_FAILURE() << c.control << " \"" << c.text << "\" needs " << c.need << ", has " << c.room;
  for (const std::string& f : faces) ADD_FAILURE() << "face " << f;
}

// The texts that change while the program runs: the status messages in their slots and the
// monitor lines of a live record.
TEST_P(CaptionFit, MessagesAndMonitorLinesFitTheirLabels) {
  SwitchTo(GetParam());
  std::vector<Cut> cuts;
  const auto measure = [&](QWidget* label) { Measure(label, cuts); };
  const char* const results[] = {comtext::Checking,  comtext::CheckingOk,  comtext::CheckingError,
                                 comtext::Read,      comtext::ReadError,   comtext::Verify,
                                 comtext::VerifyOk,  comtext::VerifyError, comtext::Program,
                                 comtext::ProgramOk, comtext::Saving};
  for (const char* text : results) {
    form_->ShowSlotMessage(2, text, 2000, clNone, clBtnFace, 10);
    measure(form_->LabelResult);
  }
  for (UnitComparison c : {UnitComparison::Identical, UnitComparison::Different}) {
    const SlotMessage m = ComparisonMessage(c);
    form_->ShowSlotMessage(m.slot, m.text, m.durationMs, m.font, m.background, 100);
    measure(form_->LabelCongruence);
  }
  for (const char* text : {comtext::NoConnection,
                           "###Pelmox v109 connected##Pelmox v109 verbunden##Pelmox v109 "
                           "připojen"}) {
    form_->ShowSlotMessage(1, text, -1, clBlack, clWhite, 1000);
    measure(form_->LabelConnection);
  }

  // A live record whose numbers are as wide as they get.
  form_->PlayerState = 2;
  for (int b = 29; b <= 44; ++b) form_->MonitorData.Bytes[static_cast<size_t>(b)] = 1;
  const auto word = [&](int k, int v) {
    form_->MonitorData.Bytes[static_cast<size_t>(2 * k + 1)] = static_cast<uint8_t>(v);
    form_->MonitorData.Bytes[static_cast<size_t>(2 * k + 2)] = static_cast<uint8_t>(v >> 8);
  };
  word(0, 25000);
  word(1, 18500);
  word(2, 65535);
  word(11, 65535);
  form_->MonitorData.Bytes[31] = 160;
  form_->MonitorData.Bytes[32] = 60;
  form_->MonitorData.Bytes[43] = 0;
  form_->MonitorData.Bytes[45] = 255;
  form_->ShowMonitor();
  for (TLabel* label :
       {form_->LabelNapeti, form_->LabelMonInput1In, form_->LabelMonInput2In,
        form_->LabelKillSwitch, form_->LabelBlocking, form_->LabelMonCurve, form_->LabelClutchMon,
        form_->LabelMonStartLimiterOut, form_->LabelMonHardLimiter, form_->LabelMonLedRazeni,
        form_->LabelMon_Advance, form_->LabelRpm, form_->LabelSnimac, form_->LabelPolaritaMer,
        form_->LabelPocetProgramovani, form_->LabelHourMeter})
    measure(label);
  form_->PlayerState = 0;
  for (const Cut& c : cuts)
    ADD_FAILURE() << c.control << " \"" << c.text << "\" needs " << c.need << ", has " << c.room;
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionFit, ::testing::Values(0, 1, 2));
