// The redraw of the whole control: the views in their order with the graph views reached
// through their handler tables, the single sheet's title with its on/off box, the unit
// heading and the overlay text, and the flags it consumes.
#include <gtest/gtest.h>

#include <QImage>
#include <cstring>
#include <string>
#include <vector>

#include "TabFixtures.h"
#include "TabProbe.h"
#include "foundation/LangText.h"
#include "platform/qt/RecordingCanvas.h"
#include "tab/TabViewHandlers.h"

namespace {

// What the 2D view's handlers were asked, and the arrangement the control had set by then.
struct ViewLog {
  std::vector<std::string> calls;
  int mode2D = 0;
};
ViewLog viewLog;

class RedrawTest : public WindowTabTest {
 protected:
  void SetUp() override {
    WindowTabTest::SetUp();
    viewLog = {};
    saved_ = TabView2D;
    TabView2D.Layout = [](TTabModel& t) {
      viewLog.calls.push_back("Layout");
      viewLog.mode2D = t.Graph.Mode2D;
    };
    TabView2D.Paint = [](TTabModel&, TCanvas&) { viewLog.calls.push_back("Paint"); };
  }
  void TearDown() override {
    TabView2D = saved_;
    WindowTabTest::TearDown();
  }

 private:
  TTabViewHandlers saved_;
};

TEST_F(RedrawTest, TheGraphIsLaidOutOnlyWhileARelayoutIsDue) {
  tab.RepaintFlags = 2;
  tab.Redraw();
  EXPECT_EQ(viewLog.calls, (std::vector<std::string>{"Layout", "Paint"}));
  // One curve over X: the Y axis is reduced to its one row.
  EXPECT_EQ(viewLog.mode2D, 1);
  EXPECT_EQ(tab.Graph.Mode2D, 1);
  EXPECT_EQ(tab.RepaintFlags, 0u);
  viewLog.calls.clear();
  tab.RepaintFlags = 1;
  tab.Redraw();
  EXPECT_EQ(viewLog.calls, std::vector<std::string>{"Paint"});
}

TEST_F(RedrawTest, ASheetThatIsOffShowsNeitherTableNorGraph) {
  tab.Sheets[0].Enabled = 0;
  tab.RepaintFlags = 2;
  tab.Redraw();
  EXPECT_TRUE(viewLog.calls.empty());
  tab.Sheets[0].Enabled = 1;
  tab.Sheets[0].Hidden = 1;
  tab.Redraw();
  EXPECT_TRUE(viewLog.calls.empty());
}

// Redraws asked for several times within a tick are carried out once, on the tick.
TEST_F(TabFixture, RedrawsAreCollectedUntilTheTick) {
  struct Counting : TTabModel {
    Counting() : TTabModel(kAdvanceCurvesWidth, kAdvanceCurvesHeight, kAdvanceCurvesStyle, 96) {}
    int redraws = 0;
    int paints = 0;
    void Redraw() override {
      ++redraws;
      TTabModel::Redraw();
    }
    void Paint() override { ++paints; }
  } counting;
  MakeWindowTab(counting, measure);
  counting.Tick();
  counting.redraws = counting.paints = 0;
  counting.RepaintFlags |= 1;
  counting.SetView(1);
  counting.LayoutHeader();
  counting.RepaintFlags |= 1;
  EXPECT_EQ(counting.redraws, 0);
  counting.Tick();
  counting.Tick();
  EXPECT_EQ(counting.redraws, 1);
  EXPECT_EQ(counting.paints, 1);
}

class SingleSheet : public TabFixture {
 protected:
  void SetUp() override {
    TabFixture::SetUp();
    tab.TextMeasure = &measure;
    tab.AddSheet("###Ignition map##Zündkennfeld##Mapa zapalování", "RPM", "TP", "", 10, 10,
                 kSheetSwitchable | kSheetUnitHeading);
    tab.SetAxes(0, 0x4, "ADV", "°", 0, 60, 1.0, 0, nullptr, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0xFFFFFF,
                nullptr);
    tab.ToolBitmaps[9] = &off_;
    tab.ToolBitmaps[10] = &on_;
    tab.SelectSheet(0);
  }
  std::vector<TCanvasCall> Paint() {
    TRecordingCanvas canvas(tab.Width, tab.Height);
    tab.PaintPicture(canvas);
    return canvas.Calls;
  }

  TTabModel tab{500, 200, 0x111, 96};
  // The two box pictures, told apart by their sizes here.
  QImage off_{11, 11, QImage::Format_RGB32};
  QImage on_{12, 12, QImage::Format_RGB32};
};

TEST_F(SingleSheet, TheTitleShowsItsOnOffBoxAndTheUnitHeadingStandsBesideTheButtons) {
  std::vector<TCanvasCall> title;
  std::vector<TCanvasCall> heading;
  std::vector<TCanvasCall> boxes;
  const auto collect = [&] {
    title.clear();
    heading.clear();
    boxes.clear();
    for (const TCanvasCall& call : Paint()) {
      if (call.Op == TCanvasOp::TextOut && call.Text == "Ignition map") title.push_back(call);
      if (call.Op == TCanvasOp::TextOut && call.Text == "°") heading.push_back(call);
      if (call.Op == TCanvasOp::Draw && call.Points[0].Y == 9) boxes.push_back(call);
    }
  };
  collect();
  ASSERT_EQ(title.size(), 1u);
  EXPECT_EQ(title[0].Points[0].X, 10 + 25);
  EXPECT_EQ(title[0].Points[0].Y, 3);
  EXPECT_EQ(title[0].Font.Size, 13);
  EXPECT_EQ(title[0].Brush.Style, TBrushStyle::Clear);
  // The on box at (13, 9).
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Points[0].X, 13);
  EXPECT_EQ(boxes[0].Points[1].X, 12);
  // The heading: the data unit at 1.5 x the title size, by the "Copy" button's top.
  ASSERT_EQ(heading.size(), 1u);
  EXPECT_EQ(heading[0].Points[0].X, 10);
  EXPECT_EQ(heading[0].Points[0].Y, tab.Buttons[0].Rect.Top + 3);
  EXPECT_EQ(heading[0].Font.Size, 19);

