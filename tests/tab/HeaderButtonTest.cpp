// The header's tool buttons on the window's control: which are shown for the selection, the
// live point and the clipboard, on which ticks they follow them, their hints, the frame or ring
// around "+" and "-", and how a click on them runs their command.
//
// The selection's counts and the clipboard's formats come from the selection query and the
// clipboard; here the control answers them as each test says.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <string>
#include <vector>

#include "AnsweringTab.h"
#include "TabFixtures.h"
#include "foundation/LangText.h"
#include "platform/qt/Clipboard.h"
#include "platform/qt/RecordingCanvas.h"

namespace {

// Buttons are addressed by index: 0 Copy, 1 Copy table, 2 Paste, 3 "+", 4 "-", 23 Add column, 24
// Remove column. Tests set what the control is told about selection and clipboard, call
// UpdateButtonStates, then read the buttons or the recorded commands.
class HeaderButtons : public TabFixture {
 protected:
  void SetUp() override {
    TabFixture::SetUp();
    MakeWindowTab(tab, measure);
    LoadToolPictures(tab);
    tab.LayoutHeader();
  }
  // The shown ones of the clipboard and "+"/"-" buttons.
  std::vector<int> Shown() const {
    std::vector<int> shown;
    // Ascending order, so the result compares directly with a list. Any non-zero state counts as
    // shown.
    for (int i : {0, 1, 2, 3, 4})
      if (tab.Buttons[i].Visible) shown.push_back(i);
    return shown;
  }
  // The press and the release carry no position of their own, so the pointer has to be moved
  // first.
  void Click(int x, int y) {
    tab.SetMousePos(x, y);
    tab.ProcessLButtonDown();
    tab.ProcessLButtonUp();
  }
  // A fresh canvas for each call keeps the strokes of an earlier paint out of the result.
  std::vector<TCanvasCall> PaintButtons() {
    TRecordingCanvas canvas(tab.Width, tab.Height);
    tab.PaintButtons(canvas);
    return canvas.Calls;
  }

  AnsweringTab tab;
};

TEST_F(HeaderButtons, TheSelectionShowsCopyAndThePlusMinusPair) {
  EXPECT_EQ(Shown(), std::vector<int>{1});
  tab.selected = 1;
  tab.editable = 1;
  // With 1 the states are brought up to date at once; with 0 the tick count decides which part is
  // looked at.
  tab.UpdateButtonStates(1);
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 3, 4}));
  EXPECT_EQ(tab.PlusMinusOnSelection, 1);
  // Selected items that cannot be edited can be copied, not stepped.
  tab.editable = 0;
  tab.UpdateButtonStates(1);
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1}));
  EXPECT_EQ(tab.PlusMinusOnSelection, 0);
  // While the editor is open, Copy follows its text selection.
  tab.EditOpen = 1;
  // Start and end are equal, so no text is selected and Copy goes, although an item is still
  // selected in the table.
  tab.EditSelStart = tab.EditSelEnd = 2;
  tab.UpdateButtonStates(1);
  EXPECT_EQ(Shown(), std::vector<int>{1});
  // The end now lies before the start, 0 against 2: a selection made backwards counts as well.
  tab.EditSelEnd = 0;
  tab.UpdateButtonStates(1);
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1}));
}

