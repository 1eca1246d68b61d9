#include "mainwindow/PelmoxApplication.h"

#include <clocale>
#include <exception>

#include "platform/core/Prompts.h"

PelmoxApplication::PelmoxApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName("Pelmox");
  setOrganizationName("Varnholt");
  // Qt sets the C library's locale from the environment; numbers must never be printed or read
  // with a decimal comma because the desktop speaks German or Czech.
  std::setlocale(LC_NUMERIC, "C");
}

std::string CurrentExceptionText() {
  try {
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (const char* text) {
    return text ? text : "";
  } catch (...) {
    return "Unknown exception";
  }
}

void PelmoxApplication::ShowException(const std::string& text) {
  Prompts().MessageBox(text, "Pelmox", Mb::Ok | Mb::IconError);
}

bool PelmoxApplication::DeliverShowingExceptions(QApplication* app, QObject* receiver,
                                                 QEvent* event) {
  try {
    return app->QApplication::notify(receiver, event);
  } catch (...) {
    ShowException(CurrentExceptionText());
    return false;
  }
}

bool PelmoxApplication::notify(QObject* receiver, QEvent* event) {
  return DeliverShowingExceptions(this, receiver, event);
}
