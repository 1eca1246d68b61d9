// The texts of the window's control, read from the recording canvas: what stands where, in
// which font and colour. Text is measured with the fixed 7-pixel characters of the fixture, in
// lines 13 pixels high.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordedCalls.h"
#include "TabFixtures.h"
#include "foundation/LangText.h"
#include "platform/qt/RecordingCanvas.h"

namespace {

class WindowTexts : public WindowTabTest {
 protected:
  std::vector<TCanvasCall> Paint() {
    canvas.Calls.clear();
    tab.PaintPicture(canvas);
    return canvas.Of(TCanvasOp::TextOut);
  }
  // The one text written with these characters.
  TCanvasCall Text(const std::string& text) {
    const std::vector<TCanvasCall> found = TextsOf(canvas, text);
    EXPECT_EQ(found.size(), 1u) << "\"" << text << "\"";
    return found.empty() ? TCanvasCall{} : found[0];
  }
  bool HasRectangle(int x1, int y1, int x2, int y2) const {
    return !RectanglesAt(canvas, x1, y1, x2, y2).empty();
  }
  static int Width(const std::string& text) { return FixedWidthMeasure::Characters(text) * 7; }

  TRecordingCanvas canvas{kAdvanceCurvesWidth, kAdvanceCurvesHeight};
};

TEST_F(WindowTexts, RpmIsCentredInTheCorner) {
  Paint();
  // The corner polygon reaches from (11, 36) to (89, 71).
  const TCanvasCall rpm = Text("RPM");
  EXPECT_EQ(rpm.Points[0].X, (11 + 89 - Width("RPM")) / 2);
  EXPECT_EQ(rpm.Points[0].Y, (36 + 71 - 13) / 2);
  EXPECT_EQ(rpm.Font.Size, 12);
  EXPECT_TRUE(rpm.Font.Bold);
  EXPECT_EQ(rpm.Brush.Style, TBrushStyle::Clear);
  bool corner = false;
  for (const TCanvasCall& call : canvas.Of(TCanvasOp::Polygon)) {
    if (call.Points.size() != 4) continue;
    corner = call.Points[0].X == 11 && call.Points[0].Y == 36 && call.Points[1].X == 11 &&
             call.Points[1].Y == 71 && call.Points[2].X == 89 && call.Points[2].Y == 71 &&
             call.Points[3].X == 89 && call.Points[3].Y == 36;
    if (corner) break;
  }
  EXPECT_TRUE(corner);
}

TEST_F(WindowTexts, TheDataTitleReadsAdvanceInEachLanguageAndShrinksWhenTooWide) {
  struct Case {
    int language;
    const char* title;
    int charWidth;
    int size;
  };
  // The box is 78 wide: the text has 74 pixels. "Vorzündung" at 10 pixels a character is 100.
  for (const Case& c : {Case{0, "Advance", 7, 12}, Case{1, "Vorzündung", 7, 12},
                        Case{2, "Předstih", 7, 12}, Case{1, "Vorzündung", 10, 12 * 74 / 100}}) {
    LngIndex = c.language;
    measure.CharWidth = c.charWidth;
    Paint();
    SCOPED_TRACE(c.title);
    EXPECT_TRUE(HasRectangle(10, 74, 10 + 78, 74 + 49));
    const TCanvasCall title = Text(c.title);
    EXPECT_TRUE(title.Font.Bold);
    EXPECT_EQ(title.Font.Size, c.size);
    const int width = FixedWidthMeasure::Characters(c.title) * c.charWidth;
    EXPECT_EQ(title.Points[0].X, (90 + 10 - width) / 2);
    EXPECT_EQ(title.Points[0].Y, static_cast<int>(87 + (36.125 - 13) * 0.5));
  }
}

TEST_F(WindowTexts, TheColumnCountReadsUpwardBesideTheTable) {
  Paint();
  const TCanvasCall count = Text("(15)");
  EXPECT_EQ(count.Font.Orientation, 900);
  EXPECT_EQ(count.Font.Size, 10);
  EXPECT_TRUE(count.Font.Bold);
  EXPECT_EQ(count.Points[0].X, 1076);
  // Reading upward from y, it is centred on the rpm row 36 .. 72.
  EXPECT_EQ(count.Points[0].Y - Width("(15)") / 2, 36 + 36 / 2);
  const TCanvasCall label = Text("Number of columns");
  EXPECT_EQ(label.Font.Orientation, 900);
  EXPECT_EQ(label.Points[0].X, 1076);
  EXPECT_EQ(label.Points[0].Y - Width("Number of columns"), 127);

  // The count stands where fifteen columns end, also while fewer are shown.
  tab.Sheets[0].X.Count = 6;
  tab.LayoutHeader();
  Paint();
  EXPECT_EQ(Text("(6)").Points[0].X, 1076);
}

TEST_F(WindowTexts, TheValuesAreTheRpmPointsAndTheAdvanceCells) {
  const std::vector<TCanvasCall> texts = Paint();
  for (int c = 0; c < 15; ++c) {
    // An X point shows its unit: the fixture's is empty, which leaves one blank.
    std::string rpm = std::to_string(c + 1) + " 000 ";
    const TCanvasCall point = Text(rpm);
    const float x1 = 90 + c * tab.CellWidth;
    const float x2 = 90 + (c + 1) * tab.CellWidth - 1;
    EXPECT_EQ(point.Points[0].X, static_cast<int>((x1 + x2 - Width(rpm)) / 2 + 2)) << rpm;
    EXPECT_EQ(point.Points[0].Y, (36 + 71 - 13) / 2);
    EXPECT_EQ(point.Font.Size, static_cast<int>(8 * 1.4));
    EXPECT_TRUE(point.Font.Bold);
    EXPECT_EQ(point.Font.Color, clBlack);
  }
  int tens = 0;
  for (const TCanvasCall& call : texts) {
    if (call.Text != "10") continue;
    ++tens;
    EXPECT_EQ(call.Font.Color, clBlack);
    EXPECT_FALSE(call.Font.Italic);
    EXPECT_EQ(call.Points[0].Y, static_cast<int>((87 + (87 + 36.125f - 1) - 13) / 2));
  }
  EXPECT_EQ(tens, 15);
}

TEST_F(WindowTexts, ANotEditableAxisShowsGreyItalics) {
  tab.Sheets[0].Data.Editable = 0;
  tab.Sheets[0].X.Editable = 0;
  const std::vector<TCanvasCall> texts = Paint();
  const int grey = static_cast<int>(static_cast<int>(8 * 1.4) * 1.2 * 5 / 7);
  for (const TCanvasCall& call : texts) {
    if (call.Text != "10" && call.Text != "5 000 ") continue;
    EXPECT_EQ(call.Font.Color, clGray) << call.Text;
    EXPECT_TRUE(call.Font.Italic) << call.Text;
    EXPECT_EQ(call.Font.Size, grey) << call.Text;
  }
  // The table ends with the canvas font as it found it.
  EXPECT_FALSE(canvas.Font.Italic);
  EXPECT_FALSE(canvas.Font.Bold);
  EXPECT_EQ(canvas.Font.Size, 8);
  EXPECT_EQ(canvas.Font.Orientation, 0);
}

TEST_F(WindowTexts, ThePrintLookHasNoAreaBoxesAndNoToolButtons) {
  Paint();
  // On screen: the rpm header box and the cells' box, and the faces of "Copy table" and of the
  // column buttons.
  EXPECT_TRUE(HasRectangle(90, 36, 1074, 72));
  EXPECT_TRUE(HasRectangle(90, 87, 1074, 123));
  EXPECT_TRUE(HasRectangle(981, 5, 1005, 29));
  EXPECT_TRUE(HasRectangle(1079, 80, 1094, 95));

  tab.PrintLook = 1;
  Paint();
  EXPECT_FALSE(HasRectangle(90, 36, 1074, 72));
  EXPECT_FALSE(HasRectangle(90, 87, 1074, 123));
  EXPECT_FALSE(HasRectangle(981, 5, 1005, 29));
  EXPECT_FALSE(HasRectangle(1079, 80, 1094, 95));
  for (const TCanvasCall& call : canvas.Of(TCanvasOp::Rectangle))
    EXPECT_NE(call.Brush.Color, 0xFCE2F4u);
  // The texts stay.
  Text("RPM");
  Text("Advance");
  Text("(15)");
}

TEST_F(WindowTexts, TheSheetTabsNameBothCurvesTheCurrentOneLarger) {
  Paint();
  const TCanvasCall a = Text("Advance A");
  const TCanvasCall b = Text("Advance B");
  EXPECT_EQ(a.Font.Size, 9);
  EXPECT_FALSE(a.Font.Italic);
  // Tab widths 7 x 12 + 15 = 99 ("Vorzündung A"): A from 2 - 2 to 101 + 2, B from 102 to 201.
  EXPECT_EQ(a.Points[0].X, (0 + 103 - Width("Advance A")) / 2);
  EXPECT_EQ(a.Points[0].Y, 20 - 16);
  EXPECT_EQ(b.Points[0].X, (102 + 201 - Width("Advance B")) / 2);
  EXPECT_EQ(b.Points[0].Y, 18 - 16);

  // A sheet that is off shows its tab in grey italics and nothing of its table or buttons.
  tab.Sheets[0].Enabled = 0;
  Paint();
  const TCanvasCall off = Text("Advance A");
  EXPECT_TRUE(off.Font.Italic);
  EXPECT_EQ(off.Font.Color, clGray);
  EXPECT_EQ(canvas.Of(TCanvasOp::TextOut).size(), 2u);
  EXPECT_FALSE(HasRectangle(981, 5, 1005, 29));
}

}  // namespace