TEST_F(HeaderButtons, TheTickFollowsTheSelectionAndTheClipboardOnTheirTicksOnly) {
  tab.selected = tab.editable = 1;
  tab.formats = 3;
  // Setting up may already have asked, so the counters start again from zero here.
  tab.clipboardAsks = tab.selectionAsks = 0;
  tab.RepaintFlags = 0;
  // 1 has neither bit 2 nor bit 8 set, so the new selection and formats go unnoticed.
  tab.TickCount = 1;
  tab.UpdateButtonStates(0);
  EXPECT_EQ(Shown(), std::vector<int>{1});
  EXPECT_EQ(tab.selectionAsks + tab.clipboardAsks, 0);
  // Bit 2: the selection's part, without opening the clipboard.
  tab.TickCount = 2;
  tab.UpdateButtonStates(0);
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 3, 4}));
  EXPECT_EQ(tab.clipboardAsks, 0);
  EXPECT_EQ(tab.RepaintFlags, 1u);
  // Bit 8: the clipboard's part.
  tab.selected = tab.editable = 0;
  // 8 does not contain bit 2, so the cleared selection is not read: Copy and the pair stay shown
  // while Paste joins them.
  tab.TickCount = 8;
  tab.UpdateButtonStates(0);
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(tab.clipboardAsks, 1);
  // Nothing changed: no redraw asked for.
  tab.RepaintFlags = 0;
  // The sheet format alone still suits the editable axes, so Paste stays as it was although the
  // formats differ.
  tab.formats = 2;
  tab.UpdateButtonStates(0);
  EXPECT_EQ(tab.RepaintFlags, 0u);
}

TEST_F(HeaderButtons, PasteIsShownWhenTheClipboardHoldsWhatTheSheetCanTake) {
  // Format bit 1 is plain text and needs an editable selection; bit 2 is the sheet format and
  // needs editable axes but no selection. With both set, either one that fits shows Paste.
  struct Case {
    int formats;
    int editable;
    bool axesEditable;
    bool shown;
    const QImage* picture;
  };
  const QImage* plain = tab.ToolBitmaps[1];
  const QImage* sheet = tab.ToolBitmaps[5];
  // Two missing pictures would compare equal and let the picture checks below pass without
  // meaning.
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(sheet, nullptr);
  for (const Case& c : {Case{0, 1, true, false, plain}, Case{1, 0, true, false, plain},
                        Case{1, 1, true, true, plain}, Case{2, 0, true, true, sheet},
                        Case{2, 0, false, false, plain}, Case{3, 0, false, false, plain},
                        Case{3, 1, true, true, sheet}}) {
    CSheet& s = tab.Sheets[0];
    s.X.Editable = s.Data.Editable = c.axesEditable;
    tab.formats = c.formats;
    tab.selected = tab.editable = c.editable;
    tab.UpdateButtonStates(1);
    SCOPED_TRACE(::testing::Message() << "formats " << c.formats << ", editable " << c.editable
                                      << ", axes " << c.axesEditable);
    EXPECT_EQ(tab.Buttons[2].Visible != 0, c.shown);
    // The picture is checked while the button is hidden too: it falls back to the plain one, and
    // where both formats fit the sheet's wins.
    EXPECT_EQ(tab.Buttons[2].Picture, c.picture);
    EXPECT_EQ(tab.Buttons[2].GreyPicture, tab.ToolBitmaps[3]);
  }
}

