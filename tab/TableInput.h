#pragma once
// What the table's mouse and key handlers share: the layout as the geometry sees it, and the
// length of the editor's text.
#include <cstring>

#include "tab/TTab.h"
#include "tab/TableInputGeometry.h"

// The current sheet's table as laid out now; the control must have a current sheet.
inline TTablePlace TablePlaceOf(const TTabModel& tab) {
  const CAxe& x = tab.CurSheet->X;
  const CAxe& y = tab.CurSheet->Y;
  TTablePlace t;
  t.TableX = tab.TableX;
  t.TableY = tab.TableY;
  t.RowHeaderWidth = tab.RowHeaderWidth;
  t.ColHeaderHeight = tab.ColHeaderHeight;
  t.CellsX = tab.CellsX;
  t.CellsY = tab.CellsY;
  t.CellWidth = tab.CellWidth;
  t.CellHeight = tab.CellHeight;
  t.ShownCols = tab.ShownCols;
  t.ShownRows = tab.ShownRows;
  t.X = TTableAxisPlace{x.First, x.Single, x.SingleIndex, x.Count};
  t.Y = TTableAxisPlace{y.First, y.Single, y.SingleIndex, y.Count};
  return t;
}

// Characters of the editor's text, within its buffer.
inline int EditTextLength(const TTabModel& tab) {
  return static_cast<int>(strnlen(tab.EditText, sizeof tab.EditText - 1));
}
