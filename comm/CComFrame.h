#pragma once
// The frame codec record: one per search probe and one for the connected unit. It cuts frames
// whose check holds out of a port's receive ring, byte by byte as they arrive, and hands a built
// frame to the port's transmit buffer piece by piece.
#include <cstdint>

#include "comm/CCom.h"
#include "comm/FrameProtocol.h"

struct CCOMFRAME {
  int Protocol = kProtocolNone;
  uint16_t Check = 0;              // running check of the frame being received
  uint16_t CapturedCheck = 0;      // CRC register when the data of a W frame ended
  uint32_t LastByteTime = 0;       // TickMs of the last received byte
  int GapLimit = 0;                // longest pause inside a frame, in tick-ms
  int FrameLength = 0;             // W: from the length field; IGN: fixed
  int RxPos = 0;                   // bytes of the current frame received so far
  int CheckMode = 255;             // W only: 0 CRC, 1 word sum, 255 header not matched
  uint8_t Rx[kWcomMaxFrame] = {};  // the frame being received; an accepted frame from offset 0
  int TxLength = 0;                // bytes of Tx to send
  uint8_t Tx[kWcomMaxFrame] = {};  // the frame to send
  int TxRemaining = 0;             // bytes not yet handed to the port
  uint8_t* TxNext = nullptr;       // next byte to hand over; null: start again at the next pump

  CCOMFRAME() = default;
  // The search copies a whole probe record into the connected one; the copy's TxNext must point
  // into its own Tx, never into the record it was copied from.
  CCOMFRAME(const CCOMFRAME& other);
  CCOMFRAME& operator=(const CCOMFRAME& other);

  void Init();
  // Forgets the frame in progress on both sides; the protocol and the check mode stay.
  void Clear();
  // Clear, then the frame length and gap limit of the protocol. An unknown number only clears.
  void SetProtocol(int protocol, int gap);
  // Consumes bytes of the port's receive ring until a frame is accepted (1) or the ring is
  // empty (0). Runs on the one thread that owns this codec; advances only com.RxRead.
  int Receive(CCOM& com);
  // Hands the next piece of Tx (at most one transmit buffer) to the port once its buffer is free.
  void Pump(CCOM& com);
  // The fewest further bytes after which Receive could accept a frame (at least 1): the rest of
  // the frame under way, or a shortest frame of the protocol.
  int BytesToFrameEnd() const;

 private:
  int ReceiveWcom(uint8_t byte);  // 1 accepted, 0 not yet, -1 a bad frame was dropped
  int ReceiveIgn(uint8_t byte);   // 1 accepted, 0 not yet
};
