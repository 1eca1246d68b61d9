// The routing of mouse input on the model: buttons, sheet tabs, hot-spots, the table and the
// graph views.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TabProbe.h"
#include "tab/TabViewHandlers.h"

namespace {

// Mouse events are fed to the model's Process handlers, and the tests read the results from
// button, sheet and graph fields and from the probe's call log. A press or release takes no
// coordinates: it works from MouseX and MouseY and from the hover state that an earlier move left,
// so most cases call SetMousePos first. The 2D view is reached through the global handler table
// TabView2D, which Install2D fills with logging handlers and TearDown puts back to stubs. Whether
// a view takes an event is set by viewConsumes, and by tableConsumes for the table.
class TabRouting : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    // The mouse starts over nothing at all.
    tab.MouseX = tab.MouseY = 400;
  }
  // The handler table and the log outlive a test, so both are reset here, or the next test would
  // start with logging handlers and old entries. viewConsumes is not reset: a test that sets it to
  // 1 puts it back to 0 itself.
  void TearDown() override {
    TabView2D = StubViewHandlers();
    ModelTest::TearDown();
    viewCalls.clear();
  }
  // A button in the header at (100, 5)-(124, 29).
  TTabButton& HeaderButton(int index, int kind = 0) {
    // Returning the reference lets a caller change one field after the defaults, as
    // HeaderButton(3).Visible = 0x90 does.
    TTabButton& button = tab.Buttons[index];
    button.Kind = kind;
    button.Visible = 1;
    button.Rect = TRect{100, 5, 124, 29};
    return button;
  }
  // 2D handlers that log and consume as `viewConsumes` says.
  static void Install2D() {
    // The handlers read viewConsumes when they are called, not when they are installed, so a test
    // can change the answer between two events.
    TabView2D.MouseMove = [](TTabModel&) { viewCalls.push_back("move2D"); };
    TabView2D.MouseDown = [](TTabModel&) {
      viewCalls.push_back("down2D");
      return viewConsumes;
    };
    TabView2D.MouseUp = [](TTabModel&) {
      viewCalls.push_back("up2D");
      return viewConsumes;
    };
    TabView2D.RightClick = [](TTabModel&) {
      viewCalls.push_back("right2D");
      return viewConsumes;
    };
    TabView2D.Wheel = [](TTabModel&, int step) {
      viewCalls.push_back("wheel2D " + std::to_string(step));
      return viewConsumes;
    };
  }
  // The graph beside the table, from (480, 36) to 5 pixels before the right edge.
  void GraphBeside() {
    tab.ViewBits = 1 | 2;
    tab.Graph.MarginLeft = 480;
    tab.Graph.MarginTop = 36;
    tab.Graph.MarginRight = 5;
    tab.Graph.MarginBottom = 27;
  }

  // Static because the lambdas in Install2D capture nothing and could not reach a member of the
  // fixture object.
  static inline std::vector<std::string> viewCalls;
  static inline int viewConsumes = 0;
};

TEST_F(TabRouting, WithoutASheetEveryHandlerDoesNothing) {
  tab.CurSheet = nullptr;
  HeaderButton(1);
  tab.SetMousePos(110, 10);
  tab.ProcessLButtonDown();
  tab.ProcessLButtonUp();
  tab.ProcessDblClick();
  tab.ProcessRButtonDown();
  tab.ProcessMouseWheel(120);
  // The position is stored even without a sheet. Button 1 lies under it, so its untouched Hover
  // and Down show that the handlers stopped before any hit test.
  EXPECT_EQ(tab.MouseX, 110);
  EXPECT_EQ(tab.Buttons[1].Hover, 0);
  EXPECT_EQ(tab.Buttons[1].Down, 0);
  EXPECT_TRUE(tab.calls.empty());
  EXPECT_TRUE(tab.popups.empty());
  EXPECT_EQ(tab.RepaintFlags, 0u);
  EXPECT_EQ(tab.CommonKey('+'), 0);
  EXPECT_EQ(tab.KeyInput(0x25, 0), 0);
}

