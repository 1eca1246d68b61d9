#include "foundation/LangText.h"
#include "mainwindow/TMainForm.h"
#include "params/CodePage1250.h"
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

// The unit sends Windows-1250 bytes; the window keeps every text in UTF-8.
void TMainForm::DecodeUnitInfo() {
  const UnitIdentityTexts t = ::DecodeUnitInfo(UnitInfo);
  VersionText = Cp1250ToUtf8(t.VersionText);
  FwDateText = Cp1250ToUtf8(t.FwDateText);
  FwTimeText = Cp1250ToUtf8(t.FwTimeText);
  DateCodeText = Cp1250ToUtf8(t.DateCodeText);
  SerialText = Cp1250ToUtf8(t.SerialText);
  LastUpdateText = Cp1250ToUtf8(t.LastUpdateText);
  ExtraText = Cp1250ToUtf8(t.ExtraText);
}
