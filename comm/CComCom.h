#pragma once
// The job engine: once the search has connected a unit, every exchange with it is a job. The
// GUI thread posts a job (code, range, flags); the job thread cuts the range into blocks that
// fit the unit's frame, sends one request per block, checks each reply, stores what came back,
// repeats a block without a good reply, and ends the job through the same job word.
//
// Hand-over: the GUI thread writes a job's range, limits and arrays (TxData, Mask, RawCommand)
// before it stores the job code in Job (release); the job thread reads them after it has loaded
// a running job code (acquire). The job thread writes RxData/RxValid, then LastJob, then the
// final job word 136 or 132 (release); the GUI thread reads them after it has seen that word
// (acquire) and clears the word to 0. The arrays are plain: whoever does not hold the job word
// keeps off them.
//
// The job thread sleeps until there is work: a job posted, bytes arriving on the connected port
// or its transmit buffer becoming free (the port thread signals JobWake), a tick of the program
// clock while a reply is awaited (Supervise), a stop. Each wake-up runs passes until one changes
// nothing.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

#include "comm/CComSearch.h"
#include "platform/core/WakeEvent.h"

// Job codes, the values of CCOMCOM::Job (0: no job, a new one may be posted).
enum : int {
  JOB_WRITE = 17,
  JOB_READ = 18,
  JOB_STATUS = 35,
  JOB_RAW = 65,
  JOB_INFO = 66,
  JOB_FAILED = 132,
  JOB_DONE = 136,
};

// PostJob flags.
enum : int {
  JOB_FLAG_MARK = 1,      // mark the range in Mask
  JOB_FLAG_CLEAR_TX = 2,  // clear the range in TxData
  JOB_FLAG_ONE_TRY = 4,   // one send per block instead of three
};

// Link states, the values of CCOMCOM::LinkState.
enum : int {
  kLinkDown = 0,
  kLinkReady = 1,    // choose the next block or end the job
  kLinkSending = 2,  // frame being handed to the port
  kLinkWaiting = 3,  // waiting for the reply
  kLinkFailed = 4,   // no reply or a bad reply
};

constexpr int kJobArraySize = 8000;
constexpr uint32_t kReplyTimeoutMs = 400;

class CCOMCOM : public CCOMSEARCH {
 public:
  // Starts the job thread. The job word holds 136 until the link first comes up.
  CCOMCOM();
  // Stops the port threads and the job thread and joins them before anything is freed.
  ~CCOMCOM() override;

  // Posts a job, only while Job is 0 and the range lies inside the arrays (start + length at
  // most 8000; a negative start counts as 0). Returns true when posted; the job word tells the
  // same.
  bool PostJob(int job, int start, int length, int flags);
  // GUI thread, every tick: the search step, then the link brought up or down.
  void Supervise();
  // Closes the connected port and drops the link; the search starts again on the next tick.
  void Disconnect();

  std::thread ThreadHandle;
  std::atomic<int> LinkState{kLinkDown};
  std::atomic<int> Job{JOB_DONE};
  std::atomic<int> LastJob{JOB_DONE};
  int RawCommand[3] = {};        // command, address and length of JOB_RAW on W protocols
  int ExpectedReply = -1;        // job thread: W the request's command, IGN the reply byte; -1 none
  std::atomic<int> Position{0};  // address of the current block
  uint16_t BlockLength = 0;      // data bytes of the current block
  int Retry = 0;                 // failed sends of the current block
  int MaxTries = 3;              // sends allowed per block
  int JobLength = 0;
  int JobEnd = 0;
  uint8_t TxData[kJobArraySize] = {};
  uint8_t Mask[kJobArraySize] = {};
  uint8_t RxData[kJobArraySize] = {};
  uint8_t RxValid[kJobArraySize] = {};

 private:
  static int ThreadProc(CCOMCOM* object);
  void Run();
  // One working pass of the job thread (steps 2 to 5), under PassLock; true when it moved the
  // link state or ended the job, so that another pass may find more to do at once.
  bool Pass();
  void EndJob(int job, int word);
  void BuildBlock(int job);
  void TakeReply(int job);
  void ResetConnectedCodec();
  // Makes the connected port's thread signal JobWake (port 0: no port does).
  void ListenTo(int port);
  // Tells the connected port how many bytes the awaited reply still lacks (0: none awaited).
  void ExpectReplyBytes();

  // Held by the job thread for each working pass and by the GUI thread while it brings the link
  // up or down, so the connected codec never has two users at once.
  std::mutex PassLock;
  // Wakes the job thread.
  WakeEvent JobWake;
  int ListenedPort = 0;  // the port whose thread signals JobWake; 0 none
};
