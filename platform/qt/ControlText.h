#pragma once
// Writes the language-dependent texts of the window's controls: captions, hints and item lists.
// Each function looks at the kind of the object it is given and sets the matching property, so
// the language tables stay plain data (component name and texts) and need not know what kind of
// widget a name stands for. An object of a kind that has no such text is left alone.
#include <string>
#include <vector>

class QObject;

// The caption: the text of a label, button (push, tool, check, radio), line edit or menu item
// (QAction), the title of a group box or menu (QMenu), or the tab text of a page of a
// QTabWidget. "&" marks the mnemonic, as in the captions of the tables.
void SetControlCaption(QObject* control, const std::string& text);

// The hint "short|long": the short part becomes the tool tip, the long part the status tip (what
// the status line shows). A hint without "|" serves as both; a hint that starts with "|" goes
// to the status line only. A menu (QMenu) carries its hint on its menu action, as a menu item
// does.
void SetControlHint(QObject* control, const std::string& hint);

// The item list of a combo box, or of a radio group (a group box whose QRadioButton children
// are its items, in the order they were created). Items that exist already keep their data and
// the selection; a combo box loses the items beyond the new count and gains new ones at its
// end. A radio group hides the buttons beyond the new count and makes missing ones; when the
// checked button is no longer an item, the last item is checked instead.
void SetControlItems(QObject* control, const std::vector<std::string>& items);

// The check mark of a menu item (QAction) or the checked state of a check or radio button.
void SetControlChecked(QObject* control, bool checked);

// Splits "line\nline\n..." into its lines; a final line feed adds no empty item.
std::vector<std::string> SplitItemLines(const std::string& text);
