#pragma once
// Picks the current language's part of a trilingual literal "###English##Deutsch##Česky".
//
// LangText splits a literal in place the first time it sees it, so it needs writable storage
// that lives for the whole run. String literals are read-only: pass them through LangLiteral
// (or the LANG_TEXT / LANG_LITERAL macros), which hands out one writable copy per literal.

// The user-interface language: 0 English, 1 German, 2 Czech.
extern int LngIndex;

// The part of `text` for `language` (-1: LngIndex; anything outside 0..2: English). A text
// that does not begin with '#' comes back unchanged, NULL gives NULL. The result points into
// `text` and stays valid as long as `text` does. GUI thread only.
const char* LangText(char* text, int language = -1);

// A writable copy of a text of static storage duration (a string literal or a table of them),
// made on the first call for that address and kept for the run; later calls with the same
// address return the same copy, already split by earlier LangText calls. Never pass a text whose
// storage ends or changes (std::string::c_str(), a stack buffer): the address is the key.
char* LangLiteral(const char* literal);

// LANG_LITERAL("###..") is LangLiteral of a string literal (anything else does not compile);
// LANG_TEXT("###..") picks its part in the current language.
#define LANG_LITERAL(literal) LangLiteral("" literal "")
#define LANG_TEXT(literal) LangText(LANG_LITERAL(literal))
