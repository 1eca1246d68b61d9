// Qt's events on a shown offscreen control: keys, mouse, wheel, focus, hints, the menu.
#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QMenu>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolTip>
#include <string>
#include <vector>

#include "ShownTab.h"

namespace {

// Counts the events of some kinds that reach a widget, and keeps the status tips.
class EventLog : public QObject {
 public:
  // The filter sees an event before the watched widget does. Qt drops the filter when the log is
  // destroyed, so a log on the stack may go before the widget.
  explicit EventLog(QWidget* watched) { watched->installEventFilter(this); }
  int keys = 0;
  int wheels = 0;
  int contextMenus = 0;
  std::vector<QString> statusTips;

 protected:
  // Returning false lets the event go on to the widget, so logging changes nothing. On the window,
  // the log also sees key and wheel events that the control ignored, because Qt passes those up to
  // the parent.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) ++keys;
    if (event->type() == QEvent::Wheel) ++wheels;
    if (event->type() == QEvent::ContextMenu) ++contextMenus;
    // The text is copied out here because the event does not outlive its delivery.
    if (event->type() == QEvent::StatusTip)
      statusTips.push_back(static_cast<QStatusTipEvent*>(event)->tip());
    return false;
  }
};

// Adds a button to the shown control. Tests that use it move to (110, 10), which lies inside its
// rectangle.
class TabEvents : public ShownTab {
 protected:
  // A header button at (100, 5)-(124, 29).
  TTabButton& HeaderButton(int index, int kind, const char* hint = nullptr) {
    TTabButton& button = tab->Buttons[index];
    button.Kind = kind;
    button.Visible = 1;
    button.Rect = TRect{100, 5, 124, 29};
    button.Hint = hint;
    return button;
  }
};

TEST_F(TabEvents, EveryKeyMakesExactlyOneKeyInput) {
  // Character keys give the character itself and Ctrl with a letter its control code, so Ctrl+C is
  // 3. Keys such as the arrows carry their code in the high byte, which keeps Delete, 0x2E00,
  // apart from the period, 0x2E. F5 has no code, yet it still makes a KeyInput.
  struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int code;
  } cases[] = {
      {Qt::Key_Tab, Qt::NoModifier, 9},
      {Qt::Key_Backtab, Qt::ShiftModifier, 9},
      {Qt::Key_Return, Qt::NoModifier, 13},
      {Qt::Key_Enter, Qt::KeypadModifier, 13},
      {Qt::Key_Space, Qt::NoModifier, 32},
      {Qt::Key_PageUp, Qt::NoModifier, 0x2100},
      {Qt::Key_PageDown, Qt::NoModifier, 0x2200},
      {Qt::Key_End, Qt::NoModifier, 0x2300},
      {Qt::Key_Home, Qt::NoModifier, 0x2400},
      {Qt::Key_Left, Qt::NoModifier, 0x2500},
      {Qt::Key_Up, Qt::NoModifier, 0x2600},
      {Qt::Key_Right, Qt::NoModifier, 0x2700},
      {Qt::Key_Down, Qt::NoModifier, 0x2800},
      {Qt::Key_Insert, Qt::NoModifier, 0x2D00},
      {Qt::Key_Insert, Qt::ControlModifier, 0x2D00},
      {Qt::Key_Delete, Qt::NoModifier, 0x2E00},
      {Qt::Key_Backspace, Qt::NoModifier, 8},
      {Qt::Key_Escape, Qt::NoModifier, 27},
      {Qt::Key_C, Qt::ControlModifier, 3},
      {Qt::Key_V, Qt::ControlModifier, 22},
      {Qt::Key_5, Qt::NoModifier, '5'},
      {Qt::Key_Plus, Qt::NoModifier, '+'},
      {Qt::Key_Comma, Qt::NoModifier, ','},
      {Qt::Key_Period, Qt::NoModifier, '.'},
      {Qt::Key_C, Qt::NoModifier, 'c'},
      {Qt::Key_F5, Qt::NoModifier, 0},
  };
  for (const auto& c : cases) {
    // An earlier Tab case may have moved the focus on, so each case takes it back and starts with
    // an empty call list.
    tab->setFocus(Qt::OtherFocusReason);
    tab->calls.clear();
    Key(c.key, c.modifiers);
    // QTest presses the modifier keys first, each an event of its own without a code.
    const int modifierKeys =
        (c.modifiers & Qt::ShiftModifier ? 1 : 0) + (c.modifiers & Qt::ControlModifier ? 1 : 0);
    const std::vector<TabCall> inputs = tab->Of("KeyInput");
    // Ctrl+C, for example, makes two inputs: Ctrl alone with code 0, then C with code 3. The key
    // under test is therefore the last one.
    ASSERT_EQ(inputs.size(), 1u + modifierKeys) << c.key;
    for (int i = 0; i < modifierKeys; ++i)
      EXPECT_EQ(TTabModel::KeyCode(inputs[i].a, inputs[i].b), 0);
    EXPECT_EQ(TTabModel::KeyCode(inputs.back().a, inputs.back().b), c.code) << c.key;
  }
}

