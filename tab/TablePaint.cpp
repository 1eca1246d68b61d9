// The table view's frame: the interpolation preview, the scroll bars, the area boxes, the grid,
// the two axis titles in the corner, the select-all box and the selection bars.
#include "tab/TablePaint.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "foundation/LangText.h"
#include "tab/DrawPrimitives.h"
#include "tab/Interpolate.h"

namespace {

// The limit counts bytes, not characters; Shortened backs up when it would cut a character in two.
constexpr size_t kShortTextChars = 127;

// Truncates toward zero, not down, so -0.5 becomes 0. The mouse targets are rounded the same way,
// and a change here would move the drawing off them.
int Trunc(float v) {
  return static_cast<int>(v);
}

// The pen is left standing at `to`; TitlePolygon relies on that to continue the stroke with a bare
// LineTo.
void Line(TCanvas& canvas, const TPoint& from, const TPoint& to) {
  canvas.MoveTo(from.X, from.Y);
  canvas.LineTo(to.X, to.Y);
}

// Counts an item for any set flag, so points inside a rubber band not yet committed count as well.
// The callers clamp `count` to the flag array's size.
int SelectedPoints(const uint16_t* flags, int count) {
  int n = 0;
  for (int i = 0; i < count; ++i) n += flags[i] != 0;
  return n;
}

}  // namespace

// The result points into `text` and is valid only as long as that is. Null gives an empty view.
std::string_view Shortened(const char* text) {
  if (!text) return {};
  // Looking one byte past the limit tells a text of exactly 127 bytes, which stays whole, from a
  // longer one.
  size_t length = strnlen(text, kShortTextChars + 1);
  if (length > kShortTextChars) {
    // Steps back over UTF-8 continuation bytes to a lead byte. If a three-byte character fills
    // bytes 125 to 127, length goes 127, 126, 125 and the whole character is dropped.
    length = kShortTextChars;
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
  }
  return std::string_view(text, length);
}

// A black square of five pixels centred on (x, y), set off by white strokes one pixel outside its
// left and top sides. The pen colour is not put back.
void DrawFillHandle(TCanvas& canvas, int x, int y) {
  canvas.Pen.Color = clWhite;
  canvas.MoveTo(x - 3, y - 1);
  canvas.LineTo(x - 3, y + 2);
  canvas.MoveTo(x - 1, y - 3);
  canvas.LineTo(x + 2, y - 3);
  FillBox(canvas, x - 2, y - 2, 5, 5, clBlack);
}

void TTabModel::PaintTable(TCanvas& canvas) {
  // This test has to come before the painter is built, since its constructor dereferences
  // CurSheet.
  if (!CurSheet || !CurSheet->Shown) return;
  TTablePaint(*this, canvas).Run();
}

// The font size is taken here, before a title changes it, so that Run can return to it after the
// titles and again at the end.
TTablePaint::TTablePaint(TTabModel& model, TCanvas& target)
    : tab(model),
      canvas(target),
      sheet(*model.CurSheet),
      x(sheet.X),
      y(sheet.Y),
      data(sheet.Data),
      sel(sheet.Sel),
      fontSize(target.Font.Size) {}

// Paints from back to front, so a later step covers an earlier one: the selection frame lies over
// grid and bars, and a drag's target frame over the selection's. The steps share the canvas and
// leave pen, brush and font changed, which is why the state is reset between them.
void TTablePaint::Run() {
  const bool map = (tab.Style & kStyleCheckMap) != 0;
  FillPreview();
  tab.HScroll.Paint(canvas);
  tab.VScroll.Paint(canvas);
  if (!tab.PrintLook) PaintAreaBoxes();
  PaintGrid();
  PaintXTitle();
  // The title leaves the brush clear for its text; the same holds after the Y title.
  canvas.Brush.Style = TBrushStyle::Solid;
  PaintYTitle();
  canvas.Brush.Style = TBrushStyle::Solid;
  canvas.Font.Color = clBlack;
  canvas.Font.Bold = false;
  // A data title may have shrunk the font to fit its box.
  canvas.Font.Size = fontSize;
  if (!map) PaintBars();
  PaintMarks();
  PaintLambdaDots();
  PaintLiveRings();
  PaintNamedRings();
  // -1 is a header and still gets a frame; a smaller value means there is no box to frame.
  if (sel.Box[0] >= -1) PaintFrame(sel.Box, clBlack, tab.Focused ? 3 : 2, true);
  if (sel.Count > 1) PaintOutline();
  if (tab.DragMode) PaintFrame(tab.DragRect, clGray, 3, false);
  if (!map) PaintCellValues();
  if (!x.Single) PaintPointValues(true);
  if (!y.Single) PaintPointValues(false);
  canvas.Font = TFont{clBlack, fontSize, false, false, 0};
  canvas.Brush.Style = TBrushStyle::Solid;
  PaintCounts();
  tab.PaintSpin(canvas);
  PaintToggles();
  canvas.Font = TFont{clBlack, fontSize, false, false, 0};
  canvas.Pen.Width = 1;
  canvas.Brush.Style = TBrushStyle::Solid;
}

