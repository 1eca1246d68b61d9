#pragma once
// The per-user control channel: a Unix stream socket at
// $XDG_RUNTIME_DIR/pelmox-109/control on which the firmware loader and the one-character text
// channel reach the main window. Each record is 12 bytes, little-endian: message, wParam,
// lParam. Every record gets one reply byte: 1 when it was acted on, 0 when it was ignored.
//
// Only the user's own runtime folder is used (never /tmp or another shared folder): the
// subfolder is made with mode 0700 and checked with lstat (a real folder, ours, mode 0700), and
// a peer whose uid is not ours is disconnected. The server never blocks; the window calls
// Poll() whenever WaitFd() is readable (or on its tick). What a record means is left to the
// handler: this class decides nothing about ports or texts.
#include <sys/types.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Message numbers and loader codes of the records.
constexpr uint32_t kWmMonText = 0x405;      // WM_USER + 5: one character of the text channel
constexpr uint32_t kWmBootloader = 0x8309;  // WM_APP + 0x309: the firmware-loader hand-over
constexpr uint32_t kBlReleasePort = 0x7FFFFFA1;
constexpr uint32_t kBlResetRequest = 0x7FFFFFA2;
constexpr uint32_t kBlPortReturned = 0x7FFFFFA4;

constexpr std::size_t kControlRecordSize = 12;

struct ControlRecord {
  uint32_t message = 0;
  uint32_t wParam = 0;
  uint32_t lParam = 0;
  bool operator==(const ControlRecord&) const = default;
};

std::array<uint8_t, kControlRecordSize> EncodeControlRecord(const ControlRecord& record);
ControlRecord DecodeControlRecord(const uint8_t* bytes);

// What the program does with a record; returns true when it acted on it.
class IControlHandler {
 public:
  virtual ~IControlHandler() = default;
  virtual bool OnControlRecord(const ControlRecord& record) = 0;
};

// $XDG_RUNTIME_DIR/pelmox-109, or empty (with the reason in *why) when XDG_RUNTIME_DIR is not
// set or not an absolute path.
std::string ControlFolderPath(std::string* why = nullptr);
// The socket's path inside that folder, or empty as above.
std::string ControlSocketPath(std::string* why = nullptr);

// Checks that the folder is a real folder (not a symbolic link), owned by uid and of mode
// 0700. False with the reason in *why.
bool CheckControlFolder(const std::string& folder, uid_t uid, std::string* why);

class ControlSocket {
 public:
  explicit ControlSocket(IControlHandler& handler);
  ~ControlSocket();
  ControlSocket(const ControlSocket&) = delete;
  ControlSocket& operator=(const ControlSocket&) = delete;

  // Makes and checks the folder and starts listening. False when the channel stays off;
  // Reason() then says why.
  bool Open();
  // Stops listening, drops every client and removes the socket file if it is still ours.
  void Close();
  bool IsOpen() const { return listenFd_ >= 0; }
  const std::string& Reason() const { return reason_; }
  const std::string& Path() const { return path_; }

  // Readable whenever Poll() has something to do; -1 while closed.
  int WaitFd() const { return epollFd_; }
  // Accepts new clients, reads their records, lets the handler act on each complete one and
  // sends the reply bytes. Never blocks.
  void Poll();

  std::size_t ClientCount() const { return clients_.size(); }
  // The uid whose peers are served: our own unless a test asks for another one to see a
  // foreign peer turned away.
  void ServeUid(uid_t uid) { peerUid_ = uid; }

 private:
  struct Client {
    int fd = -1;
    std::vector<uint8_t> in;   // bytes of a record not yet complete
    std::vector<uint8_t> out;  // reply bytes not yet sent
    bool peerDone = false;     // the peer will send nothing more
    bool wantsWrite = false;   // registered for writability
  };

  bool Fail(const std::string& why);
  bool ClaimPath();
  void AcceptClients();
  // False when the client is to be dropped.
  bool ReadClient(Client& client);
  bool FlushClient(Client& client);
  void WatchWrite(Client& client, bool on);
  void DropClient(std::size_t index);

  IControlHandler& handler_;
  uid_t peerUid_;
  int listenFd_ = -1;
  int epollFd_ = -1;
  dev_t socketDev_ = 0;
  ino_t socketIno_ = 0;
  std::string path_;
  std::string reason_;
  std::vector<Client> clients_;
  bool inPoll_ = false;
  bool closeRequested_ = false;  // Close() was called from a handler during Poll()
};
