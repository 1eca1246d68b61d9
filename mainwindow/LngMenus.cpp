// Menu captions, with the captions of the Read, Verify and Program buttons beside their menu
// items, and the place of the language check marks among them.
#include "mainwindow/LngTables.h"

namespace {

// clang-format off
constexpr LngMenuEntry kMenus[] = {
    {LngMenuKind::Caption, {"MenuFile"}, {"&File", "&Datei", "&Soubor"}},
    {LngMenuKind::Caption, {"MenuNew"}, {"&New", "&Neu", "&Nový"}},
    {LngMenuKind::Caption, {"MenuOpen"}, {"&Open", "&Öffnen", "&Otevřít"}},
    {LngMenuKind::Caption, {"MenuOpenExeDir"}, {"Open from exe dir", "Öffnen aus exe dir", "Otevřít z exe dir"}},
    {LngMenuKind::Caption, {"MenuSave"}, {"&Save", "&Speichern", "&Uložit"}},
    {LngMenuKind::Caption, {"MenuSaveExeDir"}, {"Save to exe dir", "Speichern in exe dir", "Uložit do exe dir"}},
    {LngMenuKind::Caption, {"MenuPrint"}, {"&Print", "&Drucken", "&Tisk"}},
    {LngMenuKind::Caption, {"MenuExit"}, {"E&xit", "&Beenden", "&Konec"}},
    {LngMenuKind::Caption, {"MenuCom"}, {"&Com", "&COM-Anschluß", "&Port"}},
    {LngMenuKind::Caption, {"MenuDevice"}, {"&Ignition", "&Zündung", "&Zapalování"}},
    {LngMenuKind::Caption, {"MenuRead", "ButtonRead"}, {"&Read", "&Lesen", "&Číst"}},
    {LngMenuKind::Caption, {"MenuVerify", "ButtonVerify"}, {"&Verify", "&Vergleichen", "&Verifikovat"}},
    {LngMenuKind::Caption, {"MenuProgram", "ButtonProgram"}, {"&Program", "&Programmieren", "&Programovat"}},
    {LngMenuKind::Caption, {"MenuTools"}, {"Tools", "Werkzeuge", "Pomůcky"}},
    {LngMenuKind::Caption, {"MenuAdvanceMinus"}, {"Advance -", "Vorzündung -", "Předstih -"}},
    {LngMenuKind::Caption, {"MenuAdvancePlus"}, {"Advance +", "Vorzündung +", "Předstih +"}},
    {LngMenuKind::Caption, {"MenuZpet"}, {"Undo", "Zurück", "Zpet"}},
    {LngMenuKind::Caption, {"MenuZnovu"}, {"Redo", "Wieder", "Znovu"}},
    {LngMenuKind::Caption, {"MenuMonitorPlayer"}, {"Monitor player", "Monitor-Player", "Přehrávač monitoru"}},
    {LngMenuKind::LanguageChecks, {}, {}},
    {LngMenuKind::Caption, {"MenuLanguage"}, {"&Language", "&Sprache", "&Jazyk"}},
    {LngMenuKind::Caption, {"MenuEnglish"}, {"&English", "&Englisch - English", "&Anglicky - English"}},
    {LngMenuKind::Caption, {"MenuGerman"}, {"&German - Deutsch", "&Deutsch", "&Německy - Deutsch"}},
    {LngMenuKind::Caption, {"MenuCzech"}, {"&Czech - česky", "&Tschechisch - česky", "&Česky"}},
    {LngMenuKind::Caption, {"MenuHelp"}, {"&Help", "&Hilfe", "&Nápověda"}},
    {LngMenuKind::Caption, {"MenuContens"}, {"&Contents...", "&Inhalt...", "&Obsah..."}},
    {LngMenuKind::Caption, {"MenuAbout"}, {"&About...", "&Über Programm...", "&O programu..."}},
};
// clang-format on

}  // namespace

// LngMenus() handles the LanguageChecks row before it calls Pick, so that row's empty names and
// texts are not read. The row sets the mark on the three items of kLngMenuItems, true for the
// current column and false for the other two, which also takes the old mark away. An LngIndex of 5
// reads as column 0 and checks MenuEnglish. MenuReset and MenuUpdate have no row, so this table
// leaves their captions alone.
std::span<const LngMenuEntry> LngMenuTable() {
  // In Qt an & marks the letter after it as the mnemonic, and it moves with the translation:
  // MenuExit has the x of "E&xit" in English and the B of "&Beenden" in German. A row with two
  // names hands the same string, & included, to the menu item and its button.
  return kMenus;
}
