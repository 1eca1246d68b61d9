/*
 * Steps a bounded number shown in a line edit. A mouse press, the repeat timer and the edit's Up
 * and Down keys all meet in UserStep, which reads the edit through Position, stores and shows the
 * result through SetPosition, then emits Click. position_ is the fallback while the edit's text is
 * not a number; pressed_ and repeatTimer_ describe a held arrow until StopRepeat clears them.
 */
#include "platform/qt/TUpDown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/qt/ControlKind.h"

// Trims blanks, takes off one minus sign, then collects the digits without their separators. The
// size of the groups is not checked: "15 000" gives 15000 and "1 5" gives 15, but two blanks in a
// row, a blank after the minus or a plus sign give nothing.
std::optional<int> ParseUpDownText(std::string_view text) {
  auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && text.front() == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  // Digits, with single blanks allowed between them as group separators.
  std::string digits;
  bool lastWasBlank = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits.push_back(c);
      lastWasBlank = false;
    } else if (c == ' ' && !digits.empty() && !lastWasBlank) {
      lastWasBlank = true;
    } else {
      return std::nullopt;
    }
  }
  if (digits.empty() || lastWasBlank) return std::nullopt;
  long long value = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars reports digits too many for long long as an error; the second test keeps the cast
  // to int within range.
  if (result.ec != std::errc() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(negative ? -value : value);
}

std::string FormatUpDownText(int position) {
  // Widened first, because the smallest int has no positive counterpart in int.
  const long long value = position;
  std::string digits = std::to_string(value < 0 ? -value : value);
  std::string out;
  const size_t lead = digits.size() % 3;
  for (size_t i = 0; i < digits.size(); ++i) {
    // lead is the length of a short first group. For 15000 it is 2, so the blank falls before
    // index 2, where (2 + 3 - 2) % 3 is 0; adding 3 first keeps the unsigned difference from
    // wrapping below zero.
    if (i != 0 && (i + 3 - lead) % 3 == 0) out.push_back(' ');
    out.push_back(digits[i]);
  }
  return value < 0 ? "-" + out : out;
}

TUpDown::TUpDown(QWidget* parent) : QWidget(parent) {
  DeclareControlKind(this, ControlKind::UpDown);
  // A click on the arrows leaves the keyboard focus where it was, in the edit for instance.
  setFocusPolicy(Qt::NoFocus);
  resize(16, 21);
}

// The position is not written into the new edit; instead the next Position() takes over a number
// found there.
void TUpDown::SetAssociate(QLineEdit* edit) {
  if (associate_) associate_->removeEventFilter(this);
  associate_ = edit;
  if (associate_) associate_->installEventFilter(this);
}

void TUpDown::SetRange(int min, int max) {
  min_ = min;
  // std::clamp needs a lower bound not above the upper one, so a maximum below the minimum is
  // raised to it.
  max_ = std::max(min, max);
  position_ = std::clamp(position_, min_, max_);
}

int TUpDown::Position() {
  if (associate_) {
    if (const auto value = ParseUpDownText(associate_->text().toStdString())) {
      // Only the stored position is clamped: with a range of 0 to 100 and "250" typed, the result
      // is 100 while the edit still shows 250.
      position_ = std::clamp(*value, min_, max_);
    }
  }
  return position_;
}

void TUpDown::SetPosition(int position) {
  position_ = std::clamp(position, min_, max_);
  if (associate_) associate_->setText(QString::fromStdString(FormatUpDownText(position_)));
}

void TUpDown::UserStep(int direction) {
  // Added in 64 bits so that a step near the limits of int cannot overflow. From 95 with an
  // increment of 10 and a maximum of 100 the result is 100; at the limit Click is still emitted,
  // though the position stays.
  const long long next = static_cast<long long>(Position()) + direction * increment_;
  SetPosition(static_cast<int>(std::clamp<long long>(next, min_, max_)));
  emit Click(direction);
}

void TUpDown::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int half = height() / 2;
  const QRect rects[2] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
  for (int i = 0; i < 2; ++i) {
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = rects[i];
    const int direction = i == 0 ? 1 : -1;
    if (pressed_ == direction)
      option.state |= QStyle::State_Sunken;
    else
      option.state |= QStyle::State_Raised;
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = rects[i].adjusted(3, 2, -3, -2);
    style()->drawPrimitive(i == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
                           &arrow, &painter, this);
  }
}

void TUpDown::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressed_ = event->position().y() < height() / 2 ? 1 : -1;
  update();
  UserStep(pressed_);
  // Held down, the arrow repeats after a short delay, as the desktop control does.
  repeatTimer_ = startTimer(400);
}

void TUpDown::mouseReleaseEvent(QMouseEvent*) {
  StopRepeat();
}

void TUpDown::StopRepeat() {
  if (repeatTimer_) killTimer(repeatTimer_);
  repeatTimer_ = 0;
  pressed_ = 0;
  update();
}

void TUpDown::timerEvent(QTimerEvent* event) {
  if (event->timerId() != repeatTimer_) return;
  // Disabling the control while an arrow is held ends the repeat at the next tick.
  if (!pressed_ || !isEnabled()) {
    StopRepeat();
    return;
  }
  // The 400 ms timer of the press gives way to one of 80 ms, so only the first wait is long.
  killTimer(repeatTimer_);
  repeatTimer_ = startTimer(80);
  UserStep(pressed_);
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event) {
  // A hidden or disabled up-down leaves the keys to the edit.
  if (watched == associate_ && event->type() == QEvent::KeyPress && isEnabled() && !isHidden()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      UserStep(key == Qt::Key_Up ? 1 : -1);
      // Returning true keeps the key from the edit, which would otherwise handle it as well.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}
