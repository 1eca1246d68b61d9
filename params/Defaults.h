#pragma once
// The defaults of each motorcycle preset and the preset list of the preset box.
#include <array>

#include "params/ParamImage.h"

// One item of the preset box, in item order. The text is either plain (the same in every
// language) or a trilingual literal "###English##Deutsch##Česky" that the caller resolves.
struct BikePreset {
  int code;  // the value of image byte 0
  const char* text;
};
constexpr int kBikePresetCount = 10;
extern const std::array<BikePreset, kBikePresetCount> kBikePresets;

// Item index of the preset with this code, or -1 when no item has it (codes outside 0..9).
int BikePresetItem(int code);

// Writes the full defaults of the preset in byte 0. Bytes 0, 18 and 95..99 stay as they are.
// Neither shows the image nor applies the limits; the caller does both afterwards.
void SetDefaultParams(ParamImage& p);

// The reduced defaults for a preset change without the full defaults: ignitions per revolution
// and the preset's pickup polarity. Nothing else changes.
void SetBikeDefaults(ParamImage& p);
