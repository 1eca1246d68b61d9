#include "comm/CComCom.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "comm/JobBlocks.h"
#include "foundation/TickClock.h"
#include "platform/core/ThreadName.h"

namespace {

constexpr auto kIdleSleep = std::chrono::milliseconds(50);
constexpr auto kBusySleep = std::chrono::milliseconds(1);

bool RunningJob(int job) {
  return job != 0 && job != JOB_FAILED && job != JOB_DONE;
}

}  // namespace

CCOMCOM::CCOMCOM() {
  LinkState.store(kLinkDown, std::memory_order_relaxed);
  LastJob.store(JOB_DONE, std::memory_order_relaxed);
  MaxTries = 3;
  JobLength = 0;
  JobEnd = 0;
  Job.store(JOB_DONE, std::memory_order_release);
  ThreadHandle = std::thread(&CCOMCOM::ThreadProc, this);
}

CCOMCOM::~CCOMCOM() {
  // The port threads stop first (StopThreads sets ComStop, which the job thread watches too);
  // then the job thread is woken and joined, before any member it uses goes away.
  CloseAll();
  StopThreads();
  { std::lock_guard<std::mutex> lock(WakeLock); }
  Wake.notify_all();
  if (ThreadHandle.joinable()) ThreadHandle.join();
}

int CCOMCOM::ThreadProc(CCOMCOM* object) {
  if (!object) return 1;
  NameThisThread("jobs");
  object->Run();
  return 0;
}

bool CCOMCOM::PostJob(int job, int start, int length, int flags) {
  if (Job.load(std::memory_order_acquire) != 0) return false;
  if (!RunningJob(job)) return false;
  if (start < 0) start = 0;
  // The range indexes the 8000-byte arrays.
  if (start > kJobArraySize || length < 0 || length > kJobArraySize - start) return false;
  Position.store(start, std::memory_order_relaxed);
  JobLength = length;
  JobEnd = start + length;
  Retry = 0;
  for (int a = start; a < start + length; ++a) {
    if (flags & JOB_FLAG_CLEAR_TX) TxData[a] = 0;
    if (flags & JOB_FLAG_MARK) Mask[a] = 1;
    RxData[a] = 0;
    RxValid[a] = 0;
  }
  MaxTries = (flags & JOB_FLAG_ONE_TRY) ? 1 : 3;
  Job.store(job, std::memory_order_release);  // last: hands the job over
  { std::lock_guard<std::mutex> lock(WakeLock); }
  Wake.notify_all();
  return true;
}

void CCOMCOM::ResetConnectedCodec() {
  Connected.Frame.TxLength = 0;
  Connected.Frame.TxNext = nullptr;
}

void CCOMCOM::Supervise() {
  Step();
  const bool up = ConnectedPort != 0 && LinkEnabled != 0;
  const int state = LinkState.load(std::memory_order_acquire);
  if (state == kLinkDown) {
    if (!up) return;
    std::lock_guard<std::mutex> lock(PassLock);
    LinkState.store(kLinkReady, std::memory_order_relaxed);
    Job.store(0, std::memory_order_release);  // jobs may now be posted
    ResetConnectedCodec();
    return;
  }
  // A reply that does not come is the job thread's own finding (it measures the 400 ms from its
  // send time), so a late step here can never take a block out of its wait.
  if (!up) {
    std::lock_guard<std::mutex> lock(PassLock);
    LinkState.store(kLinkDown, std::memory_order_relaxed);
    Job.store(0, std::memory_order_release);
  }
}

void CCOMCOM::Disconnect() {
  if (ConnectedPort == 0) return;
  {
    std::lock_guard<std::mutex> lock(PassLock);
    LinkState.store(kLinkDown, std::memory_order_relaxed);
    Job.store(0, std::memory_order_release);
    ResetConnectedCodec();
  }
  ClosePort(ConnectedPort);
  ConnectedPort = 0;
  Changed = 1;
}

void CCOMCOM::Run() {
  while (!ComStop.load(std::memory_order_acquire)) {
    if (!RunningJob(Job.load(std::memory_order_acquire))) {
      std::unique_lock<std::mutex> lock(WakeLock);
      Wake.wait_for(lock, kIdleSleep, [this] {
        return ComStop.load(std::memory_order_acquire) ||
               RunningJob(Job.load(std::memory_order_acquire));
      });
      continue;
    }
    std::this_thread::sleep_for(kBusySleep);
    std::lock_guard<std::mutex> lock(PassLock);
    Pass();
  }
}

void CCOMCOM::EndJob(int job, int word) {
  LastJob.store(job, std::memory_order_relaxed);
  LinkState.store(kLinkReady, std::memory_order_relaxed);
  Job.store(word, std::memory_order_release);  // last: hands the results back
}