TEST_F(TabRouting, AMoveOnlyCountsWhenThePositionChanges) {
  tab.SetMousePos(110, 10);
  const size_t moves = tab.Count("TableMouseMove");
  tab.SetMousePos(110, 10);
  EXPECT_EQ(tab.Count("TableMouseMove"), moves);
}

// A view that moved the pointer stores where it put it; the move that the jump causes lands
// there and is dropped, but a real move elsewhere is never taken for it.
TEST_F(TabRouting, OnlyTheMoveOntoTheWarpedPositionIsDropped) {
  tab.SetMousePos(110, 10);
  const size_t moves = tab.Count("TableMouseMove");
  // Stands in for a view that moved the pointer: it stores the new position itself and sets the
  // mark. The next SetMousePos uses up the mark whether or not it matches, but the move is dropped
  // just when the position is the stored one.
  tab.MouseX = 140;
  tab.MouseY = 12;
  tab.SkipMouseMove = 1;
  tab.SetMousePos(140, 12);
  EXPECT_EQ(tab.Count("TableMouseMove"), moves);
  EXPECT_EQ(tab.SkipMouseMove, 0);
  // No move came for the jump: the next one is the user's and counts.
  tab.SkipMouseMove = 1;
  tab.SetMousePos(141, 12);
  EXPECT_EQ(tab.Count("TableMouseMove"), moves + 1);
  EXPECT_EQ(tab.SkipMouseMove, 0);
  // The mark never swallows a move that the control makes itself.
  tab.SkipMouseMove = 1;
  // Called directly, the handler compares no position, so it runs although the mark is set.
  tab.ProcessMouseMove();
  EXPECT_EQ(tab.Count("TableMouseMove"), moves + 2);
}

TEST_F(TabRouting, APushButtonRunsItsCommandOnTheRelease) {
  HeaderButton(1);
  tab.SetMousePos(124, 29);  // the edges belong to the button
  EXPECT_EQ(tab.Buttons[1].Hover, 1);
  tab.ProcessLButtonDown();
  EXPECT_EQ(tab.Buttons[1].Down, 1);
  EXPECT_EQ(tab.Count("DoCommand"), 0);
  tab.ProcessLButtonUp();
  EXPECT_EQ(tab.Buttons[1].Down, 0);
  ASSERT_EQ(tab.Of("DoCommand").size(), 1u);
  // The logged argument is the button's index, and the press that the button took is not passed on
  // to the table.
  EXPECT_EQ(tab.Of("DoCommand")[0].a, 1);
  EXPECT_EQ(tab.Count("TableMouseDown"), 0);
}

TEST_F(TabRouting, APushButtonDraggedOffGoesUpWithoutItsCommand) {
  HeaderButton(0);
  tab.SetMousePos(110, 10);
  tab.ProcessLButtonDown();
  // Cleared so that the repaint bit checked below can come from nothing but the move off the
  // button. x 130 lies past the right edge at 124, and that move already lifts the button, which
  // leaves the release nothing to run.
  tab.RepaintFlags = 0;
  tab.SetMousePos(130, 10);
  EXPECT_EQ(tab.Buttons[0].Down, 0);
  EXPECT_EQ(tab.RepaintFlags & 1, 1u);
  tab.ProcessLButtonUp();
  EXPECT_EQ(tab.Count("DoCommand"), 0);
}