// The preview of "Interpolate" over the selection's rectangle, in the block snapshot: shown
// while the mouse rests on a corner mark. Without a rectangle it is a plain copy.
void TTablePaint::FillPreview() {
  // Snapshot rows lie kMaxCols apart whatever the sheet's size. Axis points are laid out along row
  // 0, for the X axis and the Y axis alike.
  int32_t* preview = tab.BlockSnapshot.get();
  const int cols = std::clamp(x.Count, 0, kMaxCols);
  const int rows = std::clamp(y.Count, 0, kMaxRows);
  if (sel.Box[1] == -1) {
    if (x.Values) std::copy_n(x.Values.get(), cols, preview);
    InterpolateRect(preview, kMaxCols, nullptr, nullptr, sel.Rect[0], 0, sel.Rect[1], 0);
  } else if (sel.Box[0] == -1) {
    if (y.Values) std::copy_n(y.Values.get(), rows, preview);
    // Y points run along the snapshot's row, so the rectangle's top and bottom rows are passed as
    // columns: rows 2 to 5 become columns 2 to 5 of row 0.
    InterpolateRect(preview, kMaxCols, nullptr, nullptr, sel.Rect[2], 0, sel.Rect[3], 0);
  } else if (data.Values) {
    for (int r = 0; r < rows; ++r)
      std::copy_n(&data.Values[r * kMaxCols], cols, &preview[r * kMaxCols]);
    // Rect holds left, right, top, bottom, while the call takes the left top corner and then the
    // right bottom one, hence the order 0, 2, 1, 3.
    InterpolateRect(preview, kMaxCols, x.InterpByValue ? x.Values.get() : nullptr,
                    y.InterpByValue ? y.Values.get() : nullptr, sel.Rect[0], sel.Rect[2],
                    sel.Rect[1], sel.Rect[3]);
  }
}

// The bitmap starts one pixel inside the box so that the border stays visible; (ox, oy) sets the
// phase of its tiling.
void TTablePaint::PaintAreaBox(const CAxe& axis, int left, int top, int w, int h, int ox, int oy) {
  DrawBox3D(canvas, left, top, w, h, 1, axis.Color, tab.Colors[1], tab.Colors[0]);
  if (axis.Bitmap) TileBitmap(canvas, *axis.Bitmap, left + 1, top + 1, left + w, top + h, ox, oy);
}

void TTablePaint::PaintAreaBoxes() {
  const int width = Trunc(Cols() * tab.CellWidth);
  const int height = Trunc(Rows() * tab.CellHeight);
  // Ties the pattern to the cells so that it scrolls with them. With First 3, CellWidth 40 and
  // CellsX 60, ox is 60, and pixel 60 plus ox is 120, three columns from the start. Across a
  // header the phase is fixed at the first pixel inside its border.
  const int ox = Trunc(x.First * tab.CellWidth - tab.CellsX);
  const int oy = Trunc(y.First * tab.CellHeight - tab.CellsY);
  if (!x.Single)
    PaintAreaBox(x, tab.CellsX, tab.TableY, width, tab.ColHeaderHeight, ox, -(tab.TableY + 1));
  if (!y.Single)
    PaintAreaBox(y, tab.TableX, tab.CellsY, tab.RowHeaderWidth, height, -(tab.TableX + 1), oy);
  if (!(tab.Style & kStyleCheckMap))
    PaintAreaBox(data, tab.CellsX, tab.CellsY, width, height, ox, oy);
}

