#pragma once
// A bevel line of the layout: a sunken horizontal rule.
#include <QFrame>

class TBevel : public QFrame {
  Q_OBJECT

 public:
  explicit TBevel(QWidget* parent = nullptr);
};
