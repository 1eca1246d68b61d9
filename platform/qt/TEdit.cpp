#include "platform/qt/TEdit.h"

#include <QFocusEvent>

#include "platform/qt/ControlKind.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  DeclareControlKind(this, ControlKind::Edit);
}

void TEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  const Qt::FocusReason reason = event->reason();
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
  emit Exit();
}
