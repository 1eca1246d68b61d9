#pragma once
// The dialog of the update check. It is created at start-up and never shown.
#include <QDialog>

class TFormPatch : public QDialog {
  Q_OBJECT
 public:
  explicit TFormPatch(QWidget* parent = nullptr);
};
