// The tick's schedules, ticked by hand on the model with the later concerns logged.
#include <gtest/gtest.h>

#include <vector>

#include "TabProbe.h"
#include "foundation/LangText.h"
#include "platform/qt/RecordingCanvas.h"

namespace {

// Tick is called by hand, and the schedules are read from the probe's log, where each call carries
// the tick it came on. Between ticks the tests change the model's fields directly, in place of
// mouse, focus and keyboard events, and the next tick acts on what it finds. Delays and repeats
// follow from TickCount or from phases kept in the model, so cases that need a known start build a
// fresh ModelProbe. A tick ends by committing a due change and then redrawing if a repaint is
// flagged.
class TabTick : public ModelTest {
 protected:
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) tab.Tick();
  }
  // The ticks on which a call came.
  std::vector<int> TicksOf(const char* name) const {
    std::vector<int> ticks;
    for (const TabCall& call : tab.Of(name)) ticks.push_back(call.tick);
    return ticks;
  }
};

TEST_F(TabTick, OnlyCountsWithoutASheetOrWhileInactive) {
  tab.CurSheet = nullptr;
  // A repaint is pending throughout, so the empty log also shows that neither state lets a redraw
  // through while the count goes on from 4 to 8.
  tab.RepaintFlags = 1;
  Ticks(4);
  EXPECT_EQ(tab.TickCount, 4);
  tab.UseSheets(1);
  tab.Active = 0;
  Ticks(4);
  EXPECT_EQ(tab.TickCount, 8);
  EXPECT_TRUE(tab.calls.empty());
}

// The caret shows in phases 0 to 7 of a 16-tick cycle; the picture is copied again as it
// appears (phase 0) and as it goes (phase 8).
TEST_F(TabTick, CaretBlinksOverSixteenTicks) {
  tab.EditOpen = 1;
  tab.Focused = 1;
  std::vector<int> phases;
  std::vector<int> paints;
  for (int i = 0; i < 32; ++i) {
    // Read before the tick, which moves the phase on, so a paint is noted under the phase in which
    // its tick began.
    phases.push_back(tab.CaretPhase);
    const int before = tab.paints;
    tab.Tick();
    if (tab.paints != before) paints.push_back(phases.back());
  }
  for (int i = 0; i < 32; ++i) EXPECT_EQ(phases[i], i % 16);
  EXPECT_EQ(paints, (std::vector<int>{0, 8, 0, 8}));
  EXPECT_EQ(tab.Count("CommitEdit"), 0);
}

TEST_F(TabTick, TheCaretShowsOnlyWhileFocused) {
  tab.EditOpen = 1;
  tab.CaretX = 40;
  tab.CaretY = 10;
  tab.CaretHeight = 12;
  tab.CaretWidth = 2;
  for (int focused : {1, 0}) {
    tab.Focused = focused;
    for (int phase = 0; phase < 16; ++phase) {
      tab.CaretPhase = phase;
      TRecordingCanvas screen;
      tab.PaintTo(screen);
      // The picture is copied in every phase; just the line on top of it comes and goes, from y 10
      // down to 10 + 12 = 22.
      ASSERT_EQ(screen.Of(TCanvasOp::Draw).size(), 1u);
      const std::vector<TCanvasCall> caret = screen.Of(TCanvasOp::LineTo);
      ASSERT_EQ(caret.size(), focused && phase < 8 ? 1u : 0u) << phase;
      if (caret.empty()) continue;
      EXPECT_EQ(caret[0].Points[0].X, 40);
      EXPECT_EQ(caret[0].Points[0].Y, 10);
      EXPECT_EQ(caret[0].Points[1].Y, 22);
      EXPECT_EQ(caret[0].Pen.Width, 2);
      // The caret's width must not stay behind in the canvas pen.
      EXPECT_EQ(screen.Pen.Width, 1);
    }
  }
  tab.Focused = 1;
  tab.CaretPhase = 0;
  // Focused and in phase 0 the caret would show, so its absence comes from PrintLook.
  tab.PrintLook = 1;
  TRecordingCanvas printing;
  tab.PaintTo(printing);
  EXPECT_TRUE(printing.Of(TCanvasOp::LineTo).empty());
}

