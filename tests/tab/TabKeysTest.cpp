// Key codes, the common keys and the Tab sheet switching on the model.
#include <gtest/gtest.h>

#include "TabProbe.h"
#include "tab/TabViewHandlers.h"

namespace {

// Sends keys through the model's real KeyInput, while the probe only logs the calls that follow
// from it. SelectSheet, DoCommand and IncrementSelection therefore change nothing, and a test that
// needs another current sheet has to set it itself.
class TabKeys : public ModelTest {
 protected:
  void TearDown() override {
    // The 3D handler table is global, and a test here replaces its Key entry, so the stubs are put
    // back after every test.
    TabView3D = StubViewHandlers();
    ModelTest::TearDown();
  }
  int Key(int keyDown, int character, Qt::KeyboardModifiers held = Qt::NoModifier) {
    // The modifiers are held for this one key only, so they cannot leak into the next call.
    heldKeys = held;
    const int consumed = tab.KeyInput(keyDown, character);
    heldKeys = Qt::NoModifier;
    return consumed;
  }
  std::vector<int> Selected() const {
    std::vector<int> sheets;
    for (const TabCall& call : tab.Of("SelectSheet")) sheets.push_back(call.a);
    return sheets;
  }
};

// Tab, Enter and Space keep their codes. The navigation keys, Insert and Delete move up by eight
// bits, which keeps them apart from characters: 0x25 is Left as a key but '%' as a character, so
// Left becomes 0x2500. Backspace and Escape count only as characters, and a key-down without a
// code gives 0 even when a character comes with it.
TEST_F(TabKeys, KeyDownsAndCharactersMakeTheirCodes) {
  struct {
    int keyDown;
    int character;
    int code;
  } cases[] = {{9, 0, 9},         {13, 0, 13},       {32, 0, 32},       {0x21, 0, 0x2100},
               {0x22, 0, 0x2200}, {0x23, 0, 0x2300}, {0x24, 0, 0x2400}, {0x25, 0, 0x2500},
               {0x26, 0, 0x2600}, {0x27, 0, 0x2700}, {0x28, 0, 0x2800}, {0x2D, 0, 0x2D00},
               {0x2E, 0, 0x2E00}, {0x41, 0, 0},      {0x70, 0, 0},      {8, 0, 0},
               {0, '5', '5'},     {0, 8, 8},         {0, 27, 27},       {0, 0, 0},
               {0x41, '5', 0}};
  for (const auto& c : cases)
    EXPECT_EQ(TTabModel::KeyCode(c.keyDown, c.character), c.code)
        << c.keyDown << " " << c.character;
}

TEST_F(TabKeys, TheTableSeesWhatTheCommonKeysLeave) {
  EXPECT_EQ(Key(0x25, 0), 0);
  ASSERT_EQ(tab.Of("TableKey").size(), 1u);
  EXPECT_EQ(tab.Of("TableKey")[0].a, 0x2500);
  // From here on the table consumes whatever reaches it, so a result of 0 below means that the key
  // never got there.
  tab.tableConsumes = 1;
  EXPECT_EQ(Key(0, '7'), 1);
  EXPECT_EQ(tab.Of("TableKey")[1].a, '7');
  // A key without a code goes nowhere.
  EXPECT_EQ(Key(0x70, 0), 0);
  EXPECT_EQ(tab.Count("TableKey"), 2);
  // Not shown, the table sees nothing; the 3D view may take the key.
  tab.ViewBits = 4;
  TabView3D.Key = [](TTabModel&, int code) { return code == 32 ? 1 : 0; };
  EXPECT_EQ(Key(32, 0), 1);
  EXPECT_EQ(Key(13, 0), 0);
  EXPECT_EQ(tab.Count("TableKey"), 2);
}

TEST_F(TabKeys, PlusAndMinusStepUnlessTheEditorTakesThem) {
  EXPECT_EQ(Key(0, '+'), 1);
  EXPECT_EQ(Key(0, '-'), 1);
  const std::vector<TabCall> steps = tab.Of("IncrementSelection");
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].a, 1);
  EXPECT_EQ(steps[1].a, -1);
  EXPECT_EQ(tab.Count("TableKey"), 0);
  // With the editor open the sign is text to type, so it goes to the table instead of stepping.
  tab.EditOpen = 1;
  Key(0, '+');
  EXPECT_EQ(tab.Count("IncrementSelection"), 2);
  ASSERT_EQ(tab.Of("TableKey").size(), 1u);
  EXPECT_EQ(tab.Of("TableKey")[0].a, '+');
  // With the table not shown the editor's text is not in the way.
  tab.ViewBits = 2;
  EXPECT_EQ(Key(0, '+'), 1);
  EXPECT_EQ(tab.Count("IncrementSelection"), 3);
}

