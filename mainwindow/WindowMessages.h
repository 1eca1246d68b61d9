#pragma once
// The decisions behind the window's messages, apart from the window so that tests can drive
// them with plain numbers.
#include <cstddef>
#include <cstdint>
#include <string>

// What a firmware-loader record asks of the window, given the connected unit's port (0 none)
// and the port lent to the loader (-1 none).
struct BootloaderActions {
  bool release = false;    // give the connected port to the loader now
  bool reset = false;      // reset the unit first, then give the port (request 129)
  bool reconnect = false;  // the loader gave the port back
  bool Any() const { return release || reset || reconnect; }
};
BootloaderActions BootloaderMessageActions(int connectedPort, int bootloaderPort, uint32_t wParam,
                                           uint32_t lParam);

// True when the name ends in ".ign" in any letter case.
bool HasIgnExtension(const std::string& name);

// Longest line of the text channel; further characters of a line are dropped.
constexpr std::size_t kMonTextMax = 254;
