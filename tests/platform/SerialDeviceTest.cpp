#include <gtest/gtest.h>

#include <grp.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <thread>

#include "platform/core/SerialDevice.h"
#include "support/PtyPeer.h"
#include "support/TempDir.h"

namespace {

std::vector<uint8_t> ReadFromDevice(SerialDevice& device, size_t count) {
  std::vector<uint8_t> got;
  WaitUntil([&] {
    device.Wait(nullptr, true, 1);
    uint8_t buffer[256];
    const int n = device.Read(buffer, static_cast<int>(sizeof buffer));
    if (n > 0) got.insert(got.end(), buffer, buffer + n);
    return got.size() >= count;
  });
  return got;
}

}  // namespace

TEST(SerialDevice, OpensRawAtTheSpeedAndMovesBytesBothWays) {
  PtyPeer peer;
  auto device = NewTermiosSerialDevice();
  ASSERT_TRUE(device->Open(peer.SlavePath(), 57600)) << device->Error();
  const termios tio = peer.Settings();
  EXPECT_EQ(cfgetospeed(&tio), B57600);
  EXPECT_EQ(cfgetispeed(&tio), B57600);
  EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_EQ(tio.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
  EXPECT_NE(tio.c_cflag & CLOCAL, 0u);
  EXPECT_NE(tio.c_cflag & CREAD, 0u);
  EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG), 0u);
  EXPECT_EQ(tio.c_iflag & (IXON | IXOFF | ICRNL), 0u);
  EXPECT_EQ(tio.c_oflag & OPOST, 0u);
  EXPECT_EQ(peer.Exclusive(), 1);

  const uint8_t out[] = {0x30, 0x00, 0xFF, 0x0A, 0x0D};  // no byte is translated
  EXPECT_EQ(device->Write(out, 5, 100), 5);
  EXPECT_EQ(peer.Read(5), std::vector<uint8_t>(out, out + 5));

  EXPECT_EQ(device->Wait(nullptr, true, 0), 0);
  EXPECT_EQ(device->Read(nullptr, 0), 0);
  peer.Write(std::vector<uint8_t>{0xB0, 0x0D, 0x11});
  EXPECT_EQ(ReadFromDevice(*device, 3), std::vector<uint8_t>({0xB0, 0x0D, 0x11}));
  EXPECT_FALSE(device->Gone());

  device->Close();
  EXPECT_FALSE(device->IsOpen());
  EXPECT_EQ(peer.Exclusive(), 0);  // the next open, by anybody, is not kept out
  ASSERT_TRUE(device->Open(peer.SlavePath(), 115200)) << device->Error();
  EXPECT_EQ(peer.OutputSpeed(), B115200);
}

TEST(SerialDevice, AHeldDeviceCannotBeOpenedTwice) {
  PtyPeer peer;
  auto first = NewTermiosSerialDevice();
  auto second = NewTermiosSerialDevice();
  ASSERT_TRUE(first->Open(peer.SlavePath(), 57600));
  EXPECT_FALSE(second->Open(peer.SlavePath(), 57600));
  // Root passes TIOCEXCL, so the lock is what refuses it here; either way the port is busy.
  EXPECT_TRUE(second->Error() == EWOULDBLOCK || second->Error() == EBUSY) << second->Error();
  EXPECT_FALSE(second->IsOpen());
  EXPECT_NE(SerialOpenErrorText(second->Error(), peer.SlavePath()).find("in use"),
            std::string::npos);
  EXPECT_EQ(peer.Exclusive(), 1);  // the failed open left the holder's exclusive mode alone
  first->Close();
  EXPECT_TRUE(second->Open(peer.SlavePath(), 57600)) << second->Error();
}

TEST(SerialDevice, OpenFailuresKeepTheirErrno) {
  PtyPeer peer;
  TempDir dir;
  const std::string file = dir.Str() + "/plain";
  std::ofstream(file) << "x";
  const struct {
    std::string path;
    int baud;
    int error;
  } cases[] = {
      {peer.SlavePath(), 12345, EINVAL},  // a speed the device cannot set
      {peer.SlavePath(), 0, EINVAL},
      {dir.Str() + "/missing", 57600, ENOENT},
      {file, 57600, ENOTTY},  // not a terminal
  };
  for (const auto& c : cases) {
    auto device = NewTermiosSerialDevice();
    EXPECT_FALSE(device->Open(c.path, c.baud)) << c.path;
    EXPECT_EQ(device->Error(), c.error) << c.path << " " << c.baud;
    EXPECT_FALSE(device->IsOpen());
  }
  EXPECT_EQ(peer.Exclusive(), 0);  // the refused speed did not leave the tty exclusive
}

