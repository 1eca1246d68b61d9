#include "platform/qt/ClassName.h"

#include <QMetaObject>
#include <QObject>
#include <cctype>
#include <cstring>

namespace {

constexpr size_t kMaxConverted = 8190;

// Qt classes whose kind of control the program knows under another name.
struct NameMapping {
  const char* qtName;
  const char* name;
};
constexpr NameMapping kQtNames[] = {
    {"QLineEdit", "Edit"},         {"QPushButton", "Button"},  {"QToolButton", "SpeedButton"},
    {"QTabWidget", "PageControl"}, {"QSpinBox", "SpinEdit"},   {"QPlainTextEdit", "Memo"},
    {"QTextEdit", "Memo"},         {"QListWidget", "ListBox"}, {"QMainWindow", "Form"},
    {"QDialog", "Form"},
};

}  // namespace

const char* ClassNameOf(const QObject* object) {
  static char buffer[kMaxConverted + 2];
  buffer[0] = '\0';
  if (!object) return buffer;
  const char* full = object->metaObject()->className();
  // A class in a namespace is named by its last component.
  const char* name = full;
  for (const char* p = std::strstr(full, "::"); p; p = std::strstr(p + 2, "::")) name = p + 2;
  bool mapped = false;
  for (const NameMapping& mapping : kQtNames) {
    if (std::strcmp(name, mapping.qtName) == 0) {
      name = mapping.name;
      mapped = true;
      break;
    }
  }
  // The program's widget classes carry the 'T' of their kind, Qt's own the 'Q'.
  if (!mapped && (name[0] == 'T' || name[0] == 'Q') &&
      std::isupper(static_cast<unsigned char>(name[1])))
    ++name;
  std::strncpy(buffer, name, kMaxConverted);
  buffer[kMaxConverted] = '\0';
  return buffer;
}