TEST_F(TabRouting, ATwoStateButtonFlipsAndRunsOnThePress) {
  HeaderButton(15, 1);
  tab.SetMousePos(110, 10);
  tab.ProcessLButtonDown();
  EXPECT_EQ(tab.Buttons[15].Down, 1);
  EXPECT_EQ(tab.Count("DoCommand"), 1);
  // Leaving the button keeps it down, unlike a push button, and the release adds no second
  // command.
  tab.SetMousePos(130, 10);
  EXPECT_EQ(tab.Buttons[15].Down, 1);
  tab.ProcessLButtonUp();
  EXPECT_EQ(tab.Count("DoCommand"), 1);
  tab.SetMousePos(110, 10);
  // The second press of a quick pair arrives as a double click, so it has to flip the button as
  // well: Down goes from 1 back to 0 and the command runs again.
  tab.ProcessDblClick();
  EXPECT_EQ(tab.Buttons[15].Down, 0);
  EXPECT_EQ(tab.Count("DoCommand"), 2);
}

TEST_F(TabRouting, HiddenGreyedAndOffButtonsTakeNoMouse) {
  // This value is not zero and still keeps the mouse off, so testing Visible for nonzero would not
  // be enough.
  HeaderButton(3).Visible = 0x90;
  HeaderButton(4).Visible = 0;
  tab.SetMousePos(110, 10);
  EXPECT_EQ(tab.Buttons[3].Hover, 0);
  EXPECT_EQ(tab.Buttons[4].Hover, 0);
  HeaderButton(3);
  tab.Sheets[0].Enabled = 0;
  // One pixel further than before, because a move to the same position would be dropped and the
  // hover would not be worked out again.
  tab.SetMousePos(111, 10);
  EXPECT_EQ(tab.Buttons[3].Hover, 0);
  tab.ProcessLButtonDown();
  EXPECT_EQ(tab.Buttons[3].Down, 0);
  EXPECT_EQ(tab.Count("DoCommand"), 0);
}

TEST_F(TabRouting, TheFirstButtonUnderTheMouseIsHovered) {
  // Both buttons get the same rectangle, so the lower index decides.
  HeaderButton(2);
  HeaderButton(7);
  tab.SetMousePos(110, 10);
  EXPECT_EQ(tab.Buttons[2].Hover, 1);
  EXPECT_EQ(tab.Buttons[7].Hover, 0);
}

TEST_F(TabRouting, SheetTabsAreHoveredAndClicked) {
  tab.UseSheets(3);
  tab.Sheets[0].TabWidth = 60;
  tab.Sheets[1].TabWidth = 50;
  tab.Sheets[2].TabWidth = 40;
  struct {
    int x;
    int y;
    int hover;
  } cases[] = {{30, 5, 1},  {63, 5, 1},  {64, 5, 2}, {111, 19, 2}, {112, 5, 3},
               {151, 5, 3}, {152, 5, 0}, {1, 5, 0},  {30, 20, 0},  {30, -1, 0}};
  // HoverTab counts from 1, with 0 for no tab. Adding the widths from x 2 gives 62, 112 and 152;
  // the last two are exact limits, while the first tab still answers at 63 and the second begins
  // to at 64. Vertically y 19 hits and 20 misses.
  for (const auto& c : cases) {
    tab.SetMousePos(c.x, c.y);
    EXPECT_EQ(tab.HoverTab, c.hover) << c.x << "," << c.y;
  }
  // The third tab closes up to the place of the hidden one, about x 62 to 102, so x 80 now hits
  // it. HoverTab stays the sheet's number, not its place in the row.
  tab.Sheets[1].Hidden = 1;
  tab.SetMousePos(80, 5);
  EXPECT_EQ(tab.HoverTab, 3);

  int changes = 0;
  tab.OnChange = [&] { ++changes; };
  tab.ProcessLButtonDown();
  ASSERT_EQ(tab.Of("SelectSheet").size(), 1u);
  // SelectSheet takes an index from 0, one less than HoverTab.
  EXPECT_EQ(tab.Of("SelectSheet")[0].a, 2);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(tab.Count("TableMouseDown"), 0);
}

