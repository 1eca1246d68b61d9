#pragma once
// Where the table's mouse targets lie: the selection frame with its edges and fill handle, the
// corner marks of a rectangular selection, the caret under the mouse in the editor's text, the
// select-all and title areas, and the block that a drag aims at. Pure functions of the table's
// layout; positions are computed in floating point and truncated toward zero where they become
// pixels, as the table is painted.

// One axis of the table as the layout shows it.
struct TTableAxisPlace {
  int First = 0;   // first shown index
  int Single = 0;  // reduced to one index, shown in the first position
  int SingleIndex = 0;
  int Count = 1;
};

// The table's layout: the headers from (TableX, TableY), the cells from (CellsX, CellsY).
struct TTablePlace {
  int TableX = 0;
  int TableY = 0;
  int RowHeaderWidth = 0;
  int ColHeaderHeight = 0;
  int CellsX = 0;
  int CellsY = 0;
  float CellWidth = 0;
  float CellHeight = 0;
  int ShownCols = 0;
  int ShownRows = 0;
  TTableAxisPlace X;
  TTableAxisPlace Y;
};

struct TFrameEdges {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

// What the mouse is on at the selection frame: its edges (1 top, 2 left, 4 right, 8 bottom) or
// its fill handle.
struct TFrameHover {
  int SizeAll = 0;
  int Cross = 0;
};

// The frame around a selection's bounding box (left column, top row, right column, bottom row;
// -1 a header), unclipped.
TFrameEdges SelectionFrame(const TTablePlace& t, const int box[4]);
// The frame's edge or fill handle under (x, y); nothing outside the area of the box's kind
// widened by 2 pixels, or when its items are not editable.
TFrameHover FrameHoverAt(const TTablePlace& t, const int box[4], int editable, int x, int y);
// Whether (x, y) lies on a corner mark of the rectangle (left column, right column, top row,
// bottom row; -1 a header): in a triangle of the cell height's legs at one of its corners,
// inside the area of its kind.
bool OnCornerMark(const TTablePlace& t, const int rect[4], int x, int y);
// The character boundary nearest to x in a text of `length` characters drawn from `textLeft`,
// whose boundaries stand at caretX[0 .. length].
int CaretAtX(const int* caretX, int length, int textLeft, int x);
// The area that selects every cell: the data title box beside a reduced axis, else the
// select-all box in the corner between the headers and the cells.
bool InSelectAllArea(const TTablePlace& t, int x, int y);
// The axis title under (x, y), as the kind of the points it stands for: 2 the X title, 4 the Y
// title, 0 none. With neither axis reduced the corner cell is split along its diagonal; a point
// on it belongs to the Y title.
int TitleAt(const TTablePlace& t, int x, int y);
// The target of a block drag (mode 1 extend from the fill handle, 2 move by an edge) of the box
// moved by dc columns and dr rows, held inside xCount x yCount points; a header dimension of
// the box (-1) stays -1.
void DragTarget(int mode, const int box[4], int dc, int dr, int xCount, int yCount, int target[4]);
// A mouse position held strictly inside the shown cells from `first` to `end`.
int InsideShownCells(int position, int first, float end);
