// A scroll bar painted on an image: the hatched track, the arrow buttons with their arrows, a
// held page area and the thumb.
#include <gtest/gtest.h>

#include "PixelPicture.h"
#include "tab/DrawPrimitives.h"
#include "tab/TTabScroll.h"

namespace {

constexpr TColor kFace = 0xC8D0D4;
constexpr TColor kShadow = 0x808080;

// 20 columns with 8 shown on a bar from (10, 10) to (250, 25): arrows of 15 x 15, a track of
// 210 pixels from x 25 and a thumb of 84.
class ScrollPaint : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeHatchBrush(clWhite, kFace);
    bar.Horizontal = 1;
    bar.Visible = 1;
    bar.Rect = TRect{10, 10, 250, 25};
    bar.Color = kFace;
    bar.Total = 20;
    bar.Page = 8;
  }

  TTabScroll bar;
  PixelPicture picture{260, 260};
};

TEST_F(ScrollPaint, TrackArrowsAndThumb) {
  bar.Paint(picture.canvas());
  // The track between the thumb and the second arrow is hatched white and the control colour.
  ExpectPixels(
      picture,
      {{150, 15, kFace},
       {151, 15, clWhite},
       {150, 25, kFace},
       // The first arrow button, raised, its arrow pointing left from x 20 to its tip at 14.
       {12, 10, clWhite},
       {10, 12, clWhite},
       {12, 25, kShadow},
       {20, 14, clBlack},
       {20, 20, clBlack},
       {20, 21, kFace},
       {14, 17, clBlack},
       {13, 17, kFace},
       {14, 16, kFace},
       // The second one, pointing right from x 240 to its tip at 246.
       {236, 10, clWhite},
       {250, 15, kShadow},
       {240, 14, clBlack},
       {246, 17, clBlack},
       {247, 17, kFace},
       // The thumb: 84 pixels from x 24, raised.
       {60, 10, clWhite},
       {24, 15, clWhite},
       {60, 15, kFace},
       {60, 25, kShadow},
       {108, 15, kShadow},
       {109, 15, clWhite},
       {110, 15, kFace},
       {150, 26, kPictureBackground}});
}

TEST_F(ScrollPaint, AHeldPartIsShownPressed) {
  bar.Pressed = kScrollPageAfter;
  bar.Paint(picture.canvas());
  ExpectPixels(picture, {{108, 15, kShadow},
                         {109, 15, clBlack},
                         {150, 25, clBlack},
                         {234, 12, clBlack},
                         {235, 12, clWhite}});

  PixelPicture before(260, 40);
  bar.Position = 12;
  bar.Pressed = kScrollPageBefore;
  bar.Paint(before.canvas());
  ExpectPixels(before, {
                           {25, 15, kShadow},  // the first arrow's edge
                           {26, 15, clBlack},
                           {149, 25, clBlack},
                           {150, 15, clWhite},  // the thumb's edge, from x 25 + 126 - 1
                       });

  // A pressed arrow is sunken and its arrow moves by one pixel.
  PixelPicture arrow(260, 40);
  bar.Position = 0;
  bar.Pressed = kScrollFirstArrow;
  bar.Paint(arrow.canvas());
  ExpectPixels(arrow, {{12, 10, kShadow},
                       {21, 15, clBlack},
                       {21, 21, clBlack},
                       {15, 18, clBlack},
                       {14, 17, kFace}});
}

TEST_F(ScrollPaint, AVerticalBarPointsUpAndDown) {
  bar.Horizontal = 0;
  bar.Rect = TRect{10, 10, 25, 250};
  bar.Paint(picture.canvas());
  ExpectPixels(picture, {{14, 20, clBlack},
                         {17, 14, clBlack},
                         {17, 13, kFace},
                         {17, 246, clBlack},
                         {17, 247, kFace},
                         {15, 24, clWhite},  // the thumb's top edge
                         {15, 108, kShadow}});
}

TEST_F(ScrollPaint, NothingWithoutAnythingToScroll) {
  bar.Page = 20;
  bar.Paint(picture.canvas());
  bar.Page = 8;
  bar.Visible = 0;
  bar.Paint(picture.canvas());
  bar.Visible = 1;
  bar.Total = 0;
  bar.Page = 0;
  bar.Paint(picture.canvas());
  EXPECT_TRUE(picture.Changed().empty());
}

TEST_F(ScrollPaint, APositionPastTheLastPageIsCutFirst) {
  bar.Position = 30;
  bar.Paint(picture.canvas());
  EXPECT_EQ(bar.Position, 12);
  EXPECT_EQ(picture.At(150, 15), clWhite);  // the thumb's edge at the end of the track
}

}  // namespace
