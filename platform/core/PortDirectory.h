#pragma once
// Which device file each COM number stands for. Numbers sit in fixed bands so that a number
// never moves when another device is plugged in:
//   COM1..COM100   /dev/ttyS0..ttyS99   (only where the kernel reports a real UART)
//   COM101..COM150 /dev/ttyUSB0..ttyUSB49
//   COM151..COM200 /dev/ttyACM0..ttyACM49
//   COM201..COM255 explicit entries only
// An explicit entry is a symbolic link named COM<n> in the port folder; it points port n at
// any character device and overrides the band. The roots are parameters so that a test can
// list a made-up /dev and /sys.
#include <string>
#include <string_view>
#include <vector>

constexpr int kComPortCount = 256;  // COM0..COM255; COM0 is never listed

struct PortRoots {
  std::string Dev = "/dev";
  std::string Sys = "/sys";
  std::string PortsDir;  // folder of the COM<n> links
};

// $PELMOX_PORTS_DIR when set, else ports/ in the settings folder.
std::string PortsFolderPath();

// /dev, /sys and PortsFolderPath().
PortRoots DefaultPortRoots();

// The port number of a link name "COM<n>" with n in 1..255 written in plain decimal; 0 for any
// other name ("COM0", "COM256", "COM1000", "COMX", "COM03", "COM3a").
int ParseComName(std::string_view name);

// The band device of a port ("/dev/ttyUSB0" for 101), "" for 0 and 201..255.
std::string BandDevicePath(int port, const std::string& dev = "/dev");

// One present port.
struct ListedPort {
  int Port = 0;
  std::string Path;  // the device file to open
  std::string Name;  // shown beside the number: "ttyUSB0", "pts/3"
};

// Every present port in rising order: the band devices that exist (ttyS only where
// <sys>/class/tty/ttySn/type is not 0), replaced or added to by the links in the port folder.
// A link counts when it leads to a character device; a link that leads nowhere hides its band
// device, because the user asked for that number to be something else.
std::vector<ListedPort> ListPresentPorts(const PortRoots& roots);

// The device a port opens now: its link's target, its band device, or "" when it has neither.
std::string PortDevicePath(int port, const PortRoots& roots);
