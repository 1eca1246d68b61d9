#pragma once
// The painting of the table view, step by step. One painter lives for one paint; its steps
// stand in the files that draw the frame of the table (TablePaint.cpp), the selection and the
// markers on it (TablePaintMarks.cpp) and its texts (TablePaintValues.cpp).
//
// Positions along the table are floating point, as the cell size is: X(d) is the left edge of
// shown column d, Y(e) the top edge of shown row e, and a coordinate is truncated toward zero
// only where it becomes a pixel.
#include <array>
#include <string_view>

#include "tab/TTab.h"

// At most 127 characters of a text (none: empty), not cut inside a UTF-8 character.
std::string_view Shortened(const char* text);
// The fill handle at the bottom-right corner (x, y) of a selection frame: a black 5 x 5 box on
// the corner with two white strokes beside it.
void DrawFillHandle(TCanvas& canvas, int x, int y);

struct TTablePaint {
  TTablePaint(TTabModel& model, TCanvas& target);

  // Every step in order.
  void Run();

  // The frame of the table.
  void FillPreview();
  void PaintAreaBoxes();
  void PaintAreaBox(const CAxe& axis, int x, int y, int w, int h, int ox, int oy);
  void PaintGrid();
  void PaintXTitle();
  void PaintYTitle();
  void PaintBars();
  // The selection and the markers.
  void PaintMarks();
  void PaintLambdaDots();
  void PaintLiveRings();
  void PaintNamedRings();
  // A frame around the items (left column, top row, right column, bottom row; -1 a header).
  void PaintFrame(const int box[4], TColor color, int width, bool handle);
  void PaintOutline();
  // The texts.
  void PaintCellValues();
  void PaintPointValues(bool xAxis);
  void PaintCounts();
  void PaintToggles();

  float X(int d) const { return tab.CellsX + d * tab.CellWidth; }
  float Y(int e) const { return tab.CellsY + e * tab.CellHeight; }
  // Shown positions along each axis: one for a reduced axis.
  int Cols() const { return x.Single ? 1 : tab.ShownCols; }
  int Rows() const { return y.Single ? 1 : tab.ShownRows; }
  // The point shown at a position.
  int ColAt(int d) const { return x.Single ? x.SingleIndex : x.First + d; }
  int RowAt(int e) const { return y.Single ? y.SingleIndex : y.First + e; }
  // The selected cells of columns c0..c1 and rows r0..r1 (inclusive, held to the sheet).
  int SelectedCells(int c0, int c1, int r0, int r1) const;
  // A title, bar or select-all box over `items` of which `selected` are selected: raised in the
  // control colour, raised in colour 5 while some are selected, sunken in colour 6 while all
  // are; the fill is the control colour in the print look.
  void SelectionBox(int left, int top, int w, int h, int selected, int items);
  TColor SelectionFill(int selected, int items) const;
  // Text in the titles' font, white and moved by (1, 1) when every item is selected.
  void TitleFont(bool allSelected);
  // The data axis' label in the titles' font, made smaller when it is wider than room; its
  // width, and the brush clear for it.
  std::string_view DataTitle(bool allSelected, int room, int* width);
  // A title's corner polygon p0, p1, p2, p3 by the selection rule, with its lit edges; with the
  // other axis reduced the edge from p0 to p1 is lit too.
  void TitlePolygon(const std::array<TPoint, 4>& corner, bool otherSingle, int selected, int items);
  // The base font size of an axis's values, and the font for them.
  int ValueSize(const CAxe& axis) const;
  void ValueFont(const CAxe& axis, int size);
  // A text centred in the box x1..x2, y1..y2, on the editor's selection when it is the edited
  // item's.
  void CentredText(float x1, float y1, float x2, float y2, std::string_view text, bool edited);

  TTabModel& tab;
  TCanvas& canvas;
  CSheet& sheet;
  CAxe& x;
  CAxe& y;
  CAxe& data;
  TSel& sel;
  // The canvas font size on entry.
  int fontSize;
};
