#include "platform/qt/TComboBox.h"

#include <QSignalBlocker>

#include "platform/qt/ControlKind.h"

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
  DeclareControlKind(this, ControlKind::ComboBox);
  // activated comes only from the user, never from a selection made by the program.
  connect(this, &QComboBox::activated, this, [this](int index) {
    if (index == lastIndex_) return;
    lastIndex_ = index;
    emit Change();
  });
}

int TComboBox::ClearItems() {
  const int previous = currentIndex();
  const QSignalBlocker blocker(this);
  clear();
  lastIndex_ = -1;
  return previous;
}

void TComboBox::AddItem(const QString& text, int value) {
  const QSignalBlocker blocker(this);
  addItem(text, value);
  // A combo box selects its first item by itself; the list starts without a selection.
  if (count() == 1) setCurrentIndex(-1);
  lastIndex_ = currentIndex();
}

int TComboBox::ItemValue(int index) const {
  if (index < 0 || index >= count()) return -1;
  return itemData(index).toInt();
}

int TComboBox::IndexOfValue(int value) const {
  for (int i = 0; i < count(); ++i) {
    if (itemData(i).toInt() == value) return i;
  }
  return -1;
}

void TComboBox::SetItemIndex(int index) {
  if (index < 0 || index >= count()) index = -1;
  const QSignalBlocker blocker(this);
  setCurrentIndex(index);
  lastIndex_ = index;
}
