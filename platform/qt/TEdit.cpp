#include "platform/qt/TEdit.h"

#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>

namespace {

// True when an enabled action of the window carries the key as its shortcut.
bool IsWindowShortcut(const QWidget* window, const QKeyEvent* key) {
  if (!window) return false;
  const QKeySequence pressed(key->keyCombination());
  for (const QAction* action : window->findChildren<QAction*>()) {
    if (!action->isEnabled()) continue;
    for (const QKeySequence& shortcut : action->shortcuts())
      if (shortcut == pressed) return true;
  }
  return false;
}

}  // namespace

#include "platform/qt/ControlKind.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  DeclareControlKind(this, ControlKind::Edit);
}

bool TEdit::event(QEvent* event) {
  // Left unaccepted, the shortcut override lets the key go to the menu item; QLineEdit would
  // accept it for its own editing keys (Ctrl+Z among them). A disabled item leaves the key to
  // the edit.
  if (event->type() == QEvent::ShortcutOverride &&
      IsWindowShortcut(window(), static_cast<QKeyEvent*>(event))) {
    event->ignore();
    return true;
  }
  return QLineEdit::event(event);
}

void TEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  const Qt::FocusReason reason = event->reason();
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
  emit Exit();
}
