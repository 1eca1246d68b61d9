#pragma once
// Hit rectangles of every column header, row header, column bar, row bar and cell of a table
// (or of the points a graph draws); a point lies in a rectangle when it is on it or inside
// (edges included).
#include "platform/core/TRect.h"
#include "tab/TabLimits.h"

// The value of a rectangle that nothing can hit.
constexpr TRect kNoRect{65535, 65535, 65535, 65535};

struct THitRects {
  // Client size of the control; band corners are clamped into it.
  int Width = 0;
  int Height = 0;
  // Numbers of columns and rows described.
  int Cols = 0;
  int Rows = 0;
  // Which rectangle families take part in hit tests.
  int ColsOn = 0;
  int RowsOn = 0;
  int ColBarsOn = 0;
  int RowBarsOn = 0;
  int CellsOn = 0;
  // Column and row found by the last hit test.
  int HoverCol = 0;
  int HoverRow = 0;
  TRect ColRects[kMaxCols] = {};     // column headers (the X point values)
  TRect RowRects[kMaxRows] = {};     // row headers (the Y point values)
  TRect ColBarRects[kMaxCols] = {};  // strips between the column headers and the cells
  TRect RowBarRects[kMaxRows] = {};  // strips between the row headers and the cells
  TRect CellRects[kMaxCells] = {};   // cells, index row x 50 + column
};
