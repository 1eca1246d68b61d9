// The two changes of the page that overwrite many settings at once ask first: a new motorcycle
// preset (its full defaults, or only what the preset fixes) and copying curve A onto curve B.
#include <string>
#include <utility>

#include "mainwindow/TMainForm.h"
#include "platform/core/Prompts.h"
#include "platform/qt/TComboBox.h"
#include "platform/qt/TRadioGroup.h"

namespace {

constexpr int kMsgDefaultSetting = 21;  // "Do you want default setting?"
constexpr int kMsgCopyAToB = 22;        // "Do you want copy A settings to B ?"

bool AskYes(const std::string& text) {
  return Prompts().MessageBox(text, "Confirm", Mb::YesNoCancel | Mb::IconQuestion) == Id::Yes;
}

// Curve B's settings become curve A's: the limiters, the pilot light, the clutch values, the
// point count and the points. The start-limiter delay (bytes 93, 94) stays.
void CopyCurveAToB(ParamImage& p) {
  constexpr std::pair<int, int> kSingles[] = {{2, 1},   {5, 4},   {7, 6},  {11, 10},
                                              {13, 12}, {15, 14}, {25, 24}};
  for (const auto& [b, a] : kSingles) p[b] = p[a];
  for (int i = 0; i < 15; ++i) {
    p[45 + i] = p[30 + i];  // engine speeds of the points
    p[75 + i] = p[60 + i];  // advances of the points
  }
}

}  // namespace

void TMainForm::ComboBoxBikeChange() {
  if (ControlGuardRaised()) return;
  Params[0] = static_cast<uint8_t>(ComboBoxBike->ItemValue(ComboBoxBike->currentIndex()) & 0xFF);
  if (AskYes(Msg[kMsgDefaultSetting])) {
    SetDefaultParams();
  } else {
    SetBikeDefaults();
  }
  FillPolarityItems();  // the polarity items depend on the preset
  ModelParamsToControls(0);
  ModelRefresh();
  ApplyPresetDefaults();
}

void TMainForm::RadioGroupABClick() {
  if (ControlGuardRaised()) return;
  const int item = RadioGroupAB->ItemIndex();
  if (item == 3) {
    if (!AskYes(Msg[kMsgCopyAToB])) {
      ModelParamsToControls(0);  // the group goes back to the item of byte 22
      return;
    }
    CopyCurveAToB(Params);
  }
  Params[22] = static_cast<uint8_t>(item & 0xFF);
  ModelParamsToControls(0);
  ModelUpdateStates();
  ParamsChanged();
}
