#pragma once
// Message boxes, questions, file dialogs and the web-page opener behind one interface, so the
// program's logic never opens a window itself and tests can script every answer.
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Type flags of a message box (the buttons in the low nibble, the icon in the next one).
namespace Mb {
constexpr unsigned Ok = 0x00;
constexpr unsigned OkCancel = 0x01;
constexpr unsigned YesNoCancel = 0x03;
constexpr unsigned YesNo = 0x04;
constexpr unsigned IconError = 0x10;
constexpr unsigned IconQuestion = 0x20;
constexpr unsigned IconWarning = 0x30;
constexpr unsigned IconInformation = 0x40;
constexpr unsigned ButtonMask = 0x0F;
constexpr unsigned IconMask = 0xF0;
}  // namespace Mb

// Results of a message box.
namespace Id {
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Yes = 6;
constexpr int No = 7;
}  // namespace Id

struct FileDialogRequest {
  std::string title;
  std::string filter;      // "Ign files (*.ign)|*.ign|All files (*.*)|*.*"
  std::string initialDir;  // folder to start in, may be empty
  std::string fileName;    // proposed name, may be empty
  std::string defaultExt;  // without the dot, e.g. "ign"
};

// The printer that the print dialog sets up. The window hands in the platform's printer, and
// the dialog directs it to a printer of the system or to a PDF file.
class IPrintTarget {
 public:
  virtual ~IPrintTarget() = default;
  // From now on the output goes into this PDF file.
  virtual void SetPdfFile(const std::string& path) = 0;
};

class IPrompts {
 public:
  virtual ~IPrompts() = default;
  // A modal message box; returns one of the Id values.
  virtual int MessageBox(const std::string& text, const std::string& caption, unsigned type) = 0;
  // An information box with an OK button and the program's title as caption.
  virtual void ShowMessage(const std::string& text) = 0;
  // The same box without waiting for it: it opens and the call returns at once, so the caller's
  // loop goes on while the box is shown; `closed` runs when the user has closed it.
  virtual void OpenMessage(const std::string& text, std::function<void()> closed) = 0;
  // The chosen file, or nothing when the dialog was cancelled.
  virtual std::optional<std::string> OpenFile(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> SaveFile(const FileDialogRequest& request) = 0;
  // Opens a web page in the user's browser; false when it could not be handed over.
  virtual bool OpenUrl(const std::string& url) = 0;
  // The print dialog: sets the target up as the user chose; false when it was cancelled.
  virtual bool PrintDialog(IPrintTarget& target) = 0;
};

// The prompts the program uses; never null (a scripted stand-in until a real one is set).
IPrompts& Prompts();
// Installs the prompts to use from now on; nullptr goes back to the scripted stand-in.
void SetPrompts(IPrompts* prompts);
