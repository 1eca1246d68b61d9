#include "comm/CComSearch.h"

#include <cstring>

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

int CCOMSEARCH::RequestValue() const {
  return static_cast<int>((ExpectedType[0] & 0xFF) | ((ExpectedType[1] & 0xFF) << 8));
}

void CCOMSEARCH::Step() {
  Manage();
}

int ParseIgnIdentify(int, const uint8_t*, int*, int*, char*, size_t) {
  return 0;
}
int ParseWcomIdentify(const uint8_t*, CCOMSLOT*) {
  return 0;
}
