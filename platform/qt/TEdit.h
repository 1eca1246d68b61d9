#pragma once
// A one-line edit that reports when the focus leaves it for another control of the window
// (switching to another application does not count), as the page commits an edit on leaving.
// The keys of the window's menu items come first, as they do for the desktop control it stands
// in for: Ctrl+Z is the menu's Undo, not the edit's own text undo.
#include <QLineEdit>

class TEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* parent = nullptr);

 signals:
  void Exit();

 protected:
  bool event(QEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};
