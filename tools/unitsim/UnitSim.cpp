/*
 * Plays a serial device on a pseudo-terminal: a thread reads the master end, cuts the bytes into
 * requests and writes back replies built from an in-memory image, information block and status
 * block. Data passes from OnBytes through Answer to AnswerIgn or AnswerWcom, then to Queue, which
 * orders replies by due time, and to SendDue, which writes them. One mutex guards the state shared
 * with callers; the thread gives it up only while it sleeps in ppoll, so its helpers run with the
 * lock held. An eventfd cuts that sleep short for Stop and FlushLate. Contents and failure
 * settings outlive a restart, while the queues and request counters begin again.
 */
#include "tools/unitsim/UnitSim.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "comm/FrameProtocol.h"
#include "tools/unitsim/SimFrames.h"

namespace {

// A pause this long on the line makes the unit forget a half-received frame.
constexpr auto kLineGap = std::chrono::milliseconds(100);
// OnBytes drops the oldest request beyond this many, but requestCount_ goes on counting.
constexpr size_t kRequestLog = 256;
constexpr char kUnitName[] = "Pelmox";
constexpr int kHardwareVersion = 1;
// The largest data block the unit takes in one W frame.
constexpr int kLargestWData = 512;

// The termios speed constants are codes that need not equal the rate, hence the table. A speed not
// listed gives 0, which matches no unit rate above 0.
int SpeedToBaud(speed_t s) {
  switch (s) {
    case B1200:
      return 1200;
    case B2400:
      return 2400;
    case B4800:
      return 4800;
    case B9600:
      return 9600;
    case B19200:
      return 19200;
    case B38400:
      return 38400;
    case B57600:
      return 57600;
    case B115200:
      return 115200;
    case B230400:
      return 230400;
    default:
      return 0;
  }
}

// The casts keep 8 bits each, low byte first: 300 (0x012C) goes out as 0x2C, 0x01.
void PutLE16(std::vector<uint8_t>& v, int value) {
  v.push_back(static_cast<uint8_t>(value));
  v.push_back(static_cast<uint8_t>(value >> 8));
}

}  // namespace

// UnitSimFailureFromName compares against these texts, so changing one also changes what the
// command line accepts.
const char* UnitSimFailureName(UnitSim::Failure mode) {
  switch (mode) {
    case UnitSim::Failure::None:
      return "none";
    case UnitSim::Failure::Silent:
      return "silent";
    case UnitSim::Failure::Echo:
      return "echo";
    case UnitSim::Failure::OtherType:
      return "other-type";
    case UnitSim::Failure::OtherVariant:
      return "other-variant";
    case UnitSim::Failure::LateReply:
      return "late";
    case UnitSim::Failure::BadCheck:
      return "bad-check";
    case UnitSim::Failure::Noise:
      return "noise";
    case UnitSim::Failure::Vanish:
      return "vanish";
    case UnitSim::Failure::BadWriteEcho:
      return "bad-write-echo";
    case UnitSim::Failure::FlakyRead:
      return "flaky-read";
  }
  return "?";
}

// Tries the enumerators by number, from 0 up to FlakyRead. That needs values without gaps and
// FlakyRead as the last one; a mode added behind it would not be found. *mode stays untouched when
// no name matches.
bool UnitSimFailureFromName(const std::string& name, UnitSim::Failure* mode) {
  for (int i = 0; i <= static_cast<int>(UnitSim::Failure::FlakyRead); ++i) {
    const auto m = static_cast<UnitSim::Failure>(i);
    if (name == UnitSimFailureName(m)) {
      *mode = m;
      return true;
    }
  }
  return false;
}

UnitSim::UnitSim(std::string portsDir, int com) : portsDir_(std::move(portsDir)), com_(com) {
  // Information block: firmware "1.001" built 21.12.2026 12:00, variant 109, minor 0, and a
  // serial number.
  const uint8_t info[] = {'1', '.', '0', 1, 21, 12, 26, 12, 0, 0, 109, 0};
  // Fills bytes 0..11 and leaves the rest zero. Byte 10 is the variant, the one
  // Failure::OtherVariant replaces in a reply.
  std::copy(std::begin(info), std::end(info), info_.begin());
  const uint8_t serial[] = {0x2F, 7, 3, 2, 1, 12, 11, 10};
  std::copy(std::begin(serial), std::end(serial), info_.begin() + 39);
  // Status: 12.0 V, advance 0 degrees of at most 30.
  status_[2] = 12000 & 0xFF;
  // 12000 is 0x2EE0, so byte 2 holds 0xE0 and byte 3 holds 0x2E: status word 1, low byte first.
  status_[3] = 12000 >> 8;
  status_[30] = 100;
  status_[31] = 30;
}