TEST_F(TabKeys, CopyAndPasteKeys) {
  struct {
    int keyDown;
    int character;
    Qt::KeyboardModifiers held;
    // Command 0 is copy and 2 is paste. With both modifiers held Ctrl decides, and the characters
    // 3 and 22 are what Ctrl+C and Ctrl+V produce, so they need no modifier here.
    int command;
  } cases[] = {{0x2D, 0, Qt::ControlModifier, 0},
               {0x2D, 0, Qt::ShiftModifier, 2},
               {0x2D, 0, Qt::ControlModifier | Qt::ShiftModifier, 0},
               {0, 3, Qt::NoModifier, 0},
               {0, 22, Qt::NoModifier, 2}};
  for (const auto& c : cases) {
    tab.calls.clear();
    EXPECT_EQ(Key(c.keyDown, c.character, c.held), 1);
    ASSERT_EQ(tab.Of("DoCommand").size(), 1u);
    EXPECT_EQ(tab.Of("DoCommand")[0].a, c.command);
  }
  tab.calls.clear();
  // Insert alone is no command and goes on to the table.
  Key(0x2D, 0);
  EXPECT_EQ(tab.Count("DoCommand"), 0);
  EXPECT_EQ(tab.Count("TableKey"), 1);
}

TEST_F(TabKeys, TabStepsThroughTheSheetsThatAreNotHidden) {
  tab.UseSheets(4);
  tab.Sheets[2].Hidden = 1;
  struct {
    int current;
    Qt::KeyboardModifiers held;
    int next;
  } cases[] = {{0, Qt::NoModifier, 1},
               {1, Qt::NoModifier, 3},
               {3, Qt::NoModifier, 0},
               {0, Qt::ShiftModifier, 3},
               {3, Qt::ShiftModifier, 1}};
  for (const auto& c : cases) {
    tab.calls.clear();
    // The index and the pointer describe the same sheet and must be set together, as the logged
    // SelectSheet moves neither.
    tab.CurSheetIndex = c.current;
    tab.CurSheet = &tab.Sheets[c.current];
    EXPECT_EQ(Key(9, 0, c.held), 1);
    EXPECT_EQ(Selected(), std::vector<int>{c.next}) << c.current;
  }
}

// With the only other sheet hidden Tab stays, and it goes round at most once.
TEST_F(TabKeys, TabWithEveryOtherSheetHiddenStays) {
  tab.UseSheets(2);
  tab.Sheets[1].Hidden = 1;
  // Tab is consumed even though no sheet is selected, so it does not reach the table.
  EXPECT_EQ(Key(9, 0), 1);
  EXPECT_EQ(Key(9, 0, Qt::ShiftModifier), 1);
  EXPECT_TRUE(Selected().empty());
  // One sheet: Tab is not the control's.
  tab.UseSheets(1);
  EXPECT_EQ(Key(9, 0), 0);
  EXPECT_EQ(tab.Of("TableKey").at(0).a, 9);
}

// Before the second selection the previous index is -1: Ctrl+Tab stays on the current sheet.
TEST_F(TabKeys, CtrlTabGoesBackOnlyToAnExistingShownSheet) {
  tab.UseSheets(2);
  ASSERT_EQ(tab.PrevSheetIndex, -1);
  EXPECT_EQ(Key(9, 0, Qt::ControlModifier), 1);
  EXPECT_TRUE(Selected().empty());
  EXPECT_EQ(tab.CurSheetIndex, 0);

  tab.PrevSheetIndex = 1;
  Key(9, 0, Qt::ControlModifier);
  EXPECT_EQ(Selected(), std::vector<int>{1});
  tab.calls.clear();
  tab.Sheets[1].Hidden = 1;
  Key(9, 0, Qt::ControlModifier);
  // With two sheets, 2 is the first index past the end and 8 lies well beyond it. Like the hidden
  // sheet before them, neither may be selected.
  tab.PrevSheetIndex = 2;
  Key(9, 0, Qt::ControlModifier);
  tab.PrevSheetIndex = 8;
  Key(9, 0, Qt::ControlModifier);
  EXPECT_TRUE(Selected().empty());
}

TEST_F(TabKeys, KeysSampleShiftAndCtrl) {
  Key(0, 'x', Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(tab.Shift, 1);
  EXPECT_EQ(tab.Ctrl, 1);
  // The second key comes without modifiers and must clear both flags, since they are sampled anew
  // with each key.
  Key(0, 'x');
  EXPECT_EQ(tab.Shift, 0);
  EXPECT_EQ(tab.Ctrl, 0);
}

}  // namespace
