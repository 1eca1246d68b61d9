#pragma once
// A drop-down list whose items carry a value each beside their text.
#include <QComboBox>

class TComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit TComboBox(QWidget* parent = nullptr);

  // Removes every item and returns the index that was selected before.
  int ClearItems();
  void AddItem(const QString& text, int value);
  // The value of an item; -1 for an index outside the items (none selected).
  int ItemValue(int index) const;
  // The first item with this value, -1 for none.
  int IndexOfValue(int value) const;
  // Selects an item (-1: none). Emits nothing.
  void SetItemIndex(int index);

 signals:
  // The user picked an item other than the selected one; currentIndex already holds it.
  void Change();

 private:
  int lastIndex_ = -1;
};
