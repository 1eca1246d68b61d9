#include "comm/CComFrame.h"

#include <algorithm>
#include <cstring>

#include "comm/FrameCheck.h"
#include "foundation/TickClock.h"

CCOMFRAME::CCOMFRAME(const CCOMFRAME& other) {
  *this = other;
}

CCOMFRAME& CCOMFRAME::operator=(const CCOMFRAME& other) {
  if (this == &other) return *this;
  Protocol = other.Protocol;
  Check = other.Check;
  CapturedCheck = other.CapturedCheck;
  LastByteTime = other.LastByteTime;
  GapLimit = other.GapLimit;
  FrameLength = other.FrameLength;
  RxPos = other.RxPos;
  CheckMode = other.CheckMode;
  std::memcpy(Rx, other.Rx, sizeof Rx);
  TxLength = other.TxLength;
  std::memcpy(Tx, other.Tx, sizeof Tx);
  TxRemaining = other.TxRemaining;
  TxNext = other.TxNext ? Tx + (other.TxNext - other.Tx) : nullptr;
  return *this;
}

void CCOMFRAME::Init() {
  Protocol = kProtocolNone;
  Clear();
}

void CCOMFRAME::Clear() {
  RxPos = 0;
  Check = 0;
  LastByteTime = 0;
  GapLimit = 0;
  FrameLength = 0;
  TxLength = 0;
  TxNext = nullptr;
  TxRemaining = 0;
}

void CCOMFRAME::SetProtocol(int protocol, int gap) {
  Clear();
  if (protocol == kProtocolNone) {
    // frame length stays 0
  } else if (IsWcomProtocol(protocol)) {
    FrameLength = kWcomOverhead;
  } else if (IsIgnProtocol(protocol)) {
    FrameLength = IgnDataLength(protocol) + kIgnOverhead;
  } else {
    return;
  }
  Protocol = protocol;
  GapLimit = gap;
}

int CCOMFRAME::Receive(CCOM& com) {
  int read = com.RxRead.load(std::memory_order_relaxed);
  // The indices are always inside the ring; one that is not would make us read past it.
  if (read < 0 || read >= kComBufferSize) read = 0;
  for (;;) {
    const int write = com.RxWrite.load(std::memory_order_acquire);
    if (write < 0 || write >= kComBufferSize || read == write) break;
    const uint8_t byte = com.Rx[read];
    read = (read + 1 == kComBufferSize) ? 0 : read + 1;

    const uint32_t now = TickNow();
    if (now - LastByteTime > static_cast<uint32_t>(GapLimit) && RxPos > 0) RxPos = 0;
    LastByteTime = now;

    int result = 0;
    if (Protocol == kProtocolNone) {
      com.Consumed(write);
      return 0;
    } else if (IsWcomProtocol(Protocol)) {
      result = ReceiveWcom(byte);
    } else if (IsIgnProtocol(Protocol)) {
      result = ReceiveIgn(byte);
    }
    com.Consumed(read);
    if (result == 1) return 1;
    if (result < 0) return 0;  // a bad frame ends the call; the rest waits for the next one
  }
  com.Consumed(read);
  return 0;
}

int CCOMFRAME::ReceiveWcom(uint8_t byte) {
  if (RxPos >= kWcomMaxFrame) RxPos = 0;
  const int offset = RxPos;
  Rx[RxPos++] = byte;
  if (CheckMode == 0)
    Check = WcomCrcStep(Check, byte);
  else if (CheckMode == 1)
    Check = WcomSumStep(Check, byte, offset);

  if (RxPos < 8) return 0;
  if (RxPos == 8) {
    const bool sync = std::memcmp(Rx, kWcomSync, sizeof kWcomSync) == 0;
    const uint8_t nibble = Rx[7] & 0xF0;
    if (sync && nibble == kWcomKindCrc) {
      CheckMode = 0;
      Check = WcomCrcStep(kWcomCrcAfterSync, Rx[7]);
    } else if (sync && nibble == kWcomKindSum) {
      CheckMode = 1;
      Check = static_cast<uint16_t>(kWcomSumAfterSync + 256 * Rx[7]);
    } else {
      // Not a header: slide the window on by one byte, so noise of any length is passed over.
      CheckMode = 255;
      std::memmove(Rx, Rx + 1, 7);
      RxPos = 7;
    }
    return 0;
  }
  if (RxPos < kWcomHeaderSize) return 0;

  FrameLength = (Rx[12] | (Rx[13] << 8)) + kWcomOverhead;
  if (RxPos == FrameLength - 2) CapturedCheck = Check;
  if (RxPos != FrameLength) return 0;

  bool good;
  if (CheckMode == 0)
    good = CapturedCheck == (Rx[RxPos - 2] | (Rx[RxPos - 1] << 8));
  else
    good = Check == 0xFFFF;
  RxPos = 0;
  if (!good) return -1;

  const int command = Rx[8] | (Rx[9] << 8);
  if (command == kWcomShortReply || command == kWcomShortReply2) {
    // Short form: the real command travels in the address field and a value of up to two bytes
    // in the data; deliver it as an ordinary reply without data.
    Rx[7] = static_cast<uint8_t>((Rx[7] & 0xF0) |
                                 (command == kWcomShortReply ? kWcomKindReply : kWcomKindReply2));
    Rx[8] = Rx[10];
    Rx[9] = Rx[11];
    int address = 0;
    int length = Rx[12] | (Rx[13] << 8);
    if (length == 1) {
      address = Rx[14];
      length = 0;
    } else if (length == 2) {
      address = Rx[14] | (Rx[15] << 8);
      length = 0;
    }
    Rx[10] = static_cast<uint8_t>(address);
    Rx[11] = static_cast<uint8_t>(address >> 8);
    Rx[12] = static_cast<uint8_t>(length);
    Rx[13] = static_cast<uint8_t>(length >> 8);
  }
  return 1;
}

int CCOMFRAME::ReceiveIgn(uint8_t byte) {
  if (FrameLength <= 0 || FrameLength > kIgnMaxFrame) return 0;
  if (RxPos >= FrameLength) RxPos = 0;
  if (RxPos == 0) {
    Check = 0xFF;
    if ((byte & kIgnReplyBit) == 0) return 0;  // a frame starts only with a reply command
  }
  Check ^= byte;
  Rx[RxPos++] = byte;
  if (RxPos == FrameLength && Check == 0) {
    RxPos = 0;
    return 1;
  }
  return 0;
}

void CCOMFRAME::Pump(CCOM& com) {
  if (TxNext == nullptr) {
    TxNext = Tx;
    TxRemaining = std::clamp(TxLength, 0, static_cast<int>(sizeof Tx));
  }
  if (TxRemaining <= 0 || com.TxBusy()) return;
  const int k = std::min(TxRemaining, kComBufferSize);
  std::memcpy(com.Tx, TxNext, k);
  TxNext += k;
  TxRemaining -= k;
  // A frame longer than the buffer: the next piece goes once this one is written.
  if (TxRemaining > 0) com.TxWanted.store(true, std::memory_order_relaxed);
  com.HandOver(k);
}

int CCOMFRAME::BytesToFrameEnd() const {
  int left = 1;
  if (IsWcomProtocol(Protocol))
    left = (RxPos < kWcomHeaderSize ? kWcomOverhead : FrameLength) - RxPos;
  else if (IsIgnProtocol(Protocol))
    left = RxPos < FrameLength ? FrameLength - RxPos : FrameLength;  // a full one starts anew
  return std::max(left, 1);
}
