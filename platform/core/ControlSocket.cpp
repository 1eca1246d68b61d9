#include "platform/core/ControlSocket.h"

#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {
// A peer that sends faster than it reads its replies is cut off once this many reply bytes
// wait for it, so one client cannot make the program hoard memory.
constexpr std::size_t kMaxPendingReplies = 64 * 1024;
// Records handled for one client in one Poll(); the rest waits for the next call, so a flood
// on the socket cannot stall the window.
constexpr std::size_t kRecordsPerPoll = 1024;
constexpr std::size_t kMaxClients = 16;

std::string ErrnoText(int err) {
  return std::strerror(err);
}

void PutLe32(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
  p[2] = static_cast<uint8_t>(v >> 16);
  p[3] = static_cast<uint8_t>(v >> 24);
}

uint32_t GetLe32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

bool FillSocketAddress(const std::string& path, sockaddr_un* address) {
  std::memset(address, 0, sizeof *address);
  address->sun_family = AF_UNIX;
  // The path must fit whole with its terminator; a cut path would name another file.
  if (path.size() >= sizeof address->sun_path) return false;
  std::memcpy(address->sun_path, path.c_str(), path.size() + 1);
  return true;
}

// True when a server accepts connections at path (a live instance), false when the socket
// file is left over from a run that ended without removing it.
bool SomeoneListens(const sockaddr_un& address) {
  const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (probe < 0) return true;  // cannot tell: leave the file alone
  const int rc = ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  const int err = errno;
  ::close(probe);
  if (rc == 0) return true;
  // A full backlog (EAGAIN) also means that somebody listens.
  return !(err == ECONNREFUSED || err == ENOENT);
}
}  // namespace

std::array<uint8_t, kControlRecordSize> EncodeControlRecord(const ControlRecord& record) {
  std::array<uint8_t, kControlRecordSize> bytes{};
  PutLe32(bytes.data(), record.message);
  PutLe32(bytes.data() + 4, record.wParam);
  PutLe32(bytes.data() + 8, record.lParam);
  return bytes;
}

ControlRecord DecodeControlRecord(const uint8_t* bytes) {
  return {GetLe32(bytes), GetLe32(bytes + 4), GetLe32(bytes + 8)};
}

std::string ControlFolderPath(std::string* why) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) {
    if (why)
      *why = "XDG_RUNTIME_DIR is not set, so there is no private folder for the control socket";
    return {};
  }
  // XDG says a relative value is to be ignored.
  if (runtime[0] != '/') {
    if (why) *why = std::string("XDG_RUNTIME_DIR is not an absolute path: ") + runtime;
    return {};
  }
  std::string folder = runtime;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  if (folder != "/") folder += '/';
  return folder + "pelmox-109";
}

std::string ControlSocketPath(std::string* why) {
  std::string folder = ControlFolderPath(why);
  return folder.empty() ? folder : folder + "/control";
}

bool CheckControlFolder(const std::string& folder, uid_t uid, std::string* why) {
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0) {
    if (why) *why = "Cannot examine " + folder + ": " + ErrnoText(errno);
    return false;
  }
  if (S_ISLNK(st.st_mode)) {
    if (why) *why = folder + " is a symbolic link, not a folder";
    return false;
  }
  if (!S_ISDIR(st.st_mode)) {
    if (why) *why = folder + " is not a folder";
    return false;
  }
  if (st.st_uid != uid) {
    if (why) *why = folder + " belongs to another user";
    return false;
  }
  if ((st.st_mode & 07777) != 0700) {
    if (why) *why = folder + " is open to other users (its mode must be 0700)";
    return false;
  }
  return true;
}

ControlSocket::ControlSocket(IControlHandler& handler) : handler_(handler), peerUid_(::geteuid()) {}

ControlSocket::~ControlSocket() {
  Close();
}

bool ControlSocket::Fail(const std::string& why) {
  Close();
  reason_ = why;
  return false;
}