void CCOMCOM::Pass() {
  const int job = Job.load(std::memory_order_acquire);
  if (!RunningJob(job) || LinkState.load(std::memory_order_relaxed) == kLinkDown) return;
  CCOM& com = Ports[Connected.Port];
  CCOMFRAME& f = Connected.Frame;

  if (LinkState.load(std::memory_order_relaxed) == kLinkFailed) {
    if (++Retry >= MaxTries) {
      EndJob(job, JOB_FAILED);
    } else {
      f.TxNext = nullptr;  // the same frame again, from its start
      Connected.Time = TickNow();
      LinkState.store(kLinkSending, std::memory_order_relaxed);
    }
  }
  if (LinkState.load(std::memory_order_relaxed) == kLinkWaiting) {
    TakeReply(job);
    if (LinkState.load(std::memory_order_relaxed) == kLinkWaiting &&
        TickExpired(Connected.Time, kReplyTimeoutMs))
      LinkState.store(kLinkFailed, std::memory_order_relaxed);
  }
  if (LinkState.load(std::memory_order_relaxed) == kLinkSending) {
    f.Pump(com);
    if (f.TxNext != nullptr && f.TxRemaining == 0)
      LinkState.store(kLinkWaiting, std::memory_order_relaxed);
  }
  if (LinkState.load(std::memory_order_relaxed) == kLinkReady &&
      RunningJob(Job.load(std::memory_order_relaxed)))
    BuildBlock(job);
}

void CCOMCOM::TakeReply(int job) {
  CCOMFRAME& f = Connected.Frame;
  CCOM& com = Ports[Connected.Port];
  const int position = Position.load(std::memory_order_relaxed);
  while (f.Receive(com) == 1) {
    if (IsIgnProtocol(f.Protocol)) {
      const int n = IgnDataLength(f.Protocol);
      if (CheckIgnReply(job, f.Rx, n, ExpectedReply, position, f.Tx + 1) != kReplyGood) {
        LinkState.store(kLinkFailed, std::memory_order_relaxed);
        return;
      }
      if (job == JOB_INFO || job == JOB_READ || job == JOB_STATUS) {
        const int count = std::min(n, kJobArraySize - position);
        std::memcpy(RxData + position, f.Rx + 1, count);
        std::memset(RxValid + position, 1, count);
      }
      Position.store(position + n, std::memory_order_relaxed);
    } else {
      const int verdict = CheckWcomReply(job, f.Rx, ExpectedReply, position, BlockLength);
      if (verdict == kReplyIgnored) continue;
      if (verdict == kReplyBad) {
        LinkState.store(kLinkFailed, std::memory_order_relaxed);
        return;
      }
      if (job == JOB_INFO || job == JOB_READ || job == JOB_STATUS) {
        const int count = std::min<int>(BlockLength, kJobArraySize - position);
        std::memcpy(RxData + position, f.Rx + kWcomHeaderSize, count);
        std::memset(RxValid + position, 1, count);
      }
      Position.store(position + BlockLength, std::memory_order_relaxed);
    }
    Retry = 0;
    LinkState.store(kLinkReady, std::memory_order_relaxed);
    return;
  }
}

void CCOMCOM::BuildBlock(int job) {
  CCOMFRAME& f = Connected.Frame;
  const int bytes = Connected.FrameSize - Connected.Overhead;
  const int position = Position.load(std::memory_order_relaxed);
  const bool wcom = IsWcomProtocol(f.Protocol);
  const JobBlock block = wcom ? ChooseWcomBlock(Mask, position, JobEnd, bytes)
                              : ChooseIgnBlock(Mask, kJobArraySize, position, JobEnd, bytes);
  if (block.Length == 0) {
    EndJob(job, JOB_DONE);
    return;
  }
  // An IGN block past what its command byte can number cannot be asked for: the job fails
  // rather than sending a request whose reply could never be matched.
  if (!wcom && block.Start / bytes > IgnMaxBlockIndex(job)) {
    EndJob(job, JOB_FAILED);
    return;
  }
  Position.store(block.Start, std::memory_order_relaxed);
  BlockLength = static_cast<uint16_t>(block.Length);

  // The block's bytes; an IGN block reaching past the arrays is filled up with zeros.
  uint8_t data[kIgnMaxFrame] = {};
  const uint8_t* source = TxData + block.Start;
  if (!wcom) {
    std::memcpy(data, TxData + block.Start,
                std::clamp(kJobArraySize - block.Start, 0, block.Length));
    source = data;
  }
  JobRequestArgs args;
  args.Job = job;
  args.Protocol = f.Protocol;
  args.Address = block.Start;
  args.Length = block.Length;
  args.BlockBytes = bytes;
  args.Data = source;
  args.StatusValue = RequestValue();
  args.RawCommand = RawCommand;
  const int length = BuildJobRequest(args, f.Tx, &ExpectedReply);
  if (length == 0) {
    EndJob(job, JOB_FAILED);
    return;
  }
  f.TxLength = length;
  f.TxNext = nullptr;
  Connected.Time = TickNow();
  LinkState.store(kLinkSending, std::memory_order_relaxed);
}
