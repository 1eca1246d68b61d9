#pragma once
// The other end of the control socket: what the firmware loader (and its stand-in in tools/)
// does to reach a running program.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ControlSocket.h"

struct ControlExchange {
  bool connected = false;        // false: nobody listens (or the socket is not to be trusted)
  std::string error;             // empty when every record got its reply
  std::vector<uint8_t> replies;  // one byte per record answered so far: 1 acted on, 0 ignored
};

// Connects to the socket at path, sends the records and reads one reply byte for each. Before
// connecting it checks the folder as the server does, and after connecting that the server
// runs under our own uid. Each wait for the program is limited to timeoutMs.
ControlExchange SendControlRecords(const std::string& path,
                                   const std::vector<ControlRecord>& records, int timeoutMs);

// The records of one text-channel line: one per character, then a line feed.
std::vector<ControlRecord> TextChannelRecords(std::string_view text);
