/*
 * Cuts a hint at its first bar and hands the two parts to the tool tip and status tip of a widget
 * or an action.
 */
#include "platform/qt/Hint.h"

#include <QAction>
#include <QWidget>

HintParts SplitHint(const QString& hint) {
  const qsizetype bar = hint.indexOf('|');
  if (bar < 0) return HintParts{hint, hint};
  // "Open|Opens a|b" gives "Open" and "Opens a|b": later bars stay in the text.
  return HintParts{hint.left(bar), hint.mid(bar + 1)};
}

void SetHint(QWidget* control, const QString& hint) {
  const HintParts parts = SplitHint(hint);
  control->setToolTip(parts.shortPart);
  control->setStatusTip(parts.longPart);
}

void SetHint(QAction* action, const QString& hint) {
  const HintParts parts = SplitHint(hint);
  action->setToolTip(parts.shortPart);
  action->setStatusTip(parts.longPart);
}
