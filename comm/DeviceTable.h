#pragma once
// The units of the maker's range by unit type, for the text shown when a unit answers. Only
// this product's own row is known; a unit of another type is named by its number.
#include <cstdint>

struct DeviceRow {
  int32_t Type;  // 1..1001, unique; 0 ends the table
  char Name[32];
};

extern const DeviceRow DeviceTable[];

// The row of `type`, or null when the table has none (type 0 included).
const DeviceRow* FindDevice(int type);