TEST_F(TabTick, AnOpenEditorIsCommittedOnceTheFocusIsGone) {
  tab.EditOpen = 1;
  tab.Focused = 0;
  tab.Tick();
  // Without the focus the tick commits rather than blinks, and the editor is closed after it.
  EXPECT_EQ(tab.Count("CommitEdit"), 1);
  EXPECT_EQ(tab.EditOpen, 0);
  EXPECT_EQ(tab.paints, 0);
}

// The item whose spin button is held: a row of -1 means a column's item, a column of -1 a row's
// item, and two real indexes a cell. Each of the three kinds has its own flag for the fast repeat,
// and the flags of the others do not help it.
struct SpinCase {
  int col;
  int row;
  uint32_t flags;
  bool fast;
};

// Held from the press: steps of 1 from the 16th tick on every tick, and from the 36th tick
// steps of 10 on every second tick where the sheet lets the item repeat fast.
TEST_F(TabTick, SpinButtonsRepeatAfterADelay) {
  const SpinCase cases[] = {
      {3, -1, kSheetFastSpinX, true},
      {3, -1, kSheetFastSpinY, false},
      {-1, 0, kSheetFastSpinY, true},
      {-1, 0, kSheetFastSpinCells, false},
      {2, 0, kSheetFastSpinCells, true},
      {2, 0, kSheetFastSpinX | kSheetFastSpinY, false},
      {2, 0, 0, false},
  };
  for (const SpinCase& c : cases) {
    for (int up : {1, 0}) {
      ModelProbe spin;
      spin.UseSheets(1);
      spin.Sheets[0].Flags = c.flags;
      // The count starts at 100, the same as SpinPressTick, so the delay has to be measured from
      // the press and not from tick 0.
      spin.TickCount = 100;
      spin.SpinShown = 1;
      spin.SpinHover = up ? 1 : 2;
      spin.SpinCol = c.col;
      spin.SpinRow = c.row;
      spin.SpinPressTick = 100;
      (up ? spin.SpinUpPressed : spin.SpinDownPressed) = 1;
      for (int i = 0; i < 15; ++i) spin.Tick();
      EXPECT_EQ(spin.Count("SpinStep"), 0);
      EXPECT_EQ(spin.SpinRepeated, 0);
      for (int i = 0; i < 30; ++i) spin.Tick();
      EXPECT_EQ(spin.SpinRepeated, 1);
      std::vector<TabCall> steps = spin.Of("SpinStep");
      std::vector<std::pair<int, int>> seen;
      for (const TabCall& step : steps) seen.push_back({step.tick - 100, step.a});
      std::vector<std::pair<int, int>> expected;
      const int sign = up ? 1 : -1;
      // Up to tick 45 a fast item gets 20 single steps on ticks 16 to 35 and then 10 on each of
      // 36, 38, 40, 42 and 44, which is 70 in all. A slow one gets 30 single steps.
      for (int held = 16; held <= 45; ++held) {
        if (held < 36 || !c.fast) {
          expected.push_back({held, sign});
        } else if (held % 2 == 0) {
          expected.push_back({held, 10 * sign});
        }
      }
      EXPECT_EQ(seen, expected) << c.col << "," << c.row << " flags " << c.flags;
    }
  }
}

TEST_F(TabTick, SpinRepeatNeedsTheMouseOnAShownPressedButton) {
  tab.SpinShown = 1;
  tab.SpinUpPressed = 1;
  tab.SpinHover = 0;
  // Each of the three rounds lacks one condition and lasts 20 ticks, longer than the delay of 15,
  // so a repeat would have shown.
  Ticks(20);
  tab.SpinHover = 1;
  tab.SpinShown = 0;
  Ticks(20);
  tab.SpinShown = 1;
  tab.SpinUpPressed = 0;
  Ticks(20);
  EXPECT_EQ(tab.Count("SpinStep"), 0);
}

