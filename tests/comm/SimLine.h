#pragma once
// The program's end of a line to the simulated unit, with plain POSIX calls: opens the COM link
// raw at a speed, writes frames, and feeds what arrives through a port record's receive ring
// into a frame codec, as the port thread and the receiver do.
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "comm/CComFrame.h"
#include "comm/FrameBytes.h"

class SimLine {
 public:
  using ms = std::chrono::milliseconds;
  ~SimLine() { Close(); }

  bool Open(const std::string& path, speed_t speed) {
    Close();
    fd_ = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    return fd_ >= 0 && SetSpeed(speed);
  }
  bool SetSpeed(speed_t speed) {
    termios t{};
    if (tcgetattr(fd_, &t) != 0) return false;
    cfmakeraw(&t);
    t.c_cflag |= CLOCAL | CREAD;
    cfsetispeed(&t, speed);
    cfsetospeed(&t, speed);
    return tcsetattr(fd_, TCSANOW, &t) == 0;
  }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  int Fd() const { return fd_; }

  bool Write(const Bytes& bytes) {
    return ::write(fd_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  }

  // Runs the codec on the ring, reading more from the line as needed, until a frame is accepted
  // (true) or the limit passes.
  bool Receive(CCOMFRAME& codec, ms limit = ms(3000)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
      if (codec.Receive(com_) == 1) return true;
      if (com_.RxRead.load() != com_.RxWrite.load()) continue;  // a bad frame ended the call
      if (!Fill(end)) return false;
    }
  }

  // Exactly n raw bytes (the ring bypassed), or fewer when the limit passes.
  Bytes ReadRaw(size_t n, ms limit = ms(3000)) {
    Bytes out;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (out.size() < n) {
      if (!WaitReadable(end)) break;
      uint8_t buf[512];
      const ssize_t got = ::read(fd_, buf, std::min(sizeof buf, n - out.size()));
      if (got <= 0) break;
      out.insert(out.end(), buf, buf + got);
    }
    return out;
  }

  // True when nothing at all can be read right now.
  bool NothingWaiting() {
    pollfd p{fd_, POLLIN, 0};
    return ::poll(&p, 1, 0) == 0;
  }

  // True once the other side has gone (hang-up or an I/O error on read) within the limit.
  bool HungUp(ms limit = ms(3000)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 20) > 0) {
        if (p.revents & (POLLHUP | POLLERR)) return true;
        uint8_t b;
        const ssize_t got = ::read(fd_, &b, 1);
        if (got < 0 && errno == EIO) return true;
      }
    }
    return false;
  }

  CCOM& Com() { return com_; }

 private:
  bool WaitReadable(std::chrono::steady_clock::time_point end) {
    const auto left =
        std::chrono::duration_cast<ms>(end - std::chrono::steady_clock::now()).count();
    if (left <= 0) return false;
    pollfd p{fd_, POLLIN, 0};
    return ::poll(&p, 1, static_cast<int>(left)) > 0 && (p.revents & POLLIN);
  }

  // Reads what the line holds into the ring, keeping one byte free, the write index last.
  bool Fill(std::chrono::steady_clock::time_point end) {
    if (!WaitReadable(end)) return false;
    const int read = com_.RxRead.load();
    int write = com_.RxWrite.load();
    int room = (read - write - 1 + kComBufferSize) % kComBufferSize;
    room = std::min(room, kComBufferSize - write);  // the piece up to the end of the ring
    if (room <= 0) return true;
    const ssize_t got = ::read(fd_, com_.Rx + write, room);
    if (got <= 0) return false;
    com_.RxWrite.store((write + static_cast<int>(got)) % kComBufferSize,
                       std::memory_order_release);
    return true;
  }

  int fd_ = -1;
  CCOM com_;
};
