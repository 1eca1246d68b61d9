/*
 * Runs one blocking exchange with the program listening on the control socket: the records go out
 * as one byte stream, then the reply bytes are collected. A failure up to and including the uid
 * check returns with connected false. A later one leaves connected true and keeps the replies that
 * arrived, so callers must look at error too.
 */
#include "platform/core/ControlSocketClient.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
std::string ErrnoText(int err) {
  return std::strerror(err);
}

void SetTimeouts(int fd, int timeoutMs) {
  timeval tv{};
  // 1500 ms becomes 1 s and 500000 us. A value of 0 would switch the timeouts off, and the calls
  // could then wait without end.
  tv.tv_sec = timeoutMs / 1000;
  tv.tv_usec = (timeoutMs % 1000) * 1000;
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}
}  // namespace

std::vector<ControlRecord> TextChannelRecords(std::string_view text) {
  std::vector<ControlRecord> records;
  records.reserve(text.size() + 1);
  // The cast keeps a byte such as 0xE9 at 233; a signed char would be widened to 0xFFFFFFE9.
  for (const char c : text) records.push_back({kWmMonText, static_cast<unsigned char>(c), 0});
  records.push_back({kWmMonText, 10, 0});
  return records;
}

ControlExchange SendControlRecords(const std::string& path,
                                   const std::vector<ControlRecord>& records, int timeoutMs) {
  ControlExchange result;
  const std::string::size_type slash = path.rfind('/');
  std::string why;
  // A path with no slash, or with its only slash in front, has no folder part to check and goes
  // straight to the connect.
  if (slash != std::string::npos && slash > 0 &&
      !CheckControlFolder(path.substr(0, slash), ::geteuid(), &why)) {
    result.error = why;
    return result;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) {
    result.error = "The socket path is too long: " + path;
    return result;
  }
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);

  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    result.error = "Cannot make a socket: " + ErrnoText(errno);
    return result;
  }
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    result.error = "Cannot connect to " + path + ": " + ErrnoText(errno);
    ::close(fd);
    return result;
  }
  ucred cred{};
  socklen_t size = sizeof cred;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0 || cred.uid != ::geteuid()) {
    result.error = "The program on " + path + " runs under another user";
    ::close(fd);
    return result;
  }
  result.connected = true;
  SetTimeouts(fd, timeoutMs);

  std::vector<uint8_t> bytes;
  bytes.reserve(records.size() * kControlRecordSize);
  for (const ControlRecord& record : records) {
    const auto encoded = EncodeControlRecord(record);
    bytes.insert(bytes.end(), encoded.begin(), encoded.end());
  }
  std::size_t sent = 0;
  // A stream socket may take only part of the buffer, so sent can stop inside a record when an
  // error ends the loop.
  while (sent < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      result.error = "Sending failed: " + ErrnoText(n < 0 ? errno : EPIPE);
      break;
    }
    sent += static_cast<std::size_t>(n);
  }
  // Whatever was sent is answered record by record.
  const std::size_t expected = sent / kControlRecordSize;
  // With 30 bytes sent, 30 / 12 gives 2 replies to wait for; the cut third record gets none. One
  // recv may return several replies or just one.
  while (result.replies.size() < expected) {
    uint8_t buffer[256];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // An earlier send error is kept, as it came first. EAGAIN on this blocking socket means that
      // the receive timeout ran out.
      if (result.error.empty())
        result.error = (errno == EAGAIN || errno == EWOULDBLOCK)
                           ? "No answer from the program in time"
                           : "Receiving failed: " + ErrnoText(errno);
      break;
    }
    if (n == 0) {
      if (result.error.empty())
        result.error = "The program closed the connection after " +
                       std::to_string(result.replies.size()) + " of " + std::to_string(expected) +
                       " replies";
      break;
    }
    result.replies.insert(result.replies.end(), buffer, buffer + n);
  }
  ::close(fd);
  return result;
}