// The thread uses the members and has to be joined before they go; destroying a joinable
// std::thread would also end the process.
UnitSim::~UnitSim() {
  Stop();
}

std::string UnitSim::LinkPath() const {
  return (std::filesystem::path(portsDir_) / ("COM" + std::to_string(com_))).string();
}

// Stop comes first, so that a thread ended by a vanish is joined and old descriptors are closed
// before new ones are made. The thread starts last, once the link and the state are ready.
bool UnitSim::Start(std::string* error) {
  Stop();
  // Takes the mutex itself, so it may be used only before the lock further down is taken.
  // CloseLocked undoes whatever part of the setup was done.
  auto fail = [&](const std::string& what) {
    if (error) *error = what;
    std::lock_guard lock(mutex_);
    CloseLocked();
    return false;
  };
  int m = -1, s = -1;
  if (openpty(&m, &s, nullptr, nullptr, nullptr) != 0)
    return fail(std::string("cannot make a pseudo-terminal: ") + std::strerror(errno));
  // Raw at once: the line discipline must never echo or translate the program's bytes.
  termios t{};
  tcgetattr(s, &t);
  cfmakeraw(&t);
  t.c_cflag |= CLOCAL | CREAD;
  tcsetattr(s, TCSANOW, &t);
  // A full pty must make write return at once; a blocking write would stall the thread while it
  // holds the mutex.
  fcntl(m, F_SETFL, fcntl(m, F_GETFL) | O_NONBLOCK);
  // Close-on-exec keeps a child process from inheriting the pty and holding it open after Stop.
  fcntl(m, F_SETFD, FD_CLOEXEC);
  fcntl(s, F_SETFD, FD_CLOEXEC);
  // ttyname may return null, and its buffer is reused by later calls, so the text is copied below
  // and an empty path is reported as an error.
  const char* name = ttyname(s);
  {
    std::lock_guard lock(mutex_);
    master_ = m;
    slave_ = s;  // kept open, so the master never sees a hang-up between the program's opens
    slavePath_ = name ? name : "";
  }
  if (slavePath_.empty()) return fail("cannot name the pseudo-terminal");

  std::error_code ec;
  std::filesystem::create_directories(portsDir_, ec);
  const std::string link = LinkPath();
  struct stat st {};
  // lstat looks at the link itself, so a dangling link left by an earlier run is found and
  // replaced. Anything that is not a link stays, and the start fails.
  if (lstat(link.c_str(), &st) == 0) {
    if (!S_ISLNK(st.st_mode)) return fail(link + " exists and is not a symbolic link");
    unlink(link.c_str());
  }
  if (symlink(slavePath_.c_str(), link.c_str()) != 0)
    return fail("cannot make the link " + link + ": " + std::strerror(errno));

  // Held until the return: the new thread first takes this mutex, so it cannot see half-reset
  // state.
  std::lock_guard lock(mutex_);
  wake_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  stop_ = false;
  vanished_ = false;
  running_ = true;
  parser_.Reset();
  outgoing_.clear();
  sending_.clear();
  sendingPos_ = 0;
  replyEnds_.clear();
  requests_.clear();
  requestCount_ = bytesReceived_ = replyCount_ = answered_ = resetCount_ = writeCount_ = 0;
  // Until the first bytes arrive the line speed is unknown, and ByteTime falls back on baud_.
  lineSpeed_ = 0;
  thread_ = std::thread(&UnitSim::Run, this);
  return true;
}

// The flag is set under the lock, but the join happens without it, because the thread needs the
// mutex to leave its loop. A second call or one before Start does no harm: there is nothing to
// join and the descriptors are already -1.
void UnitSim::Stop() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  Wake();
  if (thread_.joinable()) thread_.join();
  std::lock_guard lock(mutex_);
  CloseLocked();
  running_ = false;
}

