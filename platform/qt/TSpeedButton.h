#pragma once
// A small tool button that shows a glyph instead of a caption. The glyph has two states: as drawn
// while the button is enabled, greyed while it is disabled.
#include <QIcon>
#include <QToolButton>

class TSpeedButton : public QToolButton {
  Q_OBJECT

 public:
  explicit TSpeedButton(QWidget* parent = nullptr);
  void SetGlyph(const QPixmap& glyph);
};
