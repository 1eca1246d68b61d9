#pragma once
// One serial port record. The GUI thread asks for opens and closes through the request word; the
// port manager turns requests into commands for the port's own I/O thread, which opens,
// configures, writes, reads and closes the device. Every field that both threads touch is atomic
// and each hand-over writes its data first and the handing-over word last (Command before
// ThreadState, the bytes of Tx before TxCount, the bytes of Rx before RxWrite).
//
// The port thread sleeps in one poll() on its device and its wake event until there is work:
// bytes arriving, bytes or a command handed over (HandOver, Notify), room made in a full
// receive ring (Consumed), a stop. While the ring is full it does not wait for input; it says
// so in RoomWanted, and the receiver that makes room wakes it. While a frame is coming in it
// lets its bytes gather in the driver and reads them together, rather than waking for each.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "platform/core/SerialDevice.h"
#include "platform/core/WakeEvent.h"

constexpr int kComBufferSize = 330;  // transmit buffer and receive ring

// Port states, written only by the port thread.
enum : uint8_t { kComClosed = 0, kComOpening = 16, kComOpen = 32, kComClosing = 48 };
// Events.
enum : uint8_t {
  kComEventNone = 0,
  kComEventOpenFailed = 1,
  kComEventOpenTimedOut = 2,
  kComEventNoThread = 3,
  kComEventGone = 4,  // the device went away (unplugged, other end closed); the port closed
  kComEventWritten = 16,
  kComEventRead = 32
};

struct CCOM {
  // Written by the GUI thread. Path and Mode are set before the port thread is created and only
  // read by that thread, so the thread's start hands them over.
  uint8_t Port = 0;  // the port number n (0..255)
  std::string Path;  // the device this port opens, resolved when the open is commanded
  std::string Mode;  // "%i,N,8,1" with the baud rate of the open; the thread opens at it
  std::atomic<uint8_t> State{kComClosed};
  std::atomic<uint8_t> Event{kComEventNone};
  int Baud = 115200;       // baud rate of the next open
  int Present = 0;         // 1 when the last scan listed the port
  int Excluded = 0;        // the device search skips the port while set
  std::string DeviceName;  // shown beside the number in the COM menu ("ttyUSB0"); "" unlisted
  std::atomic<int> OpenError{0};  // errno of the last failed open, written before Event 1

  std::thread ThreadHandle;              // the port thread; not joinable when there is none
  std::unique_ptr<SerialDevice> Handle;  // the open device; touched only by the port thread
  std::atomic<uint8_t> ThreadState{0};   // 0 no thread, 1 thread running, 2 thread has ended
  uint8_t Request = 0;                   // GUI: 1 open, 2 close, 3 close then open
  std::atomic<uint8_t> Command{0};       // manager -> thread: 0 none, 1 open, 2 close
  uint32_t RequestTime = 0;              // TickMs when the current command was issued

  uint8_t Tx[kComBufferSize] = {};
  std::atomic<int> TxCount{0};  // bytes in Tx; 0 means the buffer is free
  uint8_t Rx[kComBufferSize] = {};
  std::atomic<int> RxRead{0};   // advanced only by the frame receiver
  std::atomic<int> RxWrite{0};  // advanced only by the port thread

  // The owner's stop flag; a thread ends at its next pass once it is set.
  const std::atomic<int>* Stop = nullptr;
  // Wakes the port thread. Opened by the manager before the record's first thread is made.
  WakeEvent Wake;
  // Set by the port thread while the ring is full and it waits for room.
  std::atomic<bool> RoomWanted{false};
  // Signalled by the port thread whenever bytes came into the ring, and when the transmit buffer
  // became free while TxWanted was set: the job thread, while this is the connected port. Null:
  // nobody is told.
  std::atomic<const WakeEvent*> Listener{nullptr};
  // Set by a pump that has more to hand over than the buffer takes, or found it busy.
  std::atomic<bool> TxWanted{false};
  // The bytes that the frame the listener waits for still lacks; 0 when it waits for none. It
  // only tells the port thread how long a frame that has begun to arrive will take.
  std::atomic<int> RxExpected{0};

  // The port thread: runs until the port is closed again, its open failed, the device went
  // away or the owner stops.
  void Run();
  static int ThreadProc(CCOM* record);
  // Wakes the port thread: a command was given or the owner stops.
  void Notify();
  // Hands `count` bytes of Tx to the port thread (bytes first, the count last) and wakes it.
  void HandOver(int count);
  // True while Tx holds bytes not yet written; the listener is then told once it is free.
  bool TxBusy();
  // The receiver has taken the ring up to `read`: stores the read index and wakes the port
  // thread when it waits for room.
  void Consumed(int read);

 private:
  bool OpenDevice();
  void CloseDevice(uint8_t event);
  void WritePending();
  // True when the ring has room; otherwise RoomWanted is left set for the receiver to see.
  bool RoomInRing();
  // Moves what waits in the driver into the ring; the number of bytes moved.
  int ReadInput();
  // How long the bytes after the ones just read are left to gather; 0 when none are expected.
  int GatherMs() const;
  void TellListener() const;
  // Tx is free again: the count cleared, and the listener told when it waits for that.
  void TxFreed();

  int openBaud_ = 0;  // the line speed of the open device
};
