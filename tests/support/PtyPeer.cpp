/*
 * Plays the device on the master side of a pseudo-terminal while a port opens the slave by its
 * path or a COM link. Write and Read use the non-blocking master and wait in poll(); the line's
 * state is asked of the kept slave descriptor. Vanish ends both.
 */
#include "support/PtyPeer.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <stdexcept>

PtyPeer::PtyPeer() {
  char name[256] = {};
  if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0)
    throw std::runtime_error("openpty failed");
  slavePath_ = name;
  termios tio{};
  tcgetattr(slave_, &tio);
  // Without raw mode the terminal would echo what the master writes and hold it back until a line
  // end.
  cfmakeraw(&tio);
  tcsetattr(slave_, TCSANOW, &tio);
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  fcntl(slave_, F_SETFD, FD_CLOEXEC);
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PtyPeer::~PtyPeer() {
  Vanish();
}

void PtyPeer::Link(const std::string& folder, int port) const {
  const std::string link = folder + "/COM" + std::to_string(port);
  // symlink() refuses a name that exists, so an older link goes first; having none is fine.
  unlink(link.c_str());
  if (symlink(slavePath_.c_str(), link.c_str()) != 0) throw std::runtime_error("symlink failed");
}

void PtyPeer::Write(const std::vector<uint8_t>& bytes) const {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n < 0 && errno == EAGAIN) {
      pollfd p{master_, POLLOUT, 0};
      // The result is not needed: after room appears or 100 ms pass, the loop tries the write
      // again.
      poll(&p, 1, 100);
    } else if (!(n < 0 && errno == EINTR)) {
      throw std::runtime_error("pty write failed");
    }
  }
}

void PtyPeer::Write(const std::string& text) const {
  Write(std::vector<uint8_t>(text.begin(), text.end()));
}

std::vector<uint8_t> PtyPeer::Read(size_t count, int timeoutMs) const {
  std::vector<uint8_t> out;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (out.size() < count) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now())
                          .count();
    if (left <= 0) break;
    pollfd p{master_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
    uint8_t buffer[512];
    // Asks for no more than is still missing, so further bytes wait for the next Read. On time-out
    // the caller gets fewer than count.
    const ssize_t n = ::read(master_, buffer, std::min(sizeof buffer, count - out.size()));
    if (n > 0) out.insert(out.end(), buffer, buffer + n);
  }
  return out;
}

termios PtyPeer::Settings() const {
  termios tio{};
  tcgetattr(slave_, &tio);
  return tio;
}

speed_t PtyPeer::OutputSpeed() const {
  const termios tio = Settings();
  return cfgetospeed(&tio);
}

int PtyPeer::SlaveWaiting() const {
  // Stays -1 when the ioctl fails, which sets it apart from an empty queue.
  int n = -1;
  ioctl(slave_, FIONREAD, &n);
  return n;
}

int PtyPeer::Exclusive() const {
#ifdef TIOCGEXCL
  int on = -1;
  if (ioctl(slave_, TIOCGEXCL, &on) != 0) return -1;
  return on ? 1 : 0;
#else
  return -1;
#endif
}

void PtyPeer::Vanish() {
  if (slave_ >= 0) close(slave_);
  if (master_ >= 0) close(master_);
  // Lets the destructor call Vanish again without closing a descriptor twice.
  slave_ = master_ = -1;
}