TEST_F(HeaderButtons, AnEngineSpeedRingsPlusAndMinusAnEditableSelectionFramesThem) {
  tab.LiveRpm = 5000;
  // The live position is worked out before the button states, which depend on it. Nothing is
  // selected, so the engine speed alone brings up the pair.
  tab.UpdateLivePosition();
  tab.UpdateButtonStates(1);
  EXPECT_EQ(Shown(), (std::vector<int>{1, 3, 4}));
  // "+" from (1051, 5), "-" down to 29: the ring from (1044, 0), 26 x 34.
  const auto ringColour = [this] {
    // The ellipse is that area drawn in by 2 pixels on each side: 1044 + 2 = 1046 to 1044 + 26 - 2
    // = 1068, and 2 to 34 - 2 = 32. Collecting each match also shows that the ring is drawn just
    // once.
    std::vector<TColor> colours;
    for (const TCanvasCall& call : PaintButtons())
      if (call.Op == TCanvasOp::Ellipse && call.Points[0].X == 1046 && call.Points[0].Y == 2 &&
          call.Points[1].X == 1068 && call.Points[1].Y == 32)
        colours.push_back(call.Pen.Color);
    return colours;
  };
  EXPECT_EQ(ringColour(), std::vector<TColor>{0x44F444});
  // The ring's colour depends on the selected sheet, so the position and the states are updated
  // again after the change.
  tab.SelectSheet(1);
  tab.UpdateLivePosition();
  tab.UpdateButtonStates(1);
  EXPECT_EQ(ringColour(), std::vector<TColor>{0x44F4F4});

  // The engine speed is still 5000, yet the editable selection takes precedence and the frame
  // replaces the ring.
  tab.selected = tab.editable = 1;
  tab.UpdateButtonStates(1);
  EXPECT_TRUE(ringColour().empty());
  bool framed = false;
  bool handle = false;
  for (const TCanvasCall& call : PaintButtons()) {
    if (call.Op == TCanvasOp::Polyline && call.Pen.Width == 3 && call.Pen.Color == clBlack) {
      framed = call.Points.size() == 5 && call.Points[0].X == 1046 && call.Points[0].Y == 2 &&
               call.Points[2].X == 1068 && call.Points[2].Y == 32;
    }
    // The handle is a 5 x 5 square around the frame's lower right corner: 1066 + 2 = 1068 and 30 +
    // 2 = 32.
    if (call.Op == TCanvasOp::Rectangle && call.Brush.Color == clBlack &&
        call.Points[0].X == 1066 && call.Points[0].Y == 30 && call.Points[1].X == 1071 &&
        call.Points[1].Y == 35)
      handle = true;
  }
  EXPECT_TRUE(framed);
  EXPECT_TRUE(handle);

  // Without an engine speed and without a selection the pair goes.
  tab.selected = tab.editable = 0;
  tab.LiveRpm = 0;
  tab.UpdateLivePosition();
  tab.UpdateButtonStates(1);
  EXPECT_EQ(Shown(), std::vector<int>{1});
}

