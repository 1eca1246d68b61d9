// The scroll bars as the layout places them on the general control (20 columns, 8 shown),
// driven through their own calls and through the control's tick.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "AnsweringTab.h"
#include "TabFixtures.h"

namespace {

constexpr int kThickness = 15;

class GeneralBars : public TabFixture {
 protected:
  void SetUp() override {
    TabFixture::SetUp();
    MakeGeneralTab(tab, measure);
  }
  // The bar's track: its length, and the mouse `along` pixels after its start.
  int Track() const { return tab.HScroll.Rect.Right - tab.HScroll.Rect.Left - 2 * kThickness; }
  void MouseAt(int along) {
    tab.HScroll.MouseX = tab.HScroll.Rect.Left + kThickness + along;
    tab.HScroll.MouseY = tab.HScroll.Rect.Top + 7;
  }
  int PartAt(int along) {
    MouseAt(along);
    tab.HScroll.MouseMove();
    return tab.HScroll.Hovered;
  }
  // The thumb's offset on the track and its length, as the hit test finds them.
  std::pair<int, int> Thumb() {
    int first = -1;
    int length = 0;
    for (int along = 0; along < Track(); ++along) {
      if (PartAt(along) != kScrollThumb) continue;
      if (first < 0) first = along;
      ++length;
    }
    return {first, length};
  }

  AnsweringTab tab{kGeneralTabWidth, kGeneralTabHeight, kGeneralTabStyle};
};

TEST_F(GeneralBars, TheBarShowsTheShareOfTheColumnsInView) {
  ASSERT_EQ(tab.HScroll.Visible, 1);
  // 8 columns of 72.875 pixels from 90: a bar of 583 pixels, a track of 553.
  EXPECT_EQ(tab.HScroll.Rect.Left, 90);
  EXPECT_EQ(tab.HScroll.Rect.Right, 673);
  EXPECT_EQ(tab.HScroll.Rect.Bottom - tab.HScroll.Rect.Top, kThickness);
  EXPECT_EQ(Thumb(), std::make_pair(0, 553 * 8 / 20));

  // Five shown columns of 15 page by 4 with a thumb a third of the track.
  tab.VisibleCols = 5;
  tab.Sheets[0].X.Count = 15;
  tab.LayoutHeader();
  ASSERT_EQ(tab.HScroll.Visible, 1);
  EXPECT_EQ(Thumb(), std::make_pair(0, Track() * 5 / 15));
  EXPECT_EQ(Track() / 3, Track() * 5 / 15);
  PartAt(Track() - 5);
  EXPECT_EQ(tab.HScroll.MouseDown(), 6);
  EXPECT_EQ(tab.HScroll.Position, 4);
  tab.HScroll.MouseUp();
}

TEST_F(GeneralBars, AClickInThePageAreaMovesSevenColumnsAndSaysSo) {
  EXPECT_EQ(PartAt(400), kScrollPageAfter);
  EXPECT_EQ(tab.HScroll.MouseDown(), 6);
  EXPECT_EQ(tab.HScroll.Position, 7);
  EXPECT_EQ(tab.HScroll.MouseUp(), 5);
  PartAt(10);
  EXPECT_EQ(tab.HScroll.Hovered, kScrollPageBefore);
  EXPECT_EQ(tab.HScroll.MouseDown() & kScrollMoved, kScrollMoved);
  EXPECT_EQ(tab.HScroll.Position, 0);
}

// Held on the page area after the thumb, the bar pages again from the control's third tick and
// lets go once the thumb has reached the mouse; each move runs command 1001.
TEST_F(GeneralBars, HoldingThePageAreaRepeatsUntilTheThumbReachesTheMouse) {
  PartAt(500);
  ASSERT_EQ(tab.HScroll.MouseDown(), 6);
  ASSERT_EQ(tab.HScroll.Position, 7);
  std::vector<int> moves;
  for (int tick = 1; tick <= 5; ++tick) {
    tab.commands.clear();
    tab.Tick();
    for (int code : tab.commands)
      if (code == 1001) moves.push_back(tick);
  }
  EXPECT_EQ(moves, std::vector<int>{3});
  EXPECT_EQ(tab.HScroll.Position, 12);
  EXPECT_EQ(tab.HScroll.Pressed, 0);
}

TEST_F(GeneralBars, DraggingTheThumbPastTheEndKeepsTheLastPage) {
  EXPECT_EQ(PartAt(10), kScrollThumb);
  EXPECT_EQ(tab.HScroll.MouseDown(), 5);
  MouseAt(2000);
  EXPECT_EQ(tab.HScroll.MouseMove(), kScrollMoved);
  EXPECT_EQ(tab.HScroll.Position, 12);
  MouseAt(4000);
  EXPECT_EQ(tab.HScroll.MouseMove(), 0);
  EXPECT_EQ(tab.HScroll.Position, 12);
  EXPECT_EQ(tab.HScroll.MouseUp(), 5);
}

// The vertical bar beside the five shown rows of twelve.
TEST_F(GeneralBars, TheVerticalBarStandsBesideTheRows) {
  const TTabScroll& bar = tab.VScroll;
  ASSERT_EQ(bar.Visible, 1);
  EXPECT_EQ(bar.Rect.Left, 674);
  EXPECT_EQ(bar.Rect.Right - bar.Rect.Left, kThickness);
  EXPECT_EQ(bar.Rect.Top, tab.CellsY);
  EXPECT_EQ(bar.Total, 12);
  EXPECT_EQ(bar.Page, 5);
  // Scrolled to the end, the bar shows it.
  tab.Sheets[0].Y.First = 7;
  tab.UpdateVisibleRange();
  EXPECT_EQ(bar.Position, 7);
}

}  // namespace
