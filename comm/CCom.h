#pragma once
// One serial port record. The GUI thread asks for opens and closes through the request word; the
// port manager turns requests into commands for the port's own I/O thread, which opens,
// configures, writes, reads and closes the device. Every field that both threads touch is atomic
// and each hand-over writes its data first and the handing-over word last (Command before
// ThreadState, the bytes of Tx before TxCount, the bytes of Rx before RxWrite).
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

constexpr int kComBufferSize = 330;  // transmit buffer and receive ring

// Port states, written only by the port thread.
enum : uint8_t { kComClosed = 0, kComOpening = 16, kComOpen = 32, kComClosing = 48 };
// Events.
enum : uint8_t {
  kComEventNone = 0,
  kComEventOpenFailed = 1,
  kComEventOpenTimedOut = 2,
  kComEventNoThread = 3,
  kComEventWritten = 16,
  kComEventRead = 32
};

struct CCOM {
  uint8_t Port = 0;    // the port number n (0..255)
  std::string Path;    // the device this port opens, resolved when the open is commanded
  std::string Mode;    // "%i,N,8,1" with the baud rate of the open
  std::atomic<uint8_t> State{kComClosed};
  std::atomic<uint8_t> Event{kComEventNone};
  int Baud = 115200;   // baud rate of the next open
  int Present = 0;     // 1 when the last scan listed the port
  int Excluded = 0;    // the device search skips the port while set
  std::atomic<uint8_t> ThreadState{0};  // 0 no thread, 1 running, 2 ended
  uint8_t Request = 0;                  // GUI: 1 open, 2 close, 3 close then open
  std::atomic<uint8_t> Command{0};      // manager -> thread: 0 none, 1 open, 2 close
  int RequestTime = 0;                  // TickMs when the current command was issued

  uint8_t Tx[kComBufferSize] = {};
  std::atomic<int> TxCount{0};  // bytes in Tx; 0 means the buffer is free
  uint8_t Rx[kComBufferSize] = {};
  std::atomic<int> RxRead{0};   // advanced only by the frame receiver
  std::atomic<int> RxWrite{0};  // advanced only by the port thread
};
