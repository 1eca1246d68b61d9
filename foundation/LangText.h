#pragma once
// Picks the current language's part of a trilingual literal "###English##Deutsch##Česky".
//
// LangText splits a literal in place the first time it sees it, so it needs writable storage
// that lives for the whole run. String literals are read-only: pass them through LangLiteral
// (or the LANG_TEXT / LANG_LITERAL macros), which hands out one writable copy per literal.

// The user-interface language: 0 English, 1 German, 2 Czech.
extern int LngIndex;

#include <cstddef>

// The part of `text` for `language` (-1: LngIndex; anything outside 0..2: English). A text
// that does not begin with '#' comes back unchanged, NULL gives NULL. The result points into
// `text` and stays valid as long as `text` does. GUI thread only.
//
// The walk over the parts of a split text never leaves the text's bytes: a text whose stored
// lengths point beyond them comes back whole. The bytes are those of the LangLiteral copy the
// text is, else those up to its first NUL (an unsplit text is measured before it is split); a
// caller that keeps a split text in a buffer of its own names the buffer's size.
const char* LangText(char* text, int language = -1);
// The same for a text in a buffer of `size` bytes, its final NUL included.
const char* LangText(char* text, int language, std::size_t size);

// A writable copy of a text of static storage duration (a string literal or a table of them),
// made on the first call for that address and kept for the run; later calls with the same
// address return the same copy, already split by earlier LangText calls. Never pass a text whose
// storage ends or changes (std::string::c_str(), a stack buffer): the address is the key.
char* LangLiteral(const char* literal);

// LANG_LITERAL("###..") is LangLiteral of a string literal (anything else does not compile);
// LANG_TEXT("###..") picks its part in the current language.
#define LANG_LITERAL(literal) LangLiteral("" literal "")
#define LANG_TEXT(literal) LangText(LANG_LITERAL(literal))
