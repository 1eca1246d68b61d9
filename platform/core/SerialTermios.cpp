// The termios serial device: exclusive open, raw 8N1, time-limited writes, non-blocking reads.
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>

#include "platform/core/SerialDevice.h"

namespace {

struct SpeedRow {
  int baud;
  speed_t speed;
};

constexpr SpeedRow kSpeeds[] = {
    {1200, B1200},     {2400, B2400},     {4800, B4800},     {9600, B9600},
    {19200, B19200},   {38400, B38400},   {57600, B57600},   {115200, B115200},
    {230400, B230400}, {460800, B460800}, {921600, B921600},
};

bool SpeedOf(int baud, speed_t* speed) {
  for (const SpeedRow& row : kSpeeds) {
    if (row.baud == baud) {
      *speed = row.speed;
      return true;
    }
  }
  return false;
}

class TermiosSerialDevice final : public SerialDevice {
 public:
  ~TermiosSerialDevice() override { Close(); }

  bool Open(const std::string& path, int baud) override {
    Close();
    gone_ = false;
    error_ = 0;
    speed_t speed{};
    if (!SpeedOf(baud, &speed)) return Fail(EINVAL);
    // O_NONBLOCK keeps open() from waiting for a carrier on ports without CLOCAL yet.
    fd_ = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) return Fail(errno);
    // The lock keeps out other programs that honour it (and root, whom TIOCEXCL lets through);
    // it is taken before TIOCEXCL so that a failed open never touches the holder's tty flags.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) return FailClose(errno);
    if (::ioctl(fd_, TIOCEXCL) != 0) return FailClose(errno);
    excl_ = true;
    termios tio{};
    if (::tcgetattr(fd_, &tio) != 0) return FailClose(errno);
    ::cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    tio.c_cflag &= ~(CRTSCTS | CSTOPB | PARENB | CSIZE);
    tio.c_cflag |= CS8;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    // Reads return at once with what is there; the port thread does its own waiting in poll().
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (::cfsetispeed(&tio, speed) != 0 || ::cfsetospeed(&tio, speed) != 0)
      return FailClose(EINVAL);
    if (::tcsetattr(fd_, TCSANOW, &tio) != 0) return FailClose(errno);
    // tcsetattr succeeds when any one setting took; check that the speed did.
    termios check{};
    if (::tcgetattr(fd_, &check) != 0) return FailClose(errno);
    if (::cfgetospeed(&check) != speed) return FailClose(EINVAL);
    return true;
  }

  bool IsOpen() const override { return fd_ >= 0; }

  int Write(const uint8_t* data, int count, int timeoutMs) override {
    if (fd_ < 0) {
      error_ = EBADF;
      return -1;
    }
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    int done = 0;
    while (done < count) {
      const ssize_t n = ::write(fd_, data + done, static_cast<size_t>(count - done));
      if (n > 0) {
        done += static_cast<int>(n);
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && errno != EAGAIN) {
        NoteError(errno);
        return done > 0 ? done : -1;
      }
      // The driver's queue is full: wait for room until the time-out, then give up the rest.
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) break;
      pollfd p{fd_, POLLOUT, 0};
      const int r = ::poll(&p, 1, static_cast<int>(left));
      if (r < 0 && errno != EINTR) {
        NoteError(errno);
        break;
      }
      if (r > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) {
        MarkGone();
        break;
      }
    }
    return done;
  }

  int Wait(const WakeEvent* wake, bool forInput, int timeoutMs) override {
    if (fd_ < 0) return 0;
    // A hang-up and an error are reported whatever is asked for.
    pollfd p[2] = {{fd_, static_cast<short>(forInput ? POLLIN : 0), 0},
                   {wake ? wake->Fd() : -1, POLLIN, 0}};
    int r;
    do {
      r = ::poll(p, 2, timeoutMs);
    } while (r < 0 && errno == EINTR);
    if (r <= 0) return 0;
    int result = 0;
    if (p[0].revents & (POLLHUP | POLLERR | POLLNVAL)) MarkGone();
    if (p[0].revents & POLLIN) result |= kSerialInput;
    if (p[1].revents & POLLIN) {
      wake->Drain();
      result |= kSerialWoken;
    }
    return result;
  }

  int Read(uint8_t* data, int count) override {
    if (fd_ < 0) {
      error_ = EBADF;
      return -1;
    }
    for (;;) {
      const ssize_t n = ::read(fd_, data, static_cast<size_t>(count));
      if (n >= 0) return static_cast<int>(n);
      if (errno == EINTR) continue;
      if (errno == EAGAIN) return 0;
      NoteError(errno);
      return -1;
    }
  }

  bool Gone() const override { return gone_; }
  int Error() const override { return error_; }

  void Close() override {
    if (fd_ < 0) return;
    // The exclusive flag belongs to the tty, not to our descriptor: left set it would keep the
    // next open out while anything else still holds the tty (a pty's other side does).
    if (excl_) ::ioctl(fd_, TIOCNXCL);
    ::tcflush(fd_, TCIOFLUSH);
    ::close(fd_);  // also drops the flock
    fd_ = -1;
    excl_ = false;
  }

 private:
  bool Fail(int err) {
    error_ = err;
    return false;
  }
  bool FailClose(int err) {
    Close();
    return Fail(err);
  }
  void NoteError(int err) {
    error_ = err;
    if (err == EIO || err == ENXIO || err == ENODEV) gone_ = true;
  }
  void MarkGone() {
    error_ = EIO;
    gone_ = true;
  }

  int fd_ = -1;
  bool excl_ = false;
  bool gone_ = false;
  int error_ = 0;
};

}  // namespace

std::unique_ptr<SerialDevice> NewTermiosSerialDevice() {
  return std::make_unique<TermiosSerialDevice>();
}

bool IsSupportedBaud(int baud) {
  speed_t ignored{};
  return SpeedOf(baud, &ignored);
}
