#pragma once
// Hints of two parts, "short|long": the short part is the control's tool tip, the long part its
// status tip (what the status line shows). A hint without "|" serves as both; a hint that
// begins with "|" goes to the status line only.
#include <QString>

class QAction;
class QWidget;

struct HintParts {
  QString shortPart;
  QString longPart;
};

HintParts SplitHint(const QString& hint);
void SetHint(QWidget* control, const QString& hint);
void SetHint(QAction* action, const QString& hint);
