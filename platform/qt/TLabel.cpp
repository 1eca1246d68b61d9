#include "platform/qt/TLabel.h"

#include <QPainter>

#include "platform/qt/Colors.h"
#include "platform/qt/ControlKind.h"

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
  DeclareControlKind(this, ControlKind::Label);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setTextFormat(Qt::PlainText);
}

void TLabel::SetColor(TColor color) {
  color_ = color;
  update();
}

void TLabel::SetTransparent(bool transparent) {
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
