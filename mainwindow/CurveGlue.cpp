// The window's side of its curve controls while they run: an edited curve into the image, the
// change notification, and the per-tick push of the live values and lines.
#include <algorithm>

#include "mainwindow/ParamPageBinding.h"
#include "mainwindow/TMainForm.h"
#include "platform/qt/TRadioGroup.h"
#include "platform/qt/TUpDown.h"

namespace {

// The bytes of one curve: its engine-speed points, its advances and its point count.
struct CurveBytes {
  int rpm;
  int advance;
  int points;
};
constexpr CurveBytes kCurveBytes[2] = {
    {pb::RpmA, pb::AdvanceA, pb::PointsA},
    {pb::RpmB, pb::AdvanceB, pb::PointsB},
};

uint8_t LowByte(int value) {
  return static_cast<uint8_t>(value & 0xFF);
}

// The sheet's points and cells of row 0 into the bytes of its curve.
void SheetToCurve(const CSheet& sheet, const CurveBytes& curve, ParamImage& p) {
  for (int i = 0; i < pb::CurvePoints; ++i) {
    p[static_cast<size_t>(curve.rpm + i)] = LowByte(sheet.X.Values[i]);
    p[static_cast<size_t>(curve.advance + i)] = LowByte(sheet.Data.Values[i]);
  }
  p[static_cast<size_t>(curve.points)] = LowByte(sheet.X.Count);
}

}  // namespace

void TMainForm::GraphToParams() {
  TTab* const c = MainTab;
  if (!c || !c->CurSheet) return;
  const int sheet = c->CurSheetIndex;
  // Until the next tick has pushed them, the control's lines are older than the image's: they
  // are not read back then, so that an edit of the curve keeps what the page has just set.
  const bool linesCurrent = !PushLiveValues;
  SelectActiveCurve();
  // The edited curve goes into the image first: when the user has switched the control to the
  // other curve, showing the image again below must find the edit there.
  if (sheet == 0 || sheet == 1) SheetToCurve(*c->CurSheet, kCurveBytes[sheet], Params);

  if (sheet == ShownCurve) {
    if (linesCurrent) {
      const size_t k = static_cast<size_t>(ShownCurve);
      Params[pb::LimiterA + k] = LowByte(c->LimiterRpm / 100);
      Params[pb::StartLimiterA + k] = LowByte(c->StartLimiterRpm / 100);
      SetUpDown(UpDownHardLimiter, UpDownPositionOf(Params[pb::LimiterA + k], kScaleRpm));
      SetUpDown(UpDownOmez1, UpDownPositionOf(Params[pb::StartLimiterA + k], kScaleRpm));
    }
  } else {
    // The user has made the other sheet current: the page follows to that curve.
    Params[pb::CurveSelect] = LowByte(sheet);
    SelectActiveCurve();
    SetRadioIndex(RadioGroupAB, Params[pb::CurveSelect]);
    ParamsToControls();
    const size_t k = ShownCurve == 1 ? 1 : 0;
    c->LimiterRpm = Params[pb::LimiterA + k] * 100;
    c->StartLimiterRpm = Params[pb::StartLimiterA + k] * 100;
  }
  if (linesCurrent && c->BaseAdvance != Params[pb::BaseAdvance]) {
    Params[pb::BaseAdvance] = LowByte(c->BaseAdvance);
    SetUpDown(UpDownBaseAdv, UpDownPositionOf(Params[pb::BaseAdvance], kScalePlain));
  }
}

void TMainForm::TabChanged(TTabModel* control) {
  if (control && control == MainTab) GraphToParams();
  if (Initialised) ModelRefresh();
  LogViewEvent();
}

void TMainForm::UpdateTabs() {
  SelectActiveCurve();
  const int x = LiveRpm;
  const int y = OperatingPointY < 0 ? 100 : OperatingPointY / 10;
  const size_t k = ShownCurve == 1 ? 1 : 0;
  // Taken now: a change that a control commits on its tick below may ask for the next push.
  const bool push = PushLiveValues;
  PushLiveValues = 0;
  for (int t = 0; t < TabCount; ++t) {
    TTab& tab = *Tabs[static_cast<size_t>(t)];
    if (TabValuesLoaded) {
      for (int s = 0; s < tab.SheetCount; ++s) {
        CSheet& sheet = tab.Sheets[s];
        for (CAxe* axis : {&sheet.X, &sheet.Y}) {
          const int n = axis == &sheet.X ? kMaxCols : kMaxRows;
          if (axis->Values && axis->Saved) std::copy_n(axis->Values.get(), n, axis->Saved.get());
        }
      }
    }
    if (push) {
      tab.BaseAdvance = Params[pb::BaseAdvance];
      tab.LimiterRpm = Params[pb::LimiterA + k] * 100;
      tab.StartLimiterRpm = Params[pb::StartLimiterA + k] * 100;
      tab.RepaintFlags |= 1;
    }
    if (tab.Active) {
      tab.LiveRpm = x;
      tab.LiveTp = y;
      tab.LiveIap = 0;
      tab.Tick();
    }
  }
}