TEST_F(TabRouting, OneSheetHasNoTabs) {
  tab.Sheets[0].TabWidth = 60;
  // The same point hits the first tab when there are three sheets.
  tab.SetMousePos(30, 5);
  EXPECT_EQ(tab.HoverTab, 0);
}

TEST_F(TabRouting, TheSingleSheetsTitleBoxSwitchesItOnAndOff) {
  ModelProbe single(0x111);
  single.UseSheets(1);
  single.Sheets[0].Flags = kSheetSwitchable;
  single.Sheets[0].Enabled = 0;
  single.VisibleCols = 15;
  single.CellWidth = 25;  // 375 pixels of cells: the box starts at 10
  // The position is written straight into the fields, without a move, so the press itself has to
  // find the box from them.
  single.MouseX = 12;
  single.MouseY = 10;
  single.ProcessLButtonDown();
  ASSERT_EQ(single.Of("DoCommand").size(), 1u);
  EXPECT_EQ(single.Of("DoCommand")[0].a, 19);

  single.calls.clear();
  single.MouseX = 5;  // left of the box
  single.ProcessLButtonDown();
  EXPECT_EQ(single.Count("DoCommand"), 0);
  single.MouseX = 12;
  // At the same point as the first press, the missing flag alone makes the difference.
  single.Sheets[0].Flags = 0;
  single.ProcessLButtonDown();
  EXPECT_EQ(single.Count("DoCommand"), 0);
}

TEST_F(TabRouting, WithoutHeaderButtonsAHotSpotTogglesTableAndGraph) {
  ModelProbe plain(0x30);
  plain.UseSheets(1);
  plain.UseTableLayout();
  plain.Sheets[0].Y.Single = 1;
  // One row: the spot spans x 0..11 and y 88..100.
  plain.MouseX = 5;
  plain.MouseY = 95;
  plain.ProcessLButtonDown();
  ASSERT_EQ(plain.Of("SetView").size(), 1u);
  EXPECT_EQ(plain.Of("SetView")[0].a, 2);
  // The view is switched by hand here, and the same press then asks for the other one: 2 while the
  // table shows, 1 while the graph does.
  plain.ViewBits = 2;
  plain.ProcessLButtonDown();
  EXPECT_EQ(plain.Of("SetView")[1].a, 1);
  // The first pixel outside the spot, so the count stays at two.
  plain.MouseX = 12;
  plain.ProcessLButtonDown();
  EXPECT_EQ(plain.Count("SetView"), 2);
}

TEST_F(TabRouting, TheMapsHotSpotFlipsTheProportionalView) {
  ModelProbe map(0x2011);
  map.UseSheets(1);
  map.UseTableLayout();
  map.RowHeaderWidth = 45;
  map.Sheets[0].Y.Single = 1;
  // No rows counted: the spot spans x 45..60 and y 75..91.
  map.MouseX = 50;
  map.MouseY = 80;
  map.ProcessLButtonDown();
  EXPECT_EQ(map.Graph.Proportional, 1);
  EXPECT_EQ(map.Graph.Hovered, -100);
  EXPECT_EQ(map.RepaintFlags & 2, 2u);
  // No move is needed between the presses; the second one finds the spot again and flips the value
  // back.
  map.ProcessLButtonDown();
  EXPECT_EQ(map.Graph.Proportional, 0);
}

TEST_F(TabRouting, TheTableTakesPressesOverIt) {
  tab.SetMousePos(100, 80);
  EXPECT_EQ(tab.OverTable, 1);
  tab.ProcessLButtonDown();
  tab.ProcessLButtonUp();
  tab.ProcessDblClick();
  EXPECT_EQ(tab.Count("TableMouseDown"), 1);
  EXPECT_EQ(tab.Count("TableMouseUp"), 1);
  EXPECT_EQ(tab.Count("TableDblClick"), 1);
  // The scroll bars beside the cells belong to the table.
  tab.SetMousePos(480, 105);
  EXPECT_EQ(tab.OverTable, 1);
  tab.SetMousePos(481, 80);
  EXPECT_EQ(tab.OverTable, 0);
}