// The caller holds mutex_. Serves Stop, a failed Start and a vanish on the simulator's thread. The
// -1 left in master_ tells Run and OnBytes to quit, and the notification lets waiting callers see
// vanished_.
void UnitSim::CloseLocked() {
  if (!slavePath_.empty()) {
    // Remove the link only while it is still ours.
    const std::string link = LinkPath();
    char target[4096];
    const ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
    // readlink adds no terminating NUL, so the length n bounds the string.
    if (n > 0 && std::string(target, n) == slavePath_) unlink(link.c_str());
  }
  for (int* fd : {&master_, &slave_, &wake_}) {
    if (*fd >= 0) close(*fd);
    *fd = -1;
  }
  changed_.notify_all();
}

// Takes the mutex, so callers must have released it. The lock also keeps wake_ from being closed
// between the test and the write.
void UnitSim::Wake() {
  std::lock_guard lock(mutex_);
  if (wake_ >= 0) {
    const uint64_t one = 1;
    [[maybe_unused]] ssize_t n = write(wake_, &one, sizeof one);
  }
}

bool UnitSim::Running() const {
  std::lock_guard lock(mutex_);
  // After a vanish running_ stays true until Run has left its loop; vanished_ covers that moment.
  return running_ && !vanished_;
}
bool UnitSim::Vanished() const {
  std::lock_guard lock(mutex_);
  return vanished_;
}
std::string UnitSim::SlavePath() const {
  std::lock_guard lock(mutex_);
  return slavePath_;
}

// Each round sends what is due, works out how long nothing else will be, sleeps, then reads at
// most one buffer. Bytes beyond 4096 stay in the pty for the next round.
void UnitSim::Run() {
  std::unique_lock lock(mutex_);
  while (!stop_ && master_ >= 0) {
    const auto now = Clock::now();
    SendDue(now);
    if (master_ < 0) break;
    const auto wait = NextWait(Clock::now());
    // The descriptors are copied while locked and stay valid during the sleep: Stop closes them
    // after the join, and a vanish closes them on this same thread.
    pollfd fds[2] = {{master_, POLLIN, 0}, {wake_, POLLIN, 0}};
    // Splits microseconds into seconds and nanoseconds: 200000 becomes 0 s and 200000000 ns.
    timespec ts{static_cast<time_t>(wait.count() / 1000000),
                static_cast<long>(wait.count() % 1000000) * 1000};
    // Without this release, setters, getters and the Wait methods would be blocked for the whole
    // sleep.
    lock.unlock();
    const int ready = ppoll(fds, 2, &ts, nullptr);
    lock.lock();
    if (stop_ || master_ < 0) break;
    // A timeout or an interrupted call simply starts a new round, in which SendDue sends what has
    // become due.
    if (ready <= 0) continue;
    if (fds[1].revents & POLLIN) {
      uint64_t v;
      // Reading sets the eventfd's counter back to 0; otherwise it would stay readable and ppoll
      // would return at once from then on.
      [[maybe_unused]] ssize_t n = read(wake_, &v, sizeof v);
    }
    if (fds[0].revents & POLLIN) {
      uint8_t buf[4096];
      const ssize_t n = read(master_, buf, sizeof buf);
      if (n > 0) OnBytes(buf, static_cast<int>(n), Clock::now());
    }
  }
  running_ = false;
  changed_.notify_all();
}

// Both ends of the program's open and our own slave descriptor refer to one terminal, so the speed
// the program sets can be read here. Gives 0 when the pty is closed or the speed is not in the
// table.
int UnitSim::ReadLineSpeedLocked() const {
  termios t{};
  if (slave_ < 0 || tcgetattr(slave_, &t) != 0) return 0;
  return SpeedToBaud(cfgetospeed(&t));
}

int UnitSim::LineSpeed() const {
  std::lock_guard lock(mutex_);
  return ReadLineSpeedLocked();
}

