#pragma once
// The texts that the curve control puts on the clipboard: the copied part of a sheet, the whole
// table as a tab-separated grid, and the sheet text of its private format, which carries the
// axis names and sizes along. Fields are separated by TAB and lines by LF, without an LF after
// the last line. The texts grow to fit: a table is never cut.
#include <string>

struct CSheet;

// A sheet shows percentages: a percent-of-base sheet with its base on the grid, switched to the
// percent display.
bool ShowsPercent(const CSheet& sheet);

// The columns and rows of the whole table: the axes' counts, and for the on/off map (onOffMap)
// one more of each, the cells beyond the last point, as long as the arrays hold them.
int TableCols(const CSheet& sheet, bool onOffMap);
int TableRows(const CSheet& sheet, bool onOffMap);

// The text of X point i, Y point i and cell (col, row) as the clipboard writes them: without
// unit, named points by their name in the current language, cells of a percent display as the
// percentages.
std::string XField(CSheet& sheet, int i);
std::string YField(CSheet& sheet, int i);
std::string CellField(CSheet& sheet, int col, int row);

// The selected items of the sheet: the bounding box of the selected cells (an empty field for
// an unselected cell, only the single index of a reduced axis), or the X values of the selected
// columns on one line, or the Y values of the selected rows one per line. Empty without a
// selection.
std::string SelectionText(CSheet& sheet);
// The whole table as a grid, reduced by the single axes: the X values on the first line (unless
// X is single), then per row its Y value (unless Y is single) and its cells.
std::string TableText(CSheet& sheet, bool onOffMap);
// The private sheet text: the English label, the three short names, the sizes, the single axes,
// then every X value and every row with its Y value and cells.
std::string SheetText(CSheet& sheet, bool onOffMap);

// The Czech interface writes a decimal comma: every "." becomes "," while LngIndex is 2.
void LocalizeDecimals(std::string& text);