bool ControlSocket::Open() {
  Close();
  reason_.clear();
  const uid_t uid = ::geteuid();

  std::string why;
  const std::string folder = ControlFolderPath(&why);
  if (folder.empty()) return Fail(why);

  // The runtime folder itself must be ours and closed to others, or somebody else could swap
  // our subfolder between the check below and the bind.
  const std::string runtime = folder.substr(0, folder.rfind('/'));
  struct stat st {};
  if (::stat(runtime.empty() ? "/" : runtime.c_str(), &st) != 0)
    return Fail("Cannot examine " + runtime + ": " + ErrnoText(errno));
  if (!S_ISDIR(st.st_mode) || st.st_uid != uid || (st.st_mode & 022) != 0)
    return Fail(runtime + " is not a private folder of this user");

  if (::mkdir(folder.c_str(), 0700) == 0) {
    // The umask may have taken bits away; the folder is ours and gets exactly 0700.
    ::chmod(folder.c_str(), 0700);
  } else if (errno != EEXIST) {
    return Fail("Cannot create " + folder + ": " + ErrnoText(errno));
  }
  if (!CheckControlFolder(folder, uid, &why)) return Fail(why);

  path_ = folder + "/control";
  if (!ClaimPath()) return false;

  sockaddr_un address{};
  FillSocketAddress(path_, &address);  // length checked by ClaimPath
  listenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (listenFd_ < 0) return Fail("Cannot make a socket: " + ErrnoText(errno));
  if (::bind(listenFd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    const int err = errno;
    ::close(listenFd_);
    listenFd_ = -1;
    return Fail("Cannot bind " + path_ + ": " + ErrnoText(err));
  }
  ::chmod(path_.c_str(), 0600);
  if (::lstat(path_.c_str(), &st) == 0) {
    socketDev_ = st.st_dev;
    socketIno_ = st.st_ino;
  }
  if (::listen(listenFd_, 16) != 0)
    return Fail("Cannot listen on " + path_ + ": " + ErrnoText(errno));

  epollFd_ = ::epoll_create1(EPOLL_CLOEXEC);
  if (epollFd_ < 0) return Fail("Cannot make an epoll set: " + ErrnoText(errno));
  epoll_event event{};
  event.events = EPOLLIN;
  event.data.fd = listenFd_;
  if (::epoll_ctl(epollFd_, EPOLL_CTL_ADD, listenFd_, &event) != 0)
    return Fail("Cannot watch the socket: " + ErrnoText(errno));
  return true;
}

// Makes sure that nothing is at path_ when the bind comes. A leftover socket of ours on which
// nobody listens is removed; anything else is left as it is and the channel stays off.
bool ControlSocket::ClaimPath() {
  sockaddr_un address{};
  if (!FillSocketAddress(path_, &address))
    return Fail("The control socket's path is too long for a socket address: " + path_);
  struct stat st {};
  if (::lstat(path_.c_str(), &st) != 0) {
    if (errno == ENOENT) return true;
    return Fail("Cannot examine " + path_ + ": " + ErrnoText(errno));
  }
  if (!S_ISSOCK(st.st_mode) || st.st_uid != ::geteuid())
    return Fail(path_ + " exists and is not a socket of this user; it is left as it is");
  if (SomeoneListens(address)) return Fail("Another Pelmox already listens on " + path_);
  if (::unlink(path_.c_str()) != 0 && errno != ENOENT)
    return Fail("Cannot remove the stale socket " + path_ + ": " + ErrnoText(errno));
  return true;
}

void ControlSocket::Close() {
  if (inPoll_) {
    closeRequested_ = true;
    return;
  }
  while (!clients_.empty()) DropClient(clients_.size() - 1);
  if (epollFd_ >= 0) ::close(epollFd_);
  epollFd_ = -1;
  if (listenFd_ >= 0) {
    ::close(listenFd_);
    listenFd_ = -1;
    // Remove the file only while it is still the one we bound: a later instance may have
    // replaced it.
    struct stat st {};
    if (::lstat(path_.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_dev == socketDev_ &&
        st.st_ino == socketIno_)
      ::unlink(path_.c_str());
  }
  socketDev_ = 0;
  socketIno_ = 0;
}

void ControlSocket::Poll() {
  // A handler may open a modal box whose event loop calls us again; the outer call finishes
  // the work.
  if (inPoll_ || listenFd_ < 0) return;
  inPoll_ = true;
  AcceptClients();
  for (std::size_t i = 0; i < clients_.size() && !closeRequested_;) {
    Client& client = clients_[i];
    const bool keep = ReadClient(client) && FlushClient(client);
    if (keep && !(client.peerDone && client.out.empty())) {
      ++i;
      continue;
    }
    DropClient(i);
  }
  inPoll_ = false;
  if (closeRequested_) {
    closeRequested_ = false;
    Close();
  }
}

void ControlSocket::AcceptClients() {
  for (;;) {
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;  // EAGAIN: nobody else waits; other errors: try again on the next call
    }
    ucred cred{};
    socklen_t size = sizeof cred;
    const bool ours = ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) == 0 &&
                      size == sizeof cred && cred.uid == peerUid_;
    if (!ours || clients_.size() >= kMaxClients) {
      ::close(fd);
      continue;
    }
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = fd;
    if (::epoll_ctl(epollFd_, EPOLL_CTL_ADD, fd, &event) != 0) {
      ::close(fd);
      continue;
    }
    Client client;
    client.fd = fd;
    clients_.push_back(std::move(client));
  }
}

