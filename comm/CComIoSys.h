#pragma once
// The fixed table of serial ports COM0..COM255 and their manager. The GUI thread asks for opens
// and closes with OpenPort and ClosePort; Manage, run on every timer tick, turns the requests
// into commands for one I/O thread per open port and lists the present ports once a second.
// Requests are fire-and-forget: the outcome shows in CCOM::State and CCOM::Event on later ticks.
#include <atomic>
#include <bitset>
#include <cstdint>

#include "comm/CCom.h"
#include "platform/core/PortDirectory.h"

class CCOMIOSYS {
 public:
  CCOMIOSYS();
  // Asks every port to close, stops and joins every port thread, then closes what is still
  // open. A derived class that runs its own threads over the ports stops them first (StopThreads
  // sets ComStop, which they watch too).
  virtual ~CCOMIOSYS();
  CCOMIOSYS(const CCOMIOSYS&) = delete;
  CCOMIOSYS& operator=(const CCOMIOSYS&) = delete;

  void OpenPort(int port, int baud);
  void ClosePort(int port);
  void CloseAll();
  void Manage();
  // Refreshes CCOM::Present (and the shown device names); 1 when any changed.
  int ScanPorts();

  // Sets ComStop, wakes and joins every port thread, and closes the devices they left open.
  void StopThreads();

  CCOM Ports[kComPortCount];
  int Scanned = 0;  // 1 after the first port scan
  int Changed = 0;  // the list of ports or the connection changed; the COM menu clears it
  // TickMs of the last port scan; starts so that the first scan runs once TickMs exceeds 50.
  uint32_t ComLastScan = static_cast<uint32_t>(-950);
  // Set once when the object stops; every port thread (and the job thread) ends on seeing it.
  std::atomic<int> ComStop{0};
  // Where the port directory looks; the port folder is read from the environment at
  // construction.
  PortRoots Roots;

 private:
  void ManagePort(CCOM& com);
  void ReapThread(CCOM& com);

  // The ports the manager has to look at: a request pending or a thread alive. The others
  // have nothing to do, and a tick need not touch their records.
  std::bitset<kComPortCount> attended_;
};
