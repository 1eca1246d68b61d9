// The live operating point: on the window's control from the engine speed alone, on the
// general control with the load axes, the curve and injection rules and the named columns.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "TabFixtures.h"
#include "support/TestPrompts.h"

namespace {

// A model that notes where the live point asked the table to scroll.
class ScrollWatch : public TTabModel {
 public:
  using TTabModel::TTabModel;
  std::vector<std::pair<int, int>> scrolls;
  void ScrollIntoView(int col, int row) override { scrolls.emplace_back(col, row); }
};

class WindowLivePoint : public TabFixture {
 protected:
  void SetUp() override {
    TabFixture::SetUp();
    MakeWindowTab(tab, measure);
  }
  const CSheet& Live(int rpm) {
    tab.LiveRpm = rpm;
    tab.UpdateLivePosition();
    return *tab.CurSheet;
  }

  ScrollWatch tab{kAdvanceCurvesWidth, kAdvanceCurvesHeight, kAdvanceCurvesStyle, 96};
};

TEST_F(WindowLivePoint, TheEngineSpeedPicksTheNearestPoint) {
  // rpm, column, state; the points stand at 1,000 to 15,000 rpm.
  struct Case {
    int rpm, col, state;
  };
  for (const Case& c : std::vector<Case>{{0, -1, 0},
                                         {500, -1, 1},
                                         {999, -1, 1},
                                         {1000, 0, 1},
                                         {1499, 0, 1},
                                         {1500, 1, 1},
                                         {2500, 2, 1},
                                         {2501, 2, 1},
                                         {14499, 13, 1},
                                         {15000, 14, 1},
                                         {40000, 14, 1}}) {
    const CSheet& s = Live(c.rpm);
    EXPECT_EQ(s.LiveCol, c.col) << c.rpm;
    EXPECT_EQ(s.LiveState, c.state) << c.rpm;
    // The one row is the reduced Y axis's.
    EXPECT_EQ(s.LiveRow, 0) << c.rpm;
  }
  EXPECT_EQ(tab.PrevLiveRpm, 40000);
}

TEST_F(WindowLivePoint, CurveAIsInUseAndCurveBShowsTheOther) {
  ASSERT_EQ(tab.LiveAdvState, 0);
  tab.LiveRpm = 3000;
  tab.UpdateLivePosition();
  EXPECT_EQ(tab.Sheets[0].LiveState, 1);
  // Selecting a sheet places its live point.
  tab.SelectSheet(1);
  EXPECT_EQ(tab.Sheets[1].LiveState, 2);
  EXPECT_EQ(tab.Sheets[1].LiveCol, 2);
  tab.LiveAdvState = 1;
  tab.UpdateLivePosition();
  EXPECT_EQ(tab.Sheets[1].LiveState, 1);
}

TEST_F(WindowLivePoint, TheTickFollowsTheEngineOnTwoTicksOfFour) {
  tab.LiveRpm = 7000;
  std::vector<int> cols;
  for (int i = 0; i < 4; ++i) {
    tab.Tick();
    cols.push_back(tab.CurSheet->LiveCol);
    tab.LiveRpm += 1000;
  }
  // Ticks 1 and 4 leave it; ticks 2 and 3 move it.
  EXPECT_EQ(cols, (std::vector<int>{-1, 7, 8, 8}));
}

TEST_F(WindowLivePoint, AMovedPointRedrawsAndScrollsWhileAutoscrollIsOn) {
  int autoscroll = 1;
  tab.AutoscrollFlag = &autoscroll;
  Live(2000);
  tab.RepaintFlags = 0;
  tab.scrolls.clear();
  Live(2100);
  EXPECT_EQ(tab.RepaintFlags, 0u);
  EXPECT_TRUE(tab.scrolls.empty());
  Live(5000);
  EXPECT_EQ(tab.RepaintFlags, 1u);
  EXPECT_EQ(tab.scrolls, (std::vector<std::pair<int, int>>{{4, 0}}));
  autoscroll = 0;
  Live(6000);
  EXPECT_EQ(tab.scrolls.size(), 1u);
  // Engine stopped: the point goes, with a redraw.
  tab.RepaintFlags = 0;
  Live(0);
  EXPECT_EQ(tab.CurSheet->LiveState, 0);
  EXPECT_EQ(tab.RepaintFlags, 1u);
}

TEST_F(WindowLivePoint, NoLivePositionHidesThePoint) {
  Live(3000);
  tab.LiveAbsent[1] = 0x1;
  tab.RepaintFlags = 0;
  const CSheet& s = Live(3000);
  EXPECT_EQ(s.LiveState, 0);
  EXPECT_EQ(s.LiveCol, -2);
  EXPECT_EQ(tab.RepaintFlags, 1u);
  // A sheet that does not follow the live point has none.
  tab.LiveAbsent[1] = 0;
  Live(3000);
  tab.Sheets[0].Flags &= ~kSheetLive;
  tab.RepaintFlags = 0;
  Live(3000);
  EXPECT_EQ(s.LiveState, 0);
  EXPECT_EQ(s.LiveCol, -2);
  EXPECT_EQ(s.LiveRow, -2);
  EXPECT_EQ(tab.RepaintFlags, 1u);
  tab.RepaintFlags = 0;
  Live(3000);
  EXPECT_EQ(tab.RepaintFlags, 0u);
}

class GeneralLivePoint : public GeneralTabTest {
 protected:
  CSheet& Sheet() { return *tab.CurSheet; }
  void Update() { tab.UpdateLivePosition(); }
};

// Each axis takes its live value by its short name; a value halfway goes up, "Tst" takes the
// interval below.
TEST_F(GeneralLivePoint, EachAxisNameTakesItsOwnLiveValue) {
  // X points 1,000 to 20,000 rpm in steps of 1,000 (raw 10 to 200); Y 0 to 99 in steps of 9.
  tab.LiveRpm = 4500;
  tab.LiveTp = 50;
  Update();
  EXPECT_EQ(Sheet().LiveCol, 4);
  EXPECT_EQ(Sheet().LiveRow, 6);
  EXPECT_EQ(Sheet().LiveState, 1);

  struct Case {
    const char* name;
    int TTabModel::*live;
    int value;
    int index;
  };
  const std::vector<Case> cases = {
      {"TP", &TTabModel::LiveTp, 13500, 13}, {"IAP", &TTabModel::LiveIap, 5000, 4},
      {"TA", &TTabModel::LiveTa, 200, 0},    {"TW", &TTabModel::LiveTw, 100000, 19},
      {"Tst", &TTabModel::LiveTst, 2999, 1}, {"Tst", &TTabModel::LiveTst, 3000, 2},
      {"Tst", &TTabModel::LiveTst, 500, 0},  {"Tst", &TTabModel::LiveTst, 90000, 19},
      {"RPM", &TTabModel::LiveRpm, 500, -1}, {"XYZ", &TTabModel::LiveRpm, 5000, -2},
  };
  CAxe& x = Sheet().X;
  for (const Case& c : cases) {
    std::snprintf(x.ShortName, sizeof x.ShortName, "%s", c.name);
    tab.*c.live = c.value;
    EXPECT_EQ(tab.LiveAxisIndex(&x), c.index) << c.name << " " << c.value;
  }
  // The lambda value is raw already.
  std::snprintf(x.ShortName, sizeof x.ShortName, "AFR");
  Sheet().LiveLambda = 94;
  EXPECT_EQ(tab.LiveAxisIndex(&x), 8);
  // Below the first point of another axis than a live "RPM" one: the first point.
  Sheet().LiveLambda = 2;
  EXPECT_EQ(tab.LiveAxisIndex(&x), 0);
}

TEST_F(GeneralLivePoint, AnAbsentLoadValueHidesThePoint) {
  tab.LiveRpm = 4500;
  tab.LiveAbsent[0] = 0x2;
  Update();
  EXPECT_EQ(Sheet().LiveRow, -2);
  EXPECT_EQ(Sheet().LiveState, 0);
  std::snprintf(Sheet().Y.ShortName, sizeof Sheet().Y.ShortName, "IAP");
  tab.LiveAdvState = 0x10;
  Update();
  EXPECT_EQ(Sheet().LiveState, 1);
  tab.LiveAbsent[0] = 0x4;
  Update();
  EXPECT_EQ(Sheet().LiveState, 0);
}

TEST_F(GeneralLivePoint, AGraphOverTheEngineSpeedRedrawsWhenItChanges) {
  tab.LiveRpm = 4500;
  Update();
  tab.ViewBits = 3;
  tab.Graph.AxisH = &Sheet().X;
  tab.RepaintFlags = 0;
  tab.LiveRpm = 4600;
  EXPECT_EQ(tab.LiveAxisIndex(&Sheet().X), 4);
  EXPECT_EQ(tab.RepaintFlags, 1u);
  tab.RepaintFlags = 0;
  tab.Graph.AxisH = &Sheet().Y;
  tab.LiveAxisIndex(&Sheet().X);
  EXPECT_EQ(tab.RepaintFlags, 0u);
}

// Which advance curve and which load axis the unit uses.
TEST_F(GeneralLivePoint, TheCurveAndLoadInUseGiveTheState) {
  struct Case {
    const char* load;
    int advState;
    int sheet0;
    int sheet1;
  };
  const std::vector<Case> cases = {
      {"TP", 0x00, 1, 2},    {"TP", 0x01, 2, 1},  {"TP", 0x10, -1, 2},  {"TP", 0x21, 2, -1},
      {"IAP", 0x00, -1, -1}, {"IAP", 0x30, 1, 2}, {"IAP", 0x10, 1, -1}, {"", 0x30, 1, 2},
  };
  tab.LiveRpm = 4500;
  for (const Case& c : cases) {
    tab.LiveAdvState = c.advState;
    for (int i = 0; i < 2; ++i) {
      std::snprintf(tab.Sheets[i].Y.ShortName, sizeof tab.Sheets[i].Y.ShortName, "%s", c.load);
      // An empty load axis has no live value: reduce it to one row.
      tab.Sheets[i].Y.Single = c.load[0] == '\0';
      tab.SelectSheet(i);
      EXPECT_EQ(tab.Sheets[i].LiveState, i == 0 ? c.sheet0 : c.sheet1)
          << c.load << " " << c.advState << " sheet " << i;
    }
  }
}

TEST_F(GeneralLivePoint, InjectionSheetsTakeTheStateFromTheInjectionLoad) {
  std::snprintf(Sheet().Data.ShortName, sizeof Sheet().Data.ShortName, "INJ");
  tab.LiveRpm = 4500;
  struct Case {
    const char* load;
    int inj;
    int state;
  };
  for (const Case& c : std::vector<Case>{{"TP", 0, -1},
                                         {"TP", 40, 2},
                                         {"TP", 100, 1},
                                         {"IAP", 100, -1},
                                         {"IAP", 40, 2},
                                         {"IAP", 0, 1}}) {
    std::snprintf(Sheet().Y.ShortName, sizeof Sheet().Y.ShortName, "%s", c.load);
    tab.LiveInj = c.inj;
    Update();
    EXPECT_EQ(Sheet().LiveState, c.state) << c.load << " " << c.inj;
  }
}

// A sheet whose columns are named: its first two columns may be temperatures whose live
// values pick a row each.
class NamedColumns : public GeneralLivePoint {
 protected:
  void SetUp() override {
    GeneralLivePoint::SetUp();
    CAxe& x = Sheet().X;
    x.StringViews = names;
    x.Parts[0] = names;
    x.Parts[1] = names + 8;
    x.Parts[2] = names + 18;
    x.Values[0] = 1000;
    x.Values[1] = 1001;
    Sheet().NamedLiveRows[0] = Sheet().NamedLiveRows[1] = 77;
    Sheet().LiveState = 5;
  }

