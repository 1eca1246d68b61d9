// A control with the table and the 2D graph but no header buttons (style 0x30), whose table
// leaves no room for a companion graph: it switches between its two views at the hot-spot below
// the table, and with the graph as its main view Shift and Ctrl repaint it on the next tick.
#include <gtest/gtest.h>

#include <QImage>

#include "Graph2DFixture.h"
#include "tab/HeaderButtons.h"
#include "tab/PixelPicture.h"
#include "tab/TabProbe.h"

namespace {

class PaintCounting : public TTabModel {
 public:
  PaintCounting() : TTabModel(kGeneralTabWidth, kGeneralTabHeight, 0x30, 96) {}
  int paints = 0;
  void Paint() override { ++paints; }
};

class Style30 : public TabFixture {
 protected:
  void SetUp() override {
    TabFixture::SetUp();
    MakeGeneralTab(tab, measure);
    LoadToolPictures(tab);
    Relayout(tab);
  }
  // The hot-spot: 10 pixels left of the table, at the bottom of its 5 shown rows.
  TPoint HotSpot() const {
    return TPoint{tab.TableX - 10, static_cast<int>(tab.CellsY + 5 * tab.CellHeight - 2)};
  }
  // The picture at the hot-spot is this tool picture, pixel for pixel.
  void ExpectPictureAtHotSpot(int slot) {
    PixelPicture picture(kGeneralTabWidth, kGeneralTabHeight);
    tab.PaintPicture(picture.canvas());
    const QImage& wanted = *tab.ToolBitmaps[slot];
    const TPoint at = HotSpot();
    for (int y = 0; y < wanted.height(); ++y)
      for (int x = 0; x < wanted.width(); ++x)
        ASSERT_EQ(picture.At(at.X + x, at.Y + y), ColorOf(wanted.pixel(x, y))) << x << "," << y;
  }

  static inline Qt::KeyboardModifiers& keys = HeldModifiers::keys;
  HeldModifiers held_;
  PaintCounting tab;
};

TEST_F(Style30, TheHotSpotSwitchesBetweenTableAndGraph) {
  ASSERT_EQ(tab.ViewBits, 1);  // no room for a graph beside or below the table
  ExpectPictureAtHotSpot(kPictureGraphToggle);
  const TPoint at = HotSpot();
  tab.SetMousePos(at.X + 1, at.Y + 1);
  EXPECT_EQ(tab.Hint, "2D Graph / Table view");
  tab.ProcessLButtonDown();
  EXPECT_EQ(tab.MainView, 2);
  EXPECT_EQ(tab.ViewBits, 2);
  tab.Tick();
  EXPECT_EQ(tab.Graph.MarginLeft, tab.Margins[0]);
  EXPECT_GT(tab.Graph.PlotWidth, 0);
  ExpectPictureAtHotSpot(kPictureTableToggle);
  tab.SetMousePos(at.X, at.Y);
  EXPECT_EQ(tab.Hint, "2D Graph / Table view");
  tab.ProcessLButtonDown();
  EXPECT_EQ(tab.ViewBits, 1);
  tab.Tick();
  ExpectPictureAtHotSpot(kPictureGraphToggle);
}

TEST_F(Style30, ShiftAndCtrlRepaintTheGraphOnTheNextTick) {
  tab.SetView(2);
  tab.Tick();
  const int paints = tab.paints;
  tab.Tick();
  EXPECT_EQ(tab.paints, paints);
  keys = Qt::ShiftModifier;
  tab.Tick();
  EXPECT_EQ(tab.paints, paints + 1);
  tab.Tick();
  EXPECT_EQ(tab.paints, paints + 1);
  keys = Qt::ShiftModifier | Qt::ControlModifier;
  tab.Tick();
  EXPECT_EQ(tab.paints, paints + 2);
  // The table does not follow the keys.
  tab.SetView(1);
  tab.Tick();
  keys = Qt::NoModifier;
  tab.Tick();
  EXPECT_EQ(tab.paints, paints + 3);
}

}  // namespace
