/*
 * Builds the two advance-curve sheets from constant tables. SetUpAdvanceCurves sizes the view and
 * the shared reference arrays, then for both curves adds a sheet, describes its three axes,
 * reports the change and gives it its own reference arrays and colours.
 */
#include "tab/AdvanceCurves.h"

#include <memory>

#include "tab/TTab.h"

// Thresholds must rise, since ChooseGridStep takes the first entry that covers the span: 6000 rpm
// passes 4000 and takes the 10000 entry. The empty last entry has a grid step of 0, which ends the
// list.
const TGridStep RpmGridSteps[4] = {
    {4000, 2000, 1000, 200, 1000},
    {10000, 2000, 1000, 500, 1000},
    {25000, 2000, 1000, 1000, 2000},
    {},
};

const TGridStep AdvanceGridSteps[3] = {
    {10, 5, 1, 1, 2},
    {30, 5, 5, 5, 5},
    {},
};

namespace {

constexpr unsigned kCurveFlags =
    kSheetLive | kSheetBaseAdvance | kSheetLimiter | kSheetStartLimiter;
constexpr int kRows = 10;
constexpr int kKindMask = 0x100;
constexpr TColor kHeaderColor = 0xFCE2F4;

struct Curve {
  const char* label;
  TColor curve;
  TColor other;
  TColor selected;
};

constexpr Curve kCurves[2] = {
    {"###Advance A##Vorzündung A##Předstih A", 0x0000FF, 0xFFC0C0, 0xFF00C0},
    {"###Advance B##Vorzündung B##Předstih B", 0xFF0000, 0xA0C0FF, 0xC000FF},
};

// make_unique for an array sets its elements to zero, so the points need no separate clearing.
std::unique_ptr<int32_t[]> ZeroedPoints() {
  return std::make_unique<int32_t[]>(kAdvanceCurvePoints);
}

std::unique_ptr<int[]> ZeroedPositions() {
  return std::make_unique<int[]>(kAdvanceCurvePoints);
}

}  // namespace

void SetUpAdvanceCurves(TTabModel& tab) {
  tab.VisibleCols = 15;
  tab.VisibleRows = 8;
  tab.Graph.RefX = ZeroedPositions();
  tab.Graph.RefY = ZeroedPositions();
  tab.Graph.RefSize = kAdvanceCurvePoints;
  for (const Curve& curve : kCurves) {
    const int i = tab.AddSheet(curve.label, "RPM", "TP", "###Advance##Vorzündung##Předstih",
                               kAdvanceCurvePoints, kRows, kCurveFlags);
    // Without a sheet there is no index to work on; the set-up ends here and does not select a
    // sheet.
    if (i < 0) return;
    // Engine speed in hundreds of rpm, 1 to 15 points.
    tab.SetAxes(i, 0x1, "RPM", nullptr, 3, 250, 100.0, 1, RpmGridSteps, 1, 1, 1,
                kAdvanceCurvePoints, 0, 0, 1, -1, kKindMask, kHeaderColor, nullptr);
    // One row, the last, and never offered as an axis of its own.
    tab.SetAxes(i, 0x2, "", "", 0, 100, 1.0, 1, nullptr, 0, 1, 1, 1, 2, 1, 0, -2, kKindMask,
                kHeaderColor, nullptr);
    // Advance in degrees.
    tab.SetAxes(i, 0x4, "ADV", "°", 0, 60, 1.0, 0, AdvanceGridSteps, 1, 2, 0, 0, 0, 0, 0, 0,
                kKindMask, kHeaderColor, nullptr);
    CSheet& sheet = tab.Sheets[i];
    tab.AfterChange(&sheet, TTabModel::kChangeX | TTabModel::kChangeY | TTabModel::kChangeCells |
                                TTabModel::kChangeReorder);
    // Allocated anew for each sheet, so filling the reference of curve A leaves that of curve B
    // alone.
    sheet.X.RefValues = ZeroedPoints();
    sheet.Data.RefValues = ZeroedPoints();
    sheet.CurveColor = curve.curve;
    sheet.OtherColor = curve.other;
    sheet.SelColor = curve.selected;
  }
  tab.SelectSheet(0);
}
