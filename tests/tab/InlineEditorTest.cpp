// The inline editor through the model's calls: the text it opens with, where it stands over the
// item, and what a committed text stores on the window's curves and the general control.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "HandLayout.h"
#include "TabFixtures.h"
#include "platform/qt/CanvasFont.h"
#include "platform/qt/RecordingCanvas.h"

namespace {

constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();
constexpr int32_t kInt32Min = std::numeric_limits<int32_t>::min();

// Opens the editor on an item without its value, puts `text` in as if typed, and commits it.
int Type(TTabModel& tab, int col, int row, const char* text) {
  tab.BeginEdit(col, row, 1);
  std::snprintf(tab.EditText, sizeof tab.EditText, "%s", text);
  return tab.CommitEdit();
}

// The text that the editor opens with on an item.
std::string Opened(TTabModel& tab, int col, int row) {
  tab.BeginEdit(col, row, 0);
  const std::string text = tab.EditText;
  tab.EditOpen = 0;
  return text;
}

// The rpm points of the window's curve A before any edit: 1,000 to 15,000 rpm.
std::vector<int32_t> PresetPoints() {
  std::vector<int32_t> points;
  for (int i = 1; i <= kAdvanceCurvePoints; ++i) points.push_back(10 * i);
  return points;
}

std::vector<int32_t> Points(const CSheet& sheet) {
  return std::vector<int32_t>(sheet.X.Values.get(), sheet.X.Values.get() + sheet.X.Count);
}

class WindowEditor : public WindowTabTest {
 protected:
  void SetUp() override {
    WindowTabTest::SetUp();
    LayOutByHand(tab);
  }
  CSheet& curveA = tab.Sheets[0];
};

TEST(InlineEditor, TypedRpmPointsAreRoundedAndPushTheirNeighbours) {
  struct Case {
    int col;
    const char* text;
    // Points that differ from the preset: index, raw value.
    std::vector<std::pair<int, int32_t>> changed;
    const char* shown;
  };
  std::vector<std::pair<int, int32_t>> raisedTail;
  for (int i = 2; i < kAdvanceCurvePoints; ++i) raisedTail.emplace_back(i, 236 + i);
  const Case cases[] = {
      {0, "2600", {{0, 26}, {1, 27}}, "2 600"},
      // 26.5 hundreds round away from zero.
      {0, "2 650", {{0, 27}, {1, 28}}, "2 700"},
      {0, "2 649", {{0, 26}, {1, 27}}, "2 600"},
      // 0.026 hundreds store 0, which the re-validation raises to the axis minimum.
      {0, "2,6", {{0, 3}}, "300"},
      {2, "25000", raisedTail, "23 800"},
      {4, "5 000", {}, "5 000"},
  };
  for (const Case& c : cases) {
    FixedWidthMeasure measure;
    TTabModel tab{kAdvanceCurvesWidth, kAdvanceCurvesHeight, kAdvanceCurvesStyle, 96};
    MakeWindowTab(tab, measure);
    int changes = 0;
    tab.OnChange = [&] { ++changes; };
    std::vector<int32_t> expected = PresetPoints();
    for (const auto& [index, raw] : c.changed) expected[index] = raw;

    EXPECT_EQ(Type(tab, c.col, -1, c.text), 1) << c.text;
    EXPECT_EQ(Points(tab.Sheets[0]), expected) << c.text;
    EXPECT_EQ(Opened(tab, c.col, -1), c.shown) << c.text;
    EXPECT_EQ(changes, 1) << c.text;
    EXPECT_EQ(tab.ChangeCode, 0) << c.text;
    EXPECT_TRUE(tab.RepaintFlags & 2) << c.text;
    // Curve B is not touched.
    EXPECT_EQ(Points(tab.Sheets[1]), PresetPoints()) << c.text;
  }
}

TEST_F(WindowEditor, TheSecondPointFollowsTheFirstAndShowsIt) {
  Type(tab, 0, -1, "2 650");
  EXPECT_EQ(Opened(tab, 1, -1), "2 800");
}

// The number read from a cell's text, stored rounded and then held within the data range.
TEST_F(WindowEditor, TypedCellsAreReadWithoutBlanksAndHeldInTheDataRange) {
  struct Case {
    const char* text;
    int32_t minRaw, maxRaw;
    int32_t stored;
  };
  const Case cases[] = {
      {"12", 0, 60, 12},
      {"1  500", 0, 5000, 1500},
      {"1  500", 0, 60, 60},
      {"1\t500", 0, 5000, 1500},
      {"-1,5", -10, 60, -2},
      {"-1,5", 0, 60, 0},
      {"7.5", 0, 60, 8},
      {"7,49", 0, 60, 7},
      {"1,5,5", 0, 60, 2},
      {"+4", 0, 60, 4},
      {"9x", 0, 60, 9},
      // Far beyond 32 bits: held at the largest raw value before it becomes an integer.
      {"99999999999", 0, 60, 60},
      {"99999999999", kInt32Min, kInt32Max, kInt32Max},
      {"-99999999999", kInt32Min, kInt32Max, kInt32Min},
  };
  for (const Case& c : cases) {
    curveA.Data.MinRaw = c.minRaw;
    curveA.Data.MaxRaw = c.maxRaw;
    changes = 0;
    EXPECT_EQ(Type(tab, 3, 0, c.text), 1) << c.text;
    EXPECT_EQ(curveA.Data.Values[3], c.stored) << c.text;
    EXPECT_EQ(changes, 1) << c.text;
    EXPECT_EQ(tab.EditOpen, 0);
  }
  // The other cells keep the preset's 10 degrees.
  EXPECT_EQ(curveA.Data.Values[2], 10);
  EXPECT_EQ(curveA.Data.Values[4], 10);
}

TEST_F(WindowEditor, ATextWithoutANumberStoresNothing) {
  for (const char* text : {"", "   ", "abc", "-", ".", ",", "+-1", "nan", "inf", "1e999"}) {
    tab.RepaintFlags = 0;
    EXPECT_EQ(Type(tab, 3, 0, text), 0) << text;
    EXPECT_EQ(tab.EditOpen, 0) << text;
    EXPECT_EQ(curveA.Data.Values[3], 10) << text;
    EXPECT_EQ(tab.RepaintFlags & 2, 0u) << text;
    EXPECT_EQ(tab.ChangeCode, 0) << text;
    EXPECT_EQ(tab.ChangeKinds, 0) << text;
  }
  EXPECT_EQ(changes, 0);
}

TEST_F(WindowEditor, NothingIsStoredWhereTheItemCannotTakeIt) {
  // The one row of the curves is no point of its own to edit.
  ASSERT_EQ(curveA.Y.Editable, 0);
  const int32_t row = curveA.Y.Values[0];
  EXPECT_EQ(Type(tab, -1, 0, "5"), 0);
  EXPECT_EQ(curveA.Y.Values[0], row);
  // A data axis that is not editable.
  curveA.Data.Editable = 0;
  EXPECT_EQ(Type(tab, 3, 0, "5"), 0);
  EXPECT_EQ(curveA.Data.Values[3], 10);
  curveA.Data.Editable = 1;
  // A scale of 0 gives no finite raw value.
  curveA.Data.Scale = 0.0;
  EXPECT_EQ(Type(tab, 3, 0, "5"), 0);
  EXPECT_EQ(curveA.Data.Values[3], 10);
  curveA.Data.Scale = 1.0;
  // A point beyond the curve's count.
  EXPECT_EQ(Type(tab, kAdvanceCurvePoints, -1, "5000"), 0);
  EXPECT_EQ(Type(tab, 50, 0, "5"), 0);
  // A closed editor.
  EXPECT_EQ(tab.CommitEdit(), 0);
  EXPECT_EQ(changes, 0);
}

TEST(InlineEditor, PercentCellsOpenAndStoreAsPercentages) {
  FixedWidthMeasure measure;
  TTabModel tab{500, 200, 0x11, 96};
  tab.TextMeasure = &measure;
  tab.AddSheet("###P##P##P", "RPM", "TP", "VE", 3, 1, kSheetPercent);
  tab.SetAxes(0, 0x4, "VE", "%", 0, 1000, 0.5, 0, nullptr, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr);
  tab.SelectSheet(0);
  CSheet& s = tab.Sheets[0];
  s.Data.Values[1] = 43;
  // Absolute values: raw x scale, in steps of the divisor.
  EXPECT_EQ(Opened(tab, 1, 0), "21.5");
  s.Data.Divisor = 4.0;
  EXPECT_EQ(Opened(tab, 1, 0), "20");
  s.Data.Divisor = 1.0;
  EXPECT_EQ(Type(tab, 1, 0, "37,6"), 1);
  EXPECT_EQ(s.Data.Values[1], 75);
  // Percentages: the raw value itself.
  s.PercentShown = 1;
  EXPECT_EQ(Opened(tab, 1, 0), "75");
  EXPECT_EQ(Type(tab, 1, 0, "37,6"), 1);
  EXPECT_EQ(s.Data.Values[1], 38);
}

TEST_F(GeneralTabTest, TheEditorOpensWithTheItemsValueOrEmpty) {
  LayOutByHand(tab);
  tab.BeginEdit(2, -1, 0);
  EXPECT_STREQ(tab.EditText, "3 000");
  EXPECT_EQ(tab.EditOpen, 1);
  EXPECT_EQ(tab.EditCol, 2);
  EXPECT_EQ(tab.EditRow, -1);
  EXPECT_EQ(tab.EditCaret, 5);
  EXPECT_EQ(tab.EditSelStart, 0);
  EXPECT_EQ(tab.EditSelEnd, 0);
  EXPECT_EQ(Opened(tab, -1, 3), "27");
  EXPECT_EQ(Opened(tab, 4, 2), "16");
  tab.BeginEdit(4, 2, 1);
  EXPECT_STREQ(tab.EditText, "");
  EXPECT_EQ(tab.EditCaret, 0);
  // A Y point of the general control is editable.
  tab.EditOpen = 0;
  EXPECT_EQ(Type(tab, -1, 3, "30"), 1);
  EXPECT_EQ(tab.Sheets[0].Y.Values[3], 30);
}

// With the fixed-width measure every character is 7 pixels wide and a line 13 high; the
// hand-made layout has cells of 50.5 x 20 pixels from (90, 71) under a 20-pixel X header at y 36
// and the 65-pixel Y header at x 10.
TEST_F(GeneralTabTest, TheTextIsCentredOnItsItemInALargeBoldFont) {
  LayOutByHand(tab);
  struct Case {
    int col, row, firstCol;
    const char* text;
    int left, top;
  };
  const Case cases[] = {
      // X point: columns 191 .. 240 (50.5 x 3 + 90 - 1 truncated), header 36 .. 55.
      {2, -1, 0, "3 000", (191 + 240 - 35) / 2, (36 + 55 - 13) / 2},
      {2, -1, 1, "3 000", (140 + 190 - 35) / 2, (36 + 55 - 13) / 2},
      // Y point: header 10 .. 74, row 131 .. 150.
      {-1, 3, 0, "27", (10 + 74 - 14) / 2, (131 + 150 - 13) / 2},
      // Cell: columns 292 .. 341, row 111 .. 130.
      {4, 2, 0, "16", (292 + 341 - 14) / 2, (111 + 130 - 13) / 2},
  };
  for (const Case& c : cases) {
    tab.CurSheet->X.First = c.firstCol;
    tab.CaretPhase = 5;
    tab.BeginEdit(c.col, c.row, 0);
    ASSERT_STREQ(tab.EditText, c.text);
    EXPECT_EQ(tab.EditTextLeft, c.left) << c.text;
    EXPECT_EQ(tab.EditTextTop, c.top) << c.text;
    const int n = static_cast<int>(std::string(c.text).size());
    EXPECT_EQ(tab.EditTextWidth, 7 * n);
    EXPECT_EQ(tab.EditTextHeight, 13);
    EXPECT_EQ(tab.CaretX, c.left + 7 * n);
    EXPECT_EQ(tab.CaretY, c.top);
    EXPECT_EQ(tab.CaretHeight, 13);
    EXPECT_EQ(tab.CaretWidth, 2);
    EXPECT_EQ(tab.CaretPhase, 0);
    for (int i = 0; i <= n; ++i) EXPECT_EQ(tab.EditCaretX[i], 7 * i) << c.text << " " << i;
  }
  // 1.4 x the canvas's 8 points, bold; the canvas keeps its own font.
  EXPECT_EQ(measure.LastFont.Size, 11);
  EXPECT_TRUE(measure.LastFont.Bold);
  EXPECT_EQ(tab.OffscreenBitmap.Canvas().Font.Size, 8);
  EXPECT_FALSE(tab.OffscreenBitmap.Canvas().Font.Bold);

  // The caret follows its index, held within the text.
  tab.EditCaret = 1;
  tab.LayoutEditor();
  EXPECT_EQ(tab.CaretX, tab.EditTextLeft + 7);
  tab.EditCaret = 40;
  tab.LayoutEditor();
  EXPECT_EQ(tab.CaretX, tab.EditTextLeft + 14);
  // A closed editor is not laid out.
  tab.EditOpen = 0;
  tab.EditCaret = 0;
  tab.LayoutEditor();
  EXPECT_EQ(tab.CaretX, tab.EditTextLeft + 14);
}

TEST_F(GeneralTabTest, ATextWiderThanItsItemStandsLeftOfItHalvedTowardZero) {
  LayOutByHand(tab);
  tab.CellsX = 0;
  tab.BeginEdit(0, 2, 1);
  std::snprintf(tab.EditText, sizeof tab.EditText, "%s", "1234567890123456");
  tab.LayoutEditor();
  // Columns 0 .. 49 and 112 pixels of text: -63 / 2.
  EXPECT_EQ(tab.EditTextLeft, -31);
}

TEST_F(WindowEditor, ACellOfTheOneRowStandsInTheTableRow) {
  tab.BeginEdit(3, 0, 0);
  ASSERT_STREQ(tab.EditText, "10");
  // Columns 241 .. 291 (50.5 x 3 + 90 and 50.5 x 4 + 89 truncated), the row 71 .. 90.
  EXPECT_EQ(tab.EditTextLeft, (241 + 291 - 14) / 2);
  EXPECT_EQ(tab.EditTextTop, (71 + 90 - 13) / 2);
}

TEST_F(WindowEditor, TheCaretStandsWhereTheCanvasMeasuresTheText) {
  tab.TextMeasure = &CanvasTextMeasure();
  tab.BeginEdit(0, -1, 0);
  ASSERT_STREQ(tab.EditText, "1 000");
  TFont bold;
  bold.Size = 11;
  bold.Bold = true;
  int x = 0;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(tab.EditCaretX[i], x) << i;
    x += CanvasTextWidth(bold, 96, std::string(1, tab.EditText[i]));
  }
  EXPECT_EQ(tab.EditCaretX[5], x);
  EXPECT_EQ(tab.EditTextWidth, CanvasTextWidth(bold, 96, "1 000"));
  EXPECT_EQ(tab.EditTextHeight, CanvasTextHeight(bold, 96));
  EXPECT_EQ(tab.CaretX, tab.EditTextLeft + tab.EditTextWidth);

