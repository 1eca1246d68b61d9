// The lists of the page whose items depend on the language or the preset. Each fill clears its
// list, adds the items with their values and selects the item of the image's byte.
#include <QString>
#include <vector>

#include "foundation/LangText.h"
#include "mainwindow/ParamPageBinding.h"
#include "mainwindow/TMainForm.h"
#include "params/Defaults.h"
#include "platform/qt/FitFont.h"
#include "platform/qt/TComboBox.h"
#include "platform/qt/TRadioGroup.h"

namespace {

struct Item {
  const char* text;  // "###English##Deutsch##Česky", or one text for all languages
  int value;
};

// The current language's part of a list item's text (plain or trilingual).
QString LanguagePart(const char* literal) {
  return QString::fromUtf8(LangText(LangLiteral(literal)));
}

void Fill(TComboBox* combo, const std::vector<Item>& items) {
  combo->ClearItems();
  for (const Item& item : items) combo->AddItem(LanguagePart(item.text), item.value);
}

}  // namespace

void TMainForm::FillBikePresets() {
  const GuardDepth guard(Updating);
  ComboBoxBike->ClearItems();
  for (const BikePreset& preset : kBikePresets)
    ComboBoxBike->AddItem(LanguagePart(preset.text), preset.code);
  SetComboByValue(ComboBoxBike, Params[0]);
}

// Self-search exists only for the presets whose pickup can be either way round.
void TMainForm::FillPolarityItems() {
  const GuardDepth guard(Updating);
  const int preset = Params[0];
  const bool selfSearch = preset == 0 || preset == 4 || preset == 5 || preset >= 9;
  RadioGroupPolarita->ClearItems();
  RadioGroupPolarita->AddItem(LanguagePart("###Positive##Positiv##Kladná"), 0);
  RadioGroupPolarita->AddItem(LanguagePart("###Negative##Negativ##Záporná"), 1);
  if (selfSearch) RadioGroupPolarita->AddItem(LanguagePart("Selfsearch"), 2);
  SetRadioByValue(RadioGroupPolarita, Params[8]);
  FitTextFonts(RadioGroupPolarita);  // the new items, also after a preset change
}

void TMainForm::FillIgnitionsPerRev() {
  const GuardDepth guard(Updating);
  Fill(ComboBoxPocPalcu,
       {{"###1 ignition per revolution##1 Zündung pro Umdrehung##1 zápal za otáčku", 1},
        {"2 ignitions per revolution", 2},
        {"3 ignitions per revolution", 3},
        {"1 ignition per 2 revolutions (camshaft)", 0}});
  SetComboByValue(ComboBoxPocPalcu, Params[9]);
}

void TMainForm::FillPolarityUse() {
  const GuardDepth guard(Updating);
  Fill(ComboBoxSynchPos,
       {{"use: both polarity", 0}, {"use: + positive only", 1}, {"use: - negative only", 2}});
  SetComboByValue(ComboBoxSynchPos, Params[29]);
}
