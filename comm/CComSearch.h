#pragma once
// The device search: while no unit is connected, up to three probes open serial ports in
// parallel, send an identification request in one protocol after the other from ProtocolTable
// and listen for the reply. The first unit of the expected type becomes CCOMSEARCH::Connected.
// It runs on the GUI thread, one Step per timer tick, and reports to the user through
// ISearchMessages (the window's status-message slot 1).
#include <cstddef>
#include <cstdint>

#include "comm/CComFrame.h"
#include "comm/CComIoSys.h"
#include "platform/core/ColorRef.h"

// What the search needs of the window: a trilingual text ("###EN##DE##CZ", UTF-8) shown in a
// status-message slot for durationMs (< 0 no expiry), in the colours, with a priority.
class ISearchMessages {
 public:
  virtual ~ISearchMessages() = default;
  virtual void ShowSlotMessage(int slot, const char* trilingualText, int durationMs, TColor font,
                               TColor back, int priority) = 0;
};

// Probe states.
enum : int {
  kProbeIdle = 0,
  kProbeOpening = 1,
  kProbeSent = 2,
  kProbeCloseWait = 3,
  kProbeSentAgain = 4,
  kProbeIdentified = 5,
  kProbeProtocolFailed = 6,
  kProbePortFailed = 7,
};

// One probe, or the connected unit.
struct CCOMSLOT {
  int Port = 0;  // port being probed; 0 none
  int Row = 0;   // row of ProtocolTable being tried
  // TickMs of the last state change; for the connected unit the send time of the current block,
  // which only the job thread touches while the link is up.
  uint32_t Time = 0;
  int State = kProbeIdle;
  int Hw = 0;          // hardware version from a W identification; -1 otherwise
  int Type = 0;        // unit type from the identification; -1 when a W reply does not carry it
  char Name[32] = {};  // NUL-terminated, at most 31 characters
  int FrameSize = 0;   // largest frame the unit takes
  int Overhead = 0;    // frame bytes that are not data: 16 W, 2 IGN
  CCOMFRAME Frame;

  CCOMSLOT() { Frame.Init(); }
  // Empties the probe: every field 0, the codec without protocol.
  void Reset();
};

// W units report their frame size; anything outside these bounds is refused (the probe fails
// the port): below 17 no data fits, above 528 a block would exceed what a request may carry.
constexpr int kWcomMinFrameSize = kWcomOverhead + 1;
constexpr int kWcomMaxFrameSize = kWcomOverhead + kWcomMaxSendData;

constexpr int kSearchProbes = 3;

class CCOMSEARCH : public CCOMIOSYS {
 public:
  CCOMSEARCH();
  ~CCOMSEARCH() override = default;

  // One step of the search; called on every tick as the first step of CCOMCOM::Supervise.
  void Step();

  CCOMSLOT Connected;             // the connected unit, copied from the winning probe
  CCOMSLOT Slots[kSearchProbes];  // the three probes
  int ConnectedPort = 0;          // port of the connected unit; 0 none
  int LinkEnabled = 1;            // 0 while the port is released to the firmware loader
  // The accepted unit type, and a value sent in bits 8..15 with identification and status.
  uint32_t ExpectedType[2] = {109, 0};
  int RequestedPort = 0;  // -1 off, 0 automatic search, n only COMn (settings, COM menu)
  int AutoPort = 1;       // where the automatic search starts (settings)
  // 1 for a port whose open was refused for want of permission and has been reported; the
  // report is made once per port, not at every pass of the search.
  uint8_t OpenDeniedShown[kComPortCount] = {};

  // Where the search reports; null reports nothing. Set by the window.
  ISearchMessages* Messages = nullptr;

  // The value that identification and status requests carry in their last data bytes.
  int RequestValue() const;

 private:
  void StepProbe(int index);
  // A port for an idle probe without one; false when the probe stays idle.
  bool ChoosePort(CCOMSLOT& slot, int index);
  void SendIdentify(CCOMSLOT& slot);
  // A frame the probe accepted: its own echo, an identification, or something to pass over.
  void TakeReply(CCOMSLOT& slot);
  void ConnectProbe(int index);
  void ShowUnmatched(const CCOMSLOT& slot);
  // An opening probe whose port refused the open for want of permission: the user is told
  // once, with the hint to join the device's group.
  void ReportOpenDenied(const CCOMSLOT& slot);
  void DropPort(CCOMSLOT& slot);  // asks for the close, forgets the port, close wait
  bool HeldByProbe(int port) const;
  // RequestedPort outside -1..255 becomes 0, AutoPort outside 1..255 becomes 1.
  void KeepSettingsInRange();
};

// Reads an IGN identification reply: type, frame size and name (bounded by nameSize). Returns
// 0 when frame byte 0 is not 0xB0 or the protocol is not an IGN one.
int ParseIgnIdentify(int protocol, const uint8_t* frame, int* type, int* frameSize, char* name,
                     size_t nameSize);

// Reads a W identification reply (a frame accepted by the W receiver) into the slot: name,
// frame size, hardware version and type, the slot's name formatted for messages. Returns 0 when
// the reported frame size is outside kWcomMinFrameSize..kWcomMaxFrameSize.
int ParseWcomIdentify(const uint8_t* frame, CCOMSLOT* slot);