TEST_F(TabEvents, AKeyTheControlLeavesGoesOn) {
  // The local log hides the fixture's member of the same name, hence the this-> in its
  // initialiser.
  EventLog window(this->window.get());
  tab->UseSheets(1);
  Key(Qt::Key_F5);
  EXPECT_EQ(window.keys, 1);
  Key(Qt::Key_Plus);
  // The count stays at 1 because the control accepts the plus key, and an accepted key does not
  // travel up to the window.
  EXPECT_EQ(window.keys, 1);
  EXPECT_EQ(tab->Count("IncrementSelection"), 1);
  // One sheet: Tab moves the focus on.
  Key(Qt::Key_Tab);
  EXPECT_TRUE(next->hasFocus());
  EXPECT_EQ(tab->Count("TableKey"), 1);
}

TEST_F(TabEvents, TabIsTakenBeforeQtMovesTheFocus) {
  tab->UseSheets(2);
  Key(Qt::Key_Tab);
  EXPECT_TRUE(tab->hasFocus());
  ASSERT_EQ(tab->Of("SelectSheet").size(), 1u);
  EXPECT_EQ(tab->Of("SelectSheet")[0].a, 1);
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(tab->hasFocus());
  // With two sheets, a step forward and a step back from sheet 0 both end at sheet 1.
  EXPECT_EQ(tab->Of("SelectSheet")[1].a, 1);
}

// Ctrl+Tab right after start-up: the previous index is still -1.
TEST_F(TabEvents, CtrlTabRightAfterStartUpStaysOnTheCurrentSheet) {
  tab->UseSheets(2);
  Key(Qt::Key_Tab, Qt::ControlModifier);
  // An index of -1 names no sheet, so nothing is selected. The key is still taken, or the focus
  // would have moved to the next widget.
  EXPECT_EQ(tab->Count("SelectSheet"), 0);
  EXPECT_EQ(tab->CurSheetIndex, 0);
  EXPECT_TRUE(tab->hasFocus());
}

TEST_F(TabEvents, WithoutASheetEveryHandlerDoesNothing) {
  // The button is visible and under the mouse, so its unchanged Hover and Down show that the
  // handlers stopped early, not that they missed it.
  HeaderButton(1, 1);
  Move(110, 10);
  Press(110, 10);
  Release(110, 10);
  DoubleClick(110, 10);
  Release(110, 10);
  Press(110, 10, Qt::RightButton);
  Release(110, 10, Qt::RightButton);
  // The turn is accepted even with nothing to scroll, so it does not reach the parent. The mouse
  // position is still recorded, as MouseX shows below.
  EXPECT_TRUE(Wheel(110, 10, QPoint(0, 120)));
  Key(Qt::Key_Plus);
  EXPECT_EQ(tab->MouseX, 110);
  EXPECT_EQ(tab->Buttons[1].Hover, 0);
  EXPECT_EQ(tab->Buttons[1].Down, 0);
  // The key's code is offered as always; the table's own handler does nothing without a sheet.
  for (const TabCall& call : tab->calls)
    EXPECT_TRUE(call.name == "KeyInput" || call.name == "TableKey") << call.name;
  EXPECT_FALSE(tab->PopupMenu->isVisible());
}

TEST_F(TabEvents, AWheelTurnWithAButtonHeldIsSwallowed) {
  EventLog window(this->window.get());
  tab->UseSheets(1);
  tab->UseTableLayout();
  Move(100, 80);
  // Swallowed means accepted without acting: the table handler stays uncalled and the window sees
  // no wheel event either.
  EXPECT_TRUE(Wheel(100, 80, QPoint(0, 120), Qt::LeftButton));
  EXPECT_TRUE(Wheel(100, 80, QPoint(0, -120), Qt::RightButton));
  EXPECT_EQ(tab->Count("TableMouseWheel"), 0);
  EXPECT_EQ(window.wheels, 0);
  // The same turn without a button does reach the table, so the zero above comes from the held
  // button and not from the position.
  EXPECT_TRUE(Wheel(100, 80, QPoint(0, 120)));
  EXPECT_EQ(tab->Count("TableMouseWheel"), 1);
  EXPECT_EQ(window.wheels, 0);
}

