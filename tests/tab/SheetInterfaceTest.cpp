// The sheet interface: sheets added and set up as their owners do it, the tab widths, the
// switch of the current sheet and the re-validation after a change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TabFixtures.h"
#include "foundation/LangText.h"

namespace {

TEST_F(GeneralTabTest, ANinthSheetIsRefused) {
  for (int i = 2; i < 8; ++i) EXPECT_EQ(tab.AddSheet("x", "RPM", "TP", "", 5, 5, 0), i);
  EXPECT_EQ(tab.AddSheet("x", "RPM", "TP", "", 5, 5, 0), -1);
  EXPECT_EQ(tab.SheetCount, 8);
}

// Counts are held to 1..50 columns and 1..30 rows, so that every count fits into [1, Max].
TEST_F(GeneralTabTest, SheetSizesAreHeldWithinTheTable) {
  struct Case {
    int cols, rows, keptCols, keptRows;
  };
  for (const Case& c : std::vector<Case>{{60, 40, 50, 30}, {0, -5, 1, 1}, {-100, 30, 1, 30}}) {
    const int i = tab.AddSheet(nullptr, nullptr, nullptr, nullptr, c.cols, c.rows, 0);
    ASSERT_GE(i, 0);
    const CSheet& s = tab.Sheets[i];
    EXPECT_EQ(s.X.Max, c.keptCols);
    EXPECT_EQ(s.X.Count, c.keptCols);
    EXPECT_EQ(s.Y.Max, c.keptRows);
    EXPECT_EQ(s.Y.Count, c.keptRows);
    EXPECT_STREQ(s.Label, "");
    EXPECT_STREQ(s.X.Label, "");
    // The new points are in order.
    for (int k = 1; k < s.X.Count; ++k) EXPECT_GT(s.X.Values[k], s.X.Values[k - 1]);
    // SetAxes holds its counts within [1, Max] too.
    tab.SetAxes(i, 0x3, "A", "u", 0, 1000, 1.0, 1, nullptr, 1, 1, 0, 99, 1, 0, 1, -1, 0, 0,
                nullptr);
    EXPECT_EQ(s.X.Min, 1);
    EXPECT_EQ(s.X.Count, c.keptCols);
    EXPECT_EQ(s.Y.Count, c.keptRows);
    tab.SetAxes(i, 0x1, "A", "u", 0, 1000, 1.0, 1, nullptr, 1, 1, 99, -3, 1, 0, 1, -1, 0, 0,
                nullptr);
    EXPECT_EQ(s.X.Min, c.keptCols);
    EXPECT_EQ(s.X.Count, c.keptCols);
  }
}

TEST_F(WindowTabTest, TheWindowsSheetsAreSetUp) {
  EXPECT_EQ(tab.SheetCount, 2);
  EXPECT_EQ(tab.CurSheetIndex, 0);
  EXPECT_EQ(tab.CurSheet, &tab.Sheets[0]);
  EXPECT_EQ(tab.VisibleCols, 15);
  EXPECT_EQ(tab.VisibleRows, 8);
  ASSERT_TRUE(tab.Graph.RefX && tab.Graph.RefY);
  for (int i = 0; i < 2; ++i) {
    const CSheet& s = tab.Sheets[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(s.Flags, 0x701u);
    EXPECT_STREQ(s.X.Label, "RPM");
    EXPECT_STREQ(s.Y.Label, "TP");
    EXPECT_STREQ(LangText(const_cast<char*>(s.Data.Label), 1), "Vorzündung");
    EXPECT_EQ(s.X.ShowUnit + s.Y.ShowUnit + s.Data.ShowUnit, 2);
    // X: engine speed in hundreds of rpm.
    EXPECT_STREQ(s.X.ShortName, "RPM");
    EXPECT_STREQ(s.X.Unit, "");
    EXPECT_EQ(s.X.MinRaw, 3);
    EXPECT_EQ(s.X.MaxRaw, 250);
    EXPECT_EQ(s.X.Scale, 100.0);
    EXPECT_EQ(s.X.Min, 1);
    EXPECT_EQ(s.X.Count, 15);
    EXPECT_EQ(s.X.Max, 15);
    EXPECT_EQ(s.X.Kind, 0);
    EXPECT_EQ(s.X.Single, 0);
    EXPECT_EQ(s.X.Insertable, 1);
    EXPECT_EQ(s.X.Editable, 1);
    EXPECT_EQ(s.X.InterpByValue, 1);
    EXPECT_EQ(s.X.FixedRange, 0);
    EXPECT_EQ(s.X.GridStepCount, 3);
    EXPECT_EQ(s.X.KindMask, 0x100);
    EXPECT_EQ(s.X.Color, 0xFCE2F4u);
    // Y: reduced to its last row, never offered.
    EXPECT_STREQ(s.Y.ShortName, "");
    EXPECT_EQ(s.Y.Count, 1);
    EXPECT_EQ(s.Y.Max, 10);
    EXPECT_EQ(s.Y.Kind, 2);
    EXPECT_EQ(s.Y.Single, 1);
    EXPECT_EQ(s.Y.SingleMode, -2);
    EXPECT_EQ(s.Y.Editable, 0);
    EXPECT_EQ(s.Y.Insertable, 0);
    EXPECT_EQ(s.Y.GridStepCount, 0);
    // The cells: advance in degrees.
    EXPECT_STREQ(s.Data.ShortName, "ADV");
    EXPECT_STREQ(s.Data.Unit, "°");
    EXPECT_EQ(s.Data.MaxRaw, 60);
    EXPECT_EQ(s.Data.FixedRange, 1);
    EXPECT_EQ(s.Data.InterpByValue, 1);
    EXPECT_EQ(s.Data.GridStepCount, 2);
    EXPECT_EQ(s.Data.Values[0], i == 0 ? 10 : 4);
    EXPECT_EQ(s.Data.Values[14], i == 0 ? 10 : 4);
    EXPECT_EQ(s.X.Values[14], 150);
    ASSERT_TRUE(s.X.RefValues && s.Data.RefValues);
    EXPECT_EQ(s.Data.RefValues[0], i == 0 ? 4 : 10);
  }
  EXPECT_EQ(tab.Sheets[0].CurveColor, 0x0000FFu);
  EXPECT_EQ(tab.Sheets[1].OtherColor, 0xA0C0FFu);
  EXPECT_EQ(tab.Sheets[1].SelColor, 0xC000FFu);
  EXPECT_EQ(tab.BaseAdvance, 10);
  EXPECT_EQ(tab.LimiterRpm, 15000);
}

// A tab is as wide as the widest language of its label, measured at the title's size, plus 15.
TEST_F(WindowTabTest, TheTabFitsTheLabelInEveryLanguage) {
  // "Vorzündung A" has 12 characters.
  EXPECT_EQ(tab.Sheets[0].TabWidth, 12 * 7 + 15);
  EXPECT_EQ(tab.Sheets[1].TabWidth, 12 * 7 + 15);
  EXPECT_EQ(measure.LastFont.Size, 13);
  EXPECT_EQ(tab.OffscreenBitmap.Canvas().Font.Size, 8);
  EXPECT_STREQ(LangText(tab.Sheets[0].Label, 2, sizeof tab.Sheets[0].Label), "Předstih A");

  tab.Sheets[1].TitleFontSize = 20;
  tab.SetSheetLabel(1, "###Curve##Zündkurve für den Start##Křivka");
  EXPECT_EQ(tab.Sheets[1].TabWidth, 23 * 7 + 15);
  EXPECT_EQ(measure.LastFont.Size, 20);
  tab.SetSheetLabel(1, "Plain");
  EXPECT_EQ(tab.Sheets[1].TabWidth, 5 * 7 + 15);
  tab.SetSheetLabel(1, nullptr);
  EXPECT_STREQ(tab.Sheets[1].Label, "");
  EXPECT_EQ(tab.Sheets[1].TabWidth, 15);
  // Long labels are cut to 255 characters; other sheets are left alone.
  const std::string longLabel(300, 'x');
  tab.SetSheetLabel(1, longLabel.c_str());
  EXPECT_EQ(std::string(tab.Sheets[1].Label), std::string(255, 'x'));
  tab.SetSheetLabel(2, "none");
  tab.SetSheetLabel(-1, "none");
  EXPECT_EQ(tab.Sheets[2].TabWidth, 0);
}

TEST_F(TabFixture, TheOnOffMapStyleUsesSmallerTableFonts) {
  TTabModel map(700, 400, 0x2011, 96);
  map.TextMeasure = &measure;
  const int i = map.AddSheet("Map", "RPM", "TP", "ON", 10, 10, 0);
  EXPECT_EQ(map.Sheets[i].LabelFontSize, -10);
  EXPECT_EQ(map.Sheets[i].X.FontSize, -9);
  EXPECT_EQ(map.Sheets[i].Data.FontSize, -9);
  TTabModel plain(700, 400, 0x11, 96);
  plain.TextMeasure = &measure;
  plain.AddSheet("Map", "RPM", "TP", "ON", 10, 10, 0);
  EXPECT_EQ(plain.Sheets[0].LabelFontSize, 12);
  EXPECT_EQ(plain.Sheets[0].X.FontSize, 0);
}

// A model that notes the calls the sheet switch makes into the layout and the editor.
class SwitchWatch : public TTabModel {
 public:
  using TTabModel::TTabModel;
  std::vector<std::string> calls;
  int CommitEdit() override {
    calls.push_back("CommitEdit");
    EditOpen = 0;
    return 0;
  }
  void LayoutHeader() override { calls.push_back("LayoutHeader"); }
  void SetView(int request) override { calls.push_back("SetView " + std::to_string(request)); }
  void UpdateLivePosition() override {
    calls.push_back("UpdateLivePosition " + std::to_string(CurSheetIndex));
  }
};

TEST_F(TabFixture, SelectingASheetCommitsTheEditorAndLaysTheControlOut) {
  SwitchWatch tab(kGeneralTabWidth, kGeneralTabHeight, kGeneralTabStyle, 96);
  MakeGeneralTab(tab, measure);
  EXPECT_EQ(tab.PrevSheetIndex, -1);
  tab.calls.clear();
  tab.RepaintFlags = 0;
  tab.EditOpen = 1;
  tab.SelectSheet(1);
  EXPECT_EQ(tab.calls, (std::vector<std::string>{"CommitEdit", "CommitEdit", "LayoutHeader",
                                                 "SetView 0", "UpdateLivePosition 1"}));
  EXPECT_EQ(tab.CurSheetIndex, 1);
  EXPECT_EQ(tab.PrevSheetIndex, 0);
  EXPECT_EQ(tab.CurSheet, &tab.Sheets[1]);
  EXPECT_TRUE(tab.RepaintFlags & 2);
  // Out of range: nothing.
  tab.calls.clear();
  for (int sheet : {-1, 2, 8}) tab.SelectSheet(sheet);
  EXPECT_TRUE(tab.calls.empty());
  EXPECT_EQ(tab.CurSheetIndex, 1);
}

// The base-advance, limiter and start-limiter lines stay inside their axes on a sheet whose
// X axis is labelled "RPM" and that draws them.
TEST_F(WindowTabTest, TheLinesStayInsideTheirAxes) {
  struct Case {
    int baseAdvance, limiter, startLimiter;
    int keptBase, keptLimiter, keptStart;
  };
  CSheet& s = tab.Sheets[0];
  for (const Case& c : std::vector<Case>{{70, 26000, 100, 60, 25000, 300},
                                         {-5, 100, 30000, 0, 300, 25000},
                                         {30, 12000, 8000, 30, 12000, 8000}}) {
    tab.BaseAdvance = c.baseAdvance;
    tab.LimiterRpm = c.limiter;
    tab.StartLimiterRpm = c.startLimiter;
    tab.AfterChange(&s, 0);
    EXPECT_EQ(tab.BaseAdvance, c.keptBase);
    EXPECT_EQ(tab.LimiterRpm, c.keptLimiter);
    EXPECT_EQ(tab.StartLimiterRpm, c.keptStart);
  }
  // The window switches the start-limiter line off: then it is left as it is.
  s.Flags &= ~kSheetStartLimiter;
  tab.StartLimiterRpm = 99999;
  tab.AfterChange(&s, 0);
  EXPECT_EQ(tab.StartLimiterRpm, 99999);
  // Nor is anything held on a sheet whose X axis is something else.
  std::snprintf(s.X.Label, sizeof s.X.Label, "Speed");
  tab.BaseAdvance = 99;
  tab.AfterChange(&s, 0);
  EXPECT_EQ(tab.BaseAdvance, 99);
  tab.AfterChange(nullptr, 0x107);
}

}  // namespace
