#include "comm/CComIoSys.h"

#include <cstdio>
#include <system_error>

#include "foundation/TickClock.h"

namespace {

constexpr uint32_t kScanIntervalMs = 1000;
constexpr uint32_t kOpenTimeoutMs = 5000;

}  // namespace

CCOMIOSYS::CCOMIOSYS() : Roots(DefaultPortRoots()) {
  for (int n = 0; n < kComPortCount; ++n) {
    CCOM& com = Ports[n];
    com.Port = static_cast<uint8_t>(n);
    com.Path = BandDevicePath(n, Roots.Dev);
    com.Stop = &ComStop;
  }
}

CCOMIOSYS::~CCOMIOSYS() {
  CloseAll();
  StopThreads();
}

void CCOMIOSYS::StopThreads() {
  ComStop.store(1, std::memory_order_release);
  for (CCOM& com : Ports) com.Notify();
  for (CCOM& com : Ports) {
    if (com.ThreadHandle.joinable()) com.ThreadHandle.join();
    com.ThreadState.store(0, std::memory_order_relaxed);
    // A thread that saw the stop left its device as it was; with the thread gone it is ours.
    if (com.Handle) {
      com.Handle->Close();
      com.Handle.reset();
      com.State.store(kComClosed, std::memory_order_relaxed);
    }
  }
}

void CCOMIOSYS::OpenPort(int port, int baud) {
  if (port < 0 || port >= kComPortCount) return;
  CCOM& com = Ports[port];
  attended_.set(port);
  com.Event.store(kComEventNone, std::memory_order_relaxed);
  com.Baud = baud;
  if (com.State.load(std::memory_order_acquire) != kComClosed || com.Request != 0)
    com.Request = 3;  // close first, then open at the new rate
  else
    com.Request = 1;
}

void CCOMIOSYS::ClosePort(int port) {
  if (port < 0 || port >= kComPortCount) return;
  CCOM& com = Ports[port];
  if (com.State.load(std::memory_order_acquire) != kComClosed || com.Request != 0) {
    attended_.set(port);
    com.Event.store(kComEventNone, std::memory_order_relaxed);
    com.Request = 2;  // a pending open is dropped
  }
}

void CCOMIOSYS::CloseAll() {
  for (int n = 0; n < kComPortCount; ++n) ClosePort(n);
}

void CCOMIOSYS::Manage() {
  if (TickExpired(ComLastScan, kScanIntervalMs)) {
    ComLastScan = TickNow();
    if (ScanPorts()) Changed = 1;
    Scanned = 1;
  }
  for (int n = 0; n < kComPortCount; ++n) {
    if (!attended_[n]) continue;
    CCOM& com = Ports[n];
    ManagePort(com);
    if (com.Request == 0 && !com.ThreadHandle.joinable() &&
        com.ThreadState.load(std::memory_order_acquire) == 0)
      attended_.reset(n);
  }
}

void CCOMIOSYS::ReapThread(CCOM& com) {
  if (com.ThreadState.load(std::memory_order_acquire) != 2) return;
  // The thread stores 2 as its very last step, so the join returns at once.
  if (com.ThreadHandle.joinable()) com.ThreadHandle.join();
  com.ThreadState.store(0, std::memory_order_relaxed);
}

void CCOMIOSYS::ManagePort(CCOM& com) {
  ReapThread(com);
  if (com.Request == 0) return;

  // The command word is read first: the thread stores it last, so what it wrote before (state,
  // event) is seen as of that moment.
  const uint8_t command = com.Command.load(std::memory_order_acquire);
  const uint8_t state = com.State.load(std::memory_order_acquire);

  if (com.Request & 2) {
    if (state == kComClosed) {
      if (command == 1) {
        // An open is on its way to the thread: turn it into a close, so that the thread either
        // ends without opening or closes right after its open.
        uint8_t expected = 1;
        com.Command.compare_exchange_strong(expected, 2, std::memory_order_acq_rel);
        com.RequestTime = TickNow();
        com.Notify();
        return;
      }
      if (command != 0) return;  // the thread is finishing a close
      com.Request &= static_cast<uint8_t>(~2);
      // An open left in the request is a new one; an outcome of the old open must not end it.
      if (com.Request) com.Event.store(kComEventNone, std::memory_order_relaxed);
      return;
    }
    if (state == kComClosing) return;
    if (command != 2) {
      com.RequestTime = TickNow();
      com.Command.store(2, std::memory_order_release);
      com.Notify();
    }
    return;
  }

  // Open bit.
  const uint8_t event = com.Event.load(std::memory_order_acquire);
  if (event == kComEventOpenFailed || state == kComOpen) {
    com.Request = 0;
    return;
  }
  if (state == kComOpening || command == 1) {
    if (TickExpired(com.RequestTime, kOpenTimeoutMs)) {
      com.Event.store(kComEventOpenTimedOut, std::memory_order_relaxed);
      com.Command.store(2, std::memory_order_release);
      com.Notify();
      com.Request = 2;  // the port is closed again
    }
    return;
  }
  // A thread that is still there has finished its work and is ending; it is reaped and a new
  // one made on a later tick.
  if (com.ThreadHandle.joinable() || com.ThreadState.load(std::memory_order_acquire) != 0) return;
  // The thread sleeps on this event between its passes; without one it could not be woken.
  if (!com.Wake.Open()) {
    com.Event.store(kComEventNoThread, std::memory_order_relaxed);
    com.Request = 0;
    return;
  }

  // Everything the thread reads is written before it starts.
  char mode[20];
  std::snprintf(mode, sizeof mode, "%i,N,8,1", com.Baud);
  com.Mode = mode;
  com.Path = PortDevicePath(com.Port, Roots);
  com.RequestTime = TickNow();
  com.Event.store(kComEventNone, std::memory_order_relaxed);
  com.OpenError.store(0, std::memory_order_relaxed);
  com.Command.store(1, std::memory_order_relaxed);
  try {
    com.ThreadHandle = std::thread(&CCOM::ThreadProc, &com);
  } catch (const std::system_error&) {
    com.Command.store(0, std::memory_order_relaxed);
    com.Event.store(kComEventNoThread, std::memory_order_relaxed);
    com.Request = 0;
    return;
  }
  com.ThreadState.store(1, std::memory_order_release);  // last
  com.Notify();
}

// The listing is the port directory: the band devices and the port folder's links. A port
// folder that is missing or unreadable only means there are no links; the bands are still
// looked at one by one, so there is no whole list that could fail to be read, and no stand-in
// set of ports is marked present (COM1..COM29 would name ttyS devices that are not there).
int CCOMIOSYS::ScanPorts() {
  bool present[kComPortCount] = {};
  std::string names[kComPortCount];
  for (ListedPort& listed : ListPresentPorts(Roots)) {
    if (listed.Port < 1 || listed.Port >= kComPortCount) continue;  // COM0 is never present
    present[listed.Port] = true;
    names[listed.Port] = std::move(listed.Name);
  }
  int changed = 0;
  for (int n = 0; n < kComPortCount; ++n) {
    CCOM& com = Ports[n];
    const int flag = present[n] ? 1 : 0;
    // A port whose device changed is a change too: the COM menu shows the device.
    if (com.Present != flag || com.DeviceName != names[n]) changed = 1;
    com.Present = flag;
    com.DeviceName = std::move(names[n]);
  }
  return changed;
}
