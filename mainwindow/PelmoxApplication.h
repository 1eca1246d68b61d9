#pragma once
// The application object. An exception that escapes an event handler is shown in a message box
// and the event loop goes on, so no exception ever unwinds through Qt.
#include <QApplication>
#include <string>

class PelmoxApplication : public QApplication {
 public:
  PelmoxApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

  // Shows an escaped exception as the program's default handler does.
  static void ShowException(const std::string& text);

  // Delivers one event through QApplication's own notify and shows an exception that escapes
  // the handler in a box instead of letting it go further; notify() of this class uses it.
  static bool DeliverShowingExceptions(QApplication* app, QObject* receiver, QEvent* event);
};

// The text of the exception being handled: std::exception's what(), a thrown C string (the list
// classes throw "Chyba LIST"), or a generic line for anything else. Call inside a catch block.
std::string CurrentExceptionText();
