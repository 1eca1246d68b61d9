/*
 * Lists a menu's actions in order and triggers one by its text, working on the QAction objects
 * without mouse events.
 */
#include "support/MenuActions.h"

#include <QAction>
#include <QMenu>

std::vector<std::string> MenuActionLines(const QMenu& menu) {
  std::vector<std::string> lines;
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator()) {
      lines.push_back("|");
      continue;
    }
    std::string line = action->text().replace("&&", "&").toStdString();
    if (action->isCheckable()) line += action->isChecked() ? " [x]" : " [ ]";
    lines.push_back(line);
  }
  return lines;
}

bool ChooseMenuAction(QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions()) {
    // The stored text is compared, mnemonic ampersand included: "Copy" does not find "&Copy".
    if (action->text() != text) continue;
    menu.hide();
    action->trigger();
    return true;
  }
  return false;
}
