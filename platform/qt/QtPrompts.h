#pragma once
// The real prompts: Qt message boxes, file dialogs and the desktop's web browser.
#include <QString>

#include "platform/core/Prompts.h"

class QWidget;

class QtPrompts : public IPrompts {
 public:
  // owner: the window the boxes are centred on (may be null).
  explicit QtPrompts(QWidget* owner = nullptr) : owner_(owner) {}
  void SetOwner(QWidget* owner) { owner_ = owner; }

  int MessageBox(const std::string& text, const std::string& caption, unsigned type) override;
  void ShowMessage(const std::string& text) override;
  void OpenMessage(const std::string& text, std::function<void()> closed) override;
  std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
  bool OpenUrl(const std::string& url) override;
  // The system's print dialog on a QtPrintTarget; any other target is not printed.
  bool PrintDialog(IPrintTarget& target) override;

  // "Ign files (*.ign)|*.ign|All files (*.*)|*.*" -> "Ign files (*.ign);;All files (*.*)"
  static QString QtFilter(const std::string& filter);

 private:
  QWidget* owner_;
};

// True for an absolute https address with a host: the only kind of link the program opens.
bool IsSafeWebAddress(const std::string& url);
