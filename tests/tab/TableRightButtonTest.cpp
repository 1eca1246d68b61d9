// What the right button selects on the window's control for the context menu to act on, and
// the RPM title under the left button.
#include <gtest/gtest.h>

#include "ShownCurveTab.h"

namespace {

class TableButtons : public ShownWindowTab {
 protected:
  void SelectCells(int first, int last) {
    DragFromTo(MidX(first), MidY(0), MidX(last), MidY(0));
    ASSERT_EQ(Sel().Count, last - first + 1);
  }
};

TEST_F(TableButtons, TheRightButtonPicksWhatTheMenuActsOn) {
  SelectCells(2, 5);
  // On a selected cell the selection stays whole.
  RightClick(MidX(3), MidY(0));
  EXPECT_EQ(Sel().Count, 4);
  // An unselected cell becomes the selection alone; so does an rpm point.
  RightClick(MidX(8), MidY(0));
  EXPECT_EQ(Sel().Count, 1);
  EXPECT_EQ(Sel().Box[0], 8);
  RightClick(MidX(9), HeaderY());
  EXPECT_EQ(Sel().Kind, 2);
  EXPECT_EQ(Sel().Box[0], 9);
  // A column bar: its one cell beside the single row.
  RightClick(MidX(11), EdgeY(0) - 7);
  EXPECT_EQ(Sel().Kind, 1);
  EXPECT_EQ(Sel().Count, 1);
  EXPECT_EQ(Sel().Box[0], 11);
  // The RPM title: every rpm point.
  RightClick(tab->TableX + 20, HeaderY());
  EXPECT_EQ(Sel().Kind, 2);
  EXPECT_EQ(Sel().Count, 15);
  // Beside the cells, outside every item: nothing.
  RightClick(EdgeX(15) + 8, MidY(0));
  EXPECT_EQ(Sel().Count, 0);
}

TEST_F(TableButtons, ALeftPressOnTheRpmTitleSelectsEveryPoint) {
  Click(tab->TableX + 20, HeaderY());
  EXPECT_EQ(Sel().Kind, 2);
  EXPECT_EQ(Sel().Count, 15);
}

}  // namespace
