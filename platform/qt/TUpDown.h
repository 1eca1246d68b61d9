#pragma once
// The up-down arrows beside an edit. Like the desktop control they stand in for, they keep a
// position within a range, write it into the associated edit with digit groups ("15 000"), and
// read it back from the edit's text, so that a number the user typed counts. A text that is not
// a number ("pickup", "A/B ?") is left as it stands and the last position is kept.
#include <QWidget>
#include <optional>
#include <string>
#include <string_view>

class QLineEdit;

// The number an up-down edit shows: an optional minus sign and digits, which may be grouped by
// blanks ("15 000", "-1"). Leading and trailing blanks are allowed; anything else gives nothing.
std::optional<int> ParseUpDownText(std::string_view text);
// A position as the up-down writes it: groups of three digits separated by a blank.
std::string FormatUpDownText(int position);

class TUpDown : public QWidget {
  Q_OBJECT

 public:
  explicit TUpDown(QWidget* parent = nullptr);

  // The edit that shows the position; the up-down also takes the Up and Down keys of it.
  void SetAssociate(QLineEdit* edit);
  QLineEdit* Associate() const { return associate_; }

  void SetRange(int min, int max);
  void SetMin(int min) { SetRange(min, max_); }
  int Min() const { return min_; }
  int Max() const { return max_; }
  void SetIncrement(int step) { increment_ = step > 0 ? step : 1; }
  int Increment() const { return increment_; }

  // The position. With an associate holding a number, that number (kept within the range)
  // becomes the position first.
  int Position();
  // The position as last stored, without looking at the edit.
  int StoredPosition() const { return position_; }
  // Stores the position, kept within the range, and writes it into the associate. Emits nothing.
  void SetPosition(int position);

 signals:
  // The user stepped the position with an arrow or the Up/Down key; +1 up, -1 down. The new
  // position is already stored and shown.
  void Click(int direction);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  QSize sizeHint() const override { return QSize(16, 21); }

 private:
  void UserStep(int direction);
  void StopRepeat();
  QLineEdit* associate_ = nullptr;
  int min_ = 0;
  int max_ = 100;
  int increment_ = 1;
  int position_ = 0;
  int pressed_ = 0;  // +1 upper arrow held, -1 lower arrow held, 0 none
  int repeatTimer_ = 0;
};
