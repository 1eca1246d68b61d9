/*
 * Looks for the unit with three probes that advance a little on each timer tick. Step lets the
 * port manager act on earlier requests, then takes each probe through opening a port, sending an
 * identification request, listening, and connecting or moving on to the next table row or port.
 * State and Time carry a probe from tick to tick; the probes share Ports and AutoPort, and
 * HeldByProbe keeps a new choice off a port in use. A matching reply is copied into Connected, and
 * probing rests while ConnectedPort is set. The parse functions turn accepted replies into name,
 * type and frame size.
 */
#include "comm/CComSearch.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "comm/DeviceTable.h"
#include "comm/FrameBuild.h"
#include "comm/ProtocolTable.h"
#include "foundation/TickClock.h"
#include "platform/core/SerialDevice.h"

namespace {

// Shorter than the manager's own 5000 ms open limit, so a probe gives up first; its ClosePort then
// replaces the open that is still pending.
constexpr uint32_t kOpenLimitMs = 600;
constexpr uint32_t kCloseWaitMs = 300;
constexpr int kNameSize = sizeof(CCOMSLOT::Name);

// A unit's name goes into trilingual message texts shown to the user: anything but printable
// ASCII (and the '#' that separates the languages) becomes '?', and the copy is bounded.
void CopyUnitName(char* target, int targetSize, const uint8_t* source, int length) {
  int n = 0;
  for (; n < length && n < targetSize - 1; ++n) {
    const uint8_t c = source[n];
    target[n] = (c >= 0x20 && c < 0x7F && c != '#') ? static_cast<char>(c) : '?';
  }
  target[n] = '\0';
}

// The Request test matters when the baud rate changes: the port may still be open at the old rate
// while a close and reopen is queued, and must not count as open yet.
bool PortOpen(const CCOM& com) {
  return com.Request == 0 && com.State.load(std::memory_order_acquire) == kComOpen;
}

bool PortClosed(const CCOM& com) {
  return com.Request == 0 && com.State.load(std::memory_order_acquire) == kComClosed;
}

}  // namespace

void CCOMSLOT::Reset() {
  Port = 0;
  Row = 0;
  Time = 0;
  State = kProbeIdle;
  Hw = 0;
  Type = 0;
  std::memset(Name, 0, sizeof Name);
  FrameSize = 0;
  Overhead = 0;
  Frame.Init();
}

CCOMSEARCH::CCOMSEARCH() {
  Connected.Frame.Init();
  for (CCOMSLOT& slot : Slots) slot.Reset();
  LinkEnabled = 1;
}

// Packs two bytes into one number: types 109 and 3 give 109 + 3 * 256 = 877. BuildIgn later splits
// it over the last two data bytes.
int CCOMSEARCH::RequestValue() const {
  return static_cast<int>((ExpectedType[0] & 0xFF) | ((ExpectedType[1] & 0xFF) << 8));
}

// The settings and the COM menu write these; a value from a damaged settings file must not
// index the port table.
void CCOMSEARCH::KeepSettingsInRange() {
  if (RequestedPort < -1 || RequestedPort >= kComPortCount) RequestedPort = 0;
  if (AutoPort < 1 || AutoPort >= kComPortCount) AutoPort = 1;
}

// Manage runs even with a unit connected or the link released, because the ports' open and close
// requests advance only there. Probing waits for the first scan, since ChoosePort relies on the
// Present flags it sets.
void CCOMSEARCH::Step() {
  Manage();
  KeepSettingsInRange();
  if (!Scanned || ConnectedPort != 0 || LinkEnabled == 0) return;

  if (RequestedPort == -1) {
    for (CCOMSLOT& slot : Slots) {
      if (slot.Port != 0) ClosePort(slot.Port);
      slot.Port = 0;
      slot.State = kProbeIdle;
    }
    return;
  }
  for (int i = 0; i < kSearchProbes; ++i) {
    StepProbe(i);
    // ConnectProbe has just emptied all probes; stepping the rest would open ports again beside
    // the connected one.
    if (ConnectedPort != 0) return;
  }
}

void CCOMSEARCH::DropPort(CCOMSLOT& slot) {
  if (slot.Port != 0) ClosePort(slot.Port);
  slot.Port = 0;
  slot.State = kProbeCloseWait;
  slot.Time = TickNow();
}

// Call it with a real port number only: probes without a port store 0, so asking for 0 finds them.
bool CCOMSEARCH::HeldByProbe(int port) const {
  for (const CCOMSLOT& slot : Slots)
    if (slot.Port == port) return true;
  return false;
}