// Turns add up into notches of 120, and one notch acts once; a turn without a vertical part
// does nothing.
TEST_F(TabEvents, TheWheelActsOncePerNotch) {
  tab->UseSheets(1);
  tab->UseTableLayout();
  Move(100, 80);
  // This turn is purely horizontal, so its vertical part is 0.
  Wheel(100, 80, QPoint(120, 0));
  Wheel(100, 80, QPoint(0, 0));
  EXPECT_EQ(tab->Count("TableMouseWheel"), 0);
  Wheel(100, 80, QPoint(0, 60));
  EXPECT_EQ(tab->Count("TableMouseWheel"), 0);
  Wheel(100, 80, QPoint(0, 60));
  // The two turns of 60 have made one notch of 120 and left no remainder. This one is worth three
  // notches and must arrive as three calls of -1, not as one call of -3.
  Wheel(100, 80, QPoint(0, -360));
  std::vector<int> steps;
  for (const TabCall& call : tab->Of("TableMouseWheel")) steps.push_back(call.a);
  EXPECT_EQ(steps, (std::vector<int>{1, -1, -1, -1}));
}

TEST_F(TabEvents, ALeavePutsTheMouseAtTheOriginAndClearsTheButtonHover) {
  tab->UseSheets(1);
  HeaderButton(1, 2);
  Move(110, 10);
  // Without this check the last expectation would also pass if the move had never set Hover.
  ASSERT_EQ(tab->Buttons[1].Hover, 1);
  // The event is sent by hand because no real pointer leaves the widget. The origin it leaves
  // behind lies outside the button's rectangle.
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(tab, &leave);
  EXPECT_EQ(tab->MouseX, 0);
  EXPECT_EQ(tab->MouseY, 0);
  EXPECT_EQ(tab->Buttons[1].Hover, 0);
}

// Qt delivers press, release, double click, release: the double click does not run the press
// handler again, so a two-state button flips twice and runs its command twice.
TEST_F(TabEvents, ADoubleClickRunsOnlyItsOwnHandler) {
  tab->UseSheets(1);
  HeaderButton(18, 1);
  Move(110, 10);
  Press(110, 10);
  Release(110, 10);
  DoubleClick(110, 10);
  Release(110, 10);
  // The press flips the button down and the double click flips it up again, which makes two
  // commands. If the double click ran the press handler as well, there would be three commands and
  // the button would end down.
  EXPECT_EQ(tab->Count("DoCommand"), 2);
  EXPECT_EQ(tab->Buttons[18].Down, 0);
}

TEST_F(TabEvents, TheTableSeesPressesReleasesAndDoubleClicks) {
  tab->UseSheets(1);
  tab->UseTableLayout();
  Press(100, 80);
  Release(100, 80);
  DoubleClick(100, 80);
  Release(100, 80);
  Press(100, 80, Qt::MiddleButton);
  // The middle button's press adds nothing here, and the second press of the double click counts
  // only as TableDblClick. Both releases count.
  EXPECT_EQ(tab->Count("TableMouseDown"), 1);
  EXPECT_EQ(tab->Count("TableMouseUp"), 2);
  EXPECT_EQ(tab->Count("TableDblClick"), 1);
}

TEST_F(TabEvents, TheRightButtonPopsTheMenuUpAtTheMouse) {
  EventLog window(this->window.get());
  tab->UseSheets(1);
  tab->PopupMenu->addAction("Copy");
  // The menu opens on the press; no release is sent.
  Press(30, 40, Qt::RightButton);
  ASSERT_TRUE(tab->PopupMenu->isVisible());
  EXPECT_EQ(tab->PopupMenu->pos(), tab->mapToGlobal(QPoint(30, 40)));
  // It has to be closed first, so that a visible menu at the end could only be a second one.
  tab->PopupMenu->close();
  // Qt's own context-menu event makes no second menu, here or in the window.
  QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(30, 40),
                         tab->mapToGlobal(QPoint(30, 40)));
  QCoreApplication::sendEvent(tab, &menu);
  EXPECT_EQ(window.contextMenus, 0);
  EXPECT_FALSE(tab->PopupMenu->isVisible());
}

TEST_F(TabEvents, APopUpTakesNoFocusFromTheControl) {
  tab->UseSheets(1);
  tab->EditOpen = 1;
  // Qt sends this reason when a menu or another pop-up opens. Treating it as a real loss of focus
  // would commit the open edit as soon as the menu appeared.
  QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
  QCoreApplication::sendEvent(tab, &popup);
  EXPECT_EQ(tab->Focused, 1);
  EXPECT_EQ(tab->Count("CommitEdit"), 0);
  next->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(tab->Focused, 0);
  EXPECT_EQ(tab->Count("CommitEdit"), 1);
  // Without a selection the control leaves the Tab chain.
  EXPECT_EQ(tab->focusPolicy(), Qt::ClickFocus);
  // ClickFocus keeps the control out of the Tab order but still lets a press bring the focus back.
  Press(300, 150);
  EXPECT_TRUE(tab->hasFocus());
  EXPECT_EQ(tab->Focused, 1);
  // Coming back by Tab asks for a redraw.
  next->setFocus(Qt::TabFocusReason);
  // Cleared first, so that bit 0 can only come from the focus returning.
  tab->RepaintFlags = 0;
  tab->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(tab->RepaintFlags & 1, 1u);
}

