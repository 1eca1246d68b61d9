#include "platform/core/PortDirectory.h"

#include <dirent.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <cstdlib>
#include <fstream>
#include <map>

#include "platform/core/SettingsFolder.h"

namespace {

struct Band {
  int first, last;  // port numbers
  const char* prefix;
};

constexpr Band kBands[] = {{1, 100, "ttyS"}, {101, 150, "ttyUSB"}, {151, 200, "ttyACM"}};

bool IsCharDevice(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

// The kernel lists a ttyS for every possible 8250 slot; type 0 means no UART behind it.
bool HasUart(const std::string& sys, int index) {
  std::ifstream in(sys + "/class/tty/ttyS" + std::to_string(index) + "/type");
  int type = 0;
  return in && (in >> type) && type != 0;
}

std::string RealPath(const std::string& path) {
  char buffer[PATH_MAX];
  if (!::realpath(path.c_str(), buffer)) return {};
  return buffer;
}

// "pts/3" for /dev/pts/3; a device outside /dev keeps its whole path.
std::string ShownName(const std::string& real) {
  constexpr std::string_view dev = "/dev/";
  if (real.compare(0, dev.size(), dev) == 0) return real.substr(dev.size());
  return real;
}

// Every COM<n> link in the port folder, by number. A folder that does not exist or cannot be
// read simply holds no links; the bands are still listed.
std::map<int, std::string> ReadLinks(const std::string& folder) {
  std::map<int, std::string> links;
  if (folder.empty()) return links;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return links;
  while (const dirent* entry = ::readdir(dir)) {
    const int port = ParseComName(entry->d_name);
    if (port == 0) continue;
    const std::string path = folder + "/" + entry->d_name;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) continue;
    links[port] = path;
  }
  ::closedir(dir);
  return links;
}

}  // namespace

std::string PortsFolderPath() {
  if (const char* dir = std::getenv("PELMOX_PORTS_DIR"); dir && *dir) return dir;
  return SettingsFolderPath() + "/ports";
}

PortRoots DefaultPortRoots() {
  PortRoots roots;
  roots.PortsDir = PortsFolderPath();
  return roots;
}

int ParseComName(std::string_view name) {
  if (name.size() < 4 || name.size() > 6 || name.substr(0, 3) != "COM") return 0;
  const std::string_view digits = name.substr(3);
  if (digits[0] == '0') return 0;  // "COM0", and no octal or padded forms
  int n = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n <= 255 ? n : 0;
}

std::string BandDevicePath(int port, const std::string& dev) {
  for (const Band& band : kBands) {
    if (port >= band.first && port <= band.last)
      return dev + "/" + band.prefix + std::to_string(port - band.first);
  }
  return {};
}

std::vector<ListedPort> ListPresentPorts(const PortRoots& roots) {
  std::map<int, ListedPort> found;
  for (const Band& band : kBands) {
    for (int port = band.first; port <= band.last; ++port) {
      const int index = port - band.first;
      const std::string path = BandDevicePath(port, roots.Dev);
      if (!IsCharDevice(path)) continue;
      if (band.first == 1 && !HasUart(roots.Sys, index)) continue;
      found[port] = {port, path, band.prefix + std::to_string(index)};
    }
  }
  for (const auto& [port, link] : ReadLinks(roots.PortsDir)) {
    found.erase(port);
    const std::string real = RealPath(link);
    if (real.empty() || !IsCharDevice(real)) continue;
    found[port] = {port, real, ShownName(real)};
  }
  std::vector<ListedPort> list;
  list.reserve(found.size());
  for (auto& [port, entry] : found) list.push_back(std::move(entry));
  return list;
}

std::string PortDevicePath(int port, const PortRoots& roots) {
  if (port < 1 || port >= kComPortCount) return {};
  const std::string link = roots.PortsDir + "/COM" + std::to_string(port);
  struct stat st {};
  if (!roots.PortsDir.empty() && ::lstat(link.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    const std::string real = RealPath(link);
    return real.empty() ? link : real;  // a dangling link fails the open with its own errno
  }
  return BandDevicePath(port, roots.Dev);
}
