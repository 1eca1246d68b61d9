// Scroll bars: the thumb's share of the track, paging, the arrows, the thumb drag, the
// auto-repeat of the control's tick, and bars that take no input.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tab/TTabScroll.h"

namespace {

constexpr int kThickness = 15;
constexpr int kStart = 90;  // where the bar starts along its direction

// Every case runs on a horizontal and on a vertical bar.
class ScrollBar : public ::testing::TestWithParam<int> {
 protected:
  // A bar `length` pixels long and 15 thick: a track of length - 30 pixels.
  TTabScroll Bar(int total, int page, int length) const {
    TTabScroll bar;
    bar.Horizontal = GetParam();
    bar.Visible = 1;
    bar.Total = total;
    bar.Page = page;
    bar.Rect = bar.Horizontal ? TRect{kStart, 200, kStart + length, 200 + kThickness}
                              : TRect{200, kStart, 200 + kThickness, kStart + length};
    return bar;
  }
  // The mouse `along` pixels after the track's start, across the middle of the bar.
  static void MouseAt(TTabScroll& bar, int along) {
    const int a = kStart + kThickness + along;
    bar.MouseX = bar.Horizontal ? a : 207;
    bar.MouseY = bar.Horizontal ? 207 : a;
  }
  static int PartAt(TTabScroll& bar, int along) {
    MouseAt(bar, along);
    bar.MouseMove();
    return bar.Hovered;
  }
  // The thumb as the hit test finds it: its offset on the track and its length.
  static std::pair<int, int> Thumb(TTabScroll bar, int track) {
    int first = -1;
    int length = 0;
    for (int along = 0; along < track; ++along) {
      if (PartAt(bar, along) != kScrollThumb) continue;
      if (first < 0) first = along;
      ++length;
    }
    return {first, length};
  }
  // Presses the part `along` pixels after the track's start.
  static int PressAt(TTabScroll& bar, int along) {
    PartAt(bar, along);
    return bar.MouseDown();
  }
  static std::vector<int> Timers(TTabScroll& bar, int steps) {
    std::vector<int> results;
    for (int i = 0; i < steps; ++i) results.push_back(bar.Timer());
    return results;
  }
};

INSTANTIATE_TEST_SUITE_P(BothDirections, ScrollBar, ::testing::Values(1, 0),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param ? "Horizontal" : "Vertical";
                         });

// 20 columns with 8 shown on a track of 450 pixels.
TEST_P(ScrollBar, TheThumbIsTheShareInView) {
  TTabScroll bar = Bar(20, 8, 480);
  EXPECT_EQ(Thumb(bar, 450), std::make_pair(0, 450 * 8 / 20));
  bar.Position = 6;
  EXPECT_EQ(Thumb(bar, 450), std::make_pair(270 * 6 / 12, 180));
  bar.Position = 12;
  EXPECT_EQ(Thumb(bar, 450), std::make_pair(270, 180));
  EXPECT_EQ(PartAt(bar, -1), kScrollFirstArrow);
  EXPECT_EQ(PartAt(bar, 269), kScrollPageBefore);
  EXPECT_EQ(PartAt(bar, 450), kScrollSecondArrow);

  // 15 columns with 5 shown: a third of the track.
  TTabScroll third = Bar(15, 5, 330);
  EXPECT_EQ(Thumb(third, 300), std::make_pair(0, 100));

  // Never shorter than 10 pixels, and it still ends at the track's end.
  TTabScroll many = Bar(50, 1, 330);
  EXPECT_EQ(Thumb(many, 300), std::make_pair(0, 10));
  many.Position = 49;
  EXPECT_EQ(Thumb(many, 300), std::make_pair(290, 10));
}

