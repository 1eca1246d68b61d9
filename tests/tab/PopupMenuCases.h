#pragma once
// The context menus of the curve controls, as a table of situations with the menu each one
// shows, read by the test of the menu's items and by the test of the shown control's QMenu
// alike. The controls are laid out and their items mapped by hand (HandHitMaps.h); the
// clipboard is one in memory.
#include <QMimeData>
#include <memory>
#include <optional>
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
// Sets a control of that shape up, lays it out by hand, and gives it the sheet format.
void MakeMenuControl(MenuControl control, TTabModel& tab, ITextMeasure& measure);

// What the clipboard holds: nothing, a plain text, or a sheet (with its plain text).
enum class MenuClipboard { Empty, Text, Sheet };

class MemoryClipboard final : public IClipboard {
 public:
  bool SetMimeData(std::unique_ptr<QMimeData> data) override;
  bool SetImage(const QImage& image) override;
  const QMimeData* MimeData() override { return data_.get(); }
  std::optional<QStringList> Formats() override;
  // Holds what `content` says, in the sheet format of `format`.
  void Fill(MenuClipboard content, int format);

 private:
  std::unique_ptr<QMimeData> data_;
};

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

// Points of the hand layout: the middle of a cell, of an X or Y header, of a column bar; the
// middle of a sheet's tab.
TPoint CellPoint(int col, int row);
TPoint XHeaderPoint(int col);
TPoint YHeaderPoint(int row);
TPoint ColumnBarPoint(int col);
TPoint TabPoint(const TTabModel& tab, int sheet);
