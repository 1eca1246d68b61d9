#include "platform/qt/TSpeedButton.h"

#include "platform/qt/ControlKind.h"

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent) {
  DeclareControlKind(this, ControlKind::SpeedButton);
  setFocusPolicy(Qt::NoFocus);
  setAutoRaise(false);
  setToolButtonStyle(Qt::ToolButtonIconOnly);
}

// The icon derives the greyed state from the normal pixmap by itself.
void TSpeedButton::SetGlyph(const QPixmap& glyph) {
  setIcon(QIcon(glyph));
  setIconSize(glyph.size());
}
