#include "comm/CComCom.h"

CCOMCOM::CCOMCOM() {
  ThreadHandle = std::thread(&CCOMCOM::ThreadProc, this);
}

CCOMCOM::~CCOMCOM() {
  CloseAll();
  StopThreads();
  { std::lock_guard<std::mutex> lock(WakeLock); }
  Wake.notify_all();
  if (ThreadHandle.joinable()) ThreadHandle.join();
}

int CCOMCOM::ThreadProc(CCOMCOM* object) {
  if (!object) return 1;
  object->Run();
  return 0;
}

void CCOMCOM::Run() {}
bool CCOMCOM::PostJob(int, int, int, int) {
  return false;
}
void CCOMCOM::Supervise() {
  Step();
}
void CCOMCOM::Disconnect() {}
