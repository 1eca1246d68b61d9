#include "comm/DeviceTable.h"

// Only this product's row is known; the table ends with type 0.
const DeviceRow DeviceTable[] = {
    {109, "Pelmox"},
    {0, ""},
};

const DeviceRow* FindDevice(int type) {
  if (type == 0) return nullptr;
  for (const DeviceRow* row = DeviceTable; row->Type != 0; ++row)
    if (row->Type == type) return row;
  return nullptr;
}