// SetProtocol comes first because it clears the codec; the request is then built straight into Tx.
// The null TxNext makes Pump start at the first byte.
void CCOMSEARCH::SendIdentify(CCOMSLOT& slot) {
  const ProtocolRow& row = ProtocolTable[slot.Row];
  CCOMFRAME& f = slot.Frame;
  f.SetProtocol(row.Protocol, row.Timeout);
  int length = 0;
  if (IsWcomProtocol(row.Protocol)) {
    const uint32_t flags = row.Protocol == kProtocolWcoms ? kWcomFlagSum : 0;
    length = BuildWcomFrame(f.Tx, kWcomCmdIdentify | flags, 0, 0, nullptr);
  } else {
    length = BuildIgnFrame(row.Protocol, f.Tx, kIgnCmdStatus, 0, nullptr, RequestValue());
  }
  f.TxLength = length;
  f.TxNext = nullptr;
  f.Pump(Ports[slot.Port]);
  slot.State = kProbeSent;
  slot.Time = TickNow();
}

// Decides what an accepted frame means for the probe. A frame that is no identification leaves
// State alone, so the probe goes on listening until its time-out.
void CCOMSEARCH::TakeReply(CCOMSLOT& slot) {
  CCOMFRAME& f = slot.Frame;
  if (f.FrameLength == f.TxLength && std::memcmp(f.Rx, f.Tx, f.TxLength) == 0) {
    slot.State = kProbePortFailed;  // our own request came back: a loop-back
    return;
  }
  if (IsIgnProtocol(f.Protocol)) {
    if (f.Rx[0] != 0xB0) return;
    slot.Hw = -1;
    slot.Overhead = kIgnOverhead;
    ParseIgnIdentify(f.Protocol, f.Rx, &slot.Type, &slot.FrameSize, slot.Name, sizeof slot.Name);
  } else {
    // Command in bytes 8 and 9, low byte first; the low half of byte 7 tells a reply from a
    // request.
    const int command = f.Rx[8] | (f.Rx[9] << 8);
    if ((f.Rx[7] & 0x0F) != kWcomKindReply || command != kWcomCmdIdentify) return;
    if (!ParseWcomIdentify(f.Rx, &slot)) {
      slot.State = kProbePortFailed;
      return;
    }
  }
  slot.State = kProbeIdentified;
  slot.Time = TickNow();
}

// The port number and the whole slot are copied before the loop, which resets the winner too. The
// winner's port is left open for the connection, while the other probes' ports are closed.
void CCOMSEARCH::ConnectProbe(int index) {
  const int port = Slots[index].Port;
  Connected = Slots[index];
  for (int i = 0; i < kSearchProbes; ++i) {
    if (i != index && Slots[i].Port != 0) ClosePort(Slots[i].Port);
    Slots[i].Reset();
  }
  Changed = 1;
  // A later automatic search tries this port first.
  AutoPort = port;
  LinkEnabled = 1;
  ConnectedPort = port;
  if (Messages) {
    char text[256];
    const char* n = Connected.Name;
    std::snprintf(text, sizeof text, "###%s connected##%s verbunden##%s připojen", n, n, n);
    Messages->ShowSlotMessage(1, text, -1, clBlack, clWhite, 100);
  }
}

void CCOMSEARCH::ShowUnmatched(const CCOMSLOT& slot) {
  if (!Messages) return;
  char text[320];
  const char* n = slot.Name;
  const int p = slot.Port;
  std::snprintf(text, sizeof text,
                "###COM %i:%s (unmatched)##COM %i:%s verbunden (unübertroffen)##COM %i:%s "
                "připojen (nekompatibilní)",
                p, n, p, n, p, n);
  Messages->ShowSlotMessage(1, text, 6000, clBlack, clRed, 10);
}

// Runs while the probe is still opening, before DropPort, since ClosePort can clear the event read
// here. The port is marked as reported even when Messages is null.
void CCOMSEARCH::ReportOpenDenied(const CCOMSLOT& slot) {
  const CCOM& com = Ports[slot.Port];
  if (com.Event.load(std::memory_order_acquire) != kComEventOpenFailed) return;
  const int err = com.OpenError.load(std::memory_order_relaxed);
  if (err != EACCES && err != EPERM) return;
  if (OpenDeniedShown[slot.Port]) return;
  OpenDeniedShown[slot.Port] = 1;
  if (!Messages) return;
  // The text is the same in every language; a '#' in the device path must not split it.
  std::string text = SerialOpenErrorText(err, com.Path);
  std::replace(text.begin(), text.end(), '#', '?');
  Messages->ShowSlotMessage(1, text.c_str(), -1, clBlack, clRed, 10);
}

