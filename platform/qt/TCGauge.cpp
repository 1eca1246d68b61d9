/*
 * Keeps a progress value within a range and paints it as a framed bar with an optional percentage.
 * The range setters pass the current progress through SetProgress again, so it is clamped to the
 * new limits.
 */
#include "platform/qt/TCGauge.h"

#include <QPainter>
#include <algorithm>

#include "platform/qt/Colors.h"
#include "platform/qt/ControlKind.h"

TCGauge::TCGauge(QWidget* parent) : QWidget(parent) {
  DeclareControlKind(this, ControlKind::Gauge);
}

void TCGauge::SetMinValue(int value) {
  min_ = value;
  // A minimum above the maximum pulls the maximum up with it, so clamp gets ordered limits.
  max_ = std::max(max_, min_);
  SetProgress(progress_);
}

void TCGauge::SetMaxValue(int value) {
  max_ = std::max(value, min_);
  SetProgress(progress_);
}

void TCGauge::SetProgress(int value) {
  const int kept = std::clamp(value, min_, max_);
  if (kept == progress_) return;
  progress_ = kept;
  update();
}

int TCGauge::PercentDone() const {
  // Computed in long long, as the distance between two int limits can exceed an int.
  const long long span = static_cast<long long>(max_) - min_;
  if (span <= 0) return 0;
  // Rounded down: 20 in a range of 10 to 40 gives 1000 / 30 = 33.
  return static_cast<int>((static_cast<long long>(progress_) - min_) * 100 / span);
}

void TCGauge::SetForeColor(TColor color) {
  foreColor_ = color;
  update();
}

void TCGauge::SetBackColor(TColor color) {
  backColor_ = color;
  update();
}

void TCGauge::SetShowText(bool show) {
  showText_ = show;
  update();
}

void TCGauge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // drawRect reaches one pixel beyond the rectangle's size, so it is made smaller to keep the
  // right and bottom lines visible.
  const QRect frame = rect().adjusted(0, 0, -1, -1);
  painter.fillRect(rect(), ToQColor(backColor_));
  const long long span = static_cast<long long>(max_) - min_;
  const int inner = width() - 2;
  const int filled =
      span > 0 ? static_cast<int>((static_cast<long long>(progress_) - min_) * inner / span) : 0;
  painter.fillRect(QRect(1, 1, filled, height() - 2), ToQColor(foreColor_));
  painter.setPen(Qt::black);
  painter.drawRect(frame);
  if (showText_) {
    painter.drawText(rect(), Qt::AlignCenter, QString::number(PercentDone()) + "%");
  }
}
