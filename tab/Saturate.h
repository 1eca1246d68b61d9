#pragma once
// Raw values are 32-bit. Sums and products of two of them are taken in 64 bits and brought back
// into the 32-bit range here, so that no result wraps round and no conversion is undefined.
#include <cmath>
#include <cstdint>
#include <limits>

// v held within the 32-bit range.
constexpr int32_t SaturateInt(int64_t v) {
  constexpr int64_t lo = std::numeric_limits<int32_t>::min();
  constexpr int64_t hi = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(v < lo ? lo : v > hi ? hi : v);
}

// v truncated toward zero and held within the 32-bit range; NaN gives 0.
inline int32_t SaturateTrunc(double v) {
  if (std::isnan(v)) return 0;
  if (v <= static_cast<double>(std::numeric_limits<int32_t>::min()))
    return std::numeric_limits<int32_t>::min();
  if (v >= static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(v);
}
