/*
 * Keeps a control's colour and font colour as dynamic properties on the widget and shows them
 * through its palette. The getters read the properties, not the palette, so a system colour comes
 * back as itself and not as the shade it resolved to. Resetting the colour rebuilds the palette,
 * which is why the stored font colour is needed there too.
 */
#include "platform/qt/ControlColors.h"

#include <QPalette>
#include <QVariant>
#include <QWidget>

#include "platform/qt/Colors.h"

namespace {

constexpr const char* kColor = "controlColor";
constexpr const char* kFontColor = "fontColor";
constexpr const char* kOwnFill = "ownBackgroundFill";

void SetFontRoles(QPalette& palette, TColor color) {
  const QColor qcolor = ToQColor(color);
  palette.setColor(QPalette::WindowText, qcolor);
  palette.setColor(QPalette::ButtonText, qcolor);
  palette.setColor(QPalette::Text, qcolor);
}

void SetColor(QWidget* control, TColor color, bool face) {
  // Recorded on the first call only: a later call could find the fill that the colouring branch
  // below switched on and take it for the control's own.
  if (!control->property(kOwnFill).isValid())
    control->setProperty(kOwnFill, control->autoFillBackground());
  control->setProperty(kColor, static_cast<qulonglong>(color));
  if (color == clBtnFace) {
    // A palette with no colour of its own but the font colour inherits everything else.
    QPalette palette;
    // The fresh palette has lost the font roles, so they are set again from the stored property.
    if (control->property(kFontColor).isValid()) SetFontRoles(palette, FontColor(control));
    control->setPalette(palette);
    control->setAutoFillBackground(control->property(kOwnFill).toBool());
  } else {
    QPalette palette = control->palette();
    const QColor qcolor = ToQColor(color);
    // A button-like control (a check box) fills its background with the button role.
    palette.setColor(QPalette::Window, qcolor);
    // For many widgets this is the Window role again; for the others the colour would not reach
    // the background without it.
    palette.setColor(control->backgroundRole(), qcolor);
    if (face) palette.setColor(QPalette::Button, qcolor);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
  }
  control->update();
}

}  // namespace

void SetControlColor(QWidget* control, TColor color) {
  SetColor(control, color, true);
}

void SetBackgroundColor(QWidget* control, TColor color) {
  SetColor(control, color, false);
}

TColor ControlColor(const QWidget* control) {
  const QVariant value = control->property(kColor);
  return value.isValid() ? static_cast<TColor>(value.toULongLong()) : clBtnFace;
}

void SetFontColor(QWidget* control, TColor color) {
  control->setProperty(kFontColor, static_cast<qulonglong>(color));
  QPalette palette = control->palette();
  SetFontRoles(palette, color);
  control->setPalette(palette);
  control->update();
}

TColor FontColor(const QWidget* control) {
  const QVariant value = control->property(kFontColor);
  return value.isValid() ? static_cast<TColor>(value.toULongLong()) : clWindowText;
}
