// The texts of TMainForm::Msg. Slots are fixed: the sequencer, the file commands, the ".ign"
// reader and the monitor display read them by number. Slots without an entry stay empty.
#include "mainwindow/LngTables.h"

namespace {

// The three version texts fill slots 10 and 11 alike, so a change of wording here reaches both
// slots.
constexpr const char* kVersionEn = "Unmatched version of PC and Ignition programs!";
// German column of slots 10 and 11, picked when LngIndex is 1.
constexpr const char* kVersionDe =
    "Programm der Zündung ist nicht kompatibel mit dem Programm am PC!";
// Czech column, picked when LngIndex is 2. An index of 3 does not reach it but falls back to the
// English text.
constexpr const char* kVersionCz = "Neshodné verze proramu v PC a zapalování!";

// Slot 12. Adjacent literals are joined with nothing added between them, so each line break has to
// be written as \n; the double one leaves an empty line below the heading. If the reader reports
// this slot, OpenIgnFile shows the text and still takes the file over, provided its key is not 0.
constexpr const char* kOlderIgnEn =
    "Older version of *.ign file!\n\n"
    "Some parameters won't be changed or will be set to default value.\n"
    "They are parameters which are not in older version or have another structure.";
// Keeps the layout of the English text: heading, empty line, two lines, and no \n at the end.
constexpr const char* kOlderIgnDe =
    "Älter Version von Datendatei *.ign!\n\n"
    "Einige Kenndaten werden nicht geändert oder werden implizit Wert gestellt.\n"
    "Sie sind die Kenndaten, die in älter Version nicht sind oder andere Struktur haben";
// The text is UTF-8, so a letter such as "ř" takes two bytes and the byte length exceeds the
// letters shown.
constexpr const char* kOlderIgnCz =
    "Starší verze souboru *.ign!\n\n"
    "Některé parametry budou nezměněny nebo nataveny na základní hodnotu.\n"
    "Jsou to parametry, které v této verzi nebyly obsaženy nebo měly jinou strukturu.";

// German has no text of its own here and shows the English one.
constexpr const char* kNewInstallEn =
    "This is a new installation of set software for Varnholt ignitions.\n"
    "You have to read actual setting of ignition before first programming of unit (the Read "
    "button),\n"
    "or open valid .ign file (e.g. from attached CD) !";
// Slot 50 for LngIndex 2. One literal ends inside the sentence, after "(tlačítkem ", and its
// closing space keeps the next word apart.
constexpr const char* kNewInstallCz =
    "Toto je nová instalace setovacího programu pro zapalování Varnholt.\n"
    "Před prvním naprogramováním jednotky musíte stav připojené jednotky vyčíst (tlačítkem "
    "číst),\n"
    "nebo otevřít .ign soubor s odpovídajícím nastavením (například z přiloženého CD) !";

// clang-format off
constexpr LngMessageEntry kMessages[] = {
    {10, {kVersionEn, kVersionDe, kVersionCz}},
    {11, {kVersionEn, kVersionDe, kVersionCz}},
    {12, {kOlderIgnEn, kOlderIgnDe, kOlderIgnCz}},
    {14, {"Unmatched version of *.ign file!", "Datei *.ign ist nicht kompatiebel!", "Neshodná verze souboru *.ign!"}},
    {16, {"Polarity of CKPS", "Polarität des CKPS", "Polarita CKPS"}},
    {17, {"Positive", "Positiv", "Kladná"}},
    {18, {"Negative", "Negativ", "Záporná"}},
    {20, {"Open file error!", "Fehler beim öffnen der Datei!", "Chyba při otevírání souboru!"}},
    {21, {"Do you want default setting?", "Wollen Sie Standardeinstellungen öffnen?", "Chcete nastavit základní hodnoty?"}},
    {22, {"Do you want copy A settings to B ?", "Wollen Sie kopieren A -> B ?", "Chcete zkopírovat nastavení A do B ?"}},
    {25, {"Advance", "Vorzündung", "Předstih"}},
    {26, {"Start limiter", "Startbegrenzer", "Startovací omezovač"}},
    {28, {"Limiter", "Begrenzer", "Omezovač"}},
    {29, {"Gear shift light", "Schaltblitz", "Kontrolka řazení"}},
    {30, {"Clutch master", "Schaltautomat", "Clutch master"}},
    {31, {"Used curve", "Kurve", "Zvolená křivka"}},
    {32, {"A", "A", "A"}},
    {33, {"B", "B", "B"}},
    {34, {"Motor off", "Motor off", "Blokování"}},
    {35, {"Kill switch", "Kill switch", "Kill switch"}},
    {37, {"Number of Programing= ", "Programmierungsanzahl= ", "Počet programování= "}},
    {38, {"Yes", "Ja", "Ano"}},
    {39, {"No", "Nein", "Ne"}},
    {40, {"Pick-up (CPS)", "Geber(CPS)", "Snímač (CPS)"}},
    {41, {" is running", " läuft", " pracuje"}},
    {42, {" no signal", " kein Signal", " bez signálu"}},
    {44, {"Input 1 to ground", "Eingang 1 zu Erde", "Vstup 1 uzeměn"}},
    {45, {"Input 2 to ground", "Eingang 2 zu Erde", "Vstup 2 uzeměn"}},
    {46, {"Basic", "Grund", "Základní"}},
    {48, {"COM &offline", "COM &offline", "COM &odpojen"}},
    {49, {"COM &auto", "COM &auto", "COM &automaticky"}},
    {50, {kNewInstallEn, kNewInstallEn, kNewInstallCz}},
    {53, {"Attention", "Attention", "Upozornění"}},
    {54, {"Hour meter", "Betriebstundenzähler", "Počítadlo provozních hodin"}},
    {55, {"[h:mm]", "[s:mm]", "[h:mm]"}},
};
// clang-format on

}  // namespace

// Rows are placed by their slot number, not by their position: the first one fills Msg[10]. Slot
// 20 has to agree with kMsgOpenFileError; with LngIndex 1 it holds "Fehler beim öffnen der
// Datei!". ApplyLanguage skips a slot outside Msg without a message, so a new slot also needs Msg
// to be large enough.
std::span<const LngMessageEntry> LngMessageTable() {
  // No slot occurs twice, so the rows may stand in any order.
  return kMessages;
}