TEST_P(ScrollBar, APressPagesByAPageLessOneAndTheArrowsStepByOne) {
  TTabScroll bar = Bar(20, 8, 480);
  EXPECT_EQ(PressAt(bar, 400), kScrollTookMouse | kScrollMoved);
  EXPECT_EQ(bar.Position, 7);
  EXPECT_EQ(bar.Pressed, kScrollPageAfter);
  bar.MouseUp();
  EXPECT_EQ(PressAt(bar, 10), kScrollTookMouse | kScrollMoved);
  EXPECT_EQ(bar.Position, 0);
  bar.MouseUp();
  EXPECT_EQ(PressAt(bar, -5), kScrollTookMouse | kScrollRedraw);  // already at the start
  EXPECT_EQ(bar.Position, 0);
  bar.MouseUp();
  EXPECT_EQ(PressAt(bar, 455), kScrollTookMouse | kScrollMoved);
  EXPECT_EQ(bar.Position, 1);
  bar.MouseUp();

  // 15 columns with 5 shown page by 4, up to the last page.
  TTabScroll fifteen = Bar(15, 5, 330);
  std::vector<int> positions;
  for (int i = 0; i < 3; ++i) {
    PressAt(fifteen, 299);
    fifteen.MouseUp();
    positions.push_back(fifteen.Position);
  }
  EXPECT_EQ(positions, (std::vector<int>{4, 8, 10}));

  // A page of one steps by one.
  TTabScroll single = Bar(4, 1, 330);
  PressAt(single, 299);
  EXPECT_EQ(single.Position, 1);

  // Nothing under the mouse: not taken.
  MouseAt(bar, 0);
  bar.MouseX = bar.MouseY = 10;
  bar.MouseMove();
  EXPECT_EQ(bar.MouseDown(), 0);
  EXPECT_EQ(bar.Pressed, 0);
}

