// The texts the control copies, built without a window: the grid and the sheet text of the
// window's curves and of a general table, the copied selections, named points, the decimal
// comma, and the on/off map's extra column and row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TabFixtures.h"
#include "foundation/LangText.h"
#include "tab/ClipboardText.h"

namespace {

// n fields of `field` joined by TABs.
std::string Repeat(const std::string& field, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += (i ? "\t" : "") + field;
  return out;
}

const std::string kRpmLine =
    "1 000\t2 000\t3 000\t4 000\t5 000\t6 000\t7 000\t8 000\t9 000\t10 000\t11 000\t12 000\t13 "
    "000\t14 000\t15 000";

std::string SheetHeaderOf(const char* label) {
  return std::string("Label:\t") + label +
         "\nLabelX:\tRPM\nLabelY:\t\nLabelData:\tADV\nSizeX:\t15\nSizeY:\t1\nOnlyXY:\tY\n";
}

using ClipboardTextWindow = WindowTabTest;

TEST_F(ClipboardTextWindow, TheEntireTableOfBothCurves) {
  EXPECT_EQ(TableText(tab.Sheets[0], false), kRpmLine + "\n" + Repeat("10", 15));
  EXPECT_EQ(SheetText(tab.Sheets[0], false),
            SheetHeaderOf("Advance A") + "\t" + kRpmLine + "\n0\t" + Repeat("10", 15));
  EXPECT_EQ(TableText(tab.Sheets[1], false), kRpmLine + "\n" + Repeat("4", 15));
  EXPECT_EQ(SheetText(tab.Sheets[1], false),
            SheetHeaderOf("Advance B") + "\t" + kRpmLine + "\n0\t" + Repeat("4", 15));
}

TEST_F(ClipboardTextWindow, TheLabelLineCarriesTheEnglishPartInEveryLanguage) {
  for (int language : {1, 2}) {
    LngIndex = language;
    const std::string text = SheetText(tab.Sheets[1], false);
    EXPECT_EQ(text.substr(0, text.find('\n')), "Label:\tAdvance B");
  }
  // The label stays readable in the current language afterwards.
  EXPECT_STREQ(LangText(tab.Sheets[1].Label, 2, sizeof tab.Sheets[1].Label), "Předstih B");
}

TEST_F(ClipboardTextWindow, CopiedCellsAndPoints) {
  TSel& sel = tab.Sheets[0].Sel;
  SelectItems(sel, {{0, 0}, {2, 0}});
  EXPECT_EQ(SelectionText(tab.Sheets[0]), "10\t\t10");
  SelectItems(sel, {{1, -1}, {2, -1}, {3, -1}});
  EXPECT_EQ(SelectionText(tab.Sheets[0]), "2 000\t3 000\t4 000");
  SelectItems(sel, {{1, -1}, {4, -1}});
  EXPECT_EQ(SelectionText(tab.Sheets[0]), "2 000\t\t\t5 000");
  sel.Clear();
  EXPECT_EQ(SelectionText(tab.Sheets[0]), "");
}

TEST_F(ClipboardTextWindow, TheCzechInterfaceWritesADecimalComma) {
  CSheet& sheet = tab.Sheets[0];
  sheet.Data.Scale = 0.1;
  sheet.Data.Values[0] = 15;
  SelectItems(sheet.Sel, {{0, 0}});
  std::string text = SelectionText(sheet);
  EXPECT_EQ(text, "1.5");
  LocalizeDecimals(text);
  EXPECT_EQ(text, "1.5");
  LngIndex = 2;
  LocalizeDecimals(text);
  EXPECT_EQ(text, "1,5");
}

// The general table cut down to 3 x 2: X 1 000, 2 000, 3 000 rpm, Y 0 and 9 %, cells 10 + c + r.
class ClipboardTextGeneral : public GeneralTabTest {
 protected:
  void SetUp() override {
    GeneralTabTest::SetUp();
    sheet.X.Count = 3;
    sheet.Y.Count = 2;
  }
  CSheet& sheet = tab.Sheets[0];
};

TEST_F(ClipboardTextGeneral, TheGridFollowsTheSingleAxes) {
  EXPECT_EQ(TableText(sheet, false), "\t1 000\t2 000\t3 000\n0\t10\t11\t12\n9\t11\t12\t13");
  sheet.X.Single = 1;
  sheet.X.SingleIndex = 1;
  EXPECT_EQ(TableText(sheet, false), "0\t11\n9\t12");
  sheet.X.Single = 0;
  sheet.Y.Single = 1;
  sheet.Y.SingleIndex = 1;
  EXPECT_EQ(TableText(sheet, false), "1 000\t2 000\t3 000\n11\t12\t13");
  sheet.X.Single = 1;
  EXPECT_EQ(TableText(sheet, false), "12");
}

TEST_F(ClipboardTextGeneral, TheSheetTextWritesEverythingWhateverIsSingle) {
  sheet.X.Single = 1;
  EXPECT_EQ(SheetText(sheet, false),
            "Label:\tMap 1\nLabelX:\tRPM\nLabelY:\tTP\nLabelData:\tADV\nSizeX:\t3\nSizeY:\t2\n"
            "OnlyXY:\tX\n\t1 000\t2 000\t3 000\n0\t10\t11\t12\n9\t11\t12\t13");
}

TEST_F(ClipboardTextGeneral, ABlockWithAnUnselectedCell) {
  SelectItems(sheet.Sel, {{0, 0}, {1, 0}, {1, 1}});
  EXPECT_EQ(SelectionText(sheet), "10\t11\n\t12");
  SelectItems(sheet.Sel, {{-1, 0}, {-1, 1}});
  EXPECT_EQ(SelectionText(sheet), "0\n9");
  // With a reduced axis only its index is written; the box's other columns still leave their
  // TAB.
  SelectItems(sheet.Sel, {{0, 0}, {1, 0}, {2, 0}});
  sheet.X.Single = 1;
  sheet.X.SingleIndex = 1;
  EXPECT_EQ(SelectionText(sheet), "11\t");
}

TEST_F(ClipboardTextGeneral, PercentDisplaysCopyThePercentages) {
  sheet.Flags |= kSheetPercent;
  sheet.Alloc();
  sheet.Data.Scale = 0.5;
  sheet.Data.Values[0] = 80;
  sheet.PercentShown = 1;
  SelectItems(sheet.Sel, {{0, 0}});
  EXPECT_EQ(SelectionText(sheet), "80");
  EXPECT_NE(SheetText(sheet, false).find("LabelData:\tADV[%]\n"), std::string::npos);
  sheet.PercentShown = 0;
  EXPECT_EQ(SelectionText(sheet), "40");
}

TEST_F(ClipboardTextGeneral, NamedPointsAreWrittenByTheirNameInUtf8) {
  char names[] = "###Coolant##Kühlmittel##Chladicí kapalina";
  sheet.X.StringViews = names;
  sheet.X.Parts[0] = names;
  sheet.X.Values[1] = 1000;  // part 0
  SelectItems(sheet.Sel, {{1, -1}});
  EXPECT_EQ(SelectionText(sheet), "Coolant");
  LngIndex = 2;
  EXPECT_EQ(SelectionText(sheet), "Chladicí kapalina");
  // The axis's own table is not split.
  EXPECT_STREQ(names, "###Coolant##Kühlmittel##Chladicí kapalina");
  sheet.X.StringViews = nullptr;
  sheet.X.Parts[0] = nullptr;
}

// The on/off map writes one more column and row, but never beyond the arrays.
TEST_F(ClipboardTextGeneral, TheOnOffMapsExtraColumnAndRowStayInsideTheArrays) {
  EXPECT_EQ(SheetText(sheet, true),
            "Label:\tMap 1\nLabelX:\tRPM\nLabelY:\tTP\nLabelData:\tADV\nSizeX:\t3\nSizeY:\t2\n"
            "OnlyXY:\t\n\t1 000\t2 000\t3 000\n0\t10\t11\t12\t13\n9\t11\t12\t13\t14\n\t12\t13\t14"
            "\t15");
  EXPECT_EQ(TableText(sheet, true),
            "\t1 000\t2 000\t3 000\n0\t10\t11\t12\t13\n9\t11\t12\t13\t14\n\t12\t13\t14\t15");
  sheet.X.Count = kMaxCols;
  sheet.Y.Count = kMaxRows;
  const std::string text = SheetText(sheet, true);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 7 + kMaxRows);
  const std::string lastRow = text.substr(text.rfind('\n') + 1);
  EXPECT_EQ(std::count(lastRow.begin(), lastRow.end(), '\t'), kMaxCols);
  EXPECT_EQ(TableCols(sheet, true), kMaxCols);
  EXPECT_EQ(TableRows(sheet, true), kMaxRows);
}

// A full table of long values makes texts of more than 9,000 bytes; they are never cut.
TEST_F(ClipboardTextGeneral, ALargeTableIsNeverCut) {
  sheet.X.Count = kMaxCols;
  sheet.Y.Count = kMaxRows;
  sheet.Data.Scale = 0.001;
  std::fill_n(sheet.Data.Values.get(), kMaxCells, -123456);
  const std::string text = SheetText(sheet, false);
  const std::string grid = TableText(sheet, false);
  EXPECT_GT(grid.size(), 12000u);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), 7 + kMaxCols + kMaxRows * kMaxCols);
  EXPECT_EQ(text.substr(text.size() - 9), "\t-123.456");
  EXPECT_EQ(grid.substr(grid.size() - 9), "\t-123.456");
}

}  // namespace
