#pragma once
// A one-line edit that reports when the focus leaves it for another control of the window
// (switching to another application does not count), as the page commits an edit on leaving.
#include <QLineEdit>

class TEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* parent = nullptr);

 signals:
  void Exit();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
};
