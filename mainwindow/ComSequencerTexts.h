#pragma once
// The sequencer's messages and the numbers it shares with the unit's firmware.
#include <cstdint>

namespace comtext {
constexpr const char* NoConnection =
    "###No connection with PC...##Keine Verbindung zum PC...##Není spojení s PC...";
constexpr const char* Checking = "###Checking:##Geräteprüfung:##Kontrola jednotky:";
constexpr const char* CheckingOk = "###Checking: OK##Geräteprüfung: OK##Kontrola jednotky: OK";
constexpr const char* CheckingError =
    "###Checking error !##Geräteprüfung Fehler !##Chyba kontroly jednotky !";
constexpr const char* Read = "###Read:##Lesen:##Čtení:";
constexpr const char* ReadError = "###Read error !##Lesefehler !##Chyba čtení !";
constexpr const char* Verify = "###Verify:##Vergleichen:##Verifikace:";
constexpr const char* VerifyOk = "###Verify: OK##Vergleichen: OK##Verifikace: OK";
constexpr const char* VerifyError = "###Verify error !##Vergleichsfehler !##Chyba verifikace !";
constexpr const char* Program = "###Program device:##Programmieren:##Programování:";
constexpr const char* ProgramOk = "###Program device: OK##Programmieren: OK##Programování: OK";
constexpr const char* Saving = "###Saving:##Speichern:##Ukládání:";
}  // namespace comtext

// Sequencer states (the request codes are the states they start).
enum : int {
  kComNotConnected = 0,
  kComIdle = 1,
  kComPoll = 2,
  kComCheckPoll = 29,
  kComCheckRead1 = 30,
  kComCheckRead2 = 31,
  kComCheckInfo1 = 32,
  kComCheckInfo2 = 33,
  kComQuarterRead1 = 48,  // 48..51 first reads of the quarters
  kComQuarterPoll1 = 52,  // 52..55 polls before them
  kComQuarterRead2 = 56,  // 56..59 second reads
  kComQuarterPoll2 = 60,  // 60..63 polls before them
  kComRead1 = 64,
  kComRead2 = 65,
  kComVerify = 80,
  kComProgramInfo1 = 96,
  kComProgramInfo2 = 97,
  kComProgramWrite = 98,
  kComProgramReadBack = 99,
  kComReset = 128,
  kComResetToLoader = 129,
};

// The unit type this program sets up, and the version it expects in the information block.
constexpr int kUnitVariant = 109;
constexpr int kUnitMinor = 0;
// Failed jobs in a row after which an operation is given up.
constexpr int kComMaxFails = 3;
// Ticks between two status polls while idle.
constexpr int kComPollTicks = 7;
// Every operation message is shown this long, at this priority.
constexpr int kComResultMs = 2000;
constexpr int kComResultPriority = 10;