// Bytes are counted before the speed check, so WaitForBytes also notices traffic at a wrong rate.
// In echo mode the speed check is skipped and requests are still parsed and recorded, but not
// answered.
void UnitSim::OnBytes(const uint8_t* bytes, int count, Clock::time_point now) {
  bytesReceived_ += count;
  changed_.notify_all();
  const bool echo = failure_ == Failure::Echo;
  // Queued with reply = false, so echoed bytes do not raise replyCount_.
  if (echo) Queue(std::vector<uint8_t>(bytes, bytes + count), now, false, false);
  lineSpeed_ = ReadLineSpeedLocked();
  if (!echo && lineSpeed_ != baud_) {
    // A unit at another rate sees only garbage.
    parser_.Reset();
    Log("ignored " + std::to_string(count) + " bytes at " + std::to_string(lineSpeed_) + " baud");
    return;
  }
  // Measured between reads: a frame continued after 100 ms is still completed, one continued after
  // 150 ms starts from nothing.
  if (now - lastByte_ > kLineGap) parser_.Reset();
  lastByte_ = now;
  // One read can complete several requests, or none; they are answered in the order received.
  for (SimRequest& r : parser_.Push(bytes, count)) {
    ++requestCount_;
    requests_.push_back(r);
    if (requests_.size() > kRequestLog) requests_.pop_front();
    changed_.notify_all();
    if (echo) continue;
    Answer(r, now);
    // The pty is closed now, so further requests from the same read are dropped.
    if (master_ < 0) return;  // vanished
  }
}

// Uses up one count when it returns true, so call it only where the misbehaviour really takes
// place. With a count of 2, the first call leaves 1, the second leaves 0 and sets the mode to
// None, and the third returns false. A count of -1 is never lowered.
bool UnitSim::TakeFailure(Failure mode) {
  if (failure_ != mode || failureCount_ == 0) return false;
  if (failureCount_ > 0 && --failureCount_ == 0) failure_ = Failure::None;
  return true;
}

// Vanish and Silent are settled before a reply is built, so a silenced request changes neither the
// image nor the countdown. The remaining modes alter the finished frame or its due time.
void UnitSim::Answer(const SimRequest& r, Clock::time_point now) {
  char line[80];
  std::snprintf(line, sizeof line, "%s request 0x%04X address %d, %zu data bytes",
                r.wcom ? "W" : "IGN", r.command, r.address, r.data.size());
  Log(line);
  // With vanishAfter_ at 0 the first request closes the pty; at 2, two are answered and the third
  // closes it. Requests left without a reply do not count.
  if (failure_ == Failure::Vanish && answered_ >= vanishAfter_) {
    Log("vanishing");
    vanished_ = true;
    CloseLocked();
    return;
  }
  if (TakeFailure(Failure::Silent)) return;
  std::vector<uint8_t> reply;
  // AnswerIgn copies the data into a fixed block, so the size test must come first. A family that
  // is switched off gives no reply at all, not a refusal.
  const bool ok = r.wcom ? (wcom_ && AnswerWcom(r, reply))
                         : (ign_ && r.data.size() == kBlockSize && AnswerIgn(r, reply));
  if (!ok) return;
  ++answered_;
  if (TakeFailure(Failure::BadCheck)) reply.back() ^= 0x01;
  if (TakeFailure(Failure::Noise)) {
    const auto& noise = r.wcom ? noiseWcom_ : noiseIgn_;
    // The noise joins the reply's own buffer, so nothing can slip between them, and the reply
    // counts as sent only after its last frame byte.
    reply.insert(reply.begin(), noise.begin(), noise.end());
  }
  if (TakeFailure(Failure::LateReply)) {
    // A held reply gets the latest possible time, which sorts it behind all dated ones until
    // FlushLate gives it a real one.
    if (lateMs_ < 0)
      Queue(std::move(reply), Clock::time_point::max(), true, true);
    else
      Queue(std::move(reply), now + std::chrono::milliseconds(lateMs_), false, true);
  } else {
    Queue(std::move(reply), now, false, true);
  }
}

// Each call spends state, a failure count and one countdown step, so it must run once per status
// reply. The changes go into a copy; status_ keeps its own bytes 46, 47 and 49.
UnitSim::Block UnitSim::StatusReply() {
  Block s = status_;
  s[49] = static_cast<uint8_t>(TakeFailure(Failure::OtherType) ? otherType_ : unitType_);
  if (savingLeft_ > 0) {
    // With a length of 3 the replies carry 200, 133 and 66, after which the stored bytes show
    // again. The inner max avoids a division by zero if the length is set to 0 during a countdown;
    // the outer one keeps a running countdown from reading 0.
    const int v = std::max(1, savingLeft_ * 200 / std::max(1, savingLength_));
    s[46] = static_cast<uint8_t>(v);
    s[47] = static_cast<uint8_t>(v >> 8);
    --savingLeft_;
  }
  return s;
}

