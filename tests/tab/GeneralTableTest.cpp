// The table painting of a general sheet, which the window's one-row curves never reach: the Y
// header, the row bars and the select-all box, named points, lambda dots, percent values,
// marks, the interpolation preview, the editor's text, the frame's clipping, the block-drag
// preview, and what the on/off map leaves out. Read from the recording canvas.
//
// The general control: 700 x 400, 8 x 5 of 20 x 12 cells; the table from (10, 56) with a
// header row of 50, the cells from (90, 121), 72.875 x 50.4 each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "RecordedCalls.h"
#include "TabFixtures.h"
#include "platform/qt/RecordingCanvas.h"
#include "support/TestPrompts.h"

namespace {

class GeneralTable : public GeneralTabTest {
 protected:
  std::vector<TCanvasCall> Paint() {
    canvas.Calls.clear();
    tab.PaintTable(canvas);
    return canvas.Calls;
  }
  std::vector<TCanvasCall> Texts(const std::string& text) const { return TextsOf(canvas, text); }
  std::vector<TCanvasCall> Rectangles(int x1, int y1, int x2, int y2) const {
    return RectanglesAt(canvas, x1, y1, x2, y2);
  }
  std::vector<TCanvasCall> LinesOf(TColor color, int width) const {
    std::vector<TCanvasCall> found;
    for (const TCanvasCall& call : canvas.Of(TCanvasOp::LineTo))
      if (call.Pen.Color == color && call.Pen.Width == width) found.push_back(call);
    return found;
  }
  float X(int d) const { return tab.CellsX + d * tab.CellWidth; }
  float Y(int e) const { return tab.CellsY + e * tab.CellHeight; }
  int Px(float v) const { return static_cast<int>(v); }
  void SelectCells(int c0, int r0, int c1, int r1) {
    TSel& sel = tab.Sheets[0].Sel;
    sel.StartCol = c0;
    sel.StartRow = r0;
    sel.SelectRange(&tab.AllRects, c1, r1);
  }