TEST_F(TabRouting, APressOnNothingClearsTheSelection) {
  tab.Sheets[0].Sel.Kind = 1;
  tab.SetMousePos(480, 150);
  tab.RepaintFlags = 0;
  const size_t moves = tab.Count("TableMouseMove");
  // Nothing lies at (480, 150), below the table. The press is not given to the table as a press
  // but runs its move handler once more and asks for a repaint.
  tab.ProcessLButtonDown();
  EXPECT_EQ(tab.Count("TableMouseDown"), 0);
  EXPECT_EQ(tab.Count("TableMouseMove"), moves + 1);
  EXPECT_EQ(tab.RepaintFlags & 1, 1u);
}

TEST_F(TabRouting, ARunningBandOrDragKeepsTheMouseToItsView) {
  Install2D();
  GraphBeside();
  // The mouse is over the graph, yet the running band sends press and release to the table. In the
  // second half it is the other way round: the mouse is over the table and the graph's drag keeps
  // everything, even the move.
  tab.Sheets[0].Sel.BandKind = 0x101;
  tab.SetMousePos(490, 60);
  tab.ProcessLButtonDown();
  tab.ProcessLButtonUp();
  EXPECT_EQ(tab.Count("TableMouseDown"), 1);
  EXPECT_EQ(tab.Count("TableMouseUp"), 1);
  EXPECT_TRUE(viewCalls.empty());

  tab.calls.clear();
  tab.Sheets[0].Sel.BandKind = 0;
  tab.Graph.Dragging = 1;
  tab.SetMousePos(100, 80);
  tab.ProcessLButtonDown();
  tab.ProcessLButtonUp();
  EXPECT_EQ(viewCalls, (std::vector<std::string>{"move2D", "down2D", "up2D"}));
  EXPECT_EQ(tab.Count("TableMouseMove"), 0);
  EXPECT_EQ(tab.Count("TableMouseDown"), 0);
}

TEST_F(TabRouting, EveryShownViewSeesTheMoveAndTheGraphItsPresses) {
  Install2D();
  GraphBeside();
  tab.SetMousePos(490, 60);
  EXPECT_EQ(tab.OverGraph, 1);
  EXPECT_EQ(tab.OverTable, 0);
  // The table sees the move although the mouse is over the graph; presses go just to the view
  // under the mouse.
  EXPECT_EQ(tab.Count("TableMouseMove"), 1);
  viewConsumes = 1;
  tab.ProcessLButtonDown();
  tab.ProcessLButtonUp();
  viewConsumes = 0;
  EXPECT_EQ(viewCalls, (std::vector<std::string>{"move2D", "down2D", "up2D"}));
}

TEST_F(TabRouting, TheRightButtonShowsTheMenuUnlessAViewTakesIt) {
  tab.SetMousePos(100, 80);
  tab.ProcessRButtonDown();
  EXPECT_EQ(tab.Count("TableRightButtonDown"), 1);
  ASSERT_EQ(tab.popups.size(), 1u);
  EXPECT_EQ(tab.popups[0].X, 100);
  EXPECT_EQ(tab.popups[0].Y, 80);

  tab.tableConsumes = 1;
  // The table is asked before the menu opens, and a nonzero answer keeps the menu away, so the
  // count stays at one.
  tab.ProcessRButtonDown();
  EXPECT_EQ(tab.popups.size(), 1u);
  tab.tableConsumes = 0;

  Install2D();
  GraphBeside();
  tab.SetMousePos(490, 60);
  viewConsumes = 1;
  tab.ProcessRButtonDown();
  viewConsumes = 0;
  EXPECT_EQ(tab.popups.size(), 1u);
  EXPECT_EQ(viewCalls.back(), "right2D");

  // A switched-off sheet asks nobody.
  tab.calls.clear();
  tab.Sheets[0].Enabled = 0;
  tab.MouseX = 100;
  tab.ProcessRButtonDown();
  EXPECT_EQ(tab.Count("TableRightButtonDown"), 0);
  // The menu still opens on a switched-off sheet, as the second popup of this test.
  EXPECT_EQ(tab.popups.size(), 2u);
}

