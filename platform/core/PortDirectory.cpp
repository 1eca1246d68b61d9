#include "platform/core/PortDirectory.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <iterator>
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

// The band and index of a device name that some band holds ("ttyUSB3": band 1, index 3), as
// BandDevicePath writes it: the prefix, then the index in plain decimal. False for any other.
bool BandOfName(std::string_view name, int* band, int* index) {
  for (int b = 0; b < static_cast<int>(std::size(kBands)); ++b) {
    const std::string_view prefix = kBands[b].prefix;
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) continue;
    const std::string_view digits = name.substr(prefix.size());
    if (digits.size() > 1 && digits[0] == '0') return false;
    int n = 0;
    for (const char c : digits) {
      if (c < '0' || c > '9' || n > kComPortCount) return false;
      n = n * 10 + (c - '0');
    }
    if (n > kBands[b].last - kBands[b].first) return false;
    *band = b;
    *index = n;
    return true;
  }
  return false;
}

// The kernel lists a ttyS for every possible 8250 slot; type 0 means no UART behind it.
bool HasUart(const std::string& sys, int index) {
  const std::string path = sys + "/class/tty/ttyS" + std::to_string(index) + "/type";
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char text[16] = {};
  const ssize_t n = ::read(fd, text, sizeof text - 1);
  ::close(fd);
  return n > 0 && std::atoi(text) != 0;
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
  const std::map<int, std::string> links = ReadLinks(roots.PortsDir);
  // One read of the device folder finds the band devices that exist; only those are looked at
  // more closely, and not even those whose number a link takes. A folder that cannot be read
  // holds none.
  if (DIR* dir = ::opendir(roots.Dev.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      int band = 0, index = 0;
      if (!BandOfName(entry->d_name, &band, &index)) continue;
      const Band& b = kBands[band];
      if (links.count(b.first + index)) continue;
      const std::string path = roots.Dev + "/" + entry->d_name;
      // A link or an entry of unknown type is followed, as opening it would.
      if (entry->d_type != DT_CHR && !IsCharDevice(path)) continue;
      if (b.first == 1 && !HasUart(roots.Sys, index)) continue;
      found[b.first + index] = {b.first + index, path, entry->d_name};
    }
    ::closedir(dir);
  }
  for (const auto& [port, link] : links) {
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