// Each changed read reply has another bit changed, so that no two of them agree.
uint8_t UnitSim::FlakyBit() {
  return static_cast<uint8_t>(1u << (flakyReads_++ % 8));
}

// A write that arrives while the countdown runs belongs to the same programming: it restarts the
// countdown but leaves word 2 alone. With savingLength_ at 0 no countdown runs, so every write
// counts as a programming.
void UnitSim::StartSaving() {
  if (savingLeft_ == 0) {
    // One programming, however many blocks it writes: word 2 counts them.
    const int n = (status_[4] | (status_[5] << 8)) + 1;
    status_[4] = static_cast<uint8_t>(n);
    status_[5] = static_cast<uint8_t>(n >> 8);
  }
  savingLeft_ = savingLength_;
  ++writeCount_;
}

// Needs exactly kBlockSize data bytes, which Answer checks. The block starts as a copy of the
// request's data, so write and reset replies echo it, while the other commands overwrite it. False
// means that no reply is sent.
bool UnitSim::AnswerIgn(const SimRequest& r, std::vector<uint8_t>& reply) {
  Block d;
  std::copy(r.data.begin(), r.data.end(), d.begin());
  const int cmd = r.command;
  if (cmd == simframe::kIgnStatus) {
    d = StatusReply();
  } else if (cmd == simframe::kIgnInfo) {
    d = info_;
    if (TakeFailure(Failure::OtherVariant)) d[10] = static_cast<uint8_t>(otherVariant_);
  } else if (cmd == simframe::kIgnRead || cmd == simframe::kIgnRead + 1) {
    // Gives 0 or 1, so the half starts at image byte 0 or 50.
    const int b = cmd - simframe::kIgnRead;
    std::copy_n(image_.begin() + b * kBlockSize, kBlockSize, d.begin());
    if (TakeFailure(Failure::FlakyRead)) d[7] ^= FlakyBit();
  } else if (cmd == simframe::kIgnWrite || cmd == simframe::kIgnWrite + 1) {
    const int b = cmd - simframe::kIgnWrite;
    std::copy(d.begin(), d.end(), image_.begin() + b * kBlockSize);
    StartSaving();
    // The image has already taken the data as sent; only the echo in the reply is wrong.
    if (TakeFailure(Failure::BadWriteEcho)) d[3] ^= 0x01;
  } else if (cmd == simframe::kIgnReset) {
    // Without the right code at its place the reset is ignored and gets no reply.
    if (d[kResetCodeOffset] != kResetCode[0] || d[kResetCodeOffset + 1] != kResetCode[1])
      return false;
    ++resetCount_;
    savingLeft_ = 0;
  } else {
    return false;  // status blocks above 0, image blocks above 1 and unknown commands
  }
  reply =
      simframe::IgnFrame(static_cast<uint8_t>(cmd | simframe::kIgnReplyBit), d.data(), kBlockSize);
  return true;
}

