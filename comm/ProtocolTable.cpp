#include "comm/ProtocolTable.h"

#include <algorithm>
#include <iterator>

#include "comm/FrameProtocol.h"

namespace {

constexpr ProtocolRow kStored[kProtocolTableRows] = {
    {-1, 57600, 175},
    {kProtocolWcom, 57600, 75},
    {kProtocolWcoms, 57600, 125},
    {-1, 57600, 175},
    {kProtocolIgn50, 57600, 125},
    {-1, 57600, 175},
    {kProtocolIgn100, 57600, 175},
    {-1, 57600, 175},
    {kProtocolIgn150, 57600, 175},
    {-1, 57600, 175},
    {kProtocolWcom, 115200, 75},
    {kProtocolWcoms, 115200, 325},
    {-1, 57600, 175},
    {kProtocolIgn300, 115200, 175},
    {kProtocolNone, 0, 0},
};

}  // namespace

ProtocolRow ProtocolTable[kProtocolTableRows];

namespace {
// The table in use starts as the stored one; the stored rows are constant data, so this runs
// before anything that reads the table.
const bool kTableFilled = (RestoreProtocolTable(), true);
}  // namespace

void SetPreferredProtocol(int protocol, int baud, int timeout) {
  for (ProtocolRow& row : ProtocolTable) {
    if (row.Protocol == kProtocolNone) break;
    if (row.Protocol != -1) continue;
    row.Protocol = protocol;
    row.Baud = baud;
    row.Timeout = timeout;
  }
}

void RestoreProtocolTable() {
  std::copy(std::begin(kStored), std::end(kStored), ProtocolTable);
}
