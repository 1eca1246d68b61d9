#pragma once
// A horizontal progress bar between a minimum and a maximum, with the percentage as its text.
#include <QWidget>

#include "platform/core/ColorRef.h"

class TCGauge : public QWidget {
  Q_OBJECT

 public:
  explicit TCGauge(QWidget* parent = nullptr);

  // The progress is kept within min..max; a maximum below the minimum is raised to it.
  void SetMinValue(int value);
  void SetMaxValue(int value);
  void SetProgress(int value);
  int MinValue() const { return min_; }
  int MaxValue() const { return max_; }
  int Progress() const { return progress_; }
  // The progress in percent of the range; 0 for an empty range.
  int PercentDone() const;
  void SetForeColor(TColor color);
  TColor ForeColor() const { return foreColor_; }
  void SetBackColor(TColor color);
  void SetShowText(bool show);
  bool ShowText() const { return showText_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int min_ = 0;
  int max_ = 100;
  int progress_ = 0;
  TColor foreColor_ = clBlack;
  TColor backColor_ = clWhite;
  bool showText_ = true;
};