// Always produces a reply: what cannot be served is refused, where the IGN family stays silent.
// Refusals therefore count as answered requests.
bool UnitSim::AnswerWcom(const SimRequest& r, std::vector<uint8_t>& reply) {
  // SetWcomFrameSize keeps the size above the overhead, so this is at least 1.
  const int maxData = wcomFrameSize_ - simframe::kWOverhead;
  const int addr = r.address;
  auto build = [&](uint8_t kind, uint16_t cmd, int address, const uint8_t* data, int n) {
    reply = simframe::WFrame(r.wordSum, kind, cmd, static_cast<uint16_t>(address), data, n);
    return true;
  };
  auto ok = [&](int address, const uint8_t* data, int n) {
    return build(simframe::kReply, static_cast<uint16_t>(r.command), address, data, n);
  };
  // A request the unit cannot serve gets the second reply kind without data.
  auto refuse = [&] {
    return build(simframe::kRefusal, static_cast<uint16_t>(r.command), addr, nullptr, 0);
  };
  // Read and information requests carry the wanted length in their first two data bytes, low byte
  // first: 0x14, 0x00 asks for 20. Shorter data gives -1, which both refuse.
  const int asked = r.data.size() >= 2 ? (r.data[0] | (r.data[1] << 8)) : -1;

  switch (r.command) {
    case simframe::kWIdentify: {
      std::vector<uint8_t> d(kUnitName, kUnitName + sizeof kUnitName);  // NUL included
      PutLE16(d, wcomFrameSize_);
      PutLE16(d, kHardwareVersion);
      PutLE16(d, TakeFailure(Failure::OtherType) ? otherType_ : unitType_);
      return ok(0, d.data(), static_cast<int>(d.size()));
    }
    case simframe::kWInfo: {
      // The range may end exactly at the block's end: from address 40, 10 bytes are served and 11
      // are refused.
      if (asked < 0 || asked > maxData || addr + asked > kBlockSize) return refuse();
      Block info = info_;
      if (TakeFailure(Failure::OtherVariant)) info[10] = static_cast<uint8_t>(otherVariant_);
      return ok(addr, info.data() + addr, asked);
    }
    case simframe::kWRead: {
      if (asked < 0 || asked > maxData || addr + asked > kImageSize) return refuse();
      Image image = image_;
      if (TakeFailure(Failure::FlakyRead)) image[addr] ^= FlakyBit();
      return ok(addr, image.data() + addr, asked);
    }
    case simframe::kWStatus: {
      // Here the length of the request's data sets how many status bytes are returned; its content
      // is not used.
      const int n = static_cast<int>(r.data.size());
      if (n > maxData || addr + n > kBlockSize) return refuse();
      // Comes after the range check, so a refused request does not use up a countdown step. A
      // served one does, whichever bytes it asks for.
      const Block s = StatusReply();
      return ok(addr, s.data() + addr, n);
    }
    case simframe::kWWrite: {
      const int n = static_cast<int>(r.data.size());
      // Checked before anything changes, so a refused write leaves the image, the countdown and
      // the counters as they were.
      if (n > maxData || addr + n > kImageSize) return refuse();
      std::copy(r.data.begin(), r.data.end(), image_.begin() + addr);
      StartSaving();
      // The normal reply to a write has no data, so the changed byte has to show in the address.
      const int echoed = TakeFailure(Failure::BadWriteEcho) ? addr + 1 : addr;
      if (shortReplies_) {
        std::vector<uint8_t> d;
        PutLE16(d, echoed);
        // In the short form the write command stands in the address field, and the written address
        // moves into two data bytes.
        return build(simframe::kReply, simframe::kWShortReply, simframe::kWWrite, d.data(), 2);
      }
      return ok(echoed, nullptr, 0);
    }
    case simframe::kWReset:
      if (addr != kResetAddress) return refuse();
      ++resetCount_;
      savingLeft_ = 0;
      // The reply names block address 0, which is what the program's raw job waits for.
      return ok(0, nullptr, 0);
    default:
      return refuse();
  }
}

// Keeps outgoing_ sorted by due time, which lets SendDue and NextWait look at the front alone.
// upper_bound places a new entry behind those with the same time, so replies due together leave in
// the order they were queued.
void UnitSim::Queue(std::vector<uint8_t> bytes, Clock::time_point due, bool held, bool reply) {
  Outgoing o{due, held, reply, std::move(bytes)};
  auto at = std::upper_bound(outgoing_.begin(), outgoing_.end(), due,
                             [](Clock::time_point t, const Outgoing& x) { return t < x.due; });
  outgoing_.insert(at, std::move(o));
}

void UnitSim::FlushLate() {
  {
    std::lock_guard lock(mutex_);
    const auto now = Clock::now();
    for (Outgoing& o : outgoing_)
      if (o.held) {
        o.held = false;
        o.due = now;
      }
    // The released replies now share one due time; a stable sort keeps them in request order.
    std::stable_sort(outgoing_.begin(), outgoing_.end(),
                     [](const Outgoing& a, const Outgoing& b) { return a.due < b.due; });
  }
  // The thread may be asleep for up to 200 ms with nothing due, so it has to be woken, and only
  // after the lock above is released.
  Wake();
}

// Ten bits per byte, in nanoseconds: 57600 baud gives 173611. The lower limit of 300 keeps the
// divisor above zero.
std::chrono::nanoseconds UnitSim::ByteTime() const {
  return std::chrono::nanoseconds(10'000'000'000LL /
                                  std::max(lineSpeed_ > 0 ? lineSpeed_ : baud_, 300));
}

