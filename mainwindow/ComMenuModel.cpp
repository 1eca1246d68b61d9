#include "mainwindow/ComMenuModel.h"

#include <algorithm>
#include <map>

std::string ComPortCaption(int port, const std::string& device) {
  std::string caption = "COM&" + std::to_string(port);
  if (!device.empty()) caption += "  (" + device + ")";
  return caption;
}

std::vector<ComMenuEntry> BuildComMenu(const ComMenuInput& input) {
  using Kind = ComMenuEntry::Kind;
  const int r = input.requested;
  const int c = input.connected;

  // The ports that count: the present ones, and the requested one even while it is absent so
  // that the user sees the choice (disabled). Port numbers outside 1..255 are not ports.
  std::map<int, const ComMenuPort*> present;
  for (const ComMenuPort& p : input.present)
    if (p.port >= 1 && p.port <= 255) present.emplace(p.port, &p);
  std::vector<int> counted;
  for (const auto& [port, entry] : present) counted.push_back(port);
  if (r >= 1 && r <= 255 && !present.count(r)) {
    counted.insert(std::lower_bound(counted.begin(), counted.end(), r), r);
  }
  const auto device = [&](int port) {
    const auto it = present.find(port);
    return it == present.end() ? std::string() : it->second->device;
  };

  std::vector<ComMenuEntry> entries;
  entries.push_back({Kind::Offline, input.offlineText, r == -1, true, false, -1});
  entries.push_back({Kind::Automatic, input.autoText, r == 0, true, false, 0});
  entries.push_back({Kind::Separator, "-", false, true, false, 0});

  const int shown = std::min<int>(static_cast<int>(counted.size()), kComMenuPortItems);
  // The port that must stay in the menu when not every port fits: the requested one, or the
  // connected one while the search is automatic.
  const int kept = r == 0 ? c : r;
  const int keep = kept >= 1 && kept <= 255 ? kept : 0;
  for (int j = 0; j < shown; ++j) {
    int port = counted[static_cast<std::size_t>(j)];
    bool checked = port == r || (r == 0 && port == c);
    // The last place goes to the kept port when it would otherwise fall off the end.
    if (j == shown - 1 && port < keep) {
      port = keep;
      checked = true;
    }
    entries.push_back({Kind::Port, ComPortCaption(port, device(port)), checked,
                       present.count(port) > 0, r == 0, port});
  }
  return entries;
}
