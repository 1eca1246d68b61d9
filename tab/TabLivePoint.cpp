// The live operating point: from the live values that the owner writes every tick, the column
// and row of the current sheet nearest to it, and whether the sheet's curve is the one in use.
#include <algorithm>
#include <cstring>

#include "tab/Saturate.h"
#include "tab/TTab.h"

namespace {

// Live states of a sheet.
constexpr int kLiveNone = 0;
constexpr int kLiveInUse = 1;
constexpr int kLiveOtherCurve = 2;
constexpr int kLiveLoadNotInUse = -1;

// LiveAdvState: bit 0 the curve in use; per curve, the load axis "IAP" in use instead of "TP".
constexpr int kAdvCurveBit = 0x1;
constexpr int kAdvIapBits[2] = {0x10, 0x20};

// LiveAbsent: no throttle value, no intake-pressure value (first byte); no live position at
// all (second byte).
constexpr uint8_t kAbsentTp = 0x2;
constexpr uint8_t kAbsentIap = 0x4;
constexpr uint8_t kAbsentPosition = 0x1;

bool Named(const CAxe& axis, const char* name) {
  return std::strcmp(axis.ShortName, name) == 0;
}

// The row of a named column's live value on the Y axis: the first row whose midpoint with the
// next one lies above it.
int NamedLiveRow(const CAxe& y, int value) {
  if (value <= y.Values[0]) return 0;
  for (int r = 0; r < y.Count - 1; ++r)
    if ((int64_t{y.Values[r]} + y.Values[r + 1]) / 2 > value) return r;
  return y.Count - 1;
}

}  // namespace

int TTabModel::LiveAxisIndex(CAxe* axis) {
  if (!axis || !axis->Values || !CurSheet || axis->Count < 1) return -2;
  if (LiveAbsent[1] & kAbsentPosition) return -2;
  const bool rpm = Named(*axis, "RPM");
  const bool tst = Named(*axis, "Tst");
  double v = 0;
  if (rpm) {
    v = LiveRpm / axis->Scale;
  } else if (Named(*axis, "TP") && !(LiveAbsent[0] & kAbsentTp)) {
    v = LiveTp / axis->Scale;
  } else if (Named(*axis, "IAP") && !(LiveAbsent[0] & kAbsentIap)) {
    v = LiveIap / axis->Scale;
  } else if (Named(*axis, "TA")) {
    v = LiveTa / axis->Scale;
  } else if (Named(*axis, "TW")) {
    v = LiveTw / axis->Scale;
  } else if (tst) {
    v = LiveTst / axis->Scale;
  } else if (Named(*axis, "AFR")) {
    v = CurSheet->LiveLambda;
  } else {
    return -2;
  }
  if (rpm && (ViewBits & (2 | 8)) && Graph.AxisH == axis && LiveRpm != PrevLiveRpm)
    RepaintFlags |= 1;

  const int32_t* values = axis->Values.get();
  const int n = axis->Count;
  if (v < values[0]) return rpm && (CurSheet->Flags & kSheetLive) ? -1 : 0;
  if (tst) {
    // The interval below the value.
    for (int i = 1; i < n; ++i)
      if (values[i] > v) return i - 1;
    return n - 1;
  }
  // The nearest point; a value halfway between two points goes to the upper one.
  for (int i = 0; i < n - 1; ++i)
    if ((static_cast<double>(values[i]) + values[i + 1]) / 2 > v) return i;
  return n - 1;
}

void TTabModel::UpdateLivePosition() {
  CSheet* const s = CurSheet;
  if (!s) return;
  const int oldState = s->LiveState;
  const int oldCol = s->LiveCol;
  const int oldRow = s->LiveRow;

  if (s->X.StringViews) {
    // A named-column sheet: its first two columns may name a temperature whose live value
    // picks a row. A name that cannot be read matches nothing.
    const int named = std::min(2, s->X.Count);
    for (int i = 0; i < named && s->Y.Values; ++i) {
      const char* name = s->X.StringView(i, 0);
      if (!name) continue;
      const bool coolant = std::strcmp(name, "Coolant") == 0;
      const bool inletAir = std::strcmp(name, "Inlet Air") == 0;
      if (!coolant && !inletAir) continue;
      const int live = coolant ? LiveTw : LiveTa;
      const int previous = coolant ? PrevLiveTw : PrevLiveTa;
      // The temperature is compared with the Y values, so it takes the Y axis's scale.
      const int value = SaturateTrunc(live / s->Y.Scale + 0.5);
      const int row = (LiveAbsent[1] & kAbsentPosition) ? -1 : NamedLiveRow(s->Y, value);
      if (row != s->NamedLiveRows[i]) RepaintFlags |= 1;
      s->NamedLiveRows[i] = row;
      if ((ViewBits & 2) && live != previous) RepaintFlags |= 1;
    }
    PrevLiveTw = LiveTw;
    PrevLiveTa = LiveTa;
    return;
  }

  s->LiveState = kLiveNone;
  s->LiveCol = s->LiveRow = -2;
  const auto hidden = [&] {
    if (oldState != kLiveNone) RepaintFlags |= 1;
  };
  if (!(s->Flags & kSheetLive)) return hidden();

  s->LiveCol = LiveAxisIndex(&s->X);
  s->LiveRow = LiveAxisIndex(&s->Y);
  PrevLiveRpm = LiveRpm;
  s->LiveState = kLiveInUse;
  if ((s->LiveCol == -2 && !s->X.Single) || (s->LiveRow == -2 && !s->Y.Single))
    s->LiveState = kLiveNone;
  if (s->LiveState == kLiveNone) return hidden();
  if (s->X.Single) s->LiveCol = s->X.SingleIndex;
  if (s->Y.Single) s->LiveRow = s->Y.SingleIndex;

  const bool tp = Named(s->Y, "TP");
  const bool iap = Named(s->Y, "IAP");
  if (Named(s->Data, "ADV")) {
    s->LiveState = (LiveAdvState & kAdvCurveBit) == CurSheetIndex ? kLiveInUse : kLiveOtherCurve;
    if (CurSheetIndex == 0 || CurSheetIndex == 1) {
      const bool iapInUse = (LiveAdvState & kAdvIapBits[CurSheetIndex]) != 0;
      if ((tp && iapInUse) || (iap && !iapInUse)) s->LiveState = kLiveLoadNotInUse;
    }
  }
  if (Named(s->Data, "INJ")) {
    if (tp) {
      if (LiveInj == 0) s->LiveState = kLiveLoadNotInUse;
      if (LiveInj > 0) s->LiveState = kLiveOtherCurve;
      if (LiveInj == 100) s->LiveState = kLiveInUse;
    } else if (iap) {
      if (LiveInj == 100) s->LiveState = kLiveLoadNotInUse;
      if (LiveInj < 100) s->LiveState = kLiveOtherCurve;
      if (LiveInj == 0) s->LiveState = kLiveInUse;
    }
  }
  if (Named(s->X, "RPM") && LiveRpm == 0) s->LiveState = kLiveNone;

  if (s->LiveState == oldState && s->LiveCol == oldCol && s->LiveRow == oldRow) return;
  if (AutoscrollFlag && *AutoscrollFlag) ScrollIntoView(s->LiveCol, s->LiveRow);
  RepaintFlags |= 1;
}
