#pragma once
// The selection of one sheet: selected cells, columns (X points) or rows (Y points), the rubber
// band being dragged, whether the selection is one rectangle, its bounding box and size.
// Flag word bits: 0x1 selected, 0x2 inside the band being dragged, 0x4 corner of the rectangle.
#include <cstdint>

#include "tab/TabLimits.h"

struct THitRects;

// Bits added to TSel::BandKind while the band is dragged in the table or in a graph.
constexpr int kBandInTable = 0x100;
constexpr int kBandInGraph = 0x200;

struct TSel {
  // What the band being dragged selects: 1 cells, 2 columns, 4 rows, 8 whole columns through
  // the column bars, 16 whole rows through the row bars; plus 0x100 while it is dragged in the
  // table, 0x200 in a graph; 0 no band.
  int BandKind = 0;
  // The committed selection: 1 cells, 2 columns, 4 rows, 0 nothing.
  int Kind = 0;
  uint16_t ColFlags[kMaxCols] = {};
  uint16_t RowFlags[kMaxRows] = {};
  uint16_t CellFlags[kMaxCells] = {};  // index row x 50 + column
  int IsRect = 0;
  // Left column, right column, top row, bottom row; -1 for the dimension a column or row
  // selection does not have. Clear leaves it.
  int Rect[4] = {0, 0, 0, 0};
  // Pixel position where the band started, and of its moving corner.
  int AnchorX = -1;
  int AnchorY = -1;
  int CurX = -1;
  int CurY = -1;
  // Bounding box of the band's items: left column, top row, right column, bottom row; -1 for
  // the dimension of a column or row selection, -2 none.
  int Box[4] = {-2, -2, -2, -2};
  // Item where the last selection began and ends (-1 for a header). Clear leaves them.
  int StartCol = 0;
  int StartRow = 0;
  int EndCol = 0;
  int EndRow = 0;
  // Number of selected items.
  int Count = 0;

  void Clear();
  // Moves the band's corner to (x, y) (force: even when it has not moved); 1 when any band
  // mark changed.
  int TrackBand(THitRects* rects, int x, int y, int force);
};