// The numbered stages run in order, and a state set by one is picked up by the later ones in the
// same call, so a failed probe can go on to its next row within one tick.
void CCOMSEARCH::StepProbe(int index) {
  CCOMSLOT& slot = Slots[index];
  const int noted = slot.Port;

  // 1. Close wait.
  if (slot.State == kProbeCloseWait) {
    if (TickExpired(slot.Time, kCloseWaitMs)) {
      slot.Port = 0;
      slot.State = kProbeIdle;
    } else if (PortClosed(Ports[noted])) {
      slot.State = kProbeIdle;  // keeps a port it closed to change the baud rate
    }
  }
  // 2. A fixed port is wanted and this probe holds another one. Only probe 0 searches a fixed
  // port, so probes 1 and 2 give up whatever they hold, the fixed port too: left to them it
  // would be probed twice at once, the two probes taking each other's replies.
  if (RequestedPort > 0 && slot.Port != 0 && (slot.Port != RequestedPort || index != 0))
    DropPort(slot);

  // 3. Opening.
  if (slot.State == kProbeOpening) {
    if (PortOpen(Ports[slot.Port])) {
      SendIdentify(slot);
    } else {
      ReportOpenDenied(slot);
      // A refused open also waits out this limit before the port is dropped.
      if (TickExpired(slot.Time, kOpenLimitMs)) slot.State = kProbePortFailed;
    }
  }
  // 4. No reply within the row's time-out.
  if (slot.State == kProbeSent || slot.State == kProbeSentAgain) {
    const uint32_t timeout = static_cast<uint32_t>(ProtocolTable[slot.Row].Timeout);
    if (TickExpired(slot.Time, timeout)) {
      // The first time-out repeats the request, the second gives up the row: with a Timeout of
      // 200, after about 400 ms.
      if (slot.State == kProbeSent) {
        // A request handed over completely goes out again from its start at the next pump.
        if (slot.Frame.TxRemaining == 0) slot.Frame.TxNext = nullptr;
        slot.State = kProbeSentAgain;
        slot.Time = TickNow();
      } else {
        slot.State = kProbeProtocolFailed;
      }
    }
  }
  // 5. Pump and receive.
  if (slot.State == kProbeSent || slot.State == kProbeSentAgain) {
    CCOM& com = Ports[slot.Port];
    slot.Frame.Pump(com);
    // State is tested again before each Receive because TakeReply may end the listening; bytes
    // after that frame stay in the ring.
    while ((slot.State == kProbeSent || slot.State == kProbeSentAgain) &&
           slot.Frame.Receive(com) == 1)
      TakeReply(slot);
  }
  // 6. Identified.
  if (slot.State == kProbeIdentified) {
    if (slot.Type == static_cast<int>(ExpectedType[0])) {
      ConnectProbe(index);
      return;
    }
    ShowUnmatched(slot);
    slot.State = kProbePortFailed;
  }
  // 7. Port failed.
  if (slot.State == kProbePortFailed) DropPort(slot);
  // 8. Protocol failed: the next row on the open port when its baud rate is the same.
  if (slot.State == kProbeProtocolFailed) {
    // Row + 1 is a valid index: stage 10 lets no row at or beyond the table's last one be used.
    const ProtocolRow& next = ProtocolTable[slot.Row + 1];
    if (slot.Port != 0 && next.Protocol != kProtocolNone &&
        next.Baud == ProtocolTable[slot.Row].Baud) {
      // Idle with a port still held means "next row" to stage 10.
      slot.State = kProbeIdle;
    } else {
      // The slot keeps its port number during the close, so no other probe takes it, and stage 10
      // goes on with the next row once it is closed.
      if (slot.Port != 0) ClosePort(slot.Port);
      slot.State = kProbeCloseWait;
      slot.Time = TickNow();
    }
  }
  // 9.
  if (slot.State != kProbeIdle) return;

  // 10. The next row on the port held.
  if (slot.Port != 0) {
    ++slot.Row;
    // When the rows run out the port is merely forgotten; stage 8 has already asked for its close.
    if (slot.Row >= kProtocolTableRows - 1 || ProtocolTable[slot.Row].Protocol == kProtocolNone)
      slot.Port = 0;
  }
  // 11. A port for a probe without one.
  if (slot.Port == 0) {
    if (!ChoosePort(slot, index)) return;
    slot.Row = 0;
  }
  // 12.
  const ProtocolRow& row = ProtocolTable[slot.Row];
  slot.Frame.SetProtocol(row.Protocol, row.Timeout);
  slot.Time = TickNow();
  slot.State = kProbeOpening;
  if (PortOpen(Ports[slot.Port])) {
    // Recurses one level: the nested call finds the port open and sends, so it does not come back
    // here in the opening state.
    StepProbe(index);  // the request goes out in this step
    return;
  }
  OpenPort(slot.Port, row.Baud);
}

