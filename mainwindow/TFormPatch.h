#pragma once
// The dialog of the update check, meant to present the downloaded update description. It is
// created at start-up and, as the program stands, never shown.
#include <QDialog>
#include <string>

class QPushButton;
class QTextEdit;

class TFormPatch : public QDialog {
  Q_OBJECT
 public:
  explicit TFormPatch(QWidget* parent = nullptr);

  // Opens WebLink in the browser, but only when it is a valid https address; anything else
  // (empty, another scheme, a malformed address) is ignored.
  void ButtonPatchWWWClick();
  // Escape ends the dialog as "remind later", the answer that changes nothing.
  void reject() override;

  std::string WebLink;  // the page to open; empty until someone sets it

  QTextEdit* RichEditPatch = nullptr;
  QPushButton* ButtonPatchDownload = nullptr;
  QPushButton* ButtonPatchWWW = nullptr;
  QPushButton* ButtonPatchCancel1 = nullptr;
  QPushButton* ButtonPatchCancel = nullptr;

  // The dialog's results, as the buttons end it.
  static constexpr int kDownload = 1;
  static constexpr int kRemindLater = 2;
  static constexpr int kSkipThisUpdate = 3;
};
