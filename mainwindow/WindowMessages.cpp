// The window's messages from outside: files dropped on it, the one-character text channel and
// the firmware loader's requests for the unit's port. The text channel and the loader reach
// the window through the per-user control socket; each record is answered with 1 when it was
// acted on and 0 when it was ignored.
#include "mainwindow/WindowMessages.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QSocketNotifier>
#include <QUrl>
#include <cstdio>
#include <filesystem>

#include "mainwindow/TMainForm.h"
#include "platform/core/ControlSocket.h"

namespace {
constexpr int kResetThenReleaseRequest = 129;

// Only the COM numbers 1..255 name a port; a wParam outside them never matches, in
// particular not the -1 that stands for "no port lent".
bool IsPortNumber(uint32_t value) {
  return value >= 1 && value <= 255;
}
}  // namespace

BootloaderActions BootloaderMessageActions(int connectedPort, int bootloaderPort, uint32_t wParam,
                                           uint32_t lParam) {
  BootloaderActions actions;
  if (!IsPortNumber(wParam)) return actions;
  const int port = static_cast<int>(wParam);
  if (connectedPort != 0 && port == connectedPort) {
    actions.release = lParam == kBlReleasePort;
    actions.reset = lParam == kBlResetRequest;
  }
  actions.reconnect = port == bootloaderPort && lParam == kBlPortReturned;
  return actions;
}

bool HasIgnExtension(const std::string& name) {
  if (name.size() < 4) return false;
  std::string tail = name.substr(name.size() - 4);
  // Only A to Z are lowered, on a copy: the name itself is opened as it is, because Linux
  // file names are case-sensitive.
  for (char& ch : tail)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return tail == ".ign";
}

// The window's end of the control socket: it owns the socket, wakes up when the socket has
// work and hands each record to TMainForm::Dispatch.
class TMainForm::ControlChannelHost : public QObject, public IControlHandler {
 public:
  explicit ControlChannelHost(TMainForm& form) : QObject(&form), form_(form), socket_(*this) {}
  ~ControlChannelHost() override {
    delete notifier_;
    socket_.Close();
  }

  bool Open() {
    if (!socket_.Open()) return false;
    notifier_ = new QSocketNotifier(socket_.WaitFd(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { socket_.Poll(); });
    return true;
  }
  const std::string& Reason() const { return socket_.Reason(); }

  bool OnControlRecord(const ControlRecord& record) override {
    return form_.Dispatch(record.message, record.wParam, record.lParam);
  }

 private:
  TMainForm& form_;
  ControlSocket socket_;
  QSocketNotifier* notifier_ = nullptr;
};

void TMainForm::StartControlChannel() {
  StopControlChannel();
  ControlChannel = new ControlChannelHost(*this);
  if (ControlChannel->Open()) {
    ControlChannelStatus.clear();
    return;
  }
  ControlChannelStatus = ControlChannel->Reason();
  StopControlChannel();
  // The program works without the channel; only the firmware loader cannot reach it.
  std::fprintf(stderr, "Pelmox: the control channel for the firmware loader is off: %s\n",
               ControlChannelStatus.c_str());
}

void TMainForm::StopControlChannel() {
  delete ControlChannel;
  ControlChannel = nullptr;
}

bool TMainForm::Dispatch(uint32_t message, uint32_t wParam, uint32_t lParam) {
  if (message == kWmMonText) return WMUserText(wParam);
  if (message == kWmBootloader) return WMBootloader(wParam, lParam);
  return false;
}

bool TMainForm::WMUserText(uint32_t wParam) {
  const uint32_t c = wParam & 0xFFFF;
  if (c == 10) {
    if (MonTextLine == "WMMON=ON")
      WmMonitor = 1;
    else if (MonTextLine == "WMMON=OFF")
      WmMonitor = 0;
    MonTextLine.clear();
    return true;
  }
  if (MonTextLine.size() >= kMonTextMax) return false;
  MonTextLine.push_back(static_cast<char>(c & 0xFF));
  return true;
}

bool TMainForm::WMBootloader(uint32_t wParam, uint32_t lParam) {
  const BootloaderActions actions =
      BootloaderMessageActions(ConnectedPortForLoader(), BootloaderPort, wParam, lParam);
  if (actions.release) {
    ReleasePortToBootloader();
    ApplyLanguage();
  }
  // The sequencer sends the reset and gives the port away once the unit has acknowledged it.
  if (actions.reset) Request = kResetThenReleaseRequest;
  if (actions.reconnect) {
    ReconnectAfterBootloader();
    ApplyLanguage();
  }
  return actions.Any();
}

void TMainForm::WMDropFiles(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (!HasIgnExtension(name)) continue;
    SetDialogFileNames(name);  // both dialogs start at the dropped file
    OpenDroppedFile(name);
    return;
  }
}

namespace {
// The dropped local files as the file system names them; remote addresses are left out.
std::vector<std::string> LocalFiles(const QMimeData* mime) {
  std::vector<std::string> names;
  if (!mime || !mime->hasUrls()) return names;
  for (const QUrl& url : mime->urls())
    if (url.isLocalFile()) names.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
  return names;
}
}  // namespace

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
  if (!LocalFiles(event->mimeData()).empty()) event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
  const std::vector<std::string> names = LocalFiles(event->mimeData());
  if (names.empty()) return;
  event->acceptProposedAction();
  WMDropFiles(names);
}
