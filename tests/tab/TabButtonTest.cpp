// Tool buttons: how they paint in each state, and which of them take a click.
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <vector>

#include "PixelPicture.h"
#include "TabProbe.h"
#include "platform/qt/RecordingCanvas.h"
#include "tab/TTabButton.h"

namespace {

constexpr TColor kFace = 0xC8D0D4;
constexpr TColor kShadow = 0x808080;
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kGreen = 0x00FF00;
constexpr TColor kRed = 0x0000FF;

QImage Solid(int width, int height, TColor color) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(QColor(color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF));
  return image;
}

void Mark(QImage& image, int x, int y, TColor color) {
  image.setPixel(x, y, qRgb(color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF));
}

// A 24 x 24 button at (10, 10) with a 22 x 22 picture: red, blue in its top-left corner and
// green in its bottom-right one.
class ButtonPaint : public ::testing::Test {
 protected:
  ButtonPaint() : picture_(Solid(22, 22, kRed)) {
    Mark(picture_, 0, 0, kBlue);
    Mark(picture_, 21, 21, kGreen);
    button.Rect = TRect{10, 10, 34, 34};
    button.Color = kFace;
    button.Visible = 1;
    button.Picture = &picture_;
  }

  TTabButton button;
  QImage picture_;
};

TEST_F(ButtonPaint, TheRaisedFaceFramesItsPicture) {
  PixelPicture raised(48, 48);
  button.Paint(raised.canvas());
  ExpectPixels(raised, {{10, 20, clWhite},
                        {20, 10, clWhite},
                        // The shadow side is two pixels thick and stays outside the picture.
                        {33, 20, kShadow},
                        {34, 20, kShadow},
                        {20, 33, kShadow},
                        {20, 34, kShadow},
                        {11, 11, kBlue},
                        {32, 32, kGreen},
                        {35, 20, kPictureBackground}});

  // Pressed, the face is sunken and the picture moves down and right by one pixel.
  button.Down = 1;
  PixelPicture down(48, 48);
  button.Paint(down.canvas());
  ExpectPixels(
      down,
      {{10, 20, kShadow}, {11, 20, kShadow}, {34, 20, clWhite}, {12, 12, kBlue}, {33, 33, kGreen}});

  // A picture of its own for the pressed state stays where the face starts.
  const QImage pressed = Solid(22, 22, kGreen);
  button.DownPicture = &pressed;
  PixelPicture own(48, 48);
  button.Paint(own.canvas());
  ExpectPixels(own, {{11, 20, kGreen}, {32, 20, kGreen}, {33, 20, kFace}});
}

TEST_F(ButtonPaint, ThePictureFollowsTheState) {
  const QImage hover = Solid(22, 22, 0x0000AA);
  const QImage down = Solid(22, 22, 0x00AA00);
  const QImage grey = Solid(22, 22, 0xAA0000);
  constexpr TColor kNone = kPictureBackground;
  struct Case {
    int hovered, pressed, visible, kind;
    bool withHover, withDown, withGrey;
    TColor shown;
  };
  const Case cases[] = {
      {0, 0, 1, 0, true, true, true, kRed},
      {1, 0, 1, 0, true, true, true, 0x0000AA},
      {1, 0, 1, 0, false, true, true, kRed},
      {1, 1, 1, 0, true, true, true, 0x00AA00},
      {0, 1, 1, 1, true, false, true, 0x0000AA},  // a checked button without a picture for it
      {0, 1, 1, 1, false, false, true, kRed},
      {1, 0, 0, 2, true, true, true, 0xAA0000},  // hidden but painted greyed
      {1, 1, 0, 2, true, true, true, 0xAA0000},
      {0, 0, 0, 2, true, true, false, kRed},
      {0, 0, 0, 0, true, true, true, kNone},  // hidden
      {0, 0, 0, 1, true, true, true, kNone},
  };
  for (const Case& c : cases) {
    button.Hover = c.hovered;
    button.Down = c.pressed;
    button.Visible = c.visible;
    button.Kind = c.kind;
    button.HoverPicture = c.withHover ? &hover : nullptr;
    button.DownPicture = c.withDown ? &down : nullptr;
    button.GreyPicture = c.withGrey ? &grey : nullptr;
    PixelPicture painted(48, 48);
    button.Paint(painted.canvas());
    EXPECT_EQ(painted.At(22, 22), c.shown) << "hover " << c.hovered << " down " << c.pressed
                                           << " visible " << c.visible << " kind " << c.kind;
  }
}

// A glyph button at `rect`, painted on a recording canvas: each stroke drawn with the glyph's
// pen (2 pixels wide at these sizes) as {x1, y1, x2, y2}, and the pen's colour.
struct Glyph {
  std::vector<std::array<int, 4>> strokes;
  TColor color = 0;
  int penWidthAfter = 0;
};

Glyph PaintGlyph(TRect rect, const char* caption, int visible, int kind = 0, int down = 0) {
  TTabButton button;
  button.Rect = rect;
  button.Visible = visible;
  button.Kind = kind;
  button.Down = down;
  button.Caption = caption;
  TRecordingCanvas canvas(1101, 403);
  button.Paint(canvas);
  Glyph glyph;
  for (const TCanvasCall& call : canvas.Of(TCanvasOp::LineTo)) {
    if (call.Pen.Width != 2) continue;
    glyph.strokes.push_back(
        {call.Points[0].X, call.Points[0].Y, call.Points[1].X, call.Points[1].Y});
    glyph.color = call.Pen.Color;
  }
  glyph.penWidthAfter = canvas.Pen.Width;
  return glyph;
}

using Strokes = std::vector<std::array<int, 4>>;

