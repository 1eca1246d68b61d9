#pragma once
// A stand-in for the prompts that answers from a script and records what was asked. Used by the
// tests, and as the fallback before the real prompts are installed, so that nothing can ever hang
// on an unanswerable modal box.
#include <deque>

#include "platform/core/Prompts.h"

class ScriptedPrompts : public IPrompts {
 public:
  struct Shown {
    std::string kind;  // "box", "message", "open", "save", "url", "print"
    std::string text;  // the text, the dialog title or the address
    std::string caption;
    unsigned type = 0;
  };

  int MessageBox(const std::string& text, const std::string& caption, unsigned type) override;
  void ShowMessage(const std::string& text) override;
  // Recorded as a "message"; the box counts as closed at once unless holdOpenMessages is set,
  // then it stays open until CloseOpenMessages.
  void OpenMessage(const std::string& text, std::function<void()> closed) override;
  std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
  bool OpenUrl(const std::string& url) override;
  bool PrintDialog(IPrintTarget& target) override;

  // Answers handed out in order; a box without a scripted answer returns its first button
  // (OK or Yes), a file dialog or print dialog without one is cancelled.
  std::deque<int> boxAnswers;
  std::deque<std::optional<std::string>> fileAnswers;
  // The print dialog's answers: nothing cancels it, an empty text keeps the printer the target
  // has, any other text is a PDF file to print into.
  std::deque<std::optional<std::string>> printAnswers;
  bool urlResult = true;
  bool holdOpenMessages = false;
  std::vector<std::function<void()>> openMessages;  // the boxes held open, oldest first
  void CloseOpenMessages();

  std::vector<Shown> shown;
  std::vector<FileDialogRequest> fileRequests;
  void Clear();
};
