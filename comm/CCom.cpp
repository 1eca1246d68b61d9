// The port thread: opens and configures the device, writes what it is handed, moves what
// arrives into the receive ring and closes the device again.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <string>

#include "comm/CCom.h"
#include "platform/core/ThreadName.h"

namespace {

constexpr int kWriteTimeoutMs = 100;  // the time a write may take, short writes included
constexpr int kOpenPassMs = 1;        // pass of an open port: poll() on the device
constexpr auto kIdlePass = std::chrono::milliseconds(50);  // pass of a thread without device

// The baud rate in a "%i,N,8,1" mode text; 0 when there is none.
int BaudOfMode(const std::string& mode) {
  int baud = 0;
  std::from_chars(mode.data(), mode.data() + mode.size(), baud);
  return baud;
}

}  // namespace

int CCOM::ThreadProc(CCOM* record) {
  if (!record) return 1;
  NameThisThread(("com" + std::to_string(record->Port)).c_str());
  record->Run();
  return 0;
}

void CCOM::Notify() {
  // Taking the lock orders the wake-up after any waiter's check of its condition.
  { std::lock_guard<std::mutex> lock(WakeLock); }
  Wake.notify_all();
}

void CCOM::Run() {
  const auto stopped = [this] { return Stop && Stop->load(std::memory_order_acquire) != 0; };
  while (!stopped()) {
    if (State.load(std::memory_order_relaxed) == kComOpen && Handle) {
      // Waiting for input is only useful while the ring has room; with a full ring the bytes
      // stay in the driver and the pass just waits for its 1 ms (or a hang-up).
      const int read = RxRead.load(std::memory_order_acquire);
      const int write = RxWrite.load(std::memory_order_relaxed);
      const bool room = (read - write - 1 + kComBufferSize) % kComBufferSize != 0;
      Handle->Wait(kOpenPassMs, room);
    } else {
      std::unique_lock<std::mutex> lock(WakeLock);
      Wake.wait_for(lock, kIdlePass, [&] {
        return stopped() || (ThreadState.load(std::memory_order_acquire) == 1 &&
                             Command.load(std::memory_order_acquire) != 0);
      });
    }
    if (stopped()) break;
    if (ThreadState.load(std::memory_order_acquire) != 1) continue;

    const uint8_t command = Command.load(std::memory_order_acquire);
    const uint8_t state = State.load(std::memory_order_relaxed);
    if (state == kComClosed) {
      if (command == 1) {
        if (!OpenDevice()) break;
      } else if (command == 2) {
        // Closed before the open was begun: nothing to close, the thread is not needed.
        Command.store(0, std::memory_order_release);
        break;
      }
    } else if (state == kComOpen && command == 2) {
      CloseDevice(kComEventNone);
      break;
    }

    if (State.load(std::memory_order_relaxed) != kComOpen) {
      // Nothing can be written without a device; the bytes are given back as sent.
      if (TxCount.load(std::memory_order_acquire) != 0) TxCount.store(0, std::memory_order_release);
      continue;
    }
    WritePending();
    if (!Handle->Gone()) ReadWaiting();
    if (Handle->Gone()) {
      CloseDevice(kComEventGone);
      break;
    }
  }
  ThreadState.store(2, std::memory_order_release);
}

bool CCOM::OpenDevice() {
  State.store(kComOpening, std::memory_order_release);
  std::unique_ptr<SerialDevice> device = NewTermiosSerialDevice();
  if (!device->Open(Path, BaudOfMode(Mode))) {
    OpenError.store(device->Error(), std::memory_order_relaxed);
    Event.store(kComEventOpenFailed, std::memory_order_release);
    State.store(kComClosed, std::memory_order_release);
    Command.store(0, std::memory_order_release);  // last: the manager reads the outcome after it
    return false;
  }
  Handle = std::move(device);
  // Bytes handed over while the port was closed (a probe pumping on after its device went
  // away) belong to no open of it: sent now they would go out ahead of this open's first frame,
  // perhaps at another rate to another protocol's probe.
  if (TxCount.load(std::memory_order_acquire) != 0) TxCount.store(0, std::memory_order_release);
  // Empty the ring by moving our own index only; the read index belongs to the receiver.
  RxWrite.store(RxRead.load(std::memory_order_acquire), std::memory_order_release);
  State.store(kComOpen, std::memory_order_release);
  // A close that the manager commanded while the device was being opened stays in the word
  // and is served on the next pass.
  uint8_t expected = 1;
  Command.compare_exchange_strong(expected, 0, std::memory_order_acq_rel);
  return true;
}

void CCOM::CloseDevice(uint8_t event) {
  State.store(kComClosing, std::memory_order_release);
  Handle->Close();
  Handle.reset();
  // Bytes handed over but not yet written are dropped with the device; left in the buffer they
  // would go out first at the next open, perhaps at another rate to another protocol's probe.
  if (TxCount.load(std::memory_order_acquire) != 0) TxCount.store(0, std::memory_order_release);
  if (event != kComEventNone) Event.store(event, std::memory_order_release);
  State.store(kComClosed, std::memory_order_release);
  Command.store(0, std::memory_order_release);
}

void CCOM::WritePending() {
  const int count = std::clamp(TxCount.load(std::memory_order_acquire), 0, kComBufferSize);
  if (count == 0) return;
  // Write continues a short write until the time-out; whatever is left then is dropped.
  if (Handle->Write(Tx, count, kWriteTimeoutMs) >= 0)
    Event.store(kComEventWritten, std::memory_order_release);
  TxCount.store(0, std::memory_order_release);
}

void CCOM::ReadWaiting() {
  int write = RxWrite.load(std::memory_order_relaxed);
  const int read = RxRead.load(std::memory_order_acquire);
  // The free space in two pieces: up to the end of the ring, then from its start up to the
  // read index. One byte stays free so that equal indices always mean empty.
  int first, second;
  if (write >= read) {
    first = kComBufferSize - write;
    second = read;
  } else {
    first = read - write;
    second = 0;
  }
  if (second > 0)
    --second;
  else
    --first;

  int wanted = std::min(Handle->Waiting(), first);
  if (wanted <= 0) return;
  int got = Handle->Read(Rx + write, wanted);
  if (got <= 0) return;
  write += got;
  if (write == kComBufferSize) write = 0;
  RxWrite.store(write, std::memory_order_release);
  Event.store(kComEventRead, std::memory_order_release);
  // The second piece starts at 0, so it is only filled once the first reached the ring's end.
  if (got < wanted || second == 0 || write != 0) return;

  wanted = std::min(Handle->Waiting(), second);
  if (wanted <= 0) return;
  got = Handle->Read(Rx, wanted);
  if (got <= 0) return;
  RxWrite.store(got, std::memory_order_release);
}
