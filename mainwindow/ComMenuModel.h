#pragma once
// The contents of the Com menu as a function of the present ports, the requested port and the
// connected one. The menu has room for 30 items: "offline", "automatic", a separator and up
// to 27 ports; the window only shows what this computes.
#include <string>
#include <vector>

constexpr int kComMenuItems = 30;
constexpr int kComMenuPortItems = kComMenuItems - 3;

struct ComMenuPort {
  int port = 0;        // COM number 1..255
  std::string device;  // the device beside the number, e.g. "ttyUSB0"; may be empty
};

struct ComMenuInput {
  std::vector<ComMenuPort> present;  // the present ports, in any order
  int requested = 0;                 // -1 off, 0 automatic search, n = COMn
  int connected = 0;                 // port of the connected unit, 0 none
  std::string offlineText;           // caption of the "offline" item, in the current language
  std::string autoText;              // caption of the "automatic" item
};

struct ComMenuEntry {
  enum class Kind { Offline, Automatic, Separator, Port };
  Kind kind = Kind::Port;
  std::string caption;
  bool checked = false;
  bool enabled = true;
  bool radio = false;  // port items are radio items while the search is automatic
  int value = 0;       // the requested port a click sets (-1, 0, n); unused for the separator
  bool operator==(const ComMenuEntry&) const = default;
};

// "COM&<n>", with the device in brackets after two spaces when it is known.
std::string ComPortCaption(int port, const std::string& device);

// The shown items in menu order: never more than kComMenuItems.
std::vector<ComMenuEntry> BuildComMenu(const ComMenuInput& input);
