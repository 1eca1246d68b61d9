#pragma once
// Picks the current language's part of a trilingual literal "###English##Deutsch##Česky".

// The user-interface language: 0 English, 1 German, 2 Czech.
extern int LngIndex;
