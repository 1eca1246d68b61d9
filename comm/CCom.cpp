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
// While bytes keep coming, the next ones gather in the driver for one pass; for a frame whose
// length the receiver knows, for the time its rest takes on the line, up to a limit.
constexpr int kGatherMs = 1;
constexpr int kGatherLimitMs = 20;
constexpr int kNoTimeout = -1;

// The baud rate in a "%i,N,8,1" mode text; 0 when there is none.
int BaudOfMode(const std::string& mode) {
  int baud = 0;
  std::from_chars(mode.data(), mode.data() + mode.size(), baud);
  return baud;
}

// Bytes the ring can still take; one byte stays free so that equal indices always mean empty.
int FreeInRing(int read, int write) {
  return (read - write - 1 + 2 * kComBufferSize) % kComBufferSize;
}

}  // namespace

int CCOM::ThreadProc(CCOM* record) {
  if (!record) return 1;
  NameThisThread(("com" + std::to_string(record->Port)).c_str());
  record->Run();
  return 0;
}

void CCOM::Notify() {
  Wake.Signal();
}

void CCOM::HandOver(int count) {
  TxCount.store(count, std::memory_order_release);  // the bytes first, the count last
  Wake.Signal();
}

bool CCOM::TxBusy() {
  if (TxCount.load(std::memory_order_acquire) == 0) return false;
  // Pairs with TxFreed: the wish is stored before the count is looked at again, and the port
  // thread clears the count before it looks at the wish.
  TxWanted.store(true, std::memory_order_seq_cst);
  return TxCount.load(std::memory_order_seq_cst) != 0;
}

void CCOM::TxFreed() {
  TxCount.store(0, std::memory_order_seq_cst);
  if (TxWanted.load(std::memory_order_seq_cst) &&
      TxWanted.exchange(false, std::memory_order_seq_cst))
    TellListener();
}

void CCOM::Consumed(int read) {
  // Pairs with RoomInRing: both sides store their own word before they look at the other's
  // (sequentially consistent), so either the port thread sees the room or this side sees that
  // it waits for room and wakes it.
  RxRead.store(read, std::memory_order_seq_cst);
  if (RoomWanted.load(std::memory_order_seq_cst) &&
      RoomWanted.exchange(false, std::memory_order_seq_cst))
    Wake.Signal();
}

bool CCOM::RoomInRing() {
  const int write = RxWrite.load(std::memory_order_relaxed);
  if (FreeInRing(RxRead.load(std::memory_order_acquire), write) > 0) return true;
  RoomWanted.store(true, std::memory_order_seq_cst);
  if (FreeInRing(RxRead.load(std::memory_order_seq_cst), write) == 0) return false;
  RoomWanted.store(false, std::memory_order_relaxed);
  return true;
}

int CCOM::GatherMs() const {
  const int expected = RxExpected.load(std::memory_order_relaxed);
  if (expected <= 0 || openBaud_ <= 0) return kGatherMs;
  const int waiting = (RxWrite.load(std::memory_order_relaxed) -
                       RxRead.load(std::memory_order_acquire) + kComBufferSize) %
                      kComBufferSize;
  const int rest = expected - waiting;
  if (rest <= 0) return 0;  // the frame is in the ring
  // 10 bits a byte on the line, and one byte more for the time it takes to wake.
  const int ms = ((rest + 1) * 10 * 1000 + openBaud_ - 1) / openBaud_;
  return std::clamp(ms, kGatherMs, kGatherLimitMs);
}

void CCOM::TellListener() const {
  if (const WakeEvent* listener = Listener.load(std::memory_order_acquire)) listener->Signal();
}

void CCOM::Run() {
  const auto stopped = [this] { return Stop && Stop->load(std::memory_order_acquire) != 0; };
  bool input = false;  // bytes may be waiting in the driver
  while (!stopped()) {
    // The manager hands the thread its first command by storing ThreadState 1 last.
    if (ThreadState.load(std::memory_order_acquire) != 1) {
      Wake.Wait(kNoTimeout);
      continue;
    }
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
      if (TxCount.load(std::memory_order_acquire) != 0) TxFreed();
      Wake.Wait(kNoTimeout);
      continue;
    }
    WritePending();
    const int gather = input && !Handle->Gone() && ReadInput() > 0 ? GatherMs() : 0;
    if (Handle->Gone()) {
      CloseDevice(kComEventGone);
      break;
    }
    const bool room = RoomInRing();
    if (gather > 0 && room) {
      // A frame is coming in: the bytes after the ones just read gather in the driver and are
      // read together. A hang-up or a signal of the wake event ends the wait early.
      Handle->Wait(&Wake, false, gather);
      input = true;
    } else {
      // Sleeps until bytes arrive (while the ring has room), the device hangs up, or the wake
      // event is signalled: bytes or a command handed over, room made in the ring, a stop.
      input = (Handle->Wait(&Wake, room, kNoTimeout) & kSerialInput) != 0;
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
  openBaud_ = BaudOfMode(Mode);
  // Bytes handed over while the port was closed (a probe pumping on after its device went
  // away) belong to no open of it: sent now they would go out ahead of this open's first frame,
  // perhaps at another rate to another protocol's probe.
  if (TxCount.load(std::memory_order_acquire) != 0) TxCount.store(0, std::memory_order_release);
  // Empty the ring by moving our own index only; the read index belongs to the receiver.
  RoomWanted.store(false, std::memory_order_relaxed);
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
  TxFreed();
}

// Takes what the wait reported waiting, as far as the ring has room, without asking the driver
// how much there is: a read takes what is there.
int CCOM::ReadInput() {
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
  if (first <= 0) return 0;

  int got = Handle->Read(Rx + write, first);
  if (got <= 0) return 0;
  int total = got;
  write += got;
  if (write == kComBufferSize) write = 0;
  RxWrite.store(write, std::memory_order_release);
  Event.store(kComEventRead, std::memory_order_release);
  // The second piece starts at 0, so it is only filled once the first reached the ring's end.
  if (got == first && second > 0 && write == 0) {
    got = Handle->Read(Rx, second);
    if (got > 0) {
      RxWrite.store(got, std::memory_order_release);
      total += got;
    }
  }
  TellListener();
  return total;
}
