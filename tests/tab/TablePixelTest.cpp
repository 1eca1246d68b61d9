// The window's control painted into its off-screen picture, probed at positions that its layout
// gives: the header box, the grid, the selection's frame, dimming and corner marks, and the
// live rings.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "PixelPicture.h"
#include "TabFixtures.h"

namespace {

constexpr TColor kHeaderFill = 0xFCE2F4;  // RGB(244, 226, 252)
constexpr TColor kEdgeShadow = 0xC0C0C0;
constexpr TColor kGrid = 0xE4D6D4;         // RGB(212, 214, 228)
constexpr TColor kDimmed = 0xF4EEEC;       // RGB(236, 238, 244)
constexpr TColor kCornerMark = 0x88F444;   // RGB(68, 244, 136)
constexpr TColor kCornerHover = 0x00AAAA;  // RGB(170, 170, 0)
constexpr TColor kRingInUse = 0x44F444;    // RGB(68, 244, 68)
constexpr TColor kRingOther = 0x44F4F4;    // RGB(244, 244, 68)

class WindowPicture : public WindowTabTest {
 protected:
  void SetUp() override {
    WindowTabTest::SetUp();
    LoadToolPictures(tab);
    tab.LayoutHeader();
  }
  const QImage& Paint() {
    tab.Redraw();
    return tab.OffscreenBitmap.Image();
  }
  TColor At(int x, int y) { return ColorOf(tab.OffscreenBitmap.Image().pixel(x, y)); }
  // Pixels of a colour in the box from (x1, y1) to (x2, y2), both included.
  int CountOf(TColor color, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += At(x, y) == color;
    return n;
  }
  int Left(int c) const { return static_cast<int>(tab.CellsX + c * tab.CellWidth); }
  void SelectCells(int first, int last) {
    TSel& sel = tab.Sheets[0].Sel;
    sel.StartCol = first;
    sel.StartRow = 0;
    sel.SelectRange(&tab.AllRects, last, 0);
  }
};

TEST_F(WindowPicture, TheRpmHeaderBoxIsSunkenInItsColourAndTheGridRunsThroughIt) {
  Paint();
  // The box from (90, 36), 984 x 36: its fill, then shadow on top and left, white outside it
  // on the bottom and the right.
  EXPECT_EQ(At(95, 40), kHeaderFill);
  EXPECT_EQ(At(120, 36), kEdgeShadow);
  EXPECT_EQ(At(90, 50), kEdgeShadow);
  EXPECT_EQ(At(120, 72), clWhite);
  EXPECT_EQ(At(1074, 50), clWhite);
  // The cells' box the same way, from (90, 87).
  EXPECT_EQ(At(95, 90), kHeaderFill);
  EXPECT_EQ(At(120, 87), kEdgeShadow);
  // A grid line at every inner column edge, in the header and among the cells.
  for (int c = 1; c < 15; ++c) {
    EXPECT_EQ(At(Left(c), 40), kGrid) << "column " << c;
    EXPECT_EQ(At(Left(c), 90), kGrid) << "column " << c;
  }
}

TEST_F(WindowPicture, OneSelectedCellHasAFrameAndAFillHandleOnly) {
  tab.Sheets[0].Sel.SelectOne(&tab.AllRects, 3, 0);
  const int left = Left(3);    // 286
  const int right = Left(4);   // 352
  const int top = tab.CellsY;  // 87
  const int bottom = static_cast<int>(tab.CellsY + tab.CellHeight);
  for (const int focused : {1, 0}) {
    tab.Focused = focused;
    Paint();
    // The frame's top edge across column x = 320, as thick as the pen.
    EXPECT_EQ(CountOf(clBlack, 320, top - 4, 320, top + 4), focused ? 3 : 2);
    EXPECT_EQ(At(left, 105), clBlack);
    // The fill handle: a black 5 x 5 box on the corner, white strokes beside it.
    for (int dx = -2; dx <= 2; ++dx)
      for (int dy = -2; dy <= 2; ++dy)
        EXPECT_EQ(At(right + dx, bottom + dy), clBlack) << dx << "," << dy;
    EXPECT_EQ(At(right - 3, bottom), clWhite);
    EXPECT_EQ(At(right + 1, bottom - 3), clWhite);
  }
  // No dimming and no corner marks inside it.
  EXPECT_EQ(CountOf(kDimmed, left + 1, top + 1, right - 1, bottom - 1), 0);
  EXPECT_EQ(CountOf(kCornerMark, left + 1, top + 1, right - 1, bottom - 1), 0);
  EXPECT_EQ(At(left + 3, top + 3), kHeaderFill);
}

TEST_F(WindowPicture, ThreeSelectedCellsAreDimmedWithCornerMarks) {
  SelectCells(2, 4);
  ASSERT_EQ(tab.Sheets[0].Sel.IsRect, 1);
  Paint();
  // Every second pixel of the middle cell, by the rows of the picture.
  const int x = Left(3) + 14;
  const int y = 100;
  const int odd = (x + y) % 2;
  EXPECT_EQ(At(x + 1 - odd, y), kDimmed);
  EXPECT_EQ(At(x + odd, y), kHeaderFill);
  EXPECT_EQ(At(x + odd, y + 1), kDimmed);
  // The rectangle's corner marks: triangles in the first cell's left corners and the last
  // cell's right ones.
  const int inner = Left(2) + 1;
  EXPECT_EQ(At(inner + 2, tab.CellsY + 3), kCornerMark);
  EXPECT_EQ(At(inner + 2, tab.CellsY + 31), kCornerMark);
  EXPECT_EQ(At(Left(5) - 4, tab.CellsY + 3), kCornerMark);
  EXPECT_EQ(CountOf(kCornerMark, Left(3) + 1, tab.CellsY + 1, Left(4) - 1, tab.CellsY + 34), 0);

  tab.HoverInterpolate = 1;
  Paint();
  EXPECT_EQ(At(inner + 2, tab.CellsY + 3), kCornerHover);
}

TEST_F(WindowPicture, TheLiveRingIsGreenOnCurveAAndYellowOnCurveB) {
  tab.LiveRpm = 5000;
  tab.UpdateLivePosition();
  ASSERT_EQ(tab.Sheets[0].LiveCol, 4);
  Paint();
  const int left = Left(4);
  const int right = Left(5);
  // Around the rpm point and around its cell.
  EXPECT_GT(CountOf(kRingInUse, left, tab.TableY, right, tab.TableY + 36), 40);
  EXPECT_GT(CountOf(kRingInUse, left, tab.CellsY, right, tab.CellsY + 36), 40);
  EXPECT_EQ(CountOf(kRingOther, 0, 0, tab.Width - 1, tab.Height - 1), 0);

  tab.SelectSheet(1);
  tab.UpdateLivePosition();
  ASSERT_EQ(tab.Sheets[1].LiveState, 2);
  Paint();
  EXPECT_GT(CountOf(kRingOther, left, tab.CellsY, right, tab.CellsY + 36), 40);
  EXPECT_EQ(CountOf(kRingInUse, left, tab.CellsY, right, tab.CellsY + 36), 0);
}

// The window's control as it stands after start-up, with the live point and a selection of
// three cells, measured with the canvas's own font metrics as in the program, written out for
// review.
TEST_F(WindowPicture, WritesThePictureForReview) {
  tab.TextMeasure = &CanvasTextMeasure();
  tab.LayoutHeader();
  tab.LiveRpm = 6000;
  tab.UpdateLivePosition();
  SelectCells(8, 10);
  tab.UpdateButtonStates(1);
  tab.Focused = 1;
  const QImage& picture = Paint();
  const QString folder = QDir::current().absoluteFilePath("review");
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString file = folder + "/window-curve-control.png";
  ASSERT_TRUE(picture.save(file, "PNG"));
  EXPECT_EQ(QImage(file).size(), QSize(1101, 403));
  std::printf("picture of the window's curve control: %s\n", file.toLocal8Bit().constData());
}

}  // namespace
