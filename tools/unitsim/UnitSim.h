#pragma once
// The simulated PELMOX unit on a pseudo-terminal. It links the pty's slave as COM<n> in a port
// folder, reads the program's requests on the master and answers as the unit does: IGN50 frames
// (status and identification 0x30, information block 0x40, image halves 0x41/0x42, writes
// 0x01/0x02 with the saving countdown in later status replies, reset 0x00) and the W family
// (identification, information, read, write, status, reset), only while the line speed the
// program set is the unit's own rate. It runs on a thread of its own; every setter and getter
// may be called from any thread. Named failure modes make it misbehave in one way each.
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/unitsim/RequestParser.h"

class UnitSim {
 public:
  enum class Failure {
    None,
    Silent,        // reads every request and answers none
    Echo,          // sends back every byte it receives, at any line speed, and answers nothing
    OtherType,     // status and identification replies carry OtherType() instead of 109
    OtherVariant,  // the information block carries OtherVariant() as its variant byte
    LateReply,     // replies leave LateMs() after the request (held until FlushLate() if < 0)
    BadCheck,      // the last byte of each reply is changed, so its check fails
    Noise,         // NoiseBytes() go out before each reply
    Vanish,        // after VanishAfter() answered requests the pty is closed and unlinked
    BadWriteEcho,  // a write reply echoes one changed byte
    FlakyRead,     // a read reply carries one changed byte, changed differently each time
  };
  static constexpr int kImageSize = 100;
  static constexpr int kBlockSize = 50;
  using Block = std::array<uint8_t, kBlockSize>;
  using Image = std::array<uint8_t, kImageSize>;

  // The port folder (created when missing) and the COM number of the link.
  UnitSim(std::string portsDir, int com);
  ~UnitSim();
  UnitSim(const UnitSim&) = delete;
  UnitSim& operator=(const UnitSim&) = delete;

  // Makes the pty, links it and starts the thread; again after Stop() or a vanish with a fresh
  // pty. False with a text in *error when the pty or the link cannot be made.
  bool Start(std::string* error = nullptr);
  // Stops the thread, closes the pty and removes the link.
  void Stop();
  bool Running() const;
  bool Vanished() const;
  std::string LinkPath() const;   // <folder>/COM<n>
  std::string SlavePath() const;  // /dev/pts/N of the current pty
  int Com() const { return com_; }

  // Behaviour.
  void SetFailure(Failure mode, int count = -1);  // count: replies it affects; -1 all of them
  Failure CurrentFailure() const;
  void SetVanishAfter(int requests);  // answered requests before a vanish (Failure::Vanish)
  void SetLateMs(int ms);             // delay of Failure::LateReply; < 0 holds the replies
  void FlushLate();                   // sends held late replies now
  void SetNoiseBytes(std::vector<uint8_t> ign, std::vector<uint8_t> wcom);
  void SetOtherType(int type);        // default 64
  void SetOtherVariant(int variant);  // default 110
  void SetBaud(int baud);             // the unit's own rate; default 57600
  void SetPacing(bool on);            // bytes leave at the line speed, 10 bits each
  void SetFamilies(bool ign, bool wcom);
  void SetWcomFrameSize(int size);  // frame size in the W identification; default 48
  void SetShortReplies(bool on);    // W write replies in the short form (command 0xFFFF)
  // Called on the simulator's thread with its lock held: it must not call back into the object.
  void SetLog(std::function<void(const std::string&)> log);

  // Unit contents.
  void SetImage(const Image& image);
  Image GetImage() const;
  void SetInfo(const Block& info);
  Block GetInfo() const;
  void SetStatus(const Block& status);  // bytes 0..49 of the status reply (49: see SetUnitType)
  Block GetStatus() const;
  void SetStatusByte(int index, uint8_t value);
  void SetStatusWord(int word, uint16_t value);  // little-endian at bytes 2k, 2k + 1
  void SetUnitType(int type);                    // the last status byte; default 109
  void SetSavingLength(int replies);  // status replies that carry the countdown after a write