TEST_F(HeaderButtons, EachButtonHintsWhatItDoes) {
  tab.selected = tab.editable = 1;
  tab.formats = 1;
  // Ten points leave room both ways, so neither column button is greyed; the header must be laid
  // out again to take over the count.
  tab.Sheets[0].X.Count = 10;
  tab.LayoutHeader();
  struct Case {
    int button;
    const char* hint;
  };
  for (const Case& c : {Case{0, "Copy"}, Case{1, "Copy table"}, Case{2, "Paste"},
                        Case{3, "Increment selection or actual value"},
                        Case{4, "Decrement selection or actual value"}, Case{23, "Add column"},
                        Case{24, "Remove column"}}) {
    const TRect& r = tab.Buttons[c.button].Rect;
    tab.SetMousePos((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    EXPECT_EQ(tab.Hint, c.hint) << "button " << c.button;
    EXPECT_EQ(tab.ShowHint, 1);
  }
  // The hint is looked up when the pointer moves, so the new language shows without another
  // layout.
  LngIndex = 2;
  const TRect& paste = tab.Buttons[2].Rect;
  tab.SetMousePos(paste.Left + 1, paste.Top + 1);
  EXPECT_EQ(tab.Hint, "Vložit");
}

TEST_F(HeaderButtons, APushButtonRunsOnTheReleaseUnlessDraggedOff) {
  // Copy table spans 981 to 1005 across and 5 to 29 down, so (990, 15) is inside it.
  Click(990, 15);
  EXPECT_EQ(tab.commands, std::vector<int>{1});
  tab.commands.clear();
  tab.SetMousePos(990, 15);
  tab.ProcessLButtonDown();
  EXPECT_EQ(tab.Buttons[1].Down, 1);
  EXPECT_TRUE(tab.commands.empty());
  // Leaving the button with the mouse still held lifts it, and the release then has nothing to
  // run.
  tab.SetMousePos(990, 200);
  EXPECT_EQ(tab.Buttons[1].Down, 0);
  tab.ProcessLButtonUp();
  EXPECT_TRUE(tab.commands.empty());
}

TEST_F(HeaderButtons, AGreyedButtonIsDrawnGreyAndTakesNoClick) {
  // Fifteen points: "Add column" is greyed (0x90).
  ASSERT_EQ(tab.Buttons[23].Visible, 0x90);
  Click(1086, 87);
  EXPECT_TRUE(tab.commands.empty());
  // Only grey strokes inside the button's own square, from (1079, 80) to (1094, 95), are counted.
  int greyStrokes = 0;
  for (const TCanvasCall& call : PaintButtons())
    if (call.Op == TCanvasOp::LineTo && call.Points[0].X >= 1079 && call.Points[0].X <= 1094 &&
        call.Points[0].Y >= 80 && call.Points[0].Y <= 95 && call.Pen.Color == 0xC0C0C0)
      ++greyStrokes;
  EXPECT_EQ(greyStrokes, 2);
  // "Remove column" takes it.
  Click(1086, 107);
  EXPECT_EQ(tab.commands, std::vector<int>{24});
}

TEST_F(TabFixture, ATwoStateButtonRunsItsCommandOnThePress) {
  AnsweringTab general(kGeneralTabWidth, kGeneralTabHeight, kGeneralTabStyle);
  MakeGeneralTab(general, measure);
  // A reference, not a copy, so that Down below shows the state after the press.
  const TTabButton& view2D = general.Buttons[6];
  // The kind decides when the command runs, so the test stops here if the button is of another
  // kind.
  ASSERT_EQ(view2D.Kind, 1);
  ASSERT_EQ(view2D.Visible, 1);
  general.SetMousePos(view2D.Rect.Left + 5, view2D.Rect.Top + 5);
  general.ProcessLButtonDown();
  EXPECT_EQ(general.commands, std::vector<int>{6});
  EXPECT_EQ(view2D.Down, 1);
  general.ProcessLButtonUp();
  // Still one entry: the release does not run the command a second time.
  EXPECT_EQ(general.commands, std::vector<int>{6});
}

}  // namespace

namespace {

// The window's control as it is, with its own selection query and the desktop's clipboard.
class HeaderButtonsOnTheClipboard : public WindowTabTest {
 protected:
  // The desktop's clipboard outlives each test, so it is emptied before the first update;
  // otherwise text left there could affect Paste.
  void SetUp() override {
    WindowTabTest::SetUp();
    tab.ClipboardFormat = RegisterClipboardFormat("CF_VARNHOLT_SHEET");
    QGuiApplication::clipboard()->clear();
    tab.UpdateButtonStates(1);
  }
  void TearDown() override {
    QGuiApplication::clipboard()->clear();
    WindowTabTest::TearDown();
  }
  bool Shown(int button) const { return tab.Buttons[button].Visible != 0; }
};

TEST_F(HeaderButtonsOnTheClipboard, ASelectedCellAndTheClipboardShowTheirButtons) {
  EXPECT_FALSE(Shown(0));
  EXPECT_TRUE(Shown(1));
  EXPECT_FALSE(Shown(2));
  EXPECT_FALSE(Shown(3));
  tab.Sheets[0].Sel.SelectOne(&tab.AllRects, 4, 0);
  tab.UpdateButtonStates(1);
  EXPECT_TRUE(Shown(0));
  EXPECT_TRUE(Shown(3));
  EXPECT_TRUE(Shown(4));
  // Here the control's own query has counted the selected cell as editable.
  EXPECT_EQ(tab.PlusMinusOnSelection, 1);
  // Plain text goes into the selected cell.
  ClipboardSetText("12");
  tab.UpdateButtonStates(1);
  EXPECT_TRUE(Shown(2));
  EXPECT_EQ(tab.Buttons[2].Picture, tab.ToolBitmaps[1]);
  // Without a selection only the sheet format can be pasted.
  tab.Sheets[0].Sel.Clear();
  tab.UpdateButtonStates(1);
  EXPECT_FALSE(Shown(2));
  // The sheet goes in under the format registered in SetUp, the one the control looks for.
  ClipboardSetSheet("1\t2", tab.ClipboardFormat, "Label:\tA\n");
  tab.UpdateButtonStates(1);
  EXPECT_TRUE(Shown(2));
  EXPECT_EQ(tab.Buttons[2].Picture, tab.ToolBitmaps[5]);
}

}  // namespace
