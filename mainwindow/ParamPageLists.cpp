// The lists of the page whose items depend on the language or the preset. Each fill clears its
// list, adds the items with their values and selects the item of the image's byte.
#include <QString>
#include <string_view>
#include <vector>

#include "foundation/LangText.h"
#include "mainwindow/ParamPageBinding.h"
#include "mainwindow/TMainForm.h"
#include "platform/qt/TComboBox.h"
#include "platform/qt/TRadioGroup.h"

namespace {

struct Item {
  const char* text;  // "###English##Deutsch##Česky", or one text for all languages
  int value;
};

// The current language's part of a trilingual literal; an empty or ".." part, or a part the
// literal lacks, falls back to English.
QString LanguagePart(std::string_view literal) {
  if (literal.substr(0, 3) != "###") return QString::fromUtf8(literal.data(), literal.size());
  literal.remove_prefix(3);
  std::vector<std::string_view> parts;
  while (parts.size() < 3) {
    const size_t bar = literal.find("##");
    if (bar == std::string_view::npos) {
      parts.push_back(literal);
      break;
    }
    std::string_view part = literal.substr(0, bar);
    while (!part.empty() &&
           std::string_view(" \t\r\n").find(part.back()) != std::string_view::npos) {
      part.remove_suffix(1);
    }
    parts.push_back(part);
    literal.remove_prefix(bar + 2);
  }
  const size_t language = (LngIndex >= 0 && LngIndex <= 2) ? static_cast<size_t>(LngIndex) : 0;
  std::string_view chosen = language < parts.size() ? parts[language] : parts[0];
  if (chosen.empty() || chosen == "..") chosen = parts[0];
  return QString::fromUtf8(chosen.data(), chosen.size());
}

void Fill(TComboBox* combo, const std::vector<Item>& items) {
  combo->ClearItems();
  for (const Item& item : items) combo->AddItem(LanguagePart(item.text), item.value);
}

}  // namespace

void TMainForm::FillBikePresets() {
  const GuardDepth guard(Updating);
  Fill(ComboBoxBike,
       {{"Standard", 0},
        {"Honda CBF250", 4},
        {"Husaberg 4T SEM", 6},
        {"###Kawasaki KLR 600 older model##Kawasaki KLR 600 alter model##Kawasaki KLR 600 starší "
         "model",
         1},
        {"KTM 4T SEM", 3},
        {"Suzuki DR650SE", 9},
        {"Suzuki Freewind", 5},
        {"###Yamaha XT 600 older model##Yamaha XT 600 alter model##Yamaha XT 600 starší model", 2},
        {"2T SEM", 7},
        {"###Start of lobe##Beginn das Leitstück##Začátek palce", 8}});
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
