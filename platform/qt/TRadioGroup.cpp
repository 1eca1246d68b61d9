/*
 * Keeps the radio buttons, their values and the selected index in step: buttons_ and values_ grow
 * and empty together, so one index serves both. A change of selection comes back through a
 * button's toggled signal to ButtonToggled, where settingByProgram_ tells a silent change by
 * SetItemIndex from a user's, which emits Click. Arrange places the buttons anew whenever items,
 * columns, font or size change.
 */
#include "platform/qt/TRadioGroup.h"

#include <QEvent>
#include <QFontMetrics>
#include <QRadioButton>

#include "platform/qt/ControlKind.h"

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent) {
  DeclareControlKind(this, ControlKind::RadioGroup);
}

void TRadioGroup::SetColumns(int columns) {
  columns_ = columns < 1 ? 1 : columns;
  Arrange();
}

int TRadioGroup::ClearItems() {
  const int previous = itemIndex_;
  // Deleted at once, not later: whoever walks the children next must not meet old items.
  for (QRadioButton* button : buttons_) delete button;
  buttons_.clear();
  values_.clear();
  itemIndex_ = -1;
  return previous;
}

void TRadioGroup::AddItem(const QString& text, int value) {
  auto* button = new QRadioButton(text, this);
  // Count() does not include the new item yet, so the first one ends in "Item0"; the group's own
  // name must be set before for it to appear here.
  button->setObjectName(objectName() + "Item" + QString::number(Count()));
  DeclareControlKind(button, ControlKind::RadioButton);
  button->setFocusPolicy(focusPolicy());
  connect(button, &QRadioButton::toggled, this,
          [this, button](bool checked) { ButtonToggled(button, checked); });
  buttons_.push_back(button);
  values_.push_back(value);
  // A child made after its parent is on screen stays hidden until it is shown explicitly.
  button->setVisible(true);
  Arrange();
}

QRadioButton* TRadioGroup::Button(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return buttons_[static_cast<size_t>(index)];
}

void TRadioGroup::SetItemIndex(int index) {
  if (index < 0 || index >= Count()) index = -1;
  // setChecked emits toggled before it returns, so ButtonToggled must already see this count above
  // zero.
  ++settingByProgram_;
  if (index >= 0) {
    buttons_[static_cast<size_t>(index)]->setChecked(true);
  } else if (itemIndex_ >= 0) {
    // An auto-exclusive radio button cannot be unchecked while it is exclusive.
    QRadioButton* checked = buttons_[static_cast<size_t>(itemIndex_)];
    checked->setAutoExclusive(false);
    checked->setChecked(false);
    checked->setAutoExclusive(true);
  }
  itemIndex_ = index;
  --settingByProgram_;
}

int TRadioGroup::ItemValue(int index) const {
  if (index < 0 || index >= Count()) return -1;
  return values_[static_cast<size_t>(index)];
}

int TRadioGroup::IndexOfValue(int value) const {
  for (int i = 0; i < Count(); ++i) {
    if (values_[static_cast<size_t>(i)] == value) return i;
  }
  return -1;
}

void TRadioGroup::ButtonToggled(QRadioButton* button, bool checked) {
  // One change of selection toggles two buttons; the one that loses its mark is skipped here.
  if (!checked || settingByProgram_) return;
  for (int i = 0; i < Count(); ++i) {
    if (buttons_[static_cast<size_t>(i)] != button) continue;
    if (i == itemIndex_) return;
    itemIndex_ = i;
    emit Click();
    return;
  }
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  Arrange();
}

void TRadioGroup::changeEvent(QEvent* event) {
  QGroupBox::changeEvent(event);
  if (event->type() == QEvent::FontChange) Arrange();
}

// Items fill the first column from the top, then the next, sharing the height below the
// caption evenly.
void TRadioGroup::Arrange() {
  // With no items perColumn could be 0, and the divisions below would fail.
  if (buttons_.empty()) return;
  const int count = Count();
  // Rounded up: 5 items in 2 columns give (5 + 2 - 1) / 2 = 3, so the columns hold 3 and 2.
  const int perColumn = (count + columns_ - 1) / columns_;
  const int buttonWidth = (width() - 10) / columns_;
  const int textHeight = QFontMetrics(font()).height();
  const int free = height() - textHeight - 5;
  const int buttonHeight = free > 0 ? free / perColumn : textHeight;
  // Half of the pixels left over by the division go above the items: 80 free pixels for 3 rows
  // give buttons 26 high, 2 left over and 1 added on top.
  const int topMargin = textHeight + 1 + (free > 0 ? (free % perColumn) / 2 : 0);
  for (int i = 0; i < count; ++i) {
    buttons_[static_cast<size_t>(i)]->setGeometry((i / perColumn) * buttonWidth + 8,
                                                  (i % perColumn) * buttonHeight + topMargin,
                                                  buttonWidth, buttonHeight);
  }
}
