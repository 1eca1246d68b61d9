// The curve control as the window makes it: its place and sheets, its pictures, its clipboard
// format, the limit of 50 controls, the image in its sheets, the start-limiter lines and the
// print look.
#include "foundation/LangText.h"
#include "mainwindow/CurveGlue.h"
#include "params/Defaults.h"
#include "params/Limits.h"
#include "platform/core/Prompts.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/Colors.h"
#include "platform/qt/ControlKind.h"
#include "platform/qt/TComboBox.h"
#include "tests/mainwindow/CurveWindowFixture.h"

namespace {

// The two sheets are the two ignition curves: sheet 0 is A and sheet 1 is B, and the later tests
// index them the same way.
TEST_F(CurveWindow, TheControlStandsInTheCurveAreaWithTheTwoCurves) {
  ASSERT_NE(form->MainTab, nullptr);
  TTab& tab = Tab();
  EXPECT_EQ(form->findChild<TTab*>("MainTab"), &tab);
  EXPECT_EQ(tab.parentWidget(), form->ClientPage);
  EXPECT_EQ(tab.geometry(), QRect(5, 48, 1101, 403));
  EXPECT_FALSE(tab.isHidden());
  EXPECT_EQ(tab.Style, 0x11);
  EXPECT_EQ(tab.VisibleCols, 15);
  EXPECT_EQ(tab.VisibleRows, 8);
  EXPECT_EQ(form->TabCount, 1);
  EXPECT_EQ(form->Tabs[0], &tab);
  EXPECT_EQ(ControlKindOf(&tab), ControlKind::CurveControl);

  ASSERT_EQ(tab.SheetCount, 2);
  EXPECT_EQ(tab.CurSheetIndex, 0);
  const char* labels[3][2] = {
      {"Advance A", "Advance B"}, {"Vorzündung A", "Vorzündung B"}, {"Předstih A", "Předstih B"}};
  for (int language = 0; language < 3; ++language) {
    for (int s = 0; s < 2; ++s) {
      // One Label buffer holds the name in all three languages and LangText picks one by index, so
      // it is given the size of the whole buffer as its bound. Language 1 of sheet 0, for example,
      // must read "Vorzündung A".
      EXPECT_STREQ(LangText(Sheet(s).Label, language, sizeof Sheet(s).Label), labels[language][s]);
    }
  }

  EXPECT_EQ(tab.Graph.Quality, 4);
  EXPECT_NE(tab.ClipboardFormat, 0);
  EXPECT_EQ(ClipboardFormatMimeType(tab.ClipboardFormat), "application/x-cf-varnholt-sheet");
  // The control keeps the address of the global switch, not a copy, so a change of TabAutoscroll
  // is seen through the pointer with nothing pushed into the control.
  EXPECT_EQ(tab.AutoscrollFlag, &TabAutoscroll);
  EXPECT_EQ(TabAutoscroll, 1);
  // The graph's reference positions, room for 15 points, and each sheet's reference curve.
  ASSERT_TRUE(tab.Graph.RefX && tab.Graph.RefY);
  EXPECT_EQ(tab.Graph.RefSize, 15);
  for (int s = 0; s < 2; ++s) EXPECT_TRUE(Sheet(s).X.RefValues && Sheet(s).Data.RefValues);
}

// The clipboard and view pictures stand on the control's face, as its buttons do; the check-box
// and hot-spot pictures keep their colours. The last three slots stay empty.
TEST_F(CurveWindow, ToolPicturesStandOnTheControlColour) {
  // The order of this table is the order of the slots in ToolBitmaps: a name inserted in the
  // middle moves the expected slot of every name after it.
  const struct {
    const char* name;
    bool recolored;
  } pictures[] = {
      {"CLBRD_COPY", true},
      {"CLBRD_PAST", true},
      {"CLBRD_COPY0", true},
      {"CLBRD_PAST0", true},
      {"CLBRD_COPYSHEET", true},
      {"CLBRD_PASTSHEET", true},
      {"BTTAB", true},
      {"BT2D", true},
      {"BT3D", true},
      {"BTCHK0", false},
      {"BTCHK1", false},
      {"BT_G", false},
      {"BT_T", false},
      {"BT_P", false},
      {"BT_nP", false},
  };
  // The colour numbers carry red in the low byte, so 0xCCD2D4 is red 0xD4, green 0xD2, blue 0xCC.
  const QRgb background = ToQColor(0xCCD2D4).rgb();
  const QRgb face = ToQColor(Tab().Color).rgb();
  // Were the two colours equal, a picture that was never recoloured would pass the pixel
  // comparison below.
  ASSERT_NE(face, background);
  int slot = 0;
  for (const auto& picture : pictures) {
    SCOPED_TRACE(picture.name);
    const QImage original = QImage(QString(":/bitmaps/%1.xpm").arg(picture.name))
                                .convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(original.isNull());
    const QImage* shown = Tab().ToolBitmaps[slot++];
    ASSERT_NE(shown, nullptr);
    // The sizes must match before the loops read both pictures at the same coordinates.
    ASSERT_EQ(shown->size(), original.size());
    int backgroundPixels = 0;
    for (int y = 0; y < original.height(); ++y) {
      for (int x = 0; x < original.width(); ++x) {
        const QRgb was = original.pixel(x, y);
        // In a picture that keeps its colours, even a pixel of the background colour has to stay
        // as it was.
        const bool onBackground = picture.recolored && was == background;
        backgroundPixels += onBackground;
        ASSERT_EQ(shown->pixel(x, y), onBackground ? face : was) << x << ", " << y;
      }
    }
    if (picture.recolored) {
      // A picture without a single background pixel would match whether or not it was recoloured.
      EXPECT_GT(backgroundPixels, 0);
    }
  }
  // The slot counter goes on from the 15 pictures above, so this starts at index 15.
  for (; slot < kToolBitmaps; ++slot) EXPECT_EQ(Tab().ToolBitmaps[slot], nullptr);
}

TEST_F(CurveWindow, RecolorBitmapChangesOnlyTheGivenColour) {
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(ToQColor(0xCCD2D4));
  image.setPixel(1, 1, ToQColor(0x0000FF).rgb());
  // With red in the low byte, 0x0000FF is pure red and 0x00FF00 green: five of the six pixels turn
  // green and the red one at (1, 1) stays.
  RecolorBitmap(&image, 0xCCD2D4, 0x00FF00);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(image.pixel(x, y), x == 1 && y == 1 ? qRgb(255, 0, 0) : qRgb(0, 255, 0));
  // A null picture has to be accepted; returning from the call is the whole check.
  RecolorBitmap(nullptr, 0xCCD2D4, 0x00FF00);
}

TEST_F(CurveWindow, TheFiftyFirstControlIsNotMade) {
  // The main control already takes slot 0, so the loop starts at the present count and fills only
  // what is left up to kMaxTabs.
  for (int i = form->TabCount; i < TMainForm::kMaxTabs; ++i)
    ASSERT_NE(form->CreateTab(8, 8, 0x11, form->ClientPage), nullptr) << i;
  EXPECT_EQ(form->CreateTab(8, 8, 0x11, form->ClientPage), nullptr);
  // The refused call must leave the count and the existing entries as they were.
  EXPECT_EQ(form->TabCount, TMainForm::kMaxTabs);
  EXPECT_EQ(form->Tabs[0], form->MainTab);
}

// New with the preset "Standard": each sheet holds its curve, the other curve as its reference.
TEST_F(CurveWindow, TheImageFillsBothSheets) {
  // Values unlike the preset's go in first, so that the sheets cannot pass by still holding what
  // they had before New: speeds 20, 23 up to 62 in curve A, advances 0 to 14 in curve B and a
  // point count of 9.
  ParamImage scrambled = Params();
  for (int i = 0; i < 15; ++i) {
    scrambled[30 + i] = static_cast<uint8_t>(20 + 3 * i);
    scrambled[75 + i] = static_cast<uint8_t>(i);
  }
  scrambled[1] = 9;
  CheckParams(scrambled);
  ShowImage(scrambled);
  ASSERT_EQ(Sheet(0).X.Count, 9);

  // The answer has to be in place before the trigger, which runs the command before it returns.
  TestPrompts().boxAnswers = {Id::Yes};
  form->MenuNew->trigger();
  ASSERT_EQ(form->ComboBoxBike->currentText(), "Standard");
  // The images are compared whole, so the expected one starts zeroed and goes through CheckParams
  // after the defaults are set.
  ParamImage defaults{};
  SetDefaultParams(defaults);
  CheckParams(defaults);
  ASSERT_EQ(Params(), defaults);
  // Byte offsets in the image. Each curve has 15 speeds and 15 advances, one byte each, and a
  // point count. The second entry swaps the two halves: for sheet 1 at i = 2 the values are bytes
  // 47 and 77, the reference bytes 32 and 62.
  const struct {
    int rpm, advance, points, otherRpm, otherAdvance, otherPoints;
  } curves[2] = {{30, 60, 1, 45, 75, 2}, {45, 75, 2, 30, 60, 1}};
  for (int s = 0; s < 2; ++s) {
    SCOPED_TRACE(s);
    const CSheet& sheet = Sheet(s);
    const auto& c = curves[s];
    const ParamImage& p = Params();
    EXPECT_EQ(sheet.X.Count, p[c.points]);
    EXPECT_EQ(sheet.X.RefCount, p[c.otherPoints]);
    // All 15 places are compared, whatever the point count, so the points beyond it must reach the
    // sheet too.
    for (int i = 0; i < 15; ++i) {
      EXPECT_EQ(sheet.X.Values[i], p[c.rpm + i]) << i;
      EXPECT_EQ(sheet.Data.Values[i], p[c.advance + i]) << i;
      EXPECT_EQ(sheet.X.RefValues[i], p[c.otherRpm + i]) << i;
      EXPECT_EQ(sheet.Data.RefValues[i], p[c.otherAdvance + i]) << i;
    }
  }
}

// The start-limiter lines are drawn while an input is set to the start limiter.
TEST_F(CurveWindow, TheStartLimiterLineFollowsTheInputs) {
  for (int s = 0; s < 2; ++s) EXPECT_FALSE(Sheet(s).Flags & kSheetStartLimiter);
  // The request has to be clear here, or the 1 expected below would not show that ShowImage raised
  // it.
  ASSERT_EQ(form->PushLiveValues, 0);
  ParamImage image = Params();
  // 4 is the input setting that stands for the start limiter.
  image[16] = 4;
  ShowImage(image);
  for (int s = 0; s < 2; ++s) EXPECT_TRUE(Sheet(s).Flags & kSheetStartLimiter);
  // Showing an image only asks for the limiter values to be pushed; the next timer tick delivers
  // them and clears the request.
  EXPECT_EQ(form->PushLiveValues, 1);
  // The live flag shares the Flags word, so setting the start-limiter bit must not wipe it.
  for (int s = 0; s < 2; ++s) EXPECT_TRUE(Sheet(s).Flags & kSheetLive);
}

// The curve control takes part in the print look.
TEST_F(CurveWindow, ThePrintLookReachesTheControl) {
  // The two calls form a pair: the look stays on the control until PrintRestore takes it off.
  form->PrintPrepare(nullptr);
  EXPECT_EQ(Tab().PrintLook, 1);
  form->PrintRestore();
  EXPECT_EQ(Tab().PrintLook, 0);
}

}  // namespace
