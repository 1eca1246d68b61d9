#pragma once
// The unit's parameter set: one image of 100 bytes, one byte per setting.
#include <array>
#include <cstdint>

constexpr int kParamImageSize = 100;
using ParamImage = std::array<uint8_t, kParamImageSize>;