// Input that arrives while the control handles input is dropped; a resize is not.
TEST_F(TabEvents, InputDuringAHandlerIsDropped) {
  tab->UseSheets(1);
  HeaderButton(5, 1);
  // The hook runs inside the press handler, so both the key and the resize arrive while input is
  // being handled. The resize has to take effect at once, or the bitmap would no longer match the
  // widget's size.
  tab->onCommand = [&](int) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QCoreApplication::sendEvent(tab, &key);
    tab->resize(400, 150);
  };
  Move(110, 10);
  Press(110, 10);
  EXPECT_EQ(tab->Count("DoCommand"), 1);
  EXPECT_EQ(tab->Count("KeyInput"), 0);
  EXPECT_EQ(tab->Width, 400);
  EXPECT_EQ(tab->OffscreenBitmap.Image().size(), QSize(400, 150));
  tab->onCommand = nullptr;
  // The same key is taken once the press handler has returned, so the block lasts only as long as
  // the handler.
  Key(Qt::Key_Left);
  EXPECT_EQ(tab->Count("KeyInput"), 1);
}

TEST_F(TabEvents, TheHintsShortPartIsTheToolTipItsLongPartGoesToTheStatusLine) {
  EventLog window(this->window.get());
  tab->UseSheets(1);
  // The ## marks separate alternative texts, of which the first is used here, and the bar splits
  // that one into its short and long parts.
  HeaderButton(0, 2, "###Copy|Copy the selection##Kopieren##Kopírovat");
  Move(110, 10);
  EXPECT_EQ(tab->toolTip(), "Copy");
  ASSERT_FALSE(window.statusTips.empty());
  EXPECT_EQ(window.statusTips.back(), "Copy the selection");
  // Sending the help event directly avoids waiting for Qt's tool tip delay.
  QHelpEvent help(QEvent::ToolTip, QPoint(110, 10), tab->mapToGlobal(QPoint(110, 10)));
  QCoreApplication::sendEvent(tab, &help);
  EXPECT_EQ(QToolTip::text(), "Copy");
  Move(300, 150);
  EXPECT_EQ(tab->toolTip(), "");
  // An empty tip is sent as well, since the old text would otherwise stay in the status line.
  EXPECT_EQ(window.statusTips.back(), "");
  // The tool tip belongs to the whole application, so it is hidden before the next test.
  QToolTip::hideText();
}

TEST_F(TabEvents, TheCursorFollowsTheHover) {
  tab->UseSheets(1);
  tab->onTableMove = [&] { tab->HoverCross = 1; };
  Move(100, 80);
  EXPECT_EQ(tab->cursor().shape(), Qt::CrossCursor);
  tab->onTableMove = nullptr;
  // The second move no longer sets HoverCross, so the arrow shows that the flag does not carry
  // over from one move to the next.
  Move(101, 80);
  EXPECT_EQ(tab->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(TabEvents, TheScreenShowsThePictureAndTheCaretWhileItBlinksOn) {
  tab->UseSheets(1);
  tab->EditOpen = 1;
  tab->CaretX = 50;
  tab->CaretY = 20;
  tab->CaretHeight = 14;
  tab->CaretWidth = 2;
  // Phase 3 is in the visible part of the blink and phase 8 in the hidden part. The caret covers x
  // 50 to 51 and y 20 to 33, so the pixel at (50, 25) lies inside it, while (200, 100) shows the
  // picture alone.
  tab->CaretPhase = 3;
  QImage shown = tab->grab().toImage();
  EXPECT_EQ(shown.pixel(50, 25), qRgb(0, 0, 0));
  EXPECT_EQ(shown.pixel(200, 100), qRgb(255, 255, 255));
  tab->CaretPhase = 8;
  shown = tab->grab().toImage();
  EXPECT_EQ(shown.pixel(50, 25), qRgb(255, 255, 255));
}

TEST_F(TabEvents, TheControlOwnsNoTimer) {
  // The search is recursive, so a timer owned by a child such as the menu would be found too.
  EXPECT_TRUE(tab->findChildren<QTimer*>().empty());
  tab->UseSheets(1);
  // One pass of the event loop gives anything pending a chance to run, and the tick count must
  // still be 0.
  QTest::qWait(0);
  EXPECT_EQ(tab->TickCount, 0);
}

}  // namespace
