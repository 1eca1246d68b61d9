// The curve control's part of showing the image on the page: the curves into its sheets, its
// header and live lines afterwards, and its sheets, labels and lines by the page's states.
#include <algorithm>

#include "mainwindow/TMainForm.h"

namespace {

constexpr const char* kLabelAdvance = "###Advance##Vorzündung##Předstih";
constexpr const char* kLabelAdvanceA = "###Advance A##Vorzündung A##Předstih A";

// One curve of the image into a sheet, with the other curve as its reference. The counts stay
// within what the sheet's arrays hold.
void CurveToSheet(CSheet& sheet, const ParamImage& p, int rpm, int advance, int points,
                  int otherRpm, int otherAdvance, int otherPoints) {
  sheet.X.Count = std::clamp<int>(p[static_cast<size_t>(points)], sheet.X.Min, sheet.X.Max);
  for (int i = 0; i < pb::CurvePoints; ++i) {
    sheet.X.Values[i] = p[static_cast<size_t>(rpm + i)];
    sheet.Data.Values[i] = p[static_cast<size_t>(advance + i)];
    if (sheet.X.RefValues) sheet.X.RefValues[i] = p[static_cast<size_t>(otherRpm + i)];
    if (sheet.Data.RefValues) sheet.Data.RefValues[i] = p[static_cast<size_t>(otherAdvance + i)];
  }
  sheet.X.RefCount = std::clamp<int>(p[static_cast<size_t>(otherPoints)], 0, pb::CurvePoints);
}

}  // namespace

void TMainForm::CurvesToTab() {
  if (!MainTab || MainTab->SheetCount < 2) return;
  const ParamImage& p = Params;
  CurveToSheet(MainTab->Sheets[0], p, pb::RpmA, pb::AdvanceA, pb::PointsA, pb::RpmB, pb::AdvanceB,
               pb::PointsB);
  CurveToSheet(MainTab->Sheets[1], p, pb::RpmB, pb::AdvanceB, pb::PointsB, pb::RpmA, pb::AdvanceA,
               pb::PointsA);
}

void TMainForm::RelayoutTab() {
  if (!MainTab) return;
  MainTab->LayoutHeader();
  MainTab->RepaintFlags |= 2;
  const size_t k = ShownCurve == 1 ? 1 : 0;
  if (MainTab->BaseAdvance != Params[pb::BaseAdvance] ||
      MainTab->LimiterRpm != Params[pb::LimiterA + k] * 100 ||
      MainTab->StartLimiterRpm != Params[pb::StartLimiterA + k] * 100)
    PushLiveValues = 1;
}

void TMainForm::UpdateTabStates(bool startLimiter) {
  if (!MainTab || MainTab->SheetCount < 2) return;
  TTab& tab = *MainTab;
  tab.setVisible(ShownCurve >= 0);
  if (ShownCurve >= 0) {
    // "A=B" edits one curve, shown as the one sheet "Advance".
    CSheet& b = tab.Sheets[1];
    const bool same = Params[pb::CurveSelect] == 3;
    if (same && !b.Hidden) {
      b.Hidden = 1;
      tab.SetSheetLabel(0, kLabelAdvance);
      tab.RepaintFlags |= 1;
    } else if (!same && b.Hidden) {
      b.Hidden = 0;
      tab.SetSheetLabel(0, kLabelAdvanceA);
      tab.RepaintFlags |= 1;
    }
    if (tab.CurSheetIndex != ShownCurve) tab.SelectSheet(ShownCurve);
  }
  bool changed = false;
  for (int s = 0; s < 2; ++s) {
    uint32_t& flags = tab.Sheets[s].Flags;
    const uint32_t wanted =
        startLimiter ? (flags | kSheetStartLimiter) : (flags & ~kSheetStartLimiter);
    changed = changed || wanted != flags;
    flags = wanted;
  }
  if (changed) PushLiveValues = 1;
}