TEST_F(TabRouting, TheRightButtonOnATabSelectsItsSheetFirst) {
  tab.UseSheets(2);
  tab.Sheets[0].TabWidth = 60;
  tab.Sheets[1].TabWidth = 60;
  // With both tabs 60 wide the second covers about x 62 to 122, so x 90 selects index 1. The menu
  // opens as well, without the table being asked.
  tab.SetMousePos(90, 8);
  tab.ProcessRButtonDown();
  ASSERT_EQ(tab.Of("SelectSheet").size(), 1u);
  EXPECT_EQ(tab.Of("SelectSheet")[0].a, 1);
  EXPECT_EQ(tab.popups.size(), 1u);
  EXPECT_EQ(tab.Count("TableRightButtonDown"), 0);
}

TEST_F(TabRouting, TheWheelStepsTheTableOrScrollsIt) {
  tab.SetMousePos(100, 80);
  tab.ProcessMouseWheel(120);
  tab.ProcessMouseWheel(-120);
  // Just the sign of the delta counts, and zero goes with the negative ones, giving -1.
  tab.ProcessMouseWheel(0);
  const std::vector<TabCall> wheels = tab.Of("TableMouseWheel");
  ASSERT_EQ(wheels.size(), 3u);
  EXPECT_EQ(wheels[0].a, 1);
  EXPECT_EQ(wheels[1].a, -1);
  EXPECT_EQ(wheels[2].a, -1);
  EXPECT_EQ(tab.Count("ScrollBy"), 0);  // nothing consumed it, no bar: nothing scrolls

  tab.calls.clear();
  tab.VScroll.Visible = 1;
  tab.HScroll.Visible = 1;
  tab.ProcessMouseWheel(120);
  tab.VScroll.Visible = 0;
  tab.ProcessMouseWheel(120);
  // The arguments are columns, then rows. With both bars shown the wheel moves the rows, and with
  // the horizontal bar alone it moves the columns; a positive delta goes towards the start, hence
  // -1.
  const std::vector<TabCall> scrolls = tab.Of("ScrollBy");
  ASSERT_EQ(scrolls.size(), 2u);
  EXPECT_EQ(scrolls[0].a, 0);
  EXPECT_EQ(scrolls[0].b, -1);
  EXPECT_EQ(scrolls[1].a, -1);
  EXPECT_EQ(scrolls[1].b, 0);

  tab.calls.clear();
  tab.Active = 0;
  tab.ProcessMouseWheel(120);
  tab.Active = 1;
  tab.Sheets[0].Shown = 0;
  tab.ProcessMouseWheel(120);
  // An inactive control or a sheet that is not shown stops the wheel before even the table is
  // asked.
  EXPECT_TRUE(tab.calls.empty());
}

TEST_F(TabRouting, TheFocusLossCommitsTheEditorAndDecidesTheTabStop) {
  tab.EditOpen = 1;
  tab.FocusLost();
  EXPECT_EQ(tab.Count("CommitEdit"), 1);
  EXPECT_EQ(tab.TabStop, 0);
  EXPECT_EQ(tab.RepaintFlags & 1, 1u);
  // A selection makes the control a tab stop, but not while MainView is 2, where the same
  // selection gives 0.
  tab.Sheets[0].Sel.Count = 1;
  tab.FocusLost();
  EXPECT_EQ(tab.TabStop, 1);
  tab.MainView = 2;
  tab.FocusLost();
  EXPECT_EQ(tab.TabStop, 0);
}

}  // namespace
