#pragma once
// The main window's language tables: every entry names its target and carries its text in
// English, German and Czech, in the order of LngIndex. The tables are data only; the routines
// of LanguageTables.cpp apply them.
#include <array>
#include <span>

// One text in the three languages: [0] English, [1] German, [2] Czech. UTF-8.
using LngTriple = std::array<const char*, 3>;

// A slot of TMainForm::Msg and its texts.
struct LngMessageEntry {
  int slot;
  LngTriple text;
};

enum class LngCaptionKind {
  Caption,                // the control's caption
  Items,                  // the radio group's items, one per line
  IgnitionLists,          // rebuild of the ignitions-per-revolution and polarity-use lists
  PresetListsAndMonitor,  // rebuild of the preset and polarity lists, then the monitor texts
};

struct LngCaptionEntry {
  LngCaptionKind kind;
  const char* name;  // component name; null for the rebuild steps
  LngTriple text;
};

enum class LngMenuKind {
  Caption,         // the captions of up to two components (a menu item and its button)
  LanguageChecks,  // the check mark on the menu item of the current language
};

struct LngMenuEntry {
  LngMenuKind kind;
  std::array<const char*, 2> names;  // unused names are null
  LngTriple text;
};

// A hint shared by up to two components; unused names are null.
struct LngHintEntry {
  std::array<const char*, 2> names;
  LngTriple text;
};

// The tables, each in the order in which it is applied.
std::span<const LngMessageEntry> LngMessageTable();  // LngMessages.cpp
std::span<const LngCaptionEntry> LngCaptionTable();  // LngCaptions.cpp
std::span<const LngMenuEntry> LngMenuTable();        // LngMenus.cpp
std::span<const LngHintEntry> LngHintTable();        // LngHints.cpp

// The menu items that carry the language check marks, by LngIndex.
inline constexpr std::array<const char*, 3> kLngMenuItems = {"MenuEnglish", "MenuGerman",
                                                             "MenuCzech"};