// Works in two stages: due entries are joined to sending_, then as much of it is written as pacing
// and the pty allow. What is left stays for a later round.
void UnitSim::SendDue(Clock::time_point now) {
  while (!outgoing_.empty() && !outgoing_.front().held && outgoing_.front().due <= now) {
    Outgoing& o = outgoing_.front();
    if (sendingPos_ == sending_.size()) {
      sending_.clear();
      sendingPos_ = 0;
    }
    sending_.insert(sending_.end(), o.bytes.begin(), o.bytes.end());
    // Marks where this reply ends on the scale of sentTotal_: with 100 bytes sent, 5 waiting and a
    // reply of 20, the mark is 125.
    if (o.reply) replyEnds_.push_back(sentTotal_ + (sending_.size() - sendingPos_));
    outgoing_.pop_front();
  }
  while (sendingPos_ < sending_.size()) {
    size_t k = sending_.size() - sendingPos_;
    if (pacing_) {
      // Without this, time spent idle would count as credit and the next reply would leave in one
      // burst. A lag of up to ten byte times is kept and made up.
      if (nextByteAt_ + 10 * ByteTime() < now) nextByteAt_ = now;  // the line was idle
      if (nextByteAt_ > now) return;
      // At 57600 baud, a lag of 400 us covers two whole byte times, so three bytes may go: the one
      // due at nextByteAt_ and two more.
      const auto due = (now - nextByteAt_) / ByteTime() + 1;
      k = std::min<size_t>(k, static_cast<size_t>(due));
    }
    // May take fewer than k bytes; the loop carries on from the new sendingPos_.
    const ssize_t n = write(master_, sending_.data() + sendingPos_, k);
    if (n <= 0) {
      blockedAt_ = now;  // the pty is full: nobody reads the other side; try again shortly
      return;
    }
    sendingPos_ += n;
    sentTotal_ += n;
    if (pacing_) nextByteAt_ += n * ByteTime();
    // One write can finish several replies, and each is counted once its last byte is in the pty.
    while (!replyEnds_.empty() && replyEnds_.front() <= sentTotal_) {
      replyEnds_.pop_front();
      ++replyCount_;
      changed_.notify_all();
    }
  }
}

// Unsent bytes come first: the wait runs to the next paced byte, or 2 ms when the pty was full.
// Otherwise it runs to the front entry's due time. It is never longer than 200 ms, and a time
// already past gives 0.
std::chrono::microseconds UnitSim::NextWait(Clock::time_point now) const {
  using std::chrono::microseconds;
  Clock::time_point next = now + std::chrono::milliseconds(200);
  if (sendingPos_ < sending_.size())
    next = std::min(
        next, pacing_ && nextByteAt_ > now ? nextByteAt_ : now + std::chrono::milliseconds(2));
  else if (!outgoing_.empty() && !outgoing_.front().held)
    next = std::min(next, outgoing_.front().due);
  return std::max(microseconds(0), std::chrono::duration_cast<microseconds>(next - now));
}

void UnitSim::Log(const std::string& text) {
  // The callback runs inline on the simulator's thread, so a slow one delays the replies.
  if (log_) log_("COM" + std::to_string(com_) + ": " + text);
}

