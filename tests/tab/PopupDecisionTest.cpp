// The context menu as the control decides it for a right click: the items, their order, texts
// and check marks in each situation of the table, and what the items do when clicked.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PopupMenuCases.h"
#include "TabFixtures.h"
#include "TabProbe.h"
#include "foundation/LangText.h"
#include "support/MemoryClipboard.h"
#include "support/TestPrompts.h"

namespace {

using Click = void (TTabModel::*)();

// A control that keeps the menu its right click decides.
class MenuModel : public TTabModel {
 public:
  using TTabModel::TTabModel;
  // Stands in for popping the menu up: the list is built here, at the end of the control's own
  // right click handling, and kept for the test. The coordinates are ignored because the tests
  // read the clicked point from PopupPoint.
  void ShowPopupMenu(int, int) override {
    menu = BuildPopupMenu();
    ++shown;
  }
  std::vector<TPopupItem> menu;
  // Counts calls, so a click that asks for the menu twice is told apart from one that asks once.
  int shown = 0;
};

// Gives a test one control at a time and a clipboard in memory. A test makes the control, selects
// something, right clicks and then chooses an item by its text; the menu in `tab` is the one of
// the last right click.
class PopupDecision : public TabFixture {
 protected:
  void SetUp() override {
    TabFixture::SetUp();
    SetClipboard(&board);
  }
  void TearDown() override {
    // The clipboard pointer refers to a member of this fixture, so it is withdrawn before the
    // fixture is destroyed.
    SetClipboard(nullptr);
    TabFixture::TearDown();
  }

  // Replaces the control of an earlier call, so a reference taken from that one dangles
  // afterwards. Counting starts after the set-up, which keeps the set-up's own changes out of
  // `changes`.
  MenuModel& Make(MenuControl control) {
    const ControlShape shape = ShapeOf(control);
    tab = std::make_unique<MenuModel>(shape.width, shape.height, shape.style, 96);
    MakeMenuControl(control, *tab, measure);
    CountChanges(*tab);
    return *tab;
  }
  void RightClick(TPoint at) {
    // ProcessRButtonDown takes no coordinates and works from the stored mouse position, so the
    // position has to be set first.
    tab->SetMousePos(at.X, at.Y);
    tab->ProcessRButtonDown();
  }
  // Clicks the item of the last menu that reads `caption`.
  void Choose(const std::string& caption) {
    // The first item with exactly this text is taken, so captions with a count or a double space
    // must be given in full.
    const auto found = std::find_if(tab->menu.begin(), tab->menu.end(),
                                    [&](const auto& item) { return item.Caption == caption; });
    // A failed ASSERT leaves only this helper. The calling test goes on, without the click.
    ASSERT_NE(found, tab->menu.end()) << caption;
    ((*tab).*(found->Click))();
  }

