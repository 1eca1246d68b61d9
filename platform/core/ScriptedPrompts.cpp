/*
 * Plays the user for code that asks through IPrompts: each request is first recorded in `shown`,
 * then answered from the front of a queue, or with a fixed default once that queue is empty. File
 * dialogs also keep their full request. The queues, the records and the held boxes are public
 * state that Clear resets together.
 */
#include "platform/core/ScriptedPrompts.h"

int ScriptedPrompts::MessageBox(const std::string& text, const std::string& caption,
                                unsigned type) {
  shown.push_back({"box", text, caption, type});
  if (!boxAnswers.empty()) {
    int answer = boxAnswers.front();
    boxAnswers.pop_front();
    return answer;
  }
  // The icon bits are masked off first: 0x34 (YesNo with a warning icon) leaves 0x04 and answers
  // Yes.
  switch (type & Mb::ButtonMask) {
    case Mb::YesNo:
    case Mb::YesNoCancel:
      return Id::Yes;
    default:
      return Id::Ok;
  }
}

void ScriptedPrompts::ShowMessage(const std::string& text) {
  shown.push_back({"message", text, "", 0});
}

void ScriptedPrompts::OpenMessage(const std::string& text, std::function<void()> closed) {
  shown.push_back({"message", text, "", 0});
  if (holdOpenMessages) {
    openMessages.push_back(std::move(closed));
  } else if (closed) {
    closed();
  }
}

void ScriptedPrompts::CloseOpenMessages() {
  std::vector<std::function<void()>> boxes;
  // Swapped out first, because a callback may open another message; that one lands in the emptied
  // list and stays held until the next call.
  boxes.swap(openMessages);
  for (auto& closed : boxes)
    if (closed) closed();
}

std::optional<std::string> ScriptedPrompts::OpenFile(const FileDialogRequest& request) {
  shown.push_back({"open", request.title, "", 0});
  fileRequests.push_back(request);
  if (fileAnswers.empty()) return std::nullopt;
  auto answer = fileAnswers.front();
  fileAnswers.pop_front();
  return answer;
}

// Takes from the same queue as OpenFile, so answers must be scripted in the order both kinds of
// dialog appear.
std::optional<std::string> ScriptedPrompts::SaveFile(const FileDialogRequest& request) {
  shown.push_back({"save", request.title, "", 0});
  fileRequests.push_back(request);
  if (fileAnswers.empty()) return std::nullopt;
  auto answer = fileAnswers.front();
  fileAnswers.pop_front();
  return answer;
}

bool ScriptedPrompts::OpenUrl(const std::string& url) {
  shown.push_back({"url", url, "", 0});
  return urlResult;
}

bool ScriptedPrompts::PrintDialog(IPrintTarget& target) {
  shown.push_back({"print", "", "", 0});
  if (printAnswers.empty()) return false;
  // A copy, since pop_front destroys the queued element.
  const std::optional<std::string> answer = printAnswers.front();
  printAnswers.pop_front();
  if (!answer) return false;
  if (!answer->empty()) target.SetPdfFile(*answer);
  return true;
}

void ScriptedPrompts::Clear() {
  boxAnswers.clear();
  fileAnswers.clear();
  printAnswers.clear();
  shown.clear();
  fileRequests.clear();
  urlResult = true;
  holdOpenMessages = false;
  openMessages.clear();
}