  TRecordingCanvas canvas{kGeneralTabWidth, kGeneralTabHeight};
};

TEST_F(GeneralTable, TheGeometryOfTheGeneralControl) {
  EXPECT_EQ(tab.TableY, 56);
  EXPECT_EQ(tab.ColHeaderHeight, 50);
  EXPECT_EQ(tab.CellsY, 121);
  EXPECT_EQ(tab.CellWidth, 72.875f);
  EXPECT_EQ(tab.CellHeight, 50.4f);
}

TEST_F(GeneralTable, TheYHeaderShowsItsPointsAndTitle) {
  Paint();
  // Its area box, sunken in the axis colour, beside the five shown rows.
  const std::vector<TCanvasCall> box = Rectangles(10, 121, 75, 121 + Px(5 * tab.CellHeight));
  ASSERT_EQ(box.size(), 1u);
  EXPECT_EQ(box[0].Brush.Color, 0xFFFFFFu);
  for (int r = 0; r < 5; ++r) {
    const std::string text = std::to_string(9 * r) + " %";
    const std::vector<TCanvasCall> value = Texts(text);
    ASSERT_EQ(value.size(), 1u) << text;
    EXPECT_EQ(value[0].Points[0].X, Px((10 + 74 - 7.0f * text.size()) / 2 + 2));
    EXPECT_EQ(value[0].Points[0].Y, Px((Y(r) + Y(r + 1) - 1 - 13) / 2));
  }
  EXPECT_TRUE(Texts("45 %").empty());
  // The titles in the corner: X right-aligned at the top, Y at the bottom left.
  ASSERT_EQ(Texts("RPM").size(), 1u);
  EXPECT_EQ(Texts("RPM")[0].Points[0].X, 90 - 21 - 3);
  EXPECT_EQ(Texts("RPM")[0].Points[0].Y, 56);
  ASSERT_EQ(Texts("TP").size(), 1u);
  EXPECT_EQ(Texts("TP")[0].Points[0].X, 15);
  EXPECT_EQ(Texts("TP")[0].Points[0].Y, 121 - 13 - 5);
  // The point counts: the Y count below the Y header, the X count upward beside the table.
  ASSERT_EQ(Texts("(12)").size(), 1u);
  EXPECT_EQ(Texts("(12)")[0].Points[0].X, 10 + (65 - 28) / 2);
  EXPECT_EQ(Texts("(12)")[0].Points[0].Y, Px(Y(5) + 2));
  ASSERT_EQ(Texts("(20)").size(), 1u);
  EXPECT_EQ(Texts("(20)")[0].Font.Orientation, 900);
  EXPECT_EQ(Texts("(20)")[0].Points[0].X, Px(X(8) + 2));
  // A scrolled table shows the rows from its first shown one.
  tab.Sheets[0].Y.First = 7;
  tab.UpdateVisibleRange();
  Paint();
  EXPECT_EQ(Texts("63 %").size(), 1u);
  EXPECT_TRUE(Texts("0 %").empty());
}

TEST_F(GeneralTable, BarsAndTheSelectAllBoxFollowTheSelectionRule) {
  // All of row 1: its bar is full, every column bar and the select-all box only partly.
  SelectCells(0, 1, 19, 1);
  Paint();
  const int left = 10 + 65 + 2;
  const auto barFill = [&](int top, int height) {
    const std::vector<TCanvasCall> box = Rectangles(left, top, left + 12, top + height);
    EXPECT_EQ(box.size(), 1u) << top;
    return box.empty() ? clNone : box[0].Brush.Color;
  };
  EXPECT_EQ(barFill(Px(Y(0) + 1), Px(tab.CellHeight - 1)), tab.Color);
  EXPECT_EQ(barFill(Px(Y(1) + 1), Px(tab.CellHeight - 1)), 0x808080u);
  EXPECT_EQ(barFill(56 + 50 + 2, 121 - 56 - 50 - 3), 0xC0C0C0u);
  const std::vector<TCanvasCall> column =
      Rectangles(Px(X(3) + 1), 108, Px(X(3) + 1) + Px(tab.CellWidth - 1), 120);
  ASSERT_EQ(column.size(), 1u);
  EXPECT_EQ(column[0].Brush.Color, 0xC0C0C0u);

  // In the print look every fill is the control's colour.
  tab.PrintLook = 1;
  Paint();
  EXPECT_EQ(barFill(Px(Y(1) + 1), Px(tab.CellHeight - 1)), tab.Color);
  EXPECT_EQ(barFill(56 + 50 + 2, 121 - 56 - 50 - 3), tab.Color);
}

TEST_F(GeneralTable, NamedPointsShowTheirNamesAndARefusedOneStaysEmptyWithoutABox) {
  char names[] =
      "###Coolant##Kühlmittel##Chladicí\0"
      "###A very long name of a point##x##y";
  CAxe& x = tab.Sheets[0].X;
  x.StringViews = names;
  x.Parts[0] = names;
  x.Parts[1] = names + std::strlen(names) + 1;
  x.Values[0] = 0;
  x.Values[1] = 1;
  x.Values[2] = 2;  // part 2 has no text
  x.Values[3] = 1003;
  Paint();
  x.StringViews = nullptr;
  x.Parts[0] = x.Parts[1] = nullptr;

  EXPECT_TRUE(TestPrompts().shown.empty());
  ASSERT_EQ(Texts("Coolant").size(), 1u);
  EXPECT_EQ(Texts("Coolant")[0].Font.Size, static_cast<int>(8 * 1.4));
  // 27 characters are 189 pixels in a cell of 72.875: the font shrinks in proportion.
  const std::vector<TCanvasCall> wide = Texts("A very long name of a point");
  ASSERT_EQ(wide.size(), 1u);
  EXPECT_EQ(wide[0].Font.Size, static_cast<int>((11 * 72.875f + 189 / 2) / 189));
  // The other six shown points name nothing: empty texts in the X header.
  int empty = 0;
  for (const TCanvasCall& call : Texts(""))
    if (call.Points[0].Y < tab.CellsY) ++empty;
  EXPECT_EQ(empty, 6);
  // The first two named columns ring their live row (0 here) in colour 9.
  int rings = 0;
  for (const TCanvasCall& call : canvas.Of(TCanvasOp::Ellipse))
    if (call.Pen.Color == 0x44F444 && call.Points[0].Y == Px(Y(0)) + 2) ++rings;
  EXPECT_EQ(rings, 2);
}

TEST_F(GeneralTable, LambdaDotsMarksAndPercentValues) {
  CSheet& s = tab.Sheets[0];
  s.Lambda = std::make_unique<uint8_t[]>(kMaxCells);
  s.Lambda[3 + kMaxCols * 2] = 14;
  s.Data.Marks[2 + kMaxCols * 1] = 2;
  s.X.Marks[4] = 2;
  Paint();
  const float cx = X(3) + 1 + tab.CellWidth * 0.5f;
  const float cy = Y(2) + 1 + tab.CellHeight * 0.5f;
  const float rx = tab.CellWidth * 4 / 9;
  const float ry = tab.CellHeight * 4 / 9;
  bool dot = false;
  for (const TCanvasCall& call : canvas.Of(TCanvasOp::Ellipse))
    dot |= call.Points[0].X == Px(cx - rx) && call.Points[0].Y == Px(cy - ry) &&
           call.Points[1].X == Px(cx + rx) && call.Points[1].Y == Px(cy + ry) &&
           call.Pen.Color == 0xFF00FF && call.Brush.Color == 0xFF00FF;
  EXPECT_TRUE(dot);
  // The dot's magenta has bit 0x80: its value stays black.
  for (const TCanvasCall& call : Texts(std::to_string(GeneralTabCell(0, 3, 2))))
    EXPECT_EQ(call.Font.Color, clBlack);
  // Marked items are filled yellow inside their edges.
  EXPECT_EQ(Rectangles(Px(X(2) + 1), Px(Y(1) + 1), Px(X(2) + 1) + 70, Px(Y(1) + 1) + 48).size(),
            1u);
  const std::vector<TCanvasCall> mark = Rectangles(Px(X(4) + 1), 57, Px(X(4) + 1) + 70, 57 + 48);
  ASSERT_EQ(mark.size(), 1u);
  EXPECT_EQ(mark[0].Brush.Color, clYellow);

  // Percentages of a base table: the raw values, without unit, a blank after three digits.
  s.Flags |= kSheetPercent;
  s.BaseAtGrid = std::make_unique<int32_t[]>(kMaxCells);
  s.PercentShown = 1;
  s.Data.Scale = 0.5;
  s.Data.Values[1] = 1500;
  Paint();
  EXPECT_EQ(Texts("10 ").size(), 1u);
  EXPECT_EQ(Texts("1 500").size(), 1u);
  s.PercentShown = 0;
  Paint();
  EXPECT_EQ(Texts("5").size(), 1u);
  EXPECT_EQ(Texts("750").size(), 1u);
}

TEST_F(GeneralTable, TheCornerMarkShowsTheInterpolationToCome) {
  CSheet& s = tab.Sheets[0];
  // Row 1 from column 1 to 4 over X points 20 .. 50: the inner ones would become 200 and 300.
  for (const auto& [c, v] : {std::pair{1, 100}, std::pair{2, 500}, std::pair{3, 0}, {4, 400}})
    s.Data.Values[c + kMaxCols] = v;
  SelectCells(1, 1, 4, 1);
  ASSERT_EQ(s.Sel.IsRect, 1);
  Paint();
  EXPECT_EQ(Texts("500").size(), 1u);
  EXPECT_EQ(Texts("200").size(), 0u);
  EXPECT_EQ(tab.BlockSnapshot[2 + kMaxCols], 200);
  EXPECT_EQ(tab.BlockSnapshot[3 + kMaxCols], 300);

  tab.HoverInterpolate = 1;
  Paint();
  EXPECT_TRUE(Texts("500").empty());
  ASSERT_EQ(Texts("200").size(), 1u);
  EXPECT_EQ(Texts("200")[0].Font.Color, 0x00AAAAu);
  ASSERT_EQ(Texts("300").size(), 1u);
  EXPECT_EQ(Texts("300")[0].Font.Color, 0x00AAAAu);
  // The corners keep their values and colour; so does everything outside.
  ASSERT_EQ(Texts("400").size(), 1u);
  EXPECT_EQ(Texts("400")[0].Font.Color, clBlack);
  ASSERT_EQ(Texts("21").size(), 1u);
  EXPECT_EQ(Texts("21")[0].Font.Color, clBlack);
}

TEST_F(GeneralTable, TheEditorsTextStandsInPlaceOfTheEditedValue) {
  tab.EditOpen = 1;
  tab.EditCol = 2;
  tab.EditRow = 1;
  std::strcpy(tab.EditText, "12.5");
  tab.EditSelStart = 1;
  tab.EditSelEnd = 3;
  tab.EditCaretX[1] = 7;
  tab.EditCaretX[3] = 21;
  Paint();
  const std::vector<TCanvasCall> edited = Texts("12.5");
  ASSERT_EQ(edited.size(), 1u);
  const int x = edited[0].Points[0].X;
  const int y = edited[0].Points[0].Y;
  EXPECT_EQ(x, Px((X(2) + X(3) - 1 - 28) / 2 + 2));
  // Four shown cells hold 13; the edited one shows the editor's text instead.
  EXPECT_EQ(Texts("13").size(), 3u);
  const std::vector<TCanvasCall> selection = Rectangles(x + 7, y, x + 21, y + 13);
  ASSERT_EQ(selection.size(), 1u);
  EXPECT_EQ(selection[0].Brush.Color, 0xFF8844u);

  // On an X point.
  tab.EditCol = 5;
  tab.EditRow = -1;
  Paint();
  EXPECT_TRUE(Texts("6 000 rpm").empty());
  EXPECT_EQ(Texts("12.5").size(), 1u);
}

TEST_F(GeneralTable, AFrameLosesTheEdgesThatLieOutsideTheShownCells) {
  // Columns 6 .. 10 of row 1, of which 6 and 7 are shown: no right edge, no fill handle.
  SelectCells(6, 1, 10, 1);
  Paint();
  std::vector<TCanvasCall> frame = LinesOf(clBlack, 2);
  ASSERT_EQ(frame.size(), 3u);
  const int right = Px(X(8));
  for (const TCanvasCall& line : frame)
    EXPECT_FALSE(line.Points[0].X == right && line.Points[1].X == right);
  EXPECT_TRUE(Rectangles(right - 2, Px(Y(2)) - 2, right + 3, Px(Y(2)) + 3).empty());

  // Scrolled past it on the right: nothing of it is drawn.
  tab.Sheets[0].X.First = 12;
  tab.UpdateVisibleRange();
  Paint();
  EXPECT_TRUE(LinesOf(clBlack, 2).empty());

  // With the focus the pen is 3 wide; one shown cell has all four edges and the handle.
  tab.Focused = 1;
  tab.Sheets[0].Sel.SelectOne(&tab.AllRects, 14, 2);
  Paint();
  EXPECT_EQ(LinesOf(clBlack, 3).size(), 4u);
  EXPECT_EQ(Rectangles(Px(X(3)) - 2, Px(Y(3)) - 2, Px(X(3)) + 3, Px(Y(3)) + 3).size(), 1u);
}

TEST_F(GeneralTable, ABlockDragShowsItsFrameInGrey) {
  tab.DragMode = 1;
  tab.DragRect[0] = 2;
  tab.DragRect[1] = 1;
  tab.DragRect[2] = 4;
  tab.DragRect[3] = 3;
  Paint();
  const std::vector<TCanvasCall> frame = LinesOf(clGray, 3);
  ASSERT_EQ(frame.size(), 4u);
  EXPECT_EQ(frame[0].Points[0].X, Px(X(2)));
  EXPECT_EQ(frame[0].Points[0].Y, Px(Y(1)));
  EXPECT_EQ(frame[0].Points[1].X, Px(X(5)));
  EXPECT_EQ(frame[1].Points[1].Y, Px(Y(4)));
  EXPECT_EQ(canvas.Pen.Width, 1);
}

TEST_F(GeneralTable, ASheetThatIsNotShownDrawsNothing) {
  tab.Sheets[0].Shown = 0;
  EXPECT_TRUE(Paint().empty());
}

// The on/off map draws over the grid: the table keeps its headers, titles and frame around
// header items, and leaves out the data box, the cell grid, the title boxes, the bars, the cell
// marks and values and the frame around cells.
TEST_F(TabFixture, TheOnOffMapLeavesTheCellsToItself) {
  TTabModel map(kGeneralTabWidth, kGeneralTabHeight, 0x2011, 96);
  MakeGeneralTab(map, measure);
  LoadToolPictures(map);
  EXPECT_EQ(map.RowHeaderWidth, 45);
  EXPECT_EQ(map.ViewBits & 8, 8);
  CSheet& s = map.Sheets[0];
  s.Lambda = std::make_unique<uint8_t[]>(kMaxCells);
  s.Lambda[1] = 9;
  s.Sel.StartCol = 1;
  s.Sel.StartRow = 0;
  s.Sel.SelectRange(&map.AllRects, 4, 2);
  TRecordingCanvas canvas(kGeneralTabWidth, kGeneralTabHeight);
  map.PaintTable(canvas);

  for (const TCanvasCall& call : canvas.Of(TCanvasOp::TextOut)) {
    // No cell values (the texts of digits only).
    EXPECT_FALSE(!call.Text.empty() && std::all_of(call.Text.begin(), call.Text.end(), ::isdigit))
        << call.Text;
  }
  // The labels in plain weight at 10, the values at 9.
  bool rpmTitle = false;
  for (const TCanvasCall& call : canvas.Of(TCanvasOp::TextOut)) {
    if (call.Text == "RPM") {
      rpmTitle = true;
      EXPECT_EQ(call.Font.Size, 10);
      EXPECT_FALSE(call.Font.Bold);
    }
    if (call.Text == "1 000 rpm") {
      EXPECT_EQ(call.Font.Size, 9);
      EXPECT_FALSE(call.Font.Bold);
    }
  }
  EXPECT_TRUE(rpmTitle);
  EXPECT_TRUE(canvas.Of(TCanvasOp::Polygon).empty());      // no title polygons, no corner marks
  EXPECT_TRUE(canvas.Of(TCanvasOp::WritePixels).empty());  // no dimming
  for (const TCanvasCall& call : canvas.Of(TCanvasOp::LineTo))
    EXPECT_FALSE(call.Pen.Color == clBlack && call.Pen.Width == 2);  // no frame around cells
  // The lambda dot stays.
  int dots = 0;
  for (const TCanvasCall& call : canvas.Of(TCanvasOp::Ellipse))
    dots += call.Brush.Color == 0xFF00FF;
  EXPECT_EQ(dots, 1);
  // The proportional-view hot-spot below the shown rows.
  const int left = 10 + 45 - 10;
  const int top = static_cast<int>(map.CellsY + 5 * map.CellHeight + 5);
  bool box = false;
  for (const TCanvasCall& call : canvas.Of(TCanvasOp::Rectangle))
    box |= call.Points[0].X == left && call.Points[0].Y == top && call.Points[1].X == left + 10;
  EXPECT_TRUE(box);
  const std::vector<TCanvasCall> pictures = canvas.Of(TCanvasOp::Draw);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].Points[0].X, left);
  EXPECT_EQ(pictures[0].Points[0].Y, top);

  // A frame around X points is drawn also over the map.
  s.Sel.SelectOne(&map.AllRects, 2, -1);
  canvas.Calls.clear();
  map.PaintTable(canvas);
  int frame = 0;
  for (const TCanvasCall& call : canvas.Of(TCanvasOp::LineTo))
    frame += call.Pen.Color == clBlack && call.Pen.Width == 2;
  EXPECT_EQ(frame, 4);
}

// Without header buttons the table shows the graph toggle below its rows.
TEST_F(TabFixture, WithoutHeaderButtonsTheTableShowsItsGraphToggle) {
  TTabModel plain(kGeneralTabWidth, kGeneralTabHeight, 0x30, 96);
  MakeGeneralTab(plain, measure);
  LoadToolPictures(plain);
  ASSERT_EQ(plain.ViewBits, 1);
  TRecordingCanvas canvas(kGeneralTabWidth, kGeneralTabHeight);
  plain.PaintTable(canvas);
  const std::vector<TCanvasCall> pictures = canvas.Of(TCanvasOp::Draw);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].Points[0].X, 0);
  EXPECT_EQ(pictures[0].Points[0].Y, static_cast<int>(plain.CellsY + 5 * plain.CellHeight - 2));
  EXPECT_EQ(pictures[0].Points[1].X, 12);
}

}  // namespace
