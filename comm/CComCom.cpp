#include "comm/CComCom.h"

#include <algorithm>
#include <cstring>

#include "comm/JobBlocks.h"
#include "foundation/TickClock.h"
#include "platform/core/ThreadName.h"

namespace {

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
  // Without its event the thread still works, looking at its work every millisecond.
  JobWake.Open();
  ThreadHandle = std::thread(&CCOMCOM::ThreadProc, this);
}

CCOMCOM::~CCOMCOM() {
  // The port threads stop first (StopThreads sets ComStop, which the job thread watches too);
  // then the job thread is woken and joined, before any member it uses goes away.
  CloseAll();
  ListenTo(0);
  StopThreads();
  JobWake.Signal();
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
  JobWake.Signal();
  return true;
}

void CCOMCOM::ResetConnectedCodec() {
  Connected.Frame.TxLength = 0;
  Connected.Frame.TxNext = nullptr;
}

void CCOMCOM::ListenTo(int port) {
  if (port == ListenedPort) return;
  if (ListenedPort != 0) {
    Ports[ListenedPort].Listener.store(nullptr, std::memory_order_release);
    Ports[ListenedPort].RxExpected.store(0, std::memory_order_relaxed);
  }
  ListenedPort = port;
  if (port != 0) Ports[port].Listener.store(&JobWake, std::memory_order_release);
}

void CCOMCOM::Supervise() {
  Step();
  const bool up = ConnectedPort != 0 && LinkEnabled != 0;
  const int state = LinkState.load(std::memory_order_acquire);
  if (state == kLinkDown) {
    if (!up) return;
    std::lock_guard<std::mutex> lock(PassLock);
    ListenTo(Connected.Port);
    LinkState.store(kLinkReady, std::memory_order_relaxed);
    Job.store(0, std::memory_order_release);  // jobs may now be posted
    ResetConnectedCodec();
    return;
  }
  if (!up) {
    std::lock_guard<std::mutex> lock(PassLock);
    ListenTo(0);
    LinkState.store(kLinkDown, std::memory_order_relaxed);
    Job.store(0, std::memory_order_release);
    return;
  }
  ListenTo(Connected.Port);
  // A reply that does not come is the job thread's own finding (it measures the 400 ms from its
  // send time on the program clock), so a late step here can never take a block out of its
  // wait; the clock has moved, so the thread looks again.
  if (state == kLinkWaiting && RunningJob(Job.load(std::memory_order_acquire))) JobWake.Signal();
}

void CCOMCOM::Disconnect() {
  if (ConnectedPort == 0) return;
  {
    std::lock_guard<std::mutex> lock(PassLock);
    ListenTo(0);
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
    // A signal given while the passes run makes the wait below return at once.
    for (bool more = true; more && !ComStop.load(std::memory_order_acquire);) {
      if (!RunningJob(Job.load(std::memory_order_acquire))) break;
      std::lock_guard<std::mutex> lock(PassLock);
      more = Pass();
    }
    ExpectReplyBytes();
    JobWake.Wait(-1);
  }
}

void CCOMCOM::ExpectReplyBytes() {
  std::lock_guard<std::mutex> lock(PassLock);
  if (LinkState.load(std::memory_order_relaxed) == kLinkDown) return;
  const bool waiting = RunningJob(Job.load(std::memory_order_acquire)) &&
                       LinkState.load(std::memory_order_relaxed) == kLinkWaiting;
  Ports[Connected.Port].RxExpected.store(waiting ? Connected.Frame.BytesToFrameEnd() : 0,
                                         std::memory_order_relaxed);
}

void CCOMCOM::EndJob(int job, int word) {
  LastJob.store(job, std::memory_order_relaxed);
  LinkState.store(kLinkReady, std::memory_order_relaxed);
  Job.store(word, std::memory_order_release);  // last: hands the results back
}

bool CCOMCOM::Pass() {
  const int job = Job.load(std::memory_order_acquire);
  const int before = LinkState.load(std::memory_order_relaxed);
  if (!RunningJob(job) || before == kLinkDown) return false;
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
  return LinkState.load(std::memory_order_relaxed) != before ||
         Job.load(std::memory_order_relaxed) != job;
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