// Draws only the lines between items, so four shown columns get three; the outer edges belong to
// the area boxes. Each line is broken between header and cells, where the selection bars lie.
void TTablePaint::PaintGrid() {
  const bool map = (tab.Style & kStyleCheckMap) != 0;
  canvas.Pen.Color = tab.Colors[2];
  for (int d = 1; d < Cols(); ++d) {
    const int at = Trunc(X(d));
    Line(canvas, {at, tab.TableY}, {at, tab.TableY + tab.ColHeaderHeight});
    if (!map) Line(canvas, {at, tab.CellsY}, {at, Trunc(Y(Rows()))});
  }
  for (int e = 1; e < Rows(); ++e) {
    const int at = Trunc(Y(e));
    Line(canvas, {tab.TableX, at}, {tab.TableX + tab.RowHeaderWidth, at});
    if (!map) Line(canvas, {tab.CellsX, at}, {Trunc(X(Cols())), at});
  }
}

// Both ends are inclusive and are held inside the flag array; a reversed range counts 0. Cells in
// an uncommitted rubber band count too.
int TTablePaint::SelectedCells(int c0, int c1, int r0, int r1) const {
  int n = 0;
  for (int r = std::max(r0, 0); r <= std::min(r1, kMaxRows - 1); ++r)
    for (int c = std::max(c0, 0); c <= std::min(c1, kMaxCols - 1); ++c)
      n += sel.CellFlags[r * kMaxCols + c] != 0;
  return n;
}

// The selection rule: none selected gives the table's colour, some Colors[5], all Colors[6].
// Testing for zero first keeps an axis without items from passing as fully selected.
TColor TTablePaint::SelectionFill(int selected, int items) const {
  if (tab.PrintLook || selected == 0) return tab.Color;
  return selected < items ? tab.Colors[5] : tab.Colors[6];
}

void TTablePaint::SelectionBox(int left, int top, int w, int h, int selected, int items) {
  DrawBox3D(canvas, left, top, w, h, selected > 0 && selected >= items ? 1 : 0,
            SelectionFill(selected, items), tab.Colors[1], tab.Colors[0]);
}

// The sign of LabelFontSize carries the weight: 9 is size 9 bold, -9 is size 9 regular.
void TTablePaint::TitleFont(bool allSelected) {
  canvas.Font.Size = std::abs(sheet.LabelFontSize);
  canvas.Font.Bold = sheet.LabelFontSize >= 0;
  canvas.Font.Color = allSelected ? clWhite : clBlack;
}

// Besides returning the text, this leaves the canvas ready for it, with the fitted font and a
// clear brush, so the caller must draw before changing either.
std::string_view TTablePaint::DataTitle(bool allSelected, int room, int* width) {
  TitleFont(allSelected);
  const std::string_view text = Shortened(LangText(data.Label, -1, sizeof data.Label));
  *width = tab.MeasureText(canvas, text);
  if (*width > room) {
    // Multiplying first keeps the integer division from giving 0: size 10 with room 60 and width
    // 80 becomes 7. The width is measured again because the callers centre by it.
    canvas.Font.Size = canvas.Font.Size * room / *width;
    *width = tab.MeasureText(canvas, text);
  }
  canvas.Brush.Style = TBrushStyle::Clear;
  return text;
}

// The corners must come in this order: p3 to p0 is the outer edge, p3 to p2 to p1 are the inner
// ones, and p0 to p1 is the diagonal shared with the other title. The diagonal is lit only when
// the other axis is reduced, as it is then a straight outer side.
void TTablePaint::TitlePolygon(const std::array<TPoint, 4>& corner, bool otherSingle, int selected,
                               int items) {
  const auto& [p0, p1, p2, p3] = corner;
  canvas.Brush.Color = SelectionFill(selected, items);
  canvas.Brush.Style = TBrushStyle::Solid;
  canvas.Pen.Color = tab.Colors[1];
  canvas.Polygon(corner);
  // Lit on the outer edges while raised, on the inner ones while every item is selected.
  canvas.Pen.Color = tab.Colors[0];
  if (selected > 0 && selected >= items) {
    Line(canvas, p3, p2);
    canvas.LineTo(p1.X, p1.Y);
  } else {
    Line(canvas, p3, p0);
    if (otherSingle) canvas.LineTo(p1.X, p1.Y);
  }
}