  // Switched off: the off box, and neither table nor buttons; the heading stays.
  tab.Sheets[0].Enabled = 0;
  collect();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Points[1].X, 11);
  EXPECT_EQ(heading.size(), 1u);
  int texts = 0;
  for (const TCanvasCall& call : Paint()) texts += call.Op == TCanvasOp::TextOut;
  EXPECT_EQ(texts, 2);

  // A narrow table moves the title to the left edge.
  tab.Sheets[0].Enabled = 1;
  tab.VisibleCols = 1;
  tab.CellWidth = 150;
  collect();
  EXPECT_EQ(title[0].Points[0].X, 25);
}

TEST_F(SingleSheet, TheOverlayTextIsDrawnLastInItsSizeAndWeight) {
  std::strcpy(tab.OverlayText, "###Demo##Vorführung##Ukázka");
  tab.OverlayX = 200;
  tab.OverlayY = 150;
  struct Case {
    int size;
    int language;
    const char* text;
    int shownSize;
    bool bold;
  };
  for (const Case& c : {Case{0, 0, "Demo", static_cast<int>(8 * 1.4), true},
                        Case{-14, 1, "Vorführung", 14, false}, Case{16, 2, "Ukázka", 16, true}}) {
    tab.OverlaySize = c.size;
    LngIndex = c.language;
    const std::vector<TCanvasCall> calls = Paint();
    ASSERT_FALSE(calls.empty());
    const TCanvasCall& last = calls.back();
    EXPECT_EQ(last.Op, TCanvasOp::TextOut);
    EXPECT_EQ(last.Text, c.text);
    EXPECT_EQ(last.Points[0].X, 200);
    EXPECT_EQ(last.Points[0].Y, 150);
    EXPECT_EQ(last.Font.Size, c.shownSize);
    EXPECT_EQ(last.Font.Bold, c.bold);
    EXPECT_EQ(last.Font.Color, clBlack);
    EXPECT_EQ(last.Brush.Style, TBrushStyle::Clear);
  }
}

TEST_F(SingleSheet, TheRedrawLeavesTheCanvasAsItFoundIt) {
  TRecordingCanvas canvas(tab.Width, tab.Height);
  std::strcpy(tab.OverlayText, "Note");
  tab.OverlaySize = -20;
  tab.PaintPicture(canvas);
  EXPECT_EQ(canvas.Font.Size, 8);
  EXPECT_FALSE(canvas.Font.Bold);
  EXPECT_FALSE(canvas.Font.Italic);
  EXPECT_EQ(canvas.Pen.Width, 1);
  EXPECT_EQ(canvas.Brush.Style, TBrushStyle::Solid);
}

}  // namespace

namespace {

// The spin pair on the window's first cell: two boxes with a grey arrow each, moved right by
// one pixel while pressed.
TEST_F(WindowTabTest, TheSpinPairPointsUpAndDown) {
  const auto paint = [this] {
    TRecordingCanvas canvas(tab.Width, tab.Height);
    tab.PaintSpin(canvas);
    return canvas;
  };
  EXPECT_TRUE(paint().Calls.empty());
  tab.PlaceSpin(0, 0);
  TRecordingCanvas shown = paint();
  const std::vector<TCanvasCall> arrows = shown.Of(TCanvasOp::Polygon);
  ASSERT_EQ(arrows.size(), 2u);
  const std::vector<TPoint> up = {{153, 89}, {159, 96}, {147, 96}};
  const std::vector<TPoint> down = {{159, 115}, {147, 115}, {153, 121}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(arrows[0].Points[i].X, up[i].X);
    EXPECT_EQ(arrows[0].Points[i].Y, up[i].Y);
    EXPECT_EQ(arrows[1].Points[i].X, down[i].X);
    EXPECT_EQ(arrows[1].Points[i].Y, down[i].Y);
  }
  EXPECT_EQ(arrows[0].Brush.Color, clGray);
  std::vector<TCanvasCall> boxes;
  for (const TCanvasCall& call : shown.Of(TCanvasOp::Rectangle))
    if (call.Points[0].X == 145) boxes.push_back(call);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].Points[1].Y, 105);
  EXPECT_EQ(boxes[1].Points[0].Y, 106);
  // The stem below the upper arrow's tip.
  bool stem = false;
  for (const TCanvasCall& call : shown.Of(TCanvasOp::Rectangle))
    stem |= call.Points[0].X == 151 && call.Points[0].Y == 96 && call.Points[1].X == 157 &&
            call.Points[1].Y == 103;
  EXPECT_TRUE(stem);

  tab.SpinUpPressed = 1;
  const std::vector<TCanvasCall> pressed = paint().Of(TCanvasOp::Polygon);
  ASSERT_EQ(pressed.size(), 2u);
  EXPECT_EQ(pressed[0].Points[0].X, 154);
  EXPECT_EQ(pressed[1].Points[0].X, 159);
}

}  // namespace
