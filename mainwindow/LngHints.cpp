// Hints of the tool buttons, menu items and version labels. None of them has a "|", so each
// text is both the tool tip and the status-line text. The language items keep their own
// language's hint whatever the interface language.
#include "mainwindow/LngTables.h"

namespace {

// clang-format off
constexpr LngHintEntry kHints[] = {
    {{"LabelVerze1"}, {"Version of program in ignition", "Programmverion der Zündung", "Verze programu v zapalování"}},
    {{"LabelVerze2"}, {"Date of program in ignition", "Datum des Programm in der Zündung", "Datum zhotovení programu v zapalování"}},
    {{"LabelVerze3"}, {"Time of program in ignition", "Programmierzeitpunkt der Zündung", "Čas zhotovení programu v zapalování"}},
    {{"SpeedButtonOpen", "MenuOpen"}, {"Open file with parametrs", "Kenndatendatei öffnen", "Otevření souboru s parametry"}},
    {{"SpeedButtonNew"}, {"Set default parametrs", "Neue Kenndatendatei erstellen", "Nastavení výchozích parametrů"}},
    {{"SpeedButtonSave", "MenuSave"}, {"Save parametrs to file", "Kenndaten in Datei speichern", "Uložení parametrů do souboru"}},
    {{"SpeedButtonPrint", "MenuPrint"}, {"Print parametrs", "Kenndaten Drucken", "Tisk parametrů"}},
    {{"ButtonProgram", "MenuProgram"}, {"Programing  set parametrs to ignition", "Kenndaten in die Zündung programmieren", "Programování nastavených parametrů do zapalování"}},
    {{"ButtonVerify", "MenuVerify"}, {"Compare set parametrs  with parametrs of ignition", "Kenndaten mit Zündungskenndaten vergleichen", "Ověření zda  nastavené parametry souhlasí s parametry naprogramovanými do zapalování"}},
    {{"ButtonRead", "MenuRead"}, {"Reading parametrs from ignition", "Kenndaten aus Zündung lesen", "Čtení parametrů ze zapalování"}},
    {{"MenuNew"}, {"Set default parameters ", "Neue Kenndatendatei erstellen", "Nastavení výchozích parametrů"}},
    {{"MenuExit"}, {"End of program", "Programm beenden", "Ukončení programu"}},
    {{"MenuLanguage"}, {"Set English or German or Czech ", "wählen sie Englisch, Deutsch oder Tschechisch ", "Nastavení jazyka na angličtinu, němčinu nebo češtinu "}},
    {{"MenuEnglish"}, {"Set English menu", "Set English menu", "Set English menu"}},
    {{"MenuGerman"}, {"Deutsches Menü", "Deutsches Menü", "Deutsches Menü"}},
    {{"MenuCzech"}, {"Nastavit české menu", "Nastavit české menu", "Nastavit české menu"}},
    {{"CheckBoxProgHned"}, {"Programing at once after change", "Programmmieren sofort nach dem änderung", "Programování ihned po změně"}},
    {{"MenuCom"}, {"Set number of com", "Com-Anschluß festlegen", "Nastavení čísla serivého portu (Com) "}},
};
// clang-format on

}  // namespace

// LngHints() gives a row's text to both of its names: with LngIndex 1, SpeedButtonOpen and
// MenuOpen both get "Kenndatendatei öffnen". A row with one name leaves the second pointer null,
// and the loop skips it before findChild. SpeedButtonNew and MenuNew stand in separate rows, so a
// changed wording has to be entered in both. No component is named twice, so row order does not
// affect the result; with a duplicate the later row would win.
std::span<const LngHintEntry> LngHintTable() {
  // The array has static storage, so the span stays valid after the return. Pick copies a row's
  // texts into LangWork, which the next row overwrites, so a row's names are served before the
  // loop moves on. A null text would be passed on as an empty hint, not skipped.
  return kHints;
}
