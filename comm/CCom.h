#pragma once
// One serial port record. The GUI thread asks for opens and closes through the request word; the
// port manager turns requests into commands for the port's own I/O thread, which opens,
// configures, writes, reads and closes the device. Every field that both threads touch is atomic
// and each hand-over writes its data first and the handing-over word last (Command before
// ThreadState, the bytes of Tx before TxCount, the bytes of Rx before RxWrite).
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/core/SerialDevice.h"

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
  // Wakes an idle port thread early when a command arrives or the owner stops.
  std::mutex WakeLock;
  std::condition_variable Wake;

  // The port thread: runs until the port is closed again, its open failed, the device went
  // away or the owner stops.
  void Run();
  static int ThreadProc(CCOM* record);
  void Notify();

 private:
  bool OpenDevice();
  void CloseDevice(uint8_t event);
  void WritePending();
  void ReadWaiting();
};
