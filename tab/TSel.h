#pragma once
// The selection of one sheet: selected cells, columns (X points) or rows (Y points), the rubber
// band being dragged, whether the selection is one rectangle, its bounding box and size.
// Flag word bits: 0x1 selected, 0x2 inside the band being dragged, 0x4 corner of the rectangle.
#include <cstdint>

#include "tab/TabLimits.h"

struct THitRects;

// Flag word bits.
constexpr uint16_t kSelSelected = 0x1;
constexpr uint16_t kSelInBand = 0x2;
constexpr uint16_t kSelCorner = 0x4;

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

  // Empties the selection and the band; Rect, Start and End stay.
  void Clear();

  // A band starts at (x, y). Shift and Ctrl together count as neither; with neither the
  // selection is new, with Ctrl alone the band adds to it, with Shift alone it extends from the
  // old anchor. BeginBand starts a band of cells, BeginBandAt one of the family under the point
  // (nothing when there is none).
  void BeginBand(THitRects* rects, int x, int y, int shift, int ctrl);
  void BeginBandAt(THitRects* rects, int x, int y, int shift, int ctrl);
  // Moves the band's corner to (x, y), held inside the client area (force: even when it has not
  // moved), and marks the items it overlaps with 0x2; 1 when any band mark changed.
  int TrackBand(THitRects* rects, int x, int y, int force);
  // The band becomes the selection: its marks turn into 0x1, and a selection that is one
  // rectangle of at least three columns or rows gets IsRect, Rect and its corners marked 0x4.
  void Commit(THitRects* rects);
  // Box and Count of the band.
  void UpdateBounds();

  // Selects one item: a column (row -1), a row (col -1) or a cell.
  void SelectOne(THitRects* rects, int col, int row);
  // Selects the items from Start to (col, row).
  void SelectRange(THitRects* rects, int col, int row);

  // The flag word of a cell, of a column (row -1) or of a row (col -1); 0 outside them.
  int Flags(int col, int row) const;
  // The corners of the rectangle that an item stands on: 0x1 top-left, 0x2 top-right,
  // 0x4 bottom-left, 0x8 bottom-right; xSingle (ySingle): the X (Y) axis is reduced to one
  // index, so a whole row (column) of the rectangle is its edge.
  int EdgeFlags(int col, int row, int xSingle, int ySingle) const;

  // The band family of a band kind: the first of 1, 2, 4, 8, 16 present, 0 for none.
  static int Family(int bandKind);
};