TEST(ButtonGlyphs, PlusAndMinusAreDrawnAsStrokes) {
  const Glyph plus = PaintGlyph(TRect{1051, 5, 1063, 17}, "+", 1);
  EXPECT_EQ(plus.strokes, (Strokes{{1061, 11, 1053, 11}, {1057, 7, 1057, 15}}));
  EXPECT_EQ(plus.color, clBlack);
  EXPECT_EQ(plus.penWidthAfter, 1);
  // 12 x 11: the middle (18 + 29) / 2 = 23.5 rounds to 24; no vertical stroke.
  EXPECT_EQ(PaintGlyph(TRect{1051, 18, 1063, 29}, "-", 1).strokes, (Strokes{{1061, 24, 1053, 24}}));
}

TEST(ButtonGlyphs, TheGlyphColourFollowsTheStateTheLaterRuleWinning) {
  struct Case {
    int visible, kind, down;
    TColor color;
  };
  const Case cases[] = {
      {0x10, 0, 0, clBlack}, {0x90, 0, 0, 0xC0C0C0}, {0x10, 0, 1, clWhite},
      {0x90, 0, 1, clWhite}, {0, 2, 0, 0x808080},    {0, 2, 1, 0x808080},
  };
  for (const Case& c : cases) {
    const Glyph glyph = PaintGlyph(TRect{1079, 80, 1094, 95}, "-", c.visible, c.kind, c.down);
    ASSERT_EQ(glyph.strokes.size(), 1u);
    EXPECT_EQ(glyph.color, c.color) << "visible " << c.visible << " down " << c.down;
  }
}

TEST(ButtonCaptions, ACaptionIsCentredAndMovesWithThePress) {
  TTabButton button;
  button.Rect = TRect{100, 20, 180, 40};
  button.Visible = 1;
  button.Caption = "Centre";
  for (const int down : {0, 1}) {
    button.Down = down;
    TRecordingCanvas canvas;
    const int w = canvas.TextWidth("Centre");
    const int h = canvas.TextHeight("Centre");
    button.Paint(canvas);
    const std::vector<TCanvasCall> texts = canvas.Of(TCanvasOp::TextOut);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Text, "Centre");
    EXPECT_EQ(texts[0].Points[0].X, (280 - w) / 2 + down);
    EXPECT_EQ(texts[0].Points[0].Y, (60 - h) / 2 + down);
    EXPECT_EQ(texts[0].Brush.Style, TBrushStyle::Clear);
    EXPECT_EQ(texts[0].Font.Color, clBlack);
    EXPECT_EQ(canvas.Brush.Style, TBrushStyle::Solid);
  }

  // Hidden but painted: grey text, and black again afterwards.
  button.Visible = 0;
  button.Kind = 2;
  TRecordingCanvas greyed;
  button.Paint(greyed);
  ASSERT_EQ(greyed.Of(TCanvasOp::TextOut).size(), 1u);
  EXPECT_EQ(greyed.Of(TCanvasOp::TextOut)[0].Font.Color, 0x808080u);
  EXPECT_EQ(greyed.Font.Color, clBlack);

  button.Kind = 0;
  TRecordingCanvas hidden;
  button.Paint(hidden);
  EXPECT_TRUE(hidden.Calls.empty());
}

// "Add column" greyed at the table's last point: visibility word 0x90.
class GreyedButton : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    TTabButton& add = tab.Buttons[23];
    add.Rect = TRect{5, 5, 20, 20};
    add.Color = kFace;
    add.Caption = "+";
    add.Visible = 0x90;
  }
};

TEST_F(GreyedButton, IsDrawnGreyedAndCannotBeClicked) {
  PixelPicture greyed(30, 30);
  tab.Buttons[23].Paint(greyed.canvas());
  EXPECT_EQ(greyed.At(13, 13), 0xC0C0C0u);
  EXPECT_EQ(greyed.At(13, 9), 0xC0C0C0u);
  tab.Buttons[23].Visible = 0x10;
  PixelPicture shown(30, 30);
  tab.Buttons[23].Paint(shown.canvas());
  EXPECT_EQ(shown.At(13, 13), clBlack);
  tab.Buttons[23].Visible = 0x90;

  tab.SetMousePos(12, 12);
  EXPECT_EQ(tab.Buttons[23].Hover, 0);
  tab.ProcessLButtonDown();
  tab.ProcessLButtonUp();
  tab.ProcessDblClick();
  EXPECT_EQ(tab.Count("DoCommand"), 0);
  EXPECT_EQ(tab.Buttons[23].Down, 0);
}

TEST_F(GreyedButton, AButtonGreyedUnderTheRestingMouseTakesNoClick) {
  tab.Buttons[23].Visible = 0x10;
  tab.SetMousePos(12, 12);
  ASSERT_EQ(tab.Buttons[23].Hover, 1);
  // The point count reaches its maximum while the mouse stays where it is.
  tab.Buttons[23].Visible = 0x90;
  tab.ProcessLButtonDown();
  tab.ProcessLButtonUp();
  EXPECT_EQ(tab.Count("DoCommand"), 0);
  EXPECT_EQ(tab.Buttons[23].Down, 0);
}

TEST_F(GreyedButton, APushButtonDraggedOffAndBackStaysUp) {
  TTabButton& remove = tab.Buttons[24];
  remove.Rect = TRect{5, 25, 20, 40};
  remove.Caption = "-";
  remove.Visible = 0x10;
  tab.SetMousePos(12, 30);
  tab.ProcessLButtonDown();
  EXPECT_EQ(remove.Down, 1);
  tab.SetMousePos(40, 30);
  EXPECT_EQ(remove.Down, 0);
  tab.SetMousePos(12, 30);
  EXPECT_EQ(remove.Down, 0);
  tab.ProcessLButtonUp();
  EXPECT_EQ(tab.Count("DoCommand"), 0);
}

}  // namespace
