/*
 * Stores a control's kind as an int property on the widget and reads it back from there.
 */
#include "platform/qt/ControlKind.h"

#include <QVariant>
#include <QWidget>

#include "platform/qt/CurvePrintLook.h"

namespace {
constexpr const char* kKind = "controlKind";
}  // namespace

void DeclareControlKind(QWidget* control, ControlKind kind) {
  control->setProperty(kKind, static_cast<int>(kind));
}

ControlKind ControlKindOf(const QWidget* control) {
  if (!control) return ControlKind::Other;
  // Tested before the property, so a kind declared on such a control has no effect.
  if (dynamic_cast<const ICurvePrintLook*>(control)) return ControlKind::CurveControl;
  const QVariant kind = control->property(kKind);
  return kind.isValid() ? static_cast<ControlKind>(kind.toInt()) : ControlKind::Other;
}
