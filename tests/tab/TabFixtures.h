#pragma once
// Curve controls to test on, set up as their owners set them up, and a text measure of fixed
// character widths that stands in for the font metrics.
//
// - WindowTabTest holds the window's control (style 0x11, 1101 x 403, 15 x 8 visible cells),
//   set up by SetUpAdvanceCurves, the very call the window makes, and filled as preset 0:
//   points 1,000 to 15,000 rpm, curve A at 10 degrees, curve B at 4, each the other's reference,
//   base advance 10, limiter 15,000 rpm, start limiter 10,000 rpm.
// - GeneralTabTest holds a control for what the window never reaches (style 0x71: header, table,
//   2D and 3D graphs; 700 x 400, 8 x 5 visible cells): two live sheets of 20 columns x 12 rows,
//   X "RPM" and Y "TP" both of kind 1, editable and insertable, each sheet with values of its
//   own (GeneralTabCell).
// Both measure with `measure`, run in English, count the owner's change notifications in
// `changes`, and start with the scripted prompts cleared. Tests with a control of their own
// (a probe, a widget) call MakeWindowTab or MakeGeneralTab on it right after constructing it
// with the size and style below.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <utility>

#include "tab/AdvanceCurves.h"
#include "tab/TTab.h"
#include "tab/TextMeasure.h"

// Every character (UTF-8 code point) is CharWidth pixels wide, every line LineHeight high, in
// any font. The last font asked about is kept.
class FixedWidthMeasure final : public ITextMeasure {
 public:
  int CharWidth = 7;
  int LineHeight = 13;
  TFont LastFont;

  int TextWidth(const TFont& font, int pixelsPerInch, std::string_view text) override;
  int TextHeight(const TFont& font, int pixelsPerInch) override;
  // Code points of a UTF-8 text.
  static int Characters(std::string_view text);
};

constexpr int kGeneralTabWidth = 700;
constexpr int kGeneralTabHeight = 400;
constexpr int kGeneralTabStyle = 0x71;
constexpr int kGeneralTabCols = 20;
constexpr int kGeneralTabRows = 12;

// The window's control on a model made with kAdvanceCurvesWidth, kAdvanceCurvesHeight and
// kAdvanceCurvesStyle: measured with `measure`, set up by SetUpAdvanceCurves, filled as preset
// 0 and checked in (AfterChange 0x107 on both sheets); sheet 0 current.
void MakeWindowTab(TTabModel& tab, ITextMeasure& measure);
// The general control on a model made with kGeneralTabWidth, kGeneralTabHeight and
// kGeneralTabStyle; sheet 0 current.
void MakeGeneralTab(TTabModel& tab, ITextMeasure& measure);
// The control's tool pictures from the program's resources into its ToolBitmaps slots, as the
// window loads them (the last three, the lambda pictures, stay empty).
void LoadToolPictures(TTabModel& tab);
// The general control's values: X point i is 10 + 10 i (1,000 to 20,000 rpm), Y point j is 9 j
// (0 to 99 %), and the cell (c, r) of sheet s this.
int GeneralTabCell(int sheet, int col, int row);
// Makes the items (col, row) of one kind the committed selection: cells, columns (row -1) or
// rows (col -1).
void SelectItems(TSel& sel, std::initializer_list<std::pair<int, int>> items);

// What a test of the control shares: English texts, the prompts cleared, the measure.
class TabFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The owner's callback counts into `changes`.
  void CountChanges(TTabModel& tab);

  FixedWidthMeasure measure;
  int changes = 0;

 private:
  int savedLanguage_ = 0;
};

class WindowTabTest : public TabFixture {
 protected:
  void SetUp() override;

  TTabModel tab{kAdvanceCurvesWidth, kAdvanceCurvesHeight, kAdvanceCurvesStyle, 96};
};

class GeneralTabTest : public TabFixture {
 protected:
  void SetUp() override;

  TTabModel tab{kGeneralTabWidth, kGeneralTabHeight, kGeneralTabStyle, 96};
};
