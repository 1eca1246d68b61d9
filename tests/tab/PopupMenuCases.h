#pragma once
// The context menus of the curve controls, as a table of situations with the menu each one
// shows, read by the test of the menu's items and by the test of the shown control's QMenu
// alike.
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/TRect.h"
#include "platform/qt/Clipboard.h"
#include "tab/TTab.h"
#include "tab/TextMeasure.h"

// The controls: the window's (WindowTabTest), the general one (GeneralTabTest), and one with a
// single sheet "Advance" under its title (style 0x110) that the user may switch off.
enum class MenuControl { Window, General, SingleTitle };

struct ControlShape {
  int width;
  int height;
  int style;
};
ControlShape ShapeOf(MenuControl control);
// Sets a control of that shape up and gives it the sheet format.
void MakeMenuControl(MenuControl control, TTabModel& tab, ITextMeasure& measure);

// What the clipboard holds: nothing, a plain text, or a sheet (with its plain text).
enum class MenuClipboard { Empty, Text, Sheet };

// Puts what `content` says on the clipboard, the sheet in the format `format`.
void FillClipboard(MenuClipboard content, int format);

struct MenuCase {
  const char* name;
  MenuControl control;
  MenuClipboard clipboard;
  int language;
  // Puts the control into the situation and gives the point of the right click.
  TPoint (*setup)(TTabModel& tab);
  // The menu: captions, "|" for a separator, " [x]" and " [ ]" after a checkable item.
  std::vector<std::string> menu;
};

const std::vector<MenuCase>& MenuCases();
inline void PrintTo(const MenuCase& c, std::ostream* os) {
  *os << c.name;
}
std::vector<std::string> MenuLines(const std::vector<TTabModel::TPopupItem>& items);

// Points of the control as it is laid out: the middle of a cell, of an X or Y header, of a
// column bar, of the graph area, of a sheet's tab; and one in the margin, off every item and
// the graph.
TPoint CellPoint(const TTabModel& tab, int col, int row);
TPoint XHeaderPoint(const TTabModel& tab, int col);
TPoint YHeaderPoint(const TTabModel& tab, int row);
TPoint ColumnBarPoint(const TTabModel& tab, int col);
TPoint GraphPoint(const TTabModel& tab);
TPoint TabPoint(const TTabModel& tab, int sheet);
TPoint OffEverything(const TTabModel& tab);
