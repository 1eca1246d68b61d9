// The control's pictures: each loads from the program's resources at the size of its place.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <string>
#include <vector>

#include "PixelPicture.h"
#include "platform/qt/BitmapCache.h"
#include "tab/TTabButton.h"

namespace {

// The background of the tool pictures, which the window turns into the control colour.
constexpr TColor kRecolouredBackground = 0xCCD2D4;

struct PictureSize {
  const char* name;
  int width;
  int height;
  bool recoloured;
};

// The clipboard pictures fill the inside of a 24 x 24 face, the view pictures that of a
// 58 x 24 one; the check boxes, the hot-spot pictures and the on/off map's check mark are drawn
// as they are.
constexpr PictureSize kPictures[] = {
    {"CLBRD_COPY", 22, 22, true},
    {"CLBRD_PAST", 22, 22, true},
    {"CLBRD_COPY0", 22, 22, true},
    {"CLBRD_PAST0", 22, 22, true},
    {"CLBRD_COPYSHEET", 22, 22, true},
    {"CLBRD_PASTSHEET", 22, 22, true},
    {"BTTAB", 56, 22, true},
    {"BT2D", 56, 22, true},
    {"BT3D", 56, 22, true},
    {"BTCHK0", 12, 12, false},
    {"BTCHK1", 12, 12, false},
    {"BT_G", 12, 12, false},
    {"BT_T", 12, 12, false},
    {"BT_P", 12, 12, false},
    {"BT_nP", 12, 12, false},
    {"BTCHK", 10, 10, false},
};

QImage Loaded(const char* name) {
  const QPixmap* bitmap = GetResourceBitmap(name);
  return bitmap ? bitmap->toImage() : QImage();
}

TEST(ToolPictures, EachLoadsAtItsSize) {
  for (const PictureSize& p : kPictures) {
    const QImage image = Loaded(p.name);
    ASSERT_FALSE(image.isNull()) << p.name;
    EXPECT_EQ(image.width(), p.width) << p.name;
    EXPECT_EQ(image.height(), p.height) << p.name;
    int seeThrough = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) seeThrough += qAlpha(image.pixel(x, y)) != 255;
    EXPECT_EQ(seeThrough, 0) << p.name;
    if (!p.recoloured) continue;
    // The corners are background, in the colour the window recolours.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{p.width - 1, p.height - 1}})
      EXPECT_EQ(ColorOf(image.pixel(x, y)), kRecolouredBackground) << p.name;
  }
}

// The on/off map floods a marked box from the picture's pixel (1, 1) up to black: the mark is
// black, and everything else is one area around it.
TEST(ToolPictures, TheCheckMarkLeavesOneAreaToFlood) {
  const QImage mark = Loaded("BTCHK");
  ASSERT_FALSE(mark.isNull());
  const int w = mark.width();
  const int h = mark.height();
  std::vector<int> reached(static_cast<size_t>(w * h), 0);
  std::vector<std::pair<int, int>> todo{{1, 1}};
  int black = 0;
  int flooded = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) black += ColorOf(mark.pixel(x, y)) == clBlack;
  while (!todo.empty()) {
    const auto [x, y] = todo.back();
    todo.pop_back();
    if (x < 0 || y < 0 || x >= w || y >= h || reached[static_cast<size_t>(x + y * w)]) continue;
    if (ColorOf(mark.pixel(x, y)) == clBlack) continue;
    reached[static_cast<size_t>(x + y * w)] = 1;
    ++flooded;
    todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
  EXPECT_GT(black, 10);
  EXPECT_EQ(flooded + black, w * h);
}

// The copy picture in its button: inside the face, the shadow side still shows.
TEST(ToolPictures, TheCopyPictureFitsItsButton) {
  const QImage copy = Loaded("CLBRD_COPY");
  ASSERT_FALSE(copy.isNull());
  TTabButton button;
  button.Rect = TRect{951, 5, 975, 29};
  button.Color = 0xC8D0D4;
  button.Visible = 1;
  button.Picture = &copy;
  PixelPicture painted(1000, 40);
  button.Paint(painted.canvas());
  ExpectPixels(painted, {{951, 15, clWhite},
                         {952, 6, kRecolouredBackground},
                         {973, 27, kRecolouredBackground},
                         {974, 15, 0x808080u},
                         {975, 15, 0x808080u},
                         {960, 28, 0x808080u}});
}

}  // namespace