TEST_F(TabTick, LivePointAndButtonStatesOnTwoTicksOfFour) {
  Ticks(12);
  // These are the ticks whose number has bit 2 set: 2 and 3, 6 and 7, 10 and 11. The first tick is
  // number 1.
  EXPECT_EQ(TicksOf("UpdateLivePosition"), (std::vector<int>{2, 3, 6, 7, 10, 11}));
  EXPECT_EQ(TicksOf("UpdateButtonStates"), (std::vector<int>{2, 3, 6, 7, 10, 11}));
  for (const TabCall& call : tab.Of("UpdateButtonStates")) EXPECT_EQ(call.a, 0);
}

TEST_F(TabTick, CommitsAndRedrawsLast) {
  tab.RepaintFlags = 2;
  tab.Tick();
  ASSERT_GE(tab.calls.size(), 2u);
  // The commit comes before the redraw, so what it changes can be shown on the same tick. It is
  // called on every tick here, the redraw just when a flag is set.
  EXPECT_EQ(tab.calls[tab.calls.size() - 2].name, "CommitDueChange");
  EXPECT_EQ(tab.calls.back().name, "Redraw");
  EXPECT_EQ(tab.RepaintFlags, 0u);
  EXPECT_EQ(tab.paints, 1);
  tab.Tick();
  EXPECT_EQ(tab.Count("Redraw"), 1);
  EXPECT_EQ(tab.Count("CommitDueChange"), 2);
  tab.RepaintFlags = 1;
  // A redraw that is already running keeps the tick from starting another, even with a flag set.
  tab.Redrawing = 1;
  tab.Tick();
  EXPECT_EQ(tab.Count("Redraw"), 1);
}

// The interim redraw paints the control's colour over the whole picture.
TEST_F(TabTick, TheRedrawFillsTheControlsColour) {
  tab.Color = 0x336699;
  tab.RepaintFlags = 1;
  tab.Tick();
  const QImage& picture = tab.OffscreenBitmap.Image();
  // TColor holds blue in the high byte and red in the low one, so 0x336699 is red 0x99, green 0x66
  // and blue 0x33.
  EXPECT_EQ(picture.pixel(0, 0), qRgb(0x99, 0x66, 0x33));
  EXPECT_EQ(picture.pixel(499, 199), qRgb(0x99, 0x66, 0x33));
}

TEST_F(TabTick, ShiftOrCtrlChangesRepaintTheMain2DGraph) {
  tab.MainView = 2;
  heldKeys = Qt::ShiftModifier;
  tab.Tick();
  EXPECT_EQ(tab.Count("Redraw"), 1);
  // The tick compares the held keys with the copies in Graph and redraws on a difference, so
  // holding Shift on the next tick draws nothing new.
  EXPECT_EQ(tab.Graph.ShiftCopy, 1);
  tab.Tick();
  EXPECT_EQ(tab.Count("Redraw"), 1);
  heldKeys = Qt::ShiftModifier | Qt::ControlModifier;
  tab.Tick();
  EXPECT_EQ(tab.Count("Redraw"), 2);
  tab.MainView = 1;
  heldKeys = Qt::NoModifier;
  tab.Tick();
  EXPECT_EQ(tab.Count("Redraw"), 2);
  // With another main view the copy still reads the released key, though nothing was redrawn.
  EXPECT_EQ(tab.Graph.CtrlCopy, 0);
}

TEST_F(TabTick, TheHeaderIsLaidOutAgainOnTheTickAfterALanguageChange) {
  Ticks(2);
  EXPECT_EQ(tab.Count("LayoutHeader"), 0);
  LngIndex = 2;
  EXPECT_EQ(tab.Count("LayoutHeader"), 0);
  tab.Tick();
  EXPECT_EQ(tab.Count("LayoutHeader"), 1);
  // The tick finds the change by itself, and storing the language it laid out for keeps the
  // following ticks from doing it again.
  EXPECT_EQ(tab.LayoutLanguage, 2);
  EXPECT_EQ(tab.Count("Redraw"), 1);
  Ticks(3);
  EXPECT_EQ(tab.Count("LayoutHeader"), 1);
}