  MemoryClipboard board;
  // Owned here and empty until Make runs; RightClick and Choose dereference it without a check.
  std::unique_ptr<MenuModel> tab;
};

class PopupDecisionCase : public PopupDecision, public ::testing::WithParamInterface<MenuCase> {};

// Runs one row of the shared table against the decision alone, with no menu widget involved.
TEST_P(PopupDecisionCase, ShowsItsMenu) {
  const MenuCase& c = GetParam();
  Make(c.control);
  // The sheet format is registered while the control is made, so the clipboard can only be filled
  // after Make.
  FillClipboard(c.clipboard, tab->ClipboardFormat);
  LngIndex = c.language;
  // The setup comes last before the click because it changes the selection or the view and then
  // takes the point from the resulting layout.
  const TPoint at = c.setup(*tab);
  RightClick(at);
  // Holds for the row with an empty menu too: the control still asks for the menu once and the
  // list is simply empty.
  EXPECT_EQ(tab->shown, 1);
  EXPECT_EQ(MenuLines(tab->menu), c.menu);
  // The insert items read this point later, when they are clicked, so it must be the point of the
  // right click.
  EXPECT_EQ(tab->PopupPoint[0], at.X);
  EXPECT_EQ(tab->PopupPoint[1], at.Y);
}

// The row's name becomes part of the test's name, so names must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Situations, PopupDecisionCase, ::testing::ValuesIn(MenuCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Copies only the first Count values; what the array holds behind them is not part of the axis.
std::vector<int> Points(const CAxe& axis) {
  return std::vector<int>(axis.Values.get(), axis.Values.get() + axis.Count);
}

std::vector<int> Row(const CSheet& sheet, int row) {
  // Rows lie kMaxCols apart, however many columns are in use. Row 1 therefore starts at index
  // kMaxCols, not at X.Count.
  const int32_t* cells = sheet.Data.Values.get() + kMaxCols * row;
  return std::vector<int>(cells, cells + sheet.X.Count);
}

// The window's curve A as 1 000, 2 000 and 3 000 rpm at 10, 15 and 20 degrees.
void ThreePoints(TTabModel& tab) {
  // Writes raw values: 10, 20 and 30 on the axis stand for the thousands of rpm. As Count is set
  // directly, the visible range is updated by hand before a test reads the cell rectangles.
  CSheet& a = *tab.CurSheet;
  a.X.Count = 3;
  for (int i = 0; i < 3; ++i) {
    a.X.Values[i] = 10 * (i + 1);
    a.Data.Values[i] = 10 + 5 * i;
  }
  tab.UpdateVisibleRange();
}

TEST_F(PopupDecision, InsertColumnHereTakesTheHalfOfTheColumnUnderThePoint) {
  // Five pixels inside the left or the right edge of column 1.
  struct Case {
    bool right;
    std::vector<int> rpm;
    std::vector<int> advance;
    int selected;
  };
  // The new column gets the middle of its neighbours, with the half dropped. On the left half of
  // column 1 that is (10 + 20) / 2 = 15 and (10 + 15) / 2 = 12, placed at index 1. On the right
  // half it is (20 + 30) / 2 = 25 and (15 + 20) / 2 = 17, placed at index 2.
  for (const Case& c : {Case{false, {10, 15, 20, 30}, {10, 12, 15, 20}, 1},
                        Case{true, {10, 20, 25, 30}, {10, 15, 17, 20}, 2}}) {
    Make(MenuControl::Window);
    ThreePoints(*tab);
    // Clears what the previous pass and ThreePoints may have counted, so the insertion alone must
    // give 1.
    changes = 0;
    SelectItems(tab->CurSheet->Sel, {{1, 0}});
    const TRect& cell = tab->VisibleRects.CellRects[1];
    // Only X decides between the halves; Y is the middle of the cell in both passes.
    RightClick({c.right ? cell.Right - 5 : cell.Left + 5, CellPoint(*tab, 1, 0).Y});
    Choose("Insert column here");
    const CSheet& a = *tab->CurSheet;
    EXPECT_EQ(Points(a.X), c.rpm) << c.right;
    EXPECT_EQ(Row(a, 0), c.advance) << c.right;
    // The new column is the selection.
    EXPECT_EQ(a.Sel.Kind, 1);
    EXPECT_EQ(a.Sel.Count, 1);
    EXPECT_TRUE(a.Sel.CellFlags[c.selected] & kSelSelected);
    EXPECT_EQ(changes, 1);
  }
}

TEST_F(PopupDecision, InsertRowHereBelowTheMiddleOfTheLastShownRowInsertsAfterIt) {
  Make(MenuControl::General);
  // Raises the row limit so that one more row fits and the limit box stays out of this test.
  tab->CurSheet->Y.Max = kMaxRows;
  SelectItems(tab->CurSheet->Sel, {{-1, 4}});
  RightClick({YHeaderPoint(*tab, 4).X, tab->VisibleRects.RowRects[4].Bottom - 5});
  Choose("Insert row here");
  const CSheet& sheet = *tab->CurSheet;
  EXPECT_EQ(sheet.Y.Count, kGeneralTabRows + 1);
  // Row 4 keeps its 36 and the old row 5 with 45 moves down to 6. The new row between them gets
  // (36 + 45) / 2 = 40, the half dropped.
  EXPECT_EQ(sheet.Y.Values[4], 36);
  EXPECT_EQ(sheet.Y.Values[5], 40);
  EXPECT_EQ(sheet.Y.Values[6], 45);
}

TEST_F(PopupDecision, InsertColumnHereOnFifteenPointsShowsTheLimitBox) {
  Make(MenuControl::Window);
  // Column 14 is the last of the fifteen. The menu still offers the insertion on a full axis; the
  // refusal comes only with the click.
  SelectItems(tab->CurSheet->Sel, {{14, 0}});
  RightClick(CellPoint(*tab, 14, 0));
  Choose("Insert column here");
  ASSERT_EQ(TestPrompts().shown.size(), 1u);
  EXPECT_EQ(TestPrompts().shown[0].caption + ": " + TestPrompts().shown[0].text,
            "Error: Column count is on maximum !\nDelete some first...");
  EXPECT_EQ(tab->CurSheet->X.Count, kAdvanceCurvePoints);
  // A refused insertion must not be reported as a change either.
  EXPECT_EQ(changes, 0);
}

TEST_F(PopupDecision, TheInsertItemsDoNothingOffTheItemsOrOnASingleAxis) {
  Make(MenuControl::General);
  const std::vector<int> before = Points(tab->CurSheet->X);
  // The handlers are called directly with a point set by hand, because the menu has no insert
  // items at such a point to choose from.
  tab->PopupPoint[0] = OffEverything(*tab).X;
  tab->PopupPoint[1] = OffEverything(*tab).Y;
  tab->PopupInsertColumnClick();
  tab->PopupInsertRowClick();
  // From here the point is on a cell, so the Single flag alone has to stop the insertion.
  tab->CurSheet->X.Single = 1;
  tab->PopupPoint[0] = CellPoint(*tab, 2, 1).X;
  tab->PopupPoint[1] = CellPoint(*tab, 2, 1).Y;
  tab->PopupInsertColumnClick();
  EXPECT_EQ(Points(tab->CurSheet->X), before);
  EXPECT_EQ(tab->CurSheet->Y.Count, kGeneralTabRows);
  EXPECT_EQ(changes, 0);
}

TEST_F(PopupDecision, TheDeleteItemsRemoveTheSelectedLines) {
  Make(MenuControl::Window);
  // A row of -1 selects the column as a whole, and below a column of -1 selects the row.
  SelectItems(tab->CurSheet->Sel, {{1, -1}, {2, -1}, {3, -1}});
  RightClick(XHeaderPoint(*tab, 2));
  Choose("Delete columns (3)");
  // Columns 1 to 3 held 20, 30 and 40. Removing the three counts as one change.
  EXPECT_EQ(Points(tab->CurSheet->X),
            (std::vector<int>{10, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150}));
  EXPECT_EQ(changes, 1);

  Make(MenuControl::General);
  SelectItems(tab->CurSheet->Sel, {{-1, 1}, {-1, 2}});
  RightClick(YHeaderPoint(*tab, 1));
  Choose("Delete rows (2)");
  EXPECT_EQ(Points(tab->CurSheet->Y), (std::vector<int>{0, 27, 36, 45, 54, 63, 72, 81, 90, 99}));
}

TEST_F(PopupDecision, DisableSwitchesTheSheetOffAndEnableOnAgain) {
  Make(MenuControl::SingleTitle);
  SelectItems(tab->CurSheet->Sel, {{2, 0}});
  RightClick(CellPoint(*tab, 2, 0));
  Choose("Disable  Advance");
  EXPECT_EQ(tab->CurSheet->Enabled, 0);
  EXPECT_FALSE(tab->SheetOn());
  EXPECT_EQ(changes, 1);
  // The mouse position is still the one of the first click, on the cell. With the sheet off, that
  // cell brings no cell items.
  tab->ProcessRButtonDown();
  EXPECT_EQ(MenuLines(tab->menu), std::vector<std::string>{"Enable  Advance"});
  Choose("Enable  Advance");
  EXPECT_TRUE(tab->SheetOn());
  EXPECT_EQ(changes, 2);
}

TEST_F(PopupDecision, ARightClickOnASheetTabMakesThatSheetCurrentFirst) {
  Make(MenuControl::Window);
  RightClick(TabPoint(*tab, 1));
  EXPECT_EQ(tab->CurSheetIndex, 1);
  // HoverTab is one higher than the sheet's index here: sheet 1 gives 2.
  EXPECT_EQ(tab->HoverTab, 2);
  EXPECT_EQ(MenuLines(tab->menu), std::vector<std::string>{"Copy the entire table"});
}

// The items that run a command, switch the view or set an option of the graph or the owner.
TEST_F(PopupDecision, EachItemDoesWhatItSays) {
  // The probe notes the calls that the click handlers make, with the first argument in `a`, so a
  // handler is checked by what it forwards.
  Probe<TTabModel> probe(kGeneralTabWidth, kGeneralTabHeight, kGeneralTabStyle, 96);
  MakeGeneralTab(probe, measure);
  probe.UseSheets(2);
  const struct {
    Click click;
    const char* call;
    int code;
  } forwards[] = {
      {&TTabModel::PopupEnableClick, "DoCommand", 19},
      {&TTabModel::PopupCopyClick, "DoCommand", 0},
      {&TTabModel::PopupCopyTableClick, "DoCommand", 1},
      {&TTabModel::PopupCopyGraphClick, "DoCommand", 40},
      {&TTabModel::PopupPasteClick, "DoCommand", 2},
      {&TTabModel::PopupInterpolateClick, "DoCommand", 101},
      {&TTabModel::PopupTopViewClick, "DoCommand", 16},
      {&TTabModel::PopupIso1ViewClick, "DoCommand", 17},
      {&TTabModel::PopupIso2ViewClick, "DoCommand", 18},
      {&TTabModel::PopupUseOnlyXClick, "DoCommand", 13},
      {&TTabModel::PopupUseOnlyYClick, "DoCommand", 14},
      {&TTabModel::PopupUseBothClick, "DoCommand", 15},
      {&TTabModel::PopupViewTableClick, "SetView", 1},
      {&TTabModel::PopupView2DClick, "SetView", 2},
      {&TTabModel::PopupView3DClick, "SetView", 4},
  };
  for (const auto& f : forwards) {
    // Emptied before each click, so a size of 1 proves exactly one forwarded call.
    probe.calls.clear();
    (probe.*(f.click))();
    ASSERT_EQ(probe.calls.size(), 1u) << f.call << " " << f.code;
    EXPECT_EQ(probe.calls[0].name, f.call);
    EXPECT_EQ(probe.calls[0].a, f.code);
  }

  // The 3D view's drawing quality and value labels, one item for each value.
  const struct {
    // The position in the list is the value the click must store. The height colours with grain 0
    // come third, for example, and so give Quality 2.
    std::vector<Click> clicks;
    int TTabGraph::*option;
  } options[] = {
      {{&TTabModel::PopupWireModelClick, &TTabModel::PopupOneColorClick,
        &TTabModel::PopupHeightColors0Click, &TTabModel::PopupHeightColors1Click,
        &TTabModel::PopupHeightColors2Click, &TTabModel::PopupHeightColors3Click},
       &TTabGraph::Quality},
      {{&TTabModel::PopupNoValuesClick, &TTabModel::PopupActiveValueClick,
        &TTabModel::PopupInterestingValuesClick, &TTabModel::PopupAllValuesClick},
       &TTabGraph::LabelMode},
  };
  for (const auto& o : options) {
    for (int i = 0; i < static_cast<int>(o.clicks.size()); ++i) {
      // Cleared each time, so a repaint asked for by an earlier click cannot pass for this one's.
      probe.RepaintFlags = 0;
      (probe.*o.clicks[i])();
      EXPECT_EQ(probe.Graph.*o.option, i);
      EXPECT_EQ(probe.RepaintFlags, 1u);
    }
  }

  // The owner's autoscroll flag, when it has one.
  probe.PopupAutoscrollOnClick();
  probe.PopupAutoscrollOffClick();
  // The two clicks above ran without a flag and only had to return; from here on there is one to
  // write to.
  int autoscroll = 0;
  probe.AutoscrollFlag = &autoscroll;
  probe.PopupAutoscrollOnClick();
  EXPECT_EQ(autoscroll, 1);
  probe.PopupAutoscrollOffClick();
  EXPECT_EQ(autoscroll, 0);
}

}  // namespace
