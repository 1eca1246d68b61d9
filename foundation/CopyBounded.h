#pragma once
// A bounded copy of a piece of text, as the clipboard code cuts cells out of a line.

// Copies `source` up to `sourceEnd` (exclusive) or, when sourceEnd is NULL, up to its NUL into
// `destination`, and ends the copy with NUL. When `limit` is given and lies at or after
// destination, the copy stops one character before limit so that the NUL still fits; a limit
// equal to destination (no room at all) writes nothing. Returns the address of the NUL, or
// destination when nothing was written. With destination or source NULL nothing is copied.
char* CopyBounded(char* destination, const char* limit, const char* source, const char* sourceEnd);
