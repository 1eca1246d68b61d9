#pragma once
// The layout fields that the inline editor, the scrolling and the keyboard navigation read,
// set by hand as the control's layout sets them for the current sheet.
#include <algorithm>

#include "tab/TTab.h"

constexpr int kHandTableX = 10;
constexpr int kHandTableY = 36;
constexpr int kHandHeaderHeight = 20;
constexpr int kHandCellsX = 90;
constexpr int kHandCellsY = 71;
constexpr float kHandCellWidth = 50.5f;
constexpr float kHandCellHeight = 20.0f;

// Headers from (10, 36), the X header 20 pixels high; cells of 50.5 x 20 pixels from (90, 71);
// the shown columns and rows are the visible counts cut to the sheet's points, 1 for an axis
// reduced to one index; the map of all items covers the sheet's points.
inline void LayOutByHand(TTabModel& tab) {
  const CSheet& s = *tab.CurSheet;
  tab.TableX = kHandTableX;
  tab.TableY = kHandTableY;
  tab.ColHeaderHeight = kHandHeaderHeight;
  tab.CellsX = kHandCellsX;
  tab.CellsY = kHandCellsY;
  tab.CellWidth = kHandCellWidth;
  tab.CellHeight = kHandCellHeight;
  tab.ShownCols = s.X.Single ? 1 : std::min(tab.VisibleCols, s.X.Count);
  tab.ShownRows = s.Y.Single ? 1 : std::min(tab.VisibleRows, s.Y.Count);
  tab.AllRects.Cols = s.X.Count;
  tab.AllRects.Rows = s.Y.Count;
}
