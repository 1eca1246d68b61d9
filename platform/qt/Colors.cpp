/*
 * Splits a colour value into the red, green and blue of a QColor, or looks it up in the
 * application palette when its top bit is set.
 */
#include "platform/qt/Colors.h"

#include <QGuiApplication>
#include <QPalette>

QColor ToQColor(TColor color) {
  if (color == clNone) return QColor();
  if (color & 0x80000000u) {
    const QPalette palette = QGuiApplication::palette();
    switch (color) {
      case clBtnFace:
        return palette.color(QPalette::Button);
      case clWindowText:
        return palette.color(QPalette::WindowText);
      case clWindow:
        return palette.color(QPalette::Base);
      default:
        return palette.color(QPalette::Window);
    }
  }
  // 0x00FF8000 gives red 0, green 128, blue 255.
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}
