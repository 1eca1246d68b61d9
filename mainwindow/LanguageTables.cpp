// Applies the language tables (LngMessages.cpp, LngCaptions.cpp, LngMenus.cpp, LngHints.cpp)
// to Msg and to the window's controls. Every run rewrites every text from LngIndex, so the
// routines keep no state and may run any number of times. A component that the window does not
// hold is skipped.
#include <QObject>
#include <string>

#include "foundation/LangText.h"
#include "mainwindow/LngTables.h"
#include "mainwindow/TMainForm.h"
#include "platform/qt/ControlText.h"
#include "platform/qt/FitFont.h"

namespace {

// The table column of the current language. LngIndex comes from the settings file and the
// command line; a value outside 0..2 would index past the three texts, so it reads as English.
int LngColumn() {
  return LngIndex >= 0 && LngIndex <= 2 ? LngIndex : 0;
}

// Puts an entry's three texts into the working strings and returns the current language's one.
const std::string& Pick(std::array<std::string, 4>& work, const LngTriple& text) {
  for (int i = 0; i < 3; ++i) work[i] = text[i] ? text[i] : "";
  work[3].clear();
  return work[LngColumn()];
}

}  // namespace

void TMainForm::ApplyLanguage() {
  for (const LngMessageEntry& entry : LngMessageTable()) {
    if (entry.slot < 0 || entry.slot >= static_cast<int>(Msg.size())) continue;
    Msg[entry.slot] = Pick(LangWork, entry.text);
  }
  LngCaptions();
  LngMenus();
  LngHints();
  // The new texts (and the lists refilled with them) take the narrow face where they need it.
  FitTextFonts(ClientPage);
}

void TMainForm::LngCaptions() {
  std::array<std::string, 4> work;
  for (const LngCaptionEntry& entry : LngCaptionTable()) {
    switch (entry.kind) {
      case LngCaptionKind::Caption:
        if (QObject* control = findChild<QObject*>(entry.name))
          SetControlCaption(control, Pick(work, entry.text));
        break;
      case LngCaptionKind::Items:
        if (QObject* control = findChild<QObject*>(entry.name))
          SetControlItems(control, SplitItemLines(Pick(work, entry.text)));
        break;
      case LngCaptionKind::IgnitionLists:
        // The lists whose items are language texts are rebuilt in the new language.
        FillIgnitionsPerRev();
        FillPolarityUse();
        break;
      case LngCaptionKind::PresetListsAndMonitor:
        FillBikePresets();
        FillPolarityItems();
        ShowMonitor();
        break;
    }
  }
}

void TMainForm::LngMenus() {
  for (const LngMenuEntry& entry : LngMenuTable()) {
    if (entry.kind == LngMenuKind::LanguageChecks) {
      for (int i = 0; i < 3; ++i)
        if (QObject* item = findChild<QObject*>(kLngMenuItems[i]))
          SetControlChecked(item, i == LngColumn());
      continue;
    }
    const std::string& text = Pick(LangWork, entry.text);
    for (const char* name : entry.names)
      if (name)
        if (QObject* control = findChild<QObject*>(name)) SetControlCaption(control, text);
  }
}

void TMainForm::LngHints() {
  for (const LngHintEntry& entry : LngHintTable()) {
    const std::string& text = Pick(LangWork, entry.text);
    for (const char* name : entry.names)
      if (name)
        if (QObject* control = findChild<QObject*>(name)) SetControlHint(control, text);
  }
}