// The corner above the Y header names the X axis: a polygon by the selection rule over the X
// points, or with a reduced X axis a box over its one column of cells titled by the data axis.
void TTablePaint::PaintXTitle() {
  const bool map = (tab.Style & kStyleCheckMap) != 0;
  if (x.Single) {
    const int items = y.Count;
    const int selected = SelectedCells(x.SingleIndex, x.SingleIndex, 0, y.Count - 1);
    const bool all = selected > 0 && selected >= items && !map;
    const int left = tab.TableX + tab.RowHeaderWidth + 2;
    const int width = Trunc(tab.CellsX + tab.CellWidth - left);
    if (!map) SelectionBox(left, tab.CellsY - 30, width, 28, selected, items);
    int textWidth = 0;
    const std::string_view text = DataTitle(all, width - 4, &textWidth);
    if (map) return;
    const int shift = all ? 1 : 0;
    // Adding the box's two edges, taking off the text width and halving centres the text. A fully
    // selected box moves its text one pixel right and down, as if pressed in.
    canvas.TextOut(Trunc((left + tab.CellsX + tab.CellWidth - textWidth) * 0.5f) + shift,
                   (2 * tab.CellsY - 31 - tab.MeasureLine(canvas)) / 2 + shift, text);
    return;
  }

  const int items = x.Count;
  const int selected = SelectedPoints(sel.ColFlags, std::clamp(x.Count, 0, kMaxCols));
  const bool all = selected > 0 && selected >= items;
  const int bottom = tab.TableY + tab.ColHeaderHeight - 1;
  TPoint p0{tab.TableX + 2, tab.TableY};
  TPoint p1{tab.TableX + tab.RowHeaderWidth + 1, bottom};
  const TPoint p2{tab.CellsX - 1, bottom};
  const TPoint p3{tab.CellsX - 1, tab.TableY};
  // A reduced Y axis has no title to share the corner with, so the slanted side becomes upright
  // and the polygon a rectangle. With TableX 0 and RowHeaderWidth 50, the x values 2 and 51 both
  // become 1.
  if (y.Single) p0.X = p1.X = tab.TableX + 1;
  if (!map) TitlePolygon({p0, p1, p2, p3}, y.Single, selected, items);
  TitleFont(all && !map);
  const std::string_view text = Shortened(LangText(x.Label, -1, sizeof x.Label));
  const int textWidth = tab.MeasureText(canvas, text);
  // Set against the top right, where this half of the split corner is widest; a rectangle has its
  // title centred instead.
  int tx = tab.CellsX - textWidth - 3;
  int ty = tab.TableY;
  if (y.Single && !map) {
    tx = (p0.X + p3.X - textWidth) / 2;
    ty = (p0.Y + p1.Y - tab.MeasureLine(canvas)) / 2;
  }
  const int shift = all && !map ? 1 : 0;
  canvas.Brush.Style = TBrushStyle::Clear;
  canvas.TextOut(tx + shift, ty + shift, text);
}

