#include "platform/qt/ControlColors.h"

#include <QPalette>
#include <QVariant>
#include <QWidget>

#include "platform/qt/Colors.h"

namespace {
constexpr const char* kColor = "controlColor";
constexpr const char* kFontColor = "fontColor";
}  // namespace

void SetControlColor(QWidget* control, TColor color) {
  control->setProperty(kColor, static_cast<qulonglong>(color));
  QPalette palette = control->palette();
  const QColor qcolor = ToQColor(color);
  palette.setColor(QPalette::Window, qcolor);
  palette.setColor(QPalette::Button, qcolor);
  control->setPalette(palette);
  control->setAutoFillBackground(color != clBtnFace);
  control->update();
}

TColor ControlColor(const QWidget* control) {
  const QVariant value = control->property(kColor);
  return value.isValid() ? static_cast<TColor>(value.toULongLong()) : clBtnFace;
}

void SetFontColor(QWidget* control, TColor color) {
  control->setProperty(kFontColor, static_cast<qulonglong>(color));
  QPalette palette = control->palette();
  const QColor qcolor = ToQColor(color);
  palette.setColor(QPalette::WindowText, qcolor);
  palette.setColor(QPalette::ButtonText, qcolor);
  palette.setColor(QPalette::Text, qcolor);
  control->setPalette(palette);
  control->update();
}

TColor FontColor(const QWidget* control) {
  const QVariant value = control->property(kFontColor);
  return value.isValid() ? static_cast<TColor>(value.toULongLong()) : clWindowText;
}