// What one mouse position should give: a period in ticks and a signed step for columns and for
// rows, with zeros where that direction does not scroll.
struct AutoscrollCase {
  int mouseX;
  int mouseY;
  int colPeriod;
  int colStep;
  int rowPeriod;
  int rowStep;
};

// A band dragged past the cells scrolls every max(1, (100 - |d|) / 10) ticks: every 9 ticks at
// 5 pixels, every tick from 81 pixels on.
TEST_F(TabTick, ARubberBandScrollsByItsDistanceFromTheCells) {
  // The cells span x 90..465 and y 70..90.
  const AutoscrollCase cases[] = {
      {470, 80, 9, 1, 0, 0}, {546, 80, 1, 1, 0, 0},  {556, 80, 1, 1, 0, 0},
      {700, 80, 1, 1, 0, 0}, {85, 80, 9, -1, 0, 0},  {20, 80, 3, -1, 0, 0},
      {200, 95, 0, 0, 9, 1}, {200, 50, 0, 0, 8, -1}, {480, 45, 8, 1, 7, -1},
  };
  // For (480, 45) the mouse is 15 pixels right of 465 and 25 above 70: 85 / 10 gives every 8 ticks
  // for columns and 75 / 10 every 7 for rows. At x 700 the distance of 235 would give a negative
  // period, which the limit of 1 catches.
  for (const AutoscrollCase& c : cases) {
    ModelProbe band;
    band.UseSheets(1);
    band.UseTableLayout();
    band.Sheets[0].Sel.BandKind = 0x101;
    band.MouseX = c.mouseX;
    band.MouseY = c.mouseY;
    for (int i = 0; i < 36; ++i) band.Tick();
    std::vector<std::vector<int>> expected;
    for (int t = 1; t <= 36; ++t) {
      // Both directions run on their own periods, but when they fall on the same tick they arrive
      // in one ScrollBy call.
      const int cols = c.colStep && t % c.colPeriod == 0 ? c.colStep : 0;
      const int rows = c.rowStep && t % c.rowPeriod == 0 ? c.rowStep : 0;
      if (cols || rows) expected.push_back({t, cols, rows});
    }
    std::vector<std::vector<int>> seen;
    for (const TabCall& call : band.Of("ScrollBy")) seen.push_back({call.tick, call.a, call.b});
    EXPECT_EQ(seen, expected) << c.mouseX << "," << c.mouseY;
  }
}

TEST_F(TabTick, OnlyTheBandsOwnDirectionsScroll) {
  // 35 pixels right of and below the cells: both every 6 ticks.
  struct {
    int bandKind;
    int cols;
    int rows;
  } families[] = {{0x101, 1, 1}, {0x102, 1, 0}, {0x104, 0, 1}, {0x108, 1, 0},
                  {0x110, 0, 1}, {0x10A, 1, 0}, {0x201, 0, 0}};
  // Within the 0x100 kinds, 0x02 and 0x08 scroll columns, 0x04 and 0x10 rows, and 0x01 both. 0x10A
  // joins two column bits and still gives a single step, while 0x201 does not scroll at all.
  for (const auto& family : families) {
    ModelProbe band;
    band.UseSheets(1);
    band.UseTableLayout();
    band.Sheets[0].Sel.BandKind = family.bandKind;
    band.MouseX = 500;
    band.MouseY = 125;
    // Six ticks are one full period, as (100 - 35) / 10 is 6, so a scrolling band makes exactly
    // one call.
    for (int i = 0; i < 6; ++i) band.Tick();
    const std::vector<TabCall> scrolls = band.Of("ScrollBy");
    if (!family.cols && !family.rows) {
      EXPECT_TRUE(scrolls.empty()) << family.bandKind;
      continue;
    }
    ASSERT_EQ(scrolls.size(), 1u) << family.bandKind;
    EXPECT_EQ(scrolls[0].a, family.cols) << family.bandKind;
    EXPECT_EQ(scrolls[0].b, family.rows) << family.bandKind;
  }
}