// Setters and getters: each under the lock; the thread picks changes up with its next byte.
void UnitSim::SetFailure(Failure mode, int count) {
  std::lock_guard lock(mutex_);
  // A count of 0 switches the failure off. Echo and Vanish are tested without TakeFailure, so any
  // other count makes no difference to them.
  failure_ = count == 0 ? Failure::None : mode;
  failureCount_ = count;
}
UnitSim::Failure UnitSim::CurrentFailure() const {
  std::lock_guard lock(mutex_);
  return failure_;
}
void UnitSim::SetVanishAfter(int requests) {
  std::lock_guard lock(mutex_);
  vanishAfter_ = std::max(0, requests);
}
void UnitSim::SetLateMs(int ms) {
  std::lock_guard lock(mutex_);
  lateMs_ = ms;
}
void UnitSim::SetNoiseBytes(std::vector<uint8_t> ign, std::vector<uint8_t> wcom) {
  std::lock_guard lock(mutex_);
  noiseIgn_ = std::move(ign);
  noiseWcom_ = std::move(wcom);
}
void UnitSim::SetOtherType(int type) {
  std::lock_guard lock(mutex_);
  otherType_ = type;
}
void UnitSim::SetOtherVariant(int variant) {
  std::lock_guard lock(mutex_);
  otherVariant_ = variant;
}
void UnitSim::SetBaud(int baud) {
  std::lock_guard lock(mutex_);
  baud_ = baud;
}
void UnitSim::SetPacing(bool on) {
  std::lock_guard lock(mutex_);
  pacing_ = on;
}
void UnitSim::SetFamilies(bool ign, bool wcom) {
  std::lock_guard lock(mutex_);
  ign_ = ign;
  wcom_ = wcom;
}
void UnitSim::SetWcomFrameSize(int size) {
  std::lock_guard lock(mutex_);
  // Leaves room for 1 to kLargestWData data bytes in a frame.
  wcomFrameSize_ = std::clamp(size, simframe::kWOverhead + 1, simframe::kWOverhead + kLargestWData);
}
void UnitSim::SetShortReplies(bool on) {
  std::lock_guard lock(mutex_);
  shortReplies_ = on;
}
void UnitSim::SetLog(std::function<void(const std::string&)> log) {
  std::lock_guard lock(mutex_);
  log_ = std::move(log);
}
void UnitSim::SetImage(const Image& image) {
  std::lock_guard lock(mutex_);
  image_ = image;
}
UnitSim::Image UnitSim::GetImage() const {
  std::lock_guard lock(mutex_);
  return image_;
}
void UnitSim::SetInfo(const Block& info) {
  std::lock_guard lock(mutex_);
  info_ = info;
}
UnitSim::Block UnitSim::GetInfo() const {
  std::lock_guard lock(mutex_);
  return info_;
}
void UnitSim::SetStatus(const Block& status) {
  std::lock_guard lock(mutex_);
  status_ = status;
}
UnitSim::Block UnitSim::GetStatus() const {
  std::lock_guard lock(mutex_);
  return status_;
}
void UnitSim::SetStatusByte(int index, uint8_t value) {
  std::lock_guard lock(mutex_);
  if (index >= 0 && index < kBlockSize) status_[index] = value;
}
void UnitSim::SetStatusWord(int word, uint16_t value) {
  std::lock_guard lock(mutex_);
  // Word 24 covers bytes 48 and 49 and is the last one taken; others are ignored.
  if (word < 0 || 2 * word + 1 >= kBlockSize) return;
  status_[2 * word] = static_cast<uint8_t>(value);
  status_[2 * word + 1] = static_cast<uint8_t>(value >> 8);
}
void UnitSim::SetUnitType(int type) {
  std::lock_guard lock(mutex_);
  unitType_ = type;
}
void UnitSim::SetSavingLength(int replies) {
  std::lock_guard lock(mutex_);
  savingLength_ = std::max(0, replies);
}
std::vector<SimRequest> UnitSim::Requests() const {
  std::lock_guard lock(mutex_);
  return {requests_.begin(), requests_.end()};
}
int UnitSim::RequestCount() const {
  std::lock_guard lock(mutex_);
  return requestCount_;
}
int UnitSim::BytesReceived() const {
  std::lock_guard lock(mutex_);
  return bytesReceived_;
}
int UnitSim::ReplyCount() const {
  std::lock_guard lock(mutex_);
  return replyCount_;
}
int UnitSim::ResetCount() const {
  std::lock_guard lock(mutex_);
  return resetCount_;
}
int UnitSim::WriteCount() const {
  std::lock_guard lock(mutex_);
  return writeCount_;
}
int UnitSim::SavingLeft() const {
  std::lock_guard lock(mutex_);
  return savingLeft_;
}
// n is a total since Start, not a number of further requests. A vanish ends the wait early, and
// the result is then true only if the total had been reached.
bool UnitSim::WaitForRequests(int n, std::chrono::milliseconds limit) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [&] { return requestCount_ >= n || vanished_; }) &&
         requestCount_ >= n;
}
// True means that the last byte of the nth reply has been written to the pty, not merely queued.
bool UnitSim::WaitForReplies(int n, std::chrono::milliseconds limit) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [&] { return replyCount_ >= n || vanished_; }) &&
         replyCount_ >= n;
}
// Bytes are counted per read, so the total may already be past n on return.
bool UnitSim::WaitForBytes(int n, std::chrono::milliseconds limit) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [&] { return bytesReceived_ >= n || vanished_; }) &&
         bytesReceived_ >= n;
}