TEST(SerialDevice, ErrorTextsNameTheDeviceAndThePermissionGroup) {
  TempDir dir;
  const std::string file = dir.Str() + "/ttyUSB7";
  std::ofstream(file) << "";
  const group* g = getgrnam("dialout");
  if (!g) g = getgrgid(getgid());
  ASSERT_NE(g, nullptr);
  const std::string name = g->gr_name;
  ASSERT_EQ(chown(file.c_str(), static_cast<uid_t>(-1), g->gr_gid), 0);

  const std::string denied = SerialOpenErrorText(EACCES, file);
  EXPECT_NE(denied.find(file), std::string::npos) << denied;
  EXPECT_NE(denied.find("\"" + name + "\""), std::string::npos) << denied;
  EXPECT_NE(denied.find("dialout on Debian"), std::string::npos) << denied;
  // Without a device to look at, the hint still names the usual group.
  const std::string unknown = SerialOpenErrorText(EACCES, dir.Str() + "/gone");
  EXPECT_NE(unknown.find("dialout on Debian"), std::string::npos) << unknown;

  EXPECT_NE(SerialOpenErrorText(ENOENT, "/dev/ttyUSB3").find("/dev/ttyUSB3 does not exist"),
            std::string::npos);
  EXPECT_NE(SerialOpenErrorText(EINVAL, "/dev/ttyS0").find("speed"), std::string::npos);
  EXPECT_NE(SerialOpenErrorText(EMFILE, "/dev/ttyS0").find("/dev/ttyS0"), std::string::npos);
  EXPECT_EQ(SerialOpenErrorText(0, "/dev/ttyS0"), "");
}

TEST(SerialDevice, AShortWriteIsContinuedWithinTheTimeOut) {
  PtyPeer peer;
  auto device = NewTermiosSerialDevice();
  ASSERT_TRUE(device->Open(peer.SlavePath(), 115200));
  // Far more than the pty holds, so the first write() is short; the reader drains meanwhile.
  std::vector<uint8_t> block(200000);
  for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<uint8_t>(i * 7);
  std::vector<uint8_t> received;
  std::thread reader([&] { received = peer.Read(block.size(), 10000); });
  const int written = device->Write(block.data(), static_cast<int>(block.size()), 5000);
  reader.join();
  EXPECT_EQ(written, static_cast<int>(block.size()));
  EXPECT_EQ(received, block);
}

TEST(SerialDevice, AWriteNobodyTakesEndsAtTheTimeOut) {
  PtyPeer peer;
  auto device = NewTermiosSerialDevice();
  ASSERT_TRUE(device->Open(peer.SlavePath(), 115200));
  std::vector<uint8_t> block(200000, 0x55);
  const auto start = std::chrono::steady_clock::now();
  const int written = device->Write(block.data(), static_cast<int>(block.size()), 100);
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_GT(written, 0);
  EXPECT_LT(written, static_cast<int>(block.size()));
  EXPECT_GE(took, std::chrono::milliseconds(95));
  EXPECT_LT(took, std::chrono::seconds(3));
  EXPECT_FALSE(device->Gone());
}

TEST(SerialDevice, AVanishedPeerMarksTheDeviceGone) {
  PtyPeer peer;
  auto device = NewTermiosSerialDevice();
  ASSERT_TRUE(device->Open(peer.SlavePath(), 57600));
  peer.Vanish();
  // The hang-up is seen by a wait that asks for no input too (a full receive ring).
  EXPECT_TRUE(WaitUntil([&] {
    device->Wait(nullptr, false, 1);
    return device->Gone();
  }));
  device->Close();
  EXPECT_FALSE(device->IsOpen());
}

// The wait ends for input only when input is asked for, and for a signal of the wake event
// whenever one was given, before the wait or during it; the signal is taken back.
TEST(SerialDevice, TheWaitEndsForInputAndForTheWakeEvent) {
  PtyPeer peer;
  auto device = NewTermiosSerialDevice();
  ASSERT_TRUE(device->Open(peer.SlavePath(), 57600));
  WakeEvent wake;
  ASSERT_TRUE(wake.Open());

  wake.Signal();
  wake.Signal();
  EXPECT_EQ(device->Wait(&wake, true, -1), kSerialWoken);
  EXPECT_EQ(device->Wait(&wake, true, 0), 0);  // both signals were taken back

  peer.Write(std::vector<uint8_t>{0x41});
  EXPECT_TRUE(WaitUntil([&] { return peer.SlaveWaiting() == 1; }));
  EXPECT_EQ(device->Wait(&wake, true, -1), kSerialInput);
  EXPECT_EQ(device->Wait(&wake, false, 0), 0);  // waiting bytes are not input asked for

  std::thread signaller([&] { wake.Signal(); });
  EXPECT_EQ(device->Wait(&wake, false, -1), kSerialWoken);
  signaller.join();
  uint8_t byte = 0;
  EXPECT_EQ(device->Read(&byte, 1), 1);
  EXPECT_EQ(byte, 0x41);
  EXPECT_FALSE(device->Gone());
}