TEST_P(ScrollBar, HoldingThePageAreaRepeatsFromTheThirdStepUntilTheThumbReachesTheMouse) {
  TTabScroll bar = Bar(20, 8, 480);
  bar.TickCount = 40;
  PressAt(bar, 440);
  EXPECT_EQ(bar.Position, 7);
  EXPECT_EQ(Timers(bar, 2), (std::vector<int>{0, 0}));
  EXPECT_EQ(bar.Position, 7);
  EXPECT_EQ(bar.Timer(), kScrollMoved);
  EXPECT_EQ(bar.Position, 12);
  // The thumb now covers the mouse: the press ends there.
  EXPECT_EQ(bar.Timer(), kScrollRedraw);
  EXPECT_EQ(bar.Pressed, 0);
  EXPECT_EQ(Timers(bar, 3), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(bar.Position, 12);

  // Short of the end: 15 columns with 5 shown, the mouse at 250 of 300 pixels.
  TTabScroll fifteen = Bar(15, 5, 330);
  PressAt(fifteen, 250);
  EXPECT_EQ(fifteen.Position, 4);
  EXPECT_EQ(Timers(fifteen, 5), (std::vector<int>{0, 0, kScrollMoved, kScrollRedraw, 0}));
  EXPECT_EQ(fifteen.Position, 8);

  // And back before the thumb.
  PressAt(fifteen, 5);
  EXPECT_EQ(fifteen.Position, 4);
  EXPECT_EQ(Timers(fifteen, 4), (std::vector<int>{0, 0, kScrollMoved, kScrollRedraw}));
  EXPECT_EQ(fifteen.Position, 0);
}

TEST_P(ScrollBar, HoldingAnArrowStepsOnEveryTimerStepFromTheThird) {
  TTabScroll bar = Bar(20, 8, 480);
  PressAt(bar, 452);
  EXPECT_EQ(bar.Position, 1);
  EXPECT_EQ(Timers(bar, 4), (std::vector<int>{0, 0, kScrollMoved, kScrollMoved}));
  EXPECT_EQ(bar.Position, 3);
  Timers(bar, 20);
  EXPECT_EQ(bar.Position, 12);
  EXPECT_EQ(bar.Timer(), 0);
  EXPECT_EQ(bar.MouseUp(), kScrollTookMouse | kScrollRedraw);
  EXPECT_EQ(Timers(bar, 3), (std::vector<int>{0, 0, 0}));
}

TEST_P(ScrollBar, DraggingTheThumbPastTheEndKeepsTheLastPage) {
  TTabScroll bar = Bar(20, 8, 480);
  EXPECT_EQ(PressAt(bar, 45), kScrollTookMouse | kScrollRedraw);
  EXPECT_EQ(bar.Dragging, 1);
  // Half the track is half the columns.
  MouseAt(bar, 45 + 225);
  EXPECT_EQ(bar.MouseMove(), kScrollMoved);
  EXPECT_EQ(bar.Position, 10);
  MouseAt(bar, 45 + 226);
  EXPECT_EQ(bar.MouseMove(), 0);
  // Far past the end and off the bar: the drag goes on, at the last page.
  MouseAt(bar, 2000);
  if (bar.Horizontal) {
    bar.MouseY = 400;
  } else {
    bar.MouseX = 400;
  }
  EXPECT_EQ(bar.MouseMove(), kScrollMoved);
  EXPECT_EQ(bar.Position, 12);
  EXPECT_EQ(bar.MouseMove(), 0);
  EXPECT_EQ(bar.Position, 12);
  MouseAt(bar, -500);
  EXPECT_EQ(bar.MouseMove(), kScrollMoved);
  EXPECT_EQ(bar.Position, 0);
  // The release ends the drag and the press; the thumb is left alone by the timer.
  EXPECT_EQ(bar.MouseUp(), kScrollTookMouse | kScrollRedraw);
  EXPECT_EQ(bar.Dragging, 0);
  EXPECT_EQ(bar.Pressed, 0);
  EXPECT_EQ(Timers(bar, 4), (std::vector<int>{0, 0, 0, 0}));
}

TEST_P(ScrollBar, TheMouseLeavingTheBarLetsGoOfAHeldPart) {
  TTabScroll bar = Bar(20, 8, 480);
  PressAt(bar, 400);
  bar.MouseX = bar.MouseY = 10;
  EXPECT_EQ(bar.MouseMove(), kScrollRedraw);
  EXPECT_EQ(bar.Pressed, 0);
  EXPECT_EQ(bar.Hovered, 0);
  EXPECT_EQ(bar.MouseMove(), 0);
  EXPECT_EQ(Timers(bar, 4), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(bar.Position, 7);
  // Over the bar without a press the release is the bar's; elsewhere it is not.
  EXPECT_EQ(bar.MouseUp(), 0);
  PartAt(bar, 100);
  EXPECT_EQ(bar.MouseUp(), kScrollTookMouse);
  // Only a change of the part under the mouse asks for a redraw.
  EXPECT_EQ(PartAt(bar, 200), kScrollThumb);
  MouseAt(bar, 201);
  EXPECT_EQ(bar.MouseMove(), 0);
  MouseAt(bar, 20);
  EXPECT_EQ(bar.MouseMove(), kScrollRedraw);
  EXPECT_EQ(bar.Hovered, kScrollPageBefore);
}

// A hidden bar, one with every item in view, and one too short for a track.
TEST_P(ScrollBar, ABarThatCannotScrollIgnoresEveryCallAndLetsGo) {
  struct Case {
    const char* what;
    int visible, total, page, length;
  };
  const Case cases[] = {
      {"hidden", 0, 20, 8, 480},
      {"all in view", 1, 8, 8, 480},
      {"no items", 1, 0, 0, 480},
      {"no track", 1, 20, 8, 2 * kThickness},
      {"less than no track", 1, 20, 8, 20},
  };
  for (const Case& c : cases) {
    TTabScroll bar = Bar(c.total, c.page, c.length);
    bar.Visible = c.visible;
    bar.Position = 3;
    bar.Hovered = kScrollPageAfter;
    bar.Pressed = kScrollPageAfter;
    bar.Dragging = 1;
    bar.TickCount = 5;
    MouseAt(bar, 2);
    EXPECT_EQ(bar.MouseMove(), 0) << c.what;
    bar.Hovered = kScrollPageAfter;
    EXPECT_EQ(bar.MouseDown(), 0) << c.what;
    EXPECT_EQ(bar.MouseUp(), 0) << c.what;
    EXPECT_EQ(bar.Timer(), 0) << c.what;
    EXPECT_EQ(bar.Position, 3) << c.what;
    EXPECT_EQ(bar.Hovered, 0) << c.what;
    EXPECT_EQ(bar.Pressed, 0) << c.what;
    EXPECT_EQ(bar.Dragging, 0) << c.what;
    EXPECT_EQ(bar.TickCount, 5) << c.what;
  }
}

TEST_P(ScrollBar, ABarHiddenWhileHeldDoesNotPageWhenItComesBack) {
  TTabScroll bar = Bar(20, 8, 480);
  PressAt(bar, 400);
  bar.Visible = 0;
  EXPECT_EQ(bar.Timer(), 0);
  bar.Visible = 1;
  EXPECT_EQ(Timers(bar, 5), (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(bar.Position, 7);
}

}  // namespace
