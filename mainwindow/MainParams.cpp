#include "foundation/LangText.h"
#include "mainwindow/TMainForm.h"
#include "params/Defaults.h"
#include "params/Limits.h"

// The limits also bring the interface language back to English when it holds no known value.
void TMainForm::CheckParams() {
  ::CheckParams(Params, &LngIndex);
}

// The polarity of the preset is written straight into the image; the callers show the image
// afterwards, so the polarity radio group follows like every other control.
void TMainForm::SetDefaultParams() {
  ::SetDefaultParams(Params);
}

void TMainForm::SetBikeDefaults() {
  ::SetBikeDefaults(Params);
}

void TMainForm::DecodeUnitInfo() {
  UnitIdentityTexts t = ::DecodeUnitInfo(UnitInfo);
  VersionText = std::move(t.VersionText);
  FwDateText = std::move(t.FwDateText);
  FwTimeText = std::move(t.FwTimeText);
  DateCodeText = std::move(t.DateCodeText);
  SerialText = std::move(t.SerialText);
  LastUpdateText = std::move(t.LastUpdateText);
  ExtraText = std::move(t.ExtraText);
}
