#pragma once
// A serial device as the port threads see it: open at a speed, write with a time-out, read what
// is waiting, flush and close, sleep until there is something to do, and notice when the device
// went away. The program uses the termios device below; every method is pure virtual so that
// another implementation has to provide each operation rather than inherit a silent success.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/WakeEvent.h"

// What ended SerialDevice::Wait.
enum : int { kSerialInput = 1, kSerialWoken = 2 };

class SerialDevice {
 public:
  virtual ~SerialDevice() = default;

  // Opens `path` exclusively, raw 8N1 at `baud`. False on failure; Error() then holds the errno
  // and the device stays closed.
  virtual bool Open(const std::string& path, int baud) = 0;
  virtual bool IsOpen() const = 0;

  // Writes `count` bytes. A short write is continued until all bytes are out or `timeoutMs` has
  // passed. Returns the number of bytes written, or -1 when the first write failed.
  virtual int Write(const uint8_t* data, int count, int timeoutMs) = 0;

  // Sleeps until input is waiting (only when `forInput`; a full receive ring takes none), the
  // device hangs up, `wake` is signalled, or `timeoutMs` passed (-1: no time-out). Returns the
  // kSerialInput and kSerialWoken bits of what ended it; a signal is taken back. A hang-up
  // marks the device as gone.
  virtual int Wait(const WakeEvent* wake, bool forInput, int timeoutMs) = 0;

  // Reads up to `count` of the waiting bytes without blocking. Returns the number read (0 when
  // nothing was waiting), or -1 on an error.
  virtual int Read(uint8_t* data, int count) = 0;

  // True once the device reported EIO or a hang-up: it was unplugged or its other end closed.
  virtual bool Gone() const = 0;

  // errno of the last failed operation (0 when none failed).
  virtual int Error() const = 0;

  // Throws away what is still queued in both directions and closes the device.
  virtual void Close() = 0;
};

// The POSIX termios implementation.
std::unique_ptr<SerialDevice> NewTermiosSerialDevice();

// True for the speeds the termios device can set.
bool IsSupportedBaud(int baud);

// The text shown to the user when `path` could not be opened with errno `err`.
std::string SerialOpenErrorText(int err, const std::string& path);
