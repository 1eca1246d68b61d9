// Captions of the parameter page's labels, check boxes, group boxes, radio groups and the
// ignition test button, the item lists of the two input radio groups, and the points at which
// the language-dependent lists and the monitor texts are rebuilt.
#include "mainwindow/LngTables.h"

namespace {

// clang-format off
constexpr LngCaptionEntry kCaptions[] = {
    {LngCaptionKind::Caption, "CheckBoxProgHned", {"Programming after change", "Programmierung nach Änderung", "Programování po změně"}},
    {LngCaptionKind::Caption, "LabelOmez1", {"Start limiter [rpm]", "Startbegrenzer [rpm]", "Start.omezovač [rpm]"}},
    {LngCaptionKind::Caption, "LabelSLDelay", {"Delay [ms]", "Verzöge.[ms]", "Zpoždění[ms]"}},
    {LngCaptionKind::Caption, "LabelHardLimiter", {"Limiter [rpm]", "Begrenzer [rpm]", "Omezovač [rpm]"}},
    {LngCaptionKind::Caption, "LabelSoftLimiter", {"Soft limiter [rpm]", "Mildebegrenzer [rpm]", "Měkký omezovač [rpm]"}},
    {LngCaptionKind::Caption, "LabelBaseAdv", {"Base advance [°]", "Basis Vorzündung [°]", "Základní předstih [°]"}},
    {LngCaptionKind::Caption, "CheckBoxPredPalec", {"Spark posible before lobe", "Zündung möglich auch vor Leitstück", "Možnost zápalu i před palcem"}},
    {LngCaptionKind::Caption, "CheckBoxNehlidaPalec", {"No polarity check", "Keine Polarity Kontrolle", "Nehlídá polaritu"}},
    {LngCaptionKind::Caption, "LabelSpecStartPerc", {"Lower advance by start [%]", "Kleiner Vorzündung bei Start [%]", "Nižší předstih při startu [%]"}},
    {LngCaptionKind::Caption, "LabelMaxLenLobe", {"Max length of virtual lobe [ms]", "Maximale Länge der virtuellen Vorsprung [ms]", "Maximální délka virtuálního výstupku [ms]"}},
    {LngCaptionKind::IgnitionLists, nullptr, {}},
    {LngCaptionKind::Caption, "LabelLedRazeni", {"Gear shift light [rpm]", "Schaltblitz [rpm]", "Kontrolka řazení [rpm]"}},
    {LngCaptionKind::Caption, "CheckBoxRevOutLedRazeni", {"Reverse otput polarity", "Umgekehrte Ausgangpolarität", "Opačná polarita výstupu"}},
    {LngCaptionKind::Caption, "RadioGroupPolarita", {"Polarity of CPS:", "Polarität des CPS:", "Polarita CPS:"}},
    {LngCaptionKind::Caption, "RadioGroupInput1", {"Multifunction input 1 - green", "Multifunktionseingang 1 - grün", "Multifunkční vstup 1 - zelený"}},
    {LngCaptionKind::Caption, "RadioGroupInput2", {"Multifunction input 2 - black", "Multifunktionseingang 2 - schwarz", "Multifunkční vstup 2 - černý"}},
    {LngCaptionKind::Items, "RadioGroupInput1", {"Off\nKill switch\nClutch master\nCurve B\nStart Limiter", "Aus\nNot Aus\nSchaltautomat\nKurve B\nStartbegrenzer", "Vypnut\nKill switch\nClutch master\nKřivka B\nStartovací omezovač"}},
    {LngCaptionKind::Items, "RadioGroupInput2", {"Off\nBlocking\nClutch master\nCurve B\nStart Limiter", "Aus\nBlockierung\nSchaltautomat\nKurve B\nStartbegrenzer", "Vypnut\nBlokování\nClutch master\nKřivka B\nStartovací omezovač"}},
    {LngCaptionKind::Caption, "GroupBoxRpm", {"Tachometer output", "Drehzählerausgang", "Výstup pro otáčkoměr"}},
    {LngCaptionKind::Caption, "LabelRpmPulsu", {"Pulses per revolution", "Pulse pro Umdrehung", "Počet pulsů za otáčku"}},
    {LngCaptionKind::Caption, "LabelRpmKorekce", {"Correction [%]", "Korrektion [%]", "Korekce [%]"}},
    {LngCaptionKind::Caption, "ButtonTestIgn1", {"Ignition", "Zündung", "Zapalování"}},
    {LngCaptionKind::PresetListsAndMonitor, nullptr, {}},
};
// clang-format on

}  // namespace

// LngCaptions() walks the rows from top to bottom and acts by kind, so row order is run order. The
// IgnitionLists and PresetListsAndMonitor rows carry no name and null texts; their branches of the
// switch read neither, whereas a Caption or Items row needs a real name for findChild.
// ApplyLanguage has already refilled Msg when this walk starts, so a message that a rebuild step
// reads is in the new language. RadioGroupInput1 and RadioGroupInput2 have two rows each, one for
// the title and one for the items.
std::span<const LngCaptionEntry> LngCaptionTable() {
  // The span takes its length from the array, so a new row needs no count changed. Pick chooses
  // the text: with LngIndex 2 the LabelSLDelay row gives "Zpoždění[ms]", with LngIndex 7 the
  // column falls back to 0 and gives "Delay [ms]". In an Items row \n separates the items, and
  // their order is the same in the three languages: position 3 reads "Clutch master" in English
  // and "Schaltautomat" in German. A line added to one language has to be added to the others at
  // the same place.
  return kCaptions;
}
