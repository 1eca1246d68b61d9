#pragma once
// The protocols and baud rates that the device search tries on each port, in order. Free rows
// (protocol -1) take the unit type's own protocol, so that it is tried first and again between
// the others. The table is used by the GUI thread only.
#include <cstdint>

struct ProtocolRow {
  int Protocol;  // kProtocol* of FrameProtocol.h; -1 free row; 0 end of the table
  int Baud;
  int Timeout;  // reply time-out in tick-ms, also the frame receiver's gap limit for the row
};

constexpr int kProtocolTableRows = 15;  // the end row included

extern ProtocolRow ProtocolTable[kProtocolTableRows];

// Writes the three values into every free row, up to the end row.
void SetPreferredProtocol(int protocol, int baud, int timeout);
// Puts the table back as built, free rows free again (for tests and a second set-up).
void RestoreProtocolTable();