// As the cells move under the band its anchor moves with them.
TEST_F(TabTick, TheBandsAnchorFollowsTheScrolledCells) {
  // Makes the probe's ScrollBy really move the first column, which the anchor's shift depends on.
  tab.scrollMoves = true;
  TSel& sel = tab.Sheets[0].Sel;
  sel.BandKind = 0x101;
  sel.AnchorX = 200;
  sel.AnchorY = 75;
  tab.MouseX = 550;  // 85 pixels right of the cells: every tick
  tab.MouseY = 80;
  Ticks(3);
  EXPECT_EQ(tab.Sheets[0].X.First, 3);
  // Three columns of 25 pixels take the anchor from 200 to 125, so it stays on the same cell. The
  // mouse position is left as it was.
  EXPECT_EQ(sel.AnchorX, 200 - 3 * 25);
  EXPECT_EQ(sel.AnchorY, 75);
  EXPECT_EQ(tab.MouseX, 550);
}

TEST_F(TabTick, ABlockDragScrollsWithinItsSelection) {
  tab.scrollMoves = true;
  tab.DragMode = 1;
  tab.DragStartX = 300;
  // 95 pixels past the cells; 5 / 10 is 0 and is raised to 1, so every tick scrolls and the drag's
  // start moves left by one column each time.
  tab.MouseX = 560;
  tab.MouseY = 80;
  TSel& sel = tab.Sheets[0].Sel;
  sel.Box[0] = 2;
  sel.Box[1] = 0;
  Ticks(2);
  EXPECT_EQ(tab.Count("ScrollBy"), 2);
  EXPECT_EQ(tab.DragStartX, 300 - 2 * 25);

  // A column selection (no first row) and a single X axis do not scroll.
  tab.calls.clear();
  sel.Box[0] = -1;
  Ticks(9);
  tab.Sheets[0].X.Single = 1;
  // The first row is valid again, so this round is stopped by the single X axis alone.
  sel.Box[0] = 2;
  Ticks(9);
  EXPECT_EQ(tab.Count("ScrollBy"), 0);
}

TEST_F(TabTick, MonitorLambdaRecordsTheLiveValueOfEachLambdaSheet) {
  tab.UseSheets(3);
  tab.CurSheetIndex = 1;
  tab.CurSheet = &tab.Sheets[1];
  for (int i : {0, 2}) {
    tab.Sheets[i].Flags = kSheetLambda;
    tab.Sheets[i].Lambda = std::make_unique<uint8_t[]>(kMaxCells);
    // Wider than a byte on purpose of the check below: the cell keeps the low byte, 0xE7.
    tab.Sheets[i].LiveLambda = 0x1E7;
  }
  tab.Sheets[0].LiveCol = 4;
  tab.Sheets[0].LiveRow = 2;
  // No live column, so this sheet has no cell to record into.
  tab.Sheets[2].LiveCol = -1;
  tab.MonitorLambda = 1;
  tab.Tick();
  // Cells are stored by rows of 50, so column 4 in row 2 is index 104.
  EXPECT_EQ(tab.Sheets[0].Lambda[4 + 50 * 2], 0xE7);
  // One call for each lambda sheet. The regular update adds none, since this is tick 1.
  EXPECT_EQ(tab.Count("UpdateLivePosition"), 2);
  EXPECT_EQ(tab.Count("Redraw"), 1);
  // The other sheets are visited without leaving the current one changed, in the pointer or in the
  // index.
  EXPECT_EQ(tab.CurSheet, &tab.Sheets[1]);
  EXPECT_EQ(tab.CurSheetIndex, 1);
  tab.Tick();
  // The live values are the same as on the tick before, so there is nothing to redraw.
  EXPECT_EQ(tab.Count("Redraw"), 1);
}

}  // namespace