bool ControlSocket::ReadClient(Client& client) {
  if (client.peerDone) return true;
  std::size_t records = 0;
  uint8_t buffer[kControlRecordSize * 64];
  while (records < kRecordsPerPoll) {
    const ssize_t got = ::recv(client.fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (got < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) break;
      return false;
    }
    if (got == 0) {
      // Half of a record cannot be finished any more; it is dropped with the connection.
      client.peerDone = true;
      client.in.clear();
      // Only the replies still to be sent keep the connection; a closed reading side would
      // otherwise keep the wait descriptor readable for ever.
      epoll_event event{};
      event.events = client.out.empty() ? 0u : static_cast<uint32_t>(EPOLLOUT);
      event.data.fd = client.fd;
      ::epoll_ctl(epollFd_, EPOLL_CTL_MOD, client.fd, &event);
      client.wantsWrite = !client.out.empty();
      break;
    }
    client.in.insert(client.in.end(), buffer, buffer + got);
    std::size_t used = 0;
    while (client.in.size() - used >= kControlRecordSize) {
      const ControlRecord record = DecodeControlRecord(client.in.data() + used);
      used += kControlRecordSize;
      client.out.push_back(handler_.OnControlRecord(record) ? 1 : 0);
      ++records;
      if (closeRequested_) break;
    }
    client.in.erase(client.in.begin(), client.in.begin() + static_cast<std::ptrdiff_t>(used));
    if (client.out.size() > kMaxPendingReplies || closeRequested_) break;
  }
  return client.out.size() <= kMaxPendingReplies;
}

bool ControlSocket::FlushClient(Client& client) {
  std::size_t sent = 0;
  while (sent < client.out.size()) {
    const ssize_t n = ::send(client.fd, client.out.data() + sent, client.out.size() - sent,
                             MSG_DONTWAIT | MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) break;
      return false;  // the peer has gone (EPIPE, ECONNRESET)
    }
    sent += static_cast<std::size_t>(n);
  }
  client.out.erase(client.out.begin(), client.out.begin() + static_cast<std::ptrdiff_t>(sent));
  WatchWrite(client, !client.out.empty());
  return true;
}

void ControlSocket::WatchWrite(Client& client, bool on) {
  if (client.wantsWrite == on) return;
  epoll_event event{};
  event.events = (client.peerDone ? 0u : static_cast<uint32_t>(EPOLLIN)) | (on ? EPOLLOUT : 0u);
  event.data.fd = client.fd;
  ::epoll_ctl(epollFd_, EPOLL_CTL_MOD, client.fd, &event);
  client.wantsWrite = on;
}

void ControlSocket::DropClient(std::size_t index) {
  const int fd = clients_[index].fd;
  if (epollFd_ >= 0) ::epoll_ctl(epollFd_, EPOLL_CTL_DEL, fd, nullptr);
  ::close(fd);
  clients_.erase(clients_.begin() + static_cast<std::ptrdiff_t>(index));
}
