#pragma once
// A captioned group of radio buttons in columns, one of which (or none) is selected. Each item
// carries a value of its own beside its index. The items are the group box's QRadioButton
// children in item order, so captions can be set on them by position.
#include <QGroupBox>
#include <QString>
#include <vector>

class QRadioButton;

class TRadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  explicit TRadioGroup(QWidget* parent = nullptr);

  void SetColumns(int columns);
  int Columns() const { return columns_; }

  // Removes every item and returns the index that was selected before.
  int ClearItems();
  // Adds an item; without a value the item's value is its index.
  void AddItem(const QString& text, int value);
  void AddItem(const QString& text) { AddItem(text, Count()); }
  int Count() const { return static_cast<int>(buttons_.size()); }
  QRadioButton* Button(int index) const;

  // The selected item, -1 for none.
  int ItemIndex() const { return itemIndex_; }
  // Selects an item (-1 or any index outside the items: none). Emits nothing.
  void SetItemIndex(int index);
  // The value of an item; -1 for an index outside the items.
  int ItemValue(int index) const;
  // The first item with this value, -1 for none.
  int IndexOfValue(int value) const;

 signals:
  // The user selected another item (mouse or keyboard); ItemIndex already holds it.
  void Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Arrange();
  void ButtonToggled(QRadioButton* button, bool checked);
  std::vector<QRadioButton*> buttons_;
  std::vector<int> values_;
  int columns_ = 1;
  int itemIndex_ = -1;
  int settingByProgram_ = 0;
};
