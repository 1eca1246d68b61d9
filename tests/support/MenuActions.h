#pragma once
// A shown pop-up menu read and used as a user would: its actions line by line, and a click on one.
#include <QString>
#include <string>
#include <vector>

class QMenu;

// "|" for a separator, else the action's text as it reads ("&&" shows as "&"), followed by
// " [x]" or " [ ]" when the action is checkable.
std::vector<std::string> MenuActionLines(const QMenu& menu);
// Closes the menu and triggers its action that reads `text`; false when there is none.
bool ChooseMenuAction(QMenu& menu, const QString& text);
