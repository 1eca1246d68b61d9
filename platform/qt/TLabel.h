#pragma once
// A one-line label. Opaque, its colour (the face colour too) fills the part behind its text, as a
// label that sizes itself to its text would look, so the label can be laid out wider than its
// longest text; transparent, it fills nothing and what lies behind it shows through.
#include <QLabel>

#include "platform/core/ColorRef.h"

class TLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TLabel(QWidget* parent = nullptr);

  void SetColor(TColor color);
  TColor Color() const { return color_; }
  void SetTransparent(bool transparent);
  bool Transparent() const { return transparent_; }
  // The width the text takes, the part that the colour fills.
  int TextWidth() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TColor color_ = clBtnFace;
  bool transparent_ = false;
};