// The Y header's title below the corner: a polygon by the selection rule over the Y points, or
// with a reduced Y axis a box beside its one row of cells titled by the data axis.
void TTablePaint::PaintYTitle() {
  const bool map = (tab.Style & kStyleCheckMap) != 0;
  if (y.Single) {
    const int items = x.Count;
    const int selected = SelectedCells(0, x.Count - 1, y.SingleIndex, y.SingleIndex);
    const bool all = selected > 0 && selected >= items && !map;
    const int top = tab.TableY + tab.ColHeaderHeight + 2;
    const int width = tab.CellsX - tab.TableX - 2;
    if (!map)
      SelectionBox(tab.TableX, top, width, Trunc(tab.CellsY + tab.CellHeight - top), selected,
                   items);
    int textWidth = 0;
    const std::string_view text = DataTitle(all, width - 4, &textWidth);
    if (map) return;
    const int shift = all ? 1 : 0;
    canvas.TextOut((tab.CellsX + tab.TableX - textWidth) / 2 + shift,
                   Trunc(tab.CellsY + (tab.CellHeight - tab.MeasureLine(canvas)) * 0.5f) + shift,
                   text);
    return;
  }

  const int items = y.Count;
  const int selected = SelectedPoints(sel.RowFlags, std::clamp(y.Count, 0, kMaxRows));
  const bool all = selected > 0 && selected >= items;
  const int right = tab.TableX + tab.RowHeaderWidth - 1;
  TPoint p0{tab.TableX, tab.TableY + 2};
  TPoint p1{right, tab.TableY + tab.ColHeaderHeight + 1};
  const TPoint p2{right, tab.CellsY - 1};
  const TPoint p3{tab.TableX, tab.CellsY - 1};
  // With X reduced the slanted side becomes level, 30 pixels above the cells, in line with the top
  // of the data title box that PaintXTitle draws.
  if (x.Single) p0.Y = p1.Y = tab.CellsY - 30;
  if (!map) TitlePolygon({p0, p1, p2, p3}, x.Single, selected, items);
  TitleFont(all && !map);
  const std::string_view text = Shortened(LangText(y.Label, -1, sizeof y.Label));
  const int textWidth = tab.MeasureText(canvas, text);
  const int textHeight = tab.MeasureLine(canvas);
  // Set against the bottom left, the widest part of this half and away from the X title.
  int tx = tab.TableX + 5;
  int ty = tab.CellsY - textHeight - 5;
  if (x.Single && !map) {
    tx = (p0.X + p1.X - textWidth) / 2;
    ty = (p0.Y + p3.Y - textHeight) / 2;
  }
  const int shift = all && !map ? 1 : 0;
  canvas.Brush.Style = TBrushStyle::Clear;
  canvas.TextOut(tx + shift, ty + shift, text);
}

// The select-all box over every cell, a bar over each shown column and one beside each shown
// row, each by the selection rule over its cells.
void TTablePaint::PaintBars() {
  // The bars fill the strips between headers and cells, with a gap at both sides: for TableX 0,
  // RowHeaderWidth 50 and CellsX 60 they start at 52 and are 7 wide.
  const int barsLeft = tab.TableX + tab.RowHeaderWidth + 2;
  const int barsTop = tab.TableY + tab.ColHeaderHeight + 2;
  const int barsWidth = tab.CellsX - tab.TableX - tab.RowHeaderWidth - 3;
  const int barsHeight = tab.CellsY - tab.TableY - tab.ColHeaderHeight - 3;
  // With a reduced axis the data title box takes this place.
  if (!x.Single && !y.Single)
    SelectionBox(barsLeft, barsTop, barsWidth, barsHeight,
                 SelectedCells(0, x.Count - 1, 0, y.Count - 1), x.Count * y.Count);
  if (!x.Single) {
    // A bar counts its whole column, rows scrolled out of view included, but only the one shown
    // cell beside a reduced axis. RightClickItem tests the same range, so the two should change
    // together.
    const int r0 = y.Single ? y.SingleIndex : 0;
    const int r1 = y.Single ? y.SingleIndex : y.Count - 1;
    for (int d = 0; d < Cols(); ++d) {
      const int c = ColAt(d);
      // One pixel in from the column's edge and one narrower than the cell, which leaves a gap
      // between neighbouring bars.
      SelectionBox(Trunc(X(d) + 1), barsTop, Trunc(tab.CellWidth - 1), barsHeight,
                   SelectedCells(c, c, r0, r1), r1 - r0 + 1);
    }
  }
  if (!y.Single) {
    const int c0 = x.Single ? x.SingleIndex : 0;
    const int c1 = x.Single ? x.SingleIndex : x.Count - 1;
    for (int e = 0; e < Rows(); ++e) {
      const int r = RowAt(e);
      SelectionBox(barsLeft, Trunc(Y(e) + 1), barsWidth, Trunc(tab.CellHeight - 1),
                   SelectedCells(c0, c1, r, r), c1 - c0 + 1);
    }
  }
}
