#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/PortDirectory.h"
#include "platform/core/SettingsFolder.h"
#include "support/PtyPeer.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

TEST(PortDirectory, ComNamesAcceptOnlyPlainNumbersOneTo255) {
  const struct {
    const char* name;
    int port;
  } cases[] = {
      {"COM1", 1},   {"COM3", 3},    {"COM10", 10}, {"COM100", 100}, {"COM255", 255}, {"COM0", 0},
      {"COM256", 0}, {"COM1000", 0}, {"COMX", 0},   {"COM", 0},      {"COM03", 0},    {"COM3a", 0},
      {"COM-1", 0},  {"COM+5", 0},   {"com3", 0},   {"XCOM3", 0},    {"COM 3", 0},    {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseComName(c.name), c.port) << c.name;
}

TEST(PortDirectory, BandsMapNumbersToFixedDevices) {
  const struct {
    int port;
    const char* path;
  } cases[] = {
      {0, ""},
      {1, "/d/ttyS0"},
      {100, "/d/ttyS99"},
      {101, "/d/ttyUSB0"},
      {150, "/d/ttyUSB49"},
      {151, "/d/ttyACM0"},
      {200, "/d/ttyACM49"},
      {201, ""},
      {255, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(BandDevicePath(c.port, "/d"), c.path) << c.port;
}

TEST(PortDirectory, PortFolderComesFromTheEnvironmentOrTheSettingsFolder) {
  setenv("PELMOX_PORTS_DIR", "/some/where", 1);
  EXPECT_EQ(PortsFolderPath(), "/some/where");
  unsetenv("PELMOX_PORTS_DIR");
  EXPECT_EQ(PortsFolderPath(), SettingsFolderPath() + "/ports");
}

// A made-up /dev whose device nodes are links to /dev/null (a character device that anybody
// may stat), a made-up /sys and a port folder.
class FakeRoots : public ::testing::Test {
 protected:
  void SetUp() override {
    roots_.Dev = (dir_.Path() / "dev").string();
    roots_.Sys = (dir_.Path() / "sys").string();
    roots_.PortsDir = (dir_.Path() / "ports").string();
    fs::create_directories(roots_.Dev);
    fs::create_directories(roots_.Sys);
    fs::create_directories(roots_.PortsDir);
  }
  void Node(const std::string& name) {
    fs::create_symlink("/dev/null", fs::path(roots_.Dev) / name);
  }
  void Uart(int index, int type) {
    const fs::path folder = fs::path(roots_.Sys) / "class/tty" / ("ttyS" + std::to_string(index));
    fs::create_directories(folder);
    std::ofstream(folder / "type") << type << "\n";
  }
  void PortLink(const std::string& name, const std::string& target) {
    fs::create_symlink(target, fs::path(roots_.PortsDir) / name);
  }
  std::vector<int> Numbers() {
    std::vector<int> numbers;
    for (const ListedPort& p : ListPresentPorts(roots_)) numbers.push_back(p.Port);
    return numbers;
  }

  TempDir dir_;
  PortRoots roots_;
};

TEST_F(FakeRoots, SerialPortsAreListedOnlyWhereTheKernelReportsAUart) {
  Node("ttyS0");
  Uart(0, 4);
  Node("ttyS1");
  Uart(1, 0);     // a slot without a UART
  Node("ttyS2");  // no sysfs entry at all
  Uart(3, 4);     // a UART without a device node
  EXPECT_EQ(Numbers(), std::vector<int>({1}));
  const std::vector<ListedPort> list = ListPresentPorts(roots_);
  EXPECT_EQ(list[0].Path, roots_.Dev + "/ttyS0");
  EXPECT_EQ(list[0].Name, "ttyS0");
}

TEST_F(FakeRoots, UsbAndAcmBandsAndTheirEnds) {
  Node("ttyUSB0");
  Node("ttyUSB49");
  Node("ttyUSB50");  // beyond the band
  Node("ttyACM0");
  Node("ttyACM49");
  std::ofstream(fs::path(roots_.Dev) / "ttyACM1");  // not a character device
  // Names that no band spells so: a padded index, no index, another driver's prefix.
  for (const char* other :
       {"ttyUSB02", "ttyACM", "ttyUSB", "ttyACM3x", "ttyACM99999999999", "xttyUSB4"})
    Node(other);
  EXPECT_EQ(Numbers(), std::vector<int>({101, 150, 151, 200}));
}

TEST_F(FakeRoots, LinksAddPortsOverrideBandsAndIgnoreOtherNames) {
  Node("ttyUSB0");
  Node("ttyUSB1");
  PtyPeer pty;
  PortLink("COM100", pty.SlavePath());
  PortLink("COM10", "/dev/null");
  PortLink("COM3", pty.SlavePath());
  PortLink("COM101", pty.SlavePath());   // replaces ttyUSB0
  PortLink("COM102", "/nothing/there");  // hides ttyUSB1: the number is meant elsewhere
  PortLink("COM230", "/dev/null");       // above the bands: only as a link
  for (const char* bad : {"COM0", "COM256", "COM1000", "COMX", "COM07"}) PortLink(bad, "/dev/null");
  PortLink("COM20", roots_.Sys);                       // a folder, not a device
  std::ofstream(fs::path(roots_.PortsDir) / "COM21");  // a plain file, not a link

  EXPECT_EQ(Numbers(), std::vector<int>({3, 10, 100, 101, 230}));
  const std::vector<ListedPort> list = ListPresentPorts(roots_);
  EXPECT_EQ(list[0].Path, pty.SlavePath());
  EXPECT_EQ(list[0].Name, pty.SlavePath().substr(5));  // "pts/N"
  EXPECT_EQ(list[3].Path, pty.SlavePath());
  EXPECT_EQ(PortDevicePath(101, roots_), pty.SlavePath());
  EXPECT_EQ(PortDevicePath(104, roots_), roots_.Dev + "/ttyUSB3");  // band, even when absent
  EXPECT_EQ(PortDevicePath(240, roots_), "");
  EXPECT_EQ(PortDevicePath(0, roots_), "");
}

TEST_F(FakeRoots, AMissingPortFolderStillListsTheBands) {
  Node("ttyACM0");
  roots_.PortsDir = (dir_.Path() / "no-such-folder").string();
  EXPECT_EQ(Numbers(), std::vector<int>({151}));
}
