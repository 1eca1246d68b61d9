// The window side of the status-message slots: labels as slot views, and the caption.
#include <QLabel>
#include <QPalette>
#include <QPointer>

#include "foundation/WindowCaption.h"
#include "mainwindow/TMainForm.h"
#include "platform/qt/Colors.h"
#include "platform/qt/FitFont.h"
#include "platform/qt/TLabel.h"

namespace {

// A label (and the gauge shown with the result label) as a slot's view. The pointers are
// guarded, so a slot whose label has gone does nothing.
class LabelSlotView : public ISlotView {
 public:
  LabelSlotView(QLabel* label, QWidget* gauge) : label_(label), gauge_(gauge) {}

  void SetShown(bool shown) override {
    if (label_) label_->setVisible(shown);
    if (gauge_) gauge_->setVisible(shown);
  }
  bool IsShown() const override { return label_ && !label_->isHidden(); }
  void SetText(const char* text) override {
    if (!label_) return;
    label_->setText(QString::fromUtf8(text ? text : ""));
    FitTextFont(label_);
  }
  void SetFontColor(TColor color) override {
    if (!label_) return;
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, ToQColor(color));
    label_->setPalette(palette);
  }
  void SetBackgroundColor(TColor color) override {
    if (!label_) return;
    // The window's labels paint their own colour behind their text.
    if (auto* own = qobject_cast<TLabel*>(label_.data())) {
      own->SetColor(color);
      return;
    }
    QPalette palette = label_->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    label_->setPalette(palette);
    label_->setAutoFillBackground(true);
  }

 private:
  QPointer<QLabel> label_;
  QPointer<QWidget> gauge_;
};

}  // namespace

void TMainForm::InitMessageSlots() {
  // The labels are made by CreateControls; a label that is not there leaves its slot unbound.
  if (auto* label = findChild<QLabel*>("LabelConnection")) BindSlotLabel(1, label);
  if (auto* label = findChild<QLabel*>("LabelResult"))
    BindSlotLabel(2, label, findChild<QWidget*>("CGaugeProgram"));
  if (auto* label = findChild<QLabel*>("LabelCongruence")) BindSlotLabel(4, label);
  Slots.Init();
}

void TMainForm::BindSlotLabel(int slot, QLabel* label, QWidget* gauge) {
  if (slot < 1 || slot >= MessageSlots::kSlots) return;
  std::unique_ptr<ISlotView> view;
  if (label) view = std::make_unique<LabelSlotView>(label, gauge);
  Slots.Bind(slot, view.get());
  SlotViews[slot] = std::move(view);
}

void TMainForm::ShowSlotMessage(int slot, const char* text, int durationMs, TColor fontColor,
                                TColor backgroundColor, int priority) {
  Slots.Show(slot, text, durationMs, fontColor, backgroundColor, priority, TickCount);
}

void TMainForm::ExpireMessageSlots() {
  Slots.Expire(TickCount);
}

void TMainForm::FreeMessageSlots() {
  Slots.Free();
}

void TMainForm::UpdateCaption() {
  setWindowTitle(
      QString::fromUtf8(BuildWindowCaption(FileUnchanged == 1, CurrentFile, LinkEnabled())));
}
