#pragma once
// One editable table of the curve control: a grid of raw cell values over an X and a Y axis,
// with its flags, label, colours, selection, live operating point, and the optional arrays of
// percent-of-base sheets and of lambda recording.
#include <cstdint>
#include <memory>

#include "platform/core/ColorRef.h"
#include "tab/CAxe.h"
#include "tab/TSel.h"
#include "tab/TabLimits.h"

// Sheet flags.
constexpr uint32_t kSheetLive = 0x00001;           // follows the live operating point
constexpr uint32_t kSheetSwapped = 0x00002;        // graphs draw Y across, X as the curves
constexpr uint32_t kSheetSwitchable = 0x00008;     // the user may switch the sheet off and on
constexpr uint32_t kSheetPercent = 0x00010;        // cells are percentages of a base table
constexpr uint32_t kSheetNoLeadIn = 0x00020;       // 2D: no step from the lead-in point
constexpr uint32_t kSheetLogSteps = 0x00040;       // increments follow LogStepTable
constexpr uint32_t kSheetNoLastSegment = 0x00080;  // 2D: no last segment to the right edge
constexpr uint32_t kSheetBaseAdvance = 0x00100;    // with an "RPM" X axis: the lines
constexpr uint32_t kSheetLimiter = 0x00200;
constexpr uint32_t kSheetStartLimiter = 0x00400;
constexpr uint32_t kSheetFastSpinX = 0x01000;  // spin buttons repeat in steps of 10
constexpr uint32_t kSheetFastSpinY = 0x02000;
constexpr uint32_t kSheetFastSpinCells = 0x04000;
constexpr uint32_t kSheetUnitHeading = 0x08000;  // data unit shown as a large heading
constexpr uint32_t kSheetLambda = 0x10000;       // keeps a lambda array

struct CSheet {
  // A sheet has room for the largest grid until the owner sets its counts.
  CSheet() {
    X.Max = X.Count = kMaxCols;
    Y.Max = Y.Count = kMaxRows;
  }
  CSheet(const CSheet&) = delete;
  CSheet& operator=(const CSheet&) = delete;

  uint32_t Flags = 0;
  // The user's on switch.
  int Enabled = 1;
  // No tab; skipped by Tab switching.
  int Hidden = 0;
  // Nothing of the sheet is drawn while it is 0. The sheet is on while Enabled and Shown.
  int Shown = 1;
  TColor CurveColor = 0x0000FF;
  TColor OtherColor = 0x808080;
  TColor SelColor = 0xFF0000;
  char Label[256] = {};  // trilingual
  int TabWidth = 0;
  int TitleFontSize = 13;
  // Axis titles in the table; negative: that size in plain weight.
  int LabelFontSize = 12;
  CAxe X;
  CAxe Y;
  CAxe Data;
  // Live operating point: -2 none, -1 before the first point.
  int LiveCol = -2;
  int LiveRow = -2;
  // 0 none, 1 in use, 2 the other curve is in use, -1 load axis not in use.
  int LiveState = 0;
  int NamedLiveRows[2] = {0, 0};
  int LiveLambda = 0;
  TSel Sel;
  // Percent mode: base table (index column + 50 x row), its X and Y points, the base resampled
  // onto the sheet's grid, the absolute values computed from the percentages.
  std::unique_ptr<int32_t[]> BaseTable;
  std::unique_ptr<int32_t[]> BaseX;
  std::unique_ptr<int32_t[]> BaseY;
  int BaseXCount = 0;
  int BaseYCount = 0;
  std::unique_ptr<int32_t[]> BaseAtGrid;
  std::unique_ptr<int32_t[]> AbsValues;
  int PercentShown = 0;
  // Link group led by this sheet, and the group this sheet follows; 0 none.
  int LinkGroup = 0;
  int LinkedTo = 0;
  // With kSheetLambda: recorded lambda values, index column + 50 x row.
  std::unique_ptr<uint8_t[]> Lambda;
};
