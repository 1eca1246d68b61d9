#pragma once
// The texts of the status bar that name the program and the connected unit, as plain functions
// of their inputs so that the window only decides where they go.
#include <cstddef>
#include <string>
#include <string_view>

#include "params/UnitIdentity.h"

// The number of this unit type, carried by its status replies and shown in the program line.
constexpr int kRsKey = 109;
// The size of the window's text buffers, NUL included: a text keeps at most 255 bytes.
constexpr std::size_t kVersionTextCapacity = 256;

// The build date in the compiler's form "Mmm dd yyyy" (day blank-padded) as "yyyy_mm_dd". An
// unknown month name gives month 0, a missing number 0.
std::string CompileDateText(std::string_view buildDate);
// "Pelmox   RSKEY=109   COMPILE=<compileDate>".
std::string ProgramLineText(std::string_view compileDate);
// The connection line for a connection kind: 0 "not connected", 1 the caption of the unused
// version label, 2 the unit's identity texts (any other kind reads as 0).
std::string ConnectionLineText(int kind, std::string_view versionLabelCaption,
                               const UnitIdentityTexts& unit);
// "[version   date   time]" once the unit's firmware date is known, else empty.
std::string VersionLabelText(const UnitIdentityTexts& unit);
// The text cut to fit a buffer of `capacity` bytes with its NUL, never inside a UTF-8
// character; a capacity of 0 or 1 leaves nothing.
std::string FitToBuffer(std::string text, std::size_t capacity);