  char names[32] = "Coolant\0Inlet Air\0Oil";
};

TEST_F(NamedColumns, TheTemperaturesPickTheirRows) {
  tab.LiveTw = 50;
  tab.LiveTa = 20;
  tab.RepaintFlags = 0;
  Update();
  EXPECT_EQ(Sheet().NamedLiveRows[0], 6);
  EXPECT_EQ(Sheet().NamedLiveRows[1], 2);
  EXPECT_EQ(tab.RepaintFlags, 1u);
  EXPECT_EQ(tab.PrevLiveTw, 50);
  EXPECT_EQ(tab.PrevLiveTa, 20);
  // Nothing else of the live point is touched.
  EXPECT_EQ(Sheet().LiveState, 5);
  // Rows at and below the first Y value, and beyond the last.
  tab.LiveTw = -40;
  tab.LiveTa = 500;
  Update();
  EXPECT_EQ(Sheet().NamedLiveRows[0], 0);
  EXPECT_EQ(Sheet().NamedLiveRows[1], 11);
  tab.RepaintFlags = 0;
  Update();
  EXPECT_EQ(tab.RepaintFlags, 0u);
  // While the 2D graph is shown a changed temperature redraws.
  tab.ViewBits = 3;
  tab.LiveTw = -41;
  Update();
  EXPECT_EQ(tab.RepaintFlags, 1u);
  tab.LiveAbsent[1] = 0x1;
  Update();
  EXPECT_EQ(Sheet().NamedLiveRows[0], -1);
  EXPECT_EQ(Sheet().NamedLiveRows[1], -1);
  EXPECT_TRUE(TestPrompts().shown.empty());
}

TEST_F(NamedColumns, OnlyExistingColumnsAndReadableNamesCount) {
  tab.LiveTw = 50;
  tab.LiveTa = 20;
  // One column: the second is not looked at, and no box comes up for it.
  Sheet().X.Count = 1;
  Update();
  EXPECT_EQ(Sheet().NamedLiveRows[0], 6);
  EXPECT_EQ(Sheet().NamedLiveRows[1], 77);
  EXPECT_TRUE(TestPrompts().shown.empty());

  // A name that cannot be read (its box comes up) or another name matches nothing.
  Sheet().X.Count = 20;
  Sheet().X.Values[0] = 9;
  Sheet().X.Values[1] = 1002;
  Sheet().NamedLiveRows[0] = 77;
  Update();
  EXPECT_EQ(Sheet().NamedLiveRows[0], 77);
  EXPECT_EQ(Sheet().NamedLiveRows[1], 77);
  ASSERT_EQ(TestPrompts().shown.size(), 1u);
  EXPECT_EQ(TestPrompts().shown[0].text, "Spatny index stringview >MAXSV");
}

}  // namespace
