// Hints and cursors on the model.
#include <gtest/gtest.h>

#include <cstdio>

#include "TabProbe.h"

namespace {

// Moves the mouse over the model and checks the hint and cursor that result. Tests that need the
// table to report a hover use a probe of their own, whose TableMouseMove sets the hover state in
// place of the logging one; LngIndex is global, so the fixture's English applies to those probes
// too.
class TabHover : public ModelTest {
 protected:
  // The button lies above the table, which starts at y 36, and (110, 10) is inside it.
  void HoverOver(int button, const char* hint) {
    tab.Buttons[button].Visible = 1;
    tab.Buttons[button].Rect = TRect{100, 5, 124, 29};
    tab.Buttons[button].Hint = hint;
    tab.SetMousePos(110, 10);
  }
};

TEST_F(TabHover, AHoveredButtonShowsItsHintInTheCurrentLanguage) {
  HoverOver(0, "###Copy|Copy the selection##Kopieren##Kopírovat");
  EXPECT_EQ(tab.ShowHint, 1);
  EXPECT_EQ(tab.Hint, "Copy|Copy the selection");
  EXPECT_EQ(tab.hintChanges, 1);
  // The language changes while the mouse stays on the button. The next move picks up the new text
  // and counts as a change; the move after that finds the same text and does not.
  LngIndex = 1;
  tab.SetMousePos(111, 10);
  EXPECT_EQ(tab.Hint, "Kopieren");
  EXPECT_EQ(tab.hintChanges, 2);
  tab.SetMousePos(112, 10);
  EXPECT_EQ(tab.hintChanges, 2);
  // Off the button the hint goes.
  tab.SetMousePos(300, 150);
  EXPECT_EQ(tab.ShowHint, 0);
  EXPECT_EQ(tab.Hint, "");
  EXPECT_EQ(tab.hintChanges, 3);
}

TEST_F(TabHover, AGraphHintWinsOverAButtonsHint) {
  struct GraphHint : ModelProbe {
    // Both hints are due on the same move: the table's handler writes this text while the mouse is
    // also on button 0.
    void TableMouseMove() override { std::snprintf(Graph.HintText, 400, "%s", "rpm 2 500"); }
  } graph;
  graph.UseSheets(1);
  graph.Buttons[0].Visible = 1;
  graph.Buttons[0].Rect = TRect{100, 5, 124, 29};
  graph.Buttons[0].Hint = "###Copy##Kopieren##Kopírovat";
  graph.SetMousePos(110, 10);
  EXPECT_EQ(graph.Hint, "rpm 2 500");
  EXPECT_EQ(graph.ShowHint, 1);
}

TEST_F(TabHover, TheInterpolationMarkerHintsWhenItsHoverChanges) {
  struct Marker : ModelProbe {
    int on = 0;
    void TableMouseMove() override { HoverInterpolate = on; }
  } marker;
  marker.UseSheets(1);
  marker.on = 1;
  marker.SetMousePos(100, 80);
  EXPECT_EQ(marker.Hint, "Interpolation");
  EXPECT_EQ(marker.ShowHint, 1);
  // Switching the language shows when the text is rebuilt: it stays English while the hover state
  // is unchanged.
  LngIndex = 2;
  marker.SetMousePos(101, 80);
  // Still on it: nothing changed, the hint stays on.
  EXPECT_EQ(marker.Hint, "Interpolation");
  // Going from 1 to 0 is a change as well, so this move still shows the hint, now in the new
  // language. Only the following move, without a change, takes it away.
  marker.on = 0;
  marker.SetMousePos(102, 80);
  EXPECT_EQ(marker.Hint, "Interpolace");
  marker.SetMousePos(103, 80);
  EXPECT_EQ(marker.ShowHint, 0);
}

TEST_F(TabHover, TheHotSpotsHaveHintsOfTheirOwn) {
  ModelProbe plain(0x30);
  plain.UseSheets(1);
  plain.UseTableLayout();
  plain.Sheets[0].Y.Single = 1;
  plain.SetMousePos(5, 95);
  EXPECT_EQ(plain.Hint, "2D Graph / Table view");
  EXPECT_EQ(plain.ShowHint, 1);
  // The same spot gives no hint once MainView is 4.
  plain.MainView = 4;
  plain.SetMousePos(6, 95);
  EXPECT_EQ(plain.ShowHint, 0);

  ModelProbe map(0x2011);
  map.UseSheets(1);
  map.UseTableLayout();
  map.RowHeaderWidth = 45;
  map.Sheets[0].Y.Single = 1;
  // x 50 is left of the cells, which start at 90, and y 80 is level with their only row.
  map.SetMousePos(50, 80);
  EXPECT_EQ(map.Hint, "Proporcional / nonproporcional view");
}

TEST_F(TabHover, TheCursorFollowsTheHoverInItsOrder) {
  struct Hovers : ModelProbe {
    int text = 0;
    int sizeAll = 0;
    int cross = 0;
    void TableMouseMove() override {
      HoverText = text;
      HoverSizeAll = sizeAll;
      HoverCross = cross;
    }
  } hovers;
  hovers.UseSheets(1);
  struct {
    int text;
    int sizeAll;
    int cross;
    Qt::CursorShape shape;
  } cases[] = {{1, 1, 1, Qt::IBeamCursor},
               {0, 4, 1, Qt::SizeAllCursor},
               {0, 0, 1, Qt::CrossCursor},
               {0, 0, 0, Qt::ArrowCursor}};
  int x = 100;
  for (const auto& c : cases) {
    hovers.text = c.text;
    hovers.sizeAll = c.sizeAll;
    hovers.cross = c.cross;
    hovers.SetMousePos(++x, 80);
    EXPECT_EQ(hovers.CurrentCursor, c.shape);
  }
  // The log holds one entry per change of shape, so a further move with the arrow already set must
  // leave it at four.
  EXPECT_EQ(hovers.cursors, (std::vector<Qt::CursorShape>{Qt::IBeamCursor, Qt::SizeAllCursor,
                                                          Qt::CrossCursor, Qt::ArrowCursor}));
  // The same kind again sets nothing.
  hovers.SetMousePos(++x, 80);
  EXPECT_EQ(hovers.cursors.size(), 4u);
}

}  // namespace