// A fixed port is taken without looking at Present or Excluded; the automatic search tests both.
bool CCOMSEARCH::ChoosePort(CCOMSLOT& slot, int index) {
  if (RequestedPort > 0) {
    if (index != 0 || HeldByProbe(RequestedPort)) return false;
    slot.Port = RequestedPort;
    return true;
  }
  // Goes round 1..255 from AutoPort and leaves AutoPort one past the port taken, so the next probe
  // starts further on. With AutoPort 254 and COM254 held, it tries 255, then 1.
  int candidate = AutoPort;
  for (int i = 0; i < kComPortCount; ++i) {
    if (candidate >= 1 && candidate < kComPortCount) {
      const CCOM& com = Ports[candidate];
      if (com.Present && !com.Excluded && !HeldByProbe(candidate)) {
        slot.Port = candidate;
        AutoPort = candidate >= kComPortCount - 1 ? 1 : candidate + 1;
        return true;
      }
    }
    candidate = candidate >= kComPortCount - 1 ? 1 : candidate + 1;
  }
  return false;
}

// A wrong first byte returns before any output is written; an unknown protocol returns 0 too, but
// fills in placeholder values.
int ParseIgnIdentify(int protocol, const uint8_t* frame, int* type, int* frameSize, char* name,
                     size_t nameSize) {
  if (frame[0] != 0xB0) return 0;
  int t = -1;
  int size = 52;
  switch (protocol) {
    case kProtocolIgn50:
    case kProtocolIgn100:
    case kProtocolIgn150:
      size = IgnDataLength(protocol) + kIgnOverhead;
      // The type is the last data byte here, so at most 255; IGN 300 carries two bytes.
      t = frame[IgnDataLength(protocol)];
      break;
    case kProtocolIgn300:
      size = IgnDataLength(protocol) + kIgnOverhead;
      t = GetU16BE(frame, 1);
      break;
    default:
      *frameSize = 52;
      *type = -1;
      if (nameSize) std::snprintf(name, nameSize, "%s", "Varnholt (unknown)");
      return 0;
  }
  *type = t;
  *frameSize = size;
  if (nameSize) {
    if (const DeviceRow* row = FindDevice(t))
      std::snprintf(name, nameSize, "%.31s v%i", row->Name, t);
    else
      std::snprintf(name, nameSize, "Varnholt %i", t);
  }
  return 1;
}

// The data is a name ended by a zero byte, then frame size, hardware version and type as 16-bit
// values, low byte first.
int ParseWcomIdentify(const uint8_t* frame, CCOMSLOT* slot) {
  const int length = std::min(frame[12] | (frame[13] << 8), kWcomMaxRecvData);
  const uint8_t* data = frame + kWcomHeaderSize;
  int nameLength = 0;
  while (nameLength < length && data[nameLength] != 0) ++nameLength;
  char name[kNameSize];
  CopyUnitName(name, kNameSize, data, nameLength);

  slot->Overhead = kWcomOverhead;
  slot->FrameSize = 48;
  slot->Hw = -1;
  slot->Type = -1;
  int* values[3] = {&slot->FrameSize, &slot->Hw, &slot->Type};
  int pos = nameLength + 1;
  for (int* value : values) {
    // A short reply keeps the defaults for what is lacking. With a 2-character name and length 5,
    // pos is 3 and only the frame size is read; Hw and Type stay -1.
    if (length - pos < 2) break;
    *value = data[pos] | (data[pos + 1] << 8);
    pos += 2;
  }
  // "AB" with type 109 and hardware 2 becomes "AB v109 (hw:2)". A long name pushes the suffix out
  // of the 31 characters kept.
  char full[80];
  std::snprintf(full, sizeof full, "%s v%i (hw:%x)", name, slot->Type,
                static_cast<unsigned>(slot->Hw));
  std::snprintf(slot->Name, sizeof slot->Name, "%.31s", full);  // cut to the field
  return slot->FrameSize >= kWcomMinFrameSize && slot->FrameSize <= kWcomMaxFrameSize;
}