  // What the unit saw.
  std::vector<SimRequest> Requests() const;  // the last 256 requests, oldest first
  int RequestCount() const;
  int BytesReceived() const;  // every byte read from the line, at any speed
  int ReplyCount() const;
  int ResetCount() const;
  int WriteCount() const;  // write requests taken into the image
  int SavingLeft() const;
  int LineSpeed() const;  // the speed the program set on the line, 0 when unknown
  // Waits (bounded) until at least `n` requests have been seen, or the unit vanished.
  bool WaitForRequests(int n, std::chrono::milliseconds limit) const;
  bool WaitForReplies(int n, std::chrono::milliseconds limit) const;
  bool WaitForBytes(int n, std::chrono::milliseconds limit) const;

 private:
  using Clock = std::chrono::steady_clock;
  struct Outgoing {
    Clock::time_point due;
    bool held = false;   // a late reply waiting for FlushLate()
    bool reply = false;  // counts as a reply once written (echoed bytes do not)
    std::vector<uint8_t> bytes;
  };

  void Run();
  void CloseLocked();
  void OnBytes(const uint8_t* bytes, int count, Clock::time_point now);
  void Answer(const SimRequest& r, Clock::time_point now);
  bool AnswerIgn(const SimRequest& r, std::vector<uint8_t>& reply);
  bool AnswerWcom(const SimRequest& r, std::vector<uint8_t>& reply);
  bool TakeFailure(Failure mode);  // true when the mode applies to this reply (counts it)
  Block StatusReply();
  void StartSaving();
  uint8_t FlakyBit();
  void Queue(std::vector<uint8_t> bytes, Clock::time_point due, bool held, bool reply);
  void SendDue(Clock::time_point now);
  std::chrono::microseconds NextWait(Clock::time_point now) const;
  std::chrono::nanoseconds ByteTime() const;
  int ReadLineSpeedLocked() const;
  void Log(const std::string& text);
  void Wake();

  const std::string portsDir_;
  const int com_;

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::thread thread_;
  bool stop_ = false;
  bool running_ = false;
  bool vanished_ = false;
  int master_ = -1;
  int slave_ = -1;
  int wake_ = -1;
  std::string slavePath_;

  Failure failure_ = Failure::None;
  int failureCount_ = -1;
  int vanishAfter_ = 0;
  int lateMs_ = 500;
  std::vector<uint8_t> noiseIgn_ = {0x00, 0x13, 0x7F, 0x2A};
  std::vector<uint8_t> noiseWcom_ = {0x00, 0xFF, 0xFF, 0xA5, 0xFF, 0xFF, 0xFF, 0xFF, 0xA5, 0x5A};
  int otherType_ = 64;
  int otherVariant_ = 110;
  int baud_ = 57600;
  bool pacing_ = false;
  bool ign_ = true;
  bool wcom_ = true;
  int wcomFrameSize_ = 48;
  bool shortReplies_ = false;
  std::function<void(const std::string&)> log_;

  Image image_{};
  Block info_{};
  Block status_{};
  int unitType_ = 109;
  int savingLength_ = 3;
  int savingLeft_ = 0;

  RequestParser parser_;
  Clock::time_point lastByte_{};
  std::deque<Outgoing> outgoing_;
  std::vector<uint8_t> sending_;  // bytes on their way out (paced or blocked by a full pty)
  size_t sendingPos_ = 0;
  uint64_t sentTotal_ = 0;          // bytes written since the start
  std::deque<uint64_t> replyEnds_;  // sentTotal_ at which each queued reply is out
  Clock::time_point nextByteAt_{};  // pacing: when the next byte may leave
  Clock::time_point blockedAt_{};
  std::deque<SimRequest> requests_;
  int requestCount_ = 0;
  int bytesReceived_ = 0;
  int replyCount_ = 0;
  int answered_ = 0;
  int resetCount_ = 0;
  int writeCount_ = 0;
  int lineSpeed_ = 0;
  int flakyReads_ = 0;
};

const char* UnitSimFailureName(UnitSim::Failure mode);
bool UnitSimFailureFromName(const std::string& name, UnitSim::Failure* mode);
