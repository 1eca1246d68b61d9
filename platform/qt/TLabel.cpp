#include "platform/qt/TLabel.h"

#include <QPainter>

#include "platform/qt/Colors.h"
#include "platform/qt/ControlKind.h"

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
  DeclareControlKind(this, ControlKind::Label);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setTextFormat(Qt::PlainText);
}

// The monitor sets its labels' colours with every status reply; a colour that stays the same
// must not repaint the label (and the page behind it) each time.
void TLabel::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  update();
}

void TLabel::SetTransparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  update();
}

int TLabel::TextWidth() const {
  return fontMetrics().horizontalAdvance(text());
}

void TLabel::paintEvent(QPaintEvent* event) {
  if (!transparent_ && !text().isEmpty()) {
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, std::min(width(), TextWidth()), height()), ToQColor(color_));
  }
  QLabel::paintEvent(event);
}
