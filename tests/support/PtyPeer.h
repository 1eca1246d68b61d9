#pragma once
// The far end of a pseudo-terminal for port tests. It makes the pty, puts the slave into raw
// mode at once (before anyone can open it), keeps a slave descriptor open so that our port may
// close and reopen the slave without hanging the line up, and can link the slave as COM<n> in
// a port folder. Vanish() closes everything, as an unplugged adapter would.
#include <termios.h>
#include <cstdint>
#include <string>
#include <vector>

class PtyPeer {
 public:
  PtyPeer();
  ~PtyPeer();
  PtyPeer(const PtyPeer&) = delete;
  PtyPeer& operator=(const PtyPeer&) = delete;

  const std::string& SlavePath() const { return slavePath_; }
  // Makes <folder>/COM<port> a symbolic link to the slave.
  void Link(const std::string& folder, int port) const;

  // Writes all bytes to the master.
  void Write(const std::vector<uint8_t>& bytes) const;
  void Write(const std::string& text) const;
  // Reads from the master until `count` bytes came or `timeoutMs` of wall time passed.
  std::vector<uint8_t> Read(size_t count, int timeoutMs = 5000) const;

  // The line settings as the slave has them now (shared by every slave descriptor).
  termios Settings() const;
  speed_t OutputSpeed() const;
  // Bytes waiting on the slave side, not yet read by whoever holds the port.
  int SlaveWaiting() const;
  // 1 while the tty is in exclusive mode (TIOCEXCL), 0 when not, -1 when unknown.
  int Exclusive() const;

  // Closes the master and the kept slave descriptor: the device is gone.
  void Vanish();
  bool Vanished() const { return master_ < 0; }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string slavePath_;
};

// Waits for `condition` with a bounded deadline of wall time; true when it came true.
template <typename F>
bool WaitUntil(F condition, int timeoutMs = 5000);

#include <chrono>
#include <thread>
template <typename F>
bool WaitUntil(F condition, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return condition();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}