  // The screen shows the caret there while the control has the focus.
  tab.Focused = 1;
  TRecordingCanvas screen(kAdvanceCurvesWidth, kAdvanceCurvesHeight);
  tab.PaintTo(screen);
  const std::vector<TCanvasCall> lines = screen.Of(TCanvasOp::LineTo);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].Points[0].X, tab.CaretX);
  EXPECT_EQ(lines[0].Points[0].Y, tab.CaretY);
  EXPECT_EQ(lines[0].Points[1].Y, tab.CaretY + tab.CaretHeight);
  EXPECT_EQ(lines[0].Pen.Width, 2);
}

TEST_F(WindowEditor, ClearingTheTextSelection) {
  tab.BeginEdit(3, 0, 0);
  tab.RepaintFlags = 0;
  tab.EditSelStart = 2;
  tab.EditSelEnd = 2;
  tab.ClearEditSelection(1);
  EXPECT_EQ(tab.EditSelStart, 2);
  EXPECT_EQ(tab.RepaintFlags, 0u);
  tab.EditSelEnd = 0;
  tab.ClearEditSelection(0);
  EXPECT_EQ(tab.EditSelStart, -1);
  EXPECT_EQ(tab.EditSelEnd, -1);
  EXPECT_EQ(tab.RepaintFlags, 0u);
  tab.EditSelStart = 0;
  tab.EditSelEnd = 2;
  tab.ClearEditSelection(1);
  EXPECT_EQ(tab.EditSelStart, -1);
  EXPECT_EQ(tab.RepaintFlags, 1u);
}

}  // namespace
