// The control socket end to end: a real server in a temporary runtime folder, real clients
// (raw sockets, the client library and the pelmox-loader executable).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/core/ControlSocket.h"
#include "platform/core/ControlSocketClient.h"
#include "support/TempDir.h"

// Drives a control socket server and its clients inside one test process, with the runtime folder
// variable pointed at a new temporary folder for each test. Clients send 12-byte records, the
// server hands whole ones to a handler that keeps them, and the handler's verdict goes back as one
// byte, 1 or 0. The server has no thread of its own: nothing is accepted, read or answered until a
// test calls Poll. Raw clients are therefore stepped by hand, while the client library runs in a
// thread and the loader in a child process.
extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;

// Acts on every record whose lParam is odd; keeps what it saw.
class RecordingHandler : public IControlHandler {
 public:
  // The verdict becomes the reply byte, so a test picks its replies through lParam: 1, 2, 3 give
  // 1, 0, 1.
  bool OnControlRecord(const ControlRecord& record) override {
    seen.push_back(record);
    return (record.lParam & 1) != 0;
  }
  std::vector<ControlRecord> seen;
};

// Joins the encoded records without separators, so record i starts at byte 12 * i and a test can
// cut the stream at any offset.
std::vector<uint8_t> Bytes(const std::vector<ControlRecord>& records) {
  std::vector<uint8_t> bytes;
  for (const auto& r : records) {
    const auto e = EncodeControlRecord(r);
    bytes.insert(bytes.end(), e.begin(), e.end());
  }
  return bytes;
}

class ControlSocketTest : public ::testing::Test {
 protected:
  // Set anew before each test, because some tests change or unset the variable and the process
  // keeps that.
  void SetUp() override { setenv("XDG_RUNTIME_DIR", runtime_.Str().c_str(), 1); }

  std::string Folder() const { return runtime_.Str() + "/pelmox-109"; }
  std::string SocketPath() const { return Folder() + "/control"; }

  // A raw client socket connected to the server; the test sends and reads by hand.
  int Connect() const {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, SocketPath().c_str());
    EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return fd;
  }
  static void Send(int fd, const std::vector<uint8_t>& bytes, std::size_t from, std::size_t to) {
    // MSG_NOSIGNAL turns a write to a closed peer into an error the assertion reports, instead of
    // a signal that ends the test program.
    ASSERT_EQ(::send(fd, bytes.data() + from, to - from, MSG_NOSIGNAL),
              static_cast<ssize_t>(to - from));
  }
  // The bytes that wait at the client now; a Unix socket delivers a send at once.
  static std::vector<uint8_t> Pending(int fd) {
    // Returns an empty result for nothing waiting, a closed connection and an error alike, so it
    // cannot show that the server hung up.
    std::vector<uint8_t> got(256);
    const ssize_t n = ::recv(fd, got.data(), got.size(), MSG_DONTWAIT);
    got.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return got;
  }

  // Serves the socket until done() or a deadline, waking up on the socket's wait descriptor.
  static void ServeUntil(ControlSocket& server, const std::function<bool()>& done) {
    // Longer than the 5 seconds the client library is given in Exchange, so a stuck client gives
    // up by itself first and its thread can be joined.
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!done() && Clock::now() < deadline) {
      // The 20 ms limit matters: a client thread or child that finishes need not wake this
      // descriptor, so done() has to be asked again without an event.
      pollfd p{server.WaitFd(), POLLIN, 0};
      ::poll(&p, 1, 20);
      server.Poll();
    }
    // Calls done() once more after the loop, so the condition must still hold when asked again. A
    // failure leaves only this function; the callers go on to join or kill their client.
    ASSERT_TRUE(done()) << "the client did not finish in time";
  }

  // Runs the client library in a thread while this thread serves the socket.
  static ControlExchange Exchange(ControlSocket& server, const std::vector<ControlRecord>& records,
                                  const std::string& path) {
    ControlExchange result;
    std::atomic<bool> finished{false};
    std::thread client([&] {
      // The result is stored before the flag is raised, and this function's thread reads it only
      // after the join, so the two never touch it together.
      result = SendControlRecords(path, records, 5000);
      finished.store(true);
    });
    ServeUntil(server, [&] { return finished.load(); });
    client.join();
    return result;
  }

  TempDir runtime_;
  RecordingHandler handler_;
};

// Pins the wire layout: three 32-bit fields, lowest byte first. The last four bytes A1 FF FF 7F
// are lParam 0x7FFFFFA1, which is odd, so the recording handler answers a release with 1.
TEST(ControlRecord, IsTwelveLittleEndianBytes) {
  const ControlRecord record{kWmBootloader, 3, kBlReleasePort};
  const std::array<uint8_t, 12> expected{0x09, 0x83, 0x00, 0x00, 0x03, 0x00,
                                         0x00, 0x00, 0xA1, 0xFF, 0xFF, 0x7F};
  EXPECT_EQ(EncodeControlRecord(record), expected);
  EXPECT_EQ(DecodeControlRecord(expected.data()), record);
  const auto text = TextChannelRecords("Ok");
  // Two characters and a closing record with character 10 make three.
  ASSERT_EQ(text.size(), 3u);
  EXPECT_EQ(text[0], (ControlRecord{kWmMonText, 'O', 0}));
  EXPECT_EQ(text[2], (ControlRecord{kWmMonText, 10, 0}));
  // Characters above 127 go out as their byte value, not sign-extended.
  EXPECT_EQ(TextChannelRecords("\xE9")[0].wParam, 0xE9u);
}

TEST_F(ControlSocketTest, AnswersEveryRecordWithOneByte) {
  ControlSocket server(handler_);
  ASSERT_TRUE(server.Open()) << server.Reason();
  EXPECT_EQ(server.Path(), SocketPath());
  struct stat st {};
  // lstat looks at the entry itself, so a symbolic link could not pass for the folder or the
  // socket. The mask 07777 also covers the set-id and sticky bits.
  ASSERT_EQ(::lstat(Folder().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  ASSERT_EQ(::lstat(SocketPath().c_str(), &st), 0);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));

  const std::vector<ControlRecord> records{{kWmBootloader, 3, kBlReleasePort},
                                           {kWmBootloader, 3, kBlPortReturned},
                                           {kWmMonText, 'A', 1}};
  const ControlExchange exchange = Exchange(server, records, SocketPath());
  EXPECT_TRUE(exchange.connected);
  EXPECT_EQ(exchange.error, "");
  // One reply per record, in the order sent: the middle record's lParam is even, hence the 0.
  EXPECT_EQ(exchange.replies, (std::vector<uint8_t>{1, 0, 1}));
  EXPECT_EQ(handler_.seen, records);
}

TEST_F(ControlSocketTest, KeepsPartialRecordsPerConnection) {
  ControlSocket server(handler_);
  ASSERT_TRUE(server.Open()) << server.Reason();
  const int a = Connect();
  const int b = Connect();
  const auto bytesA = Bytes({{kWmMonText, 'a', 1}, {kWmMonText, 'b', 2}});
  const auto bytesB = Bytes({{kWmBootloader, 7, 3}});

  Send(a, bytesA, 0, 5);
  Send(b, bytesB, 0, 11);
  // Both connects succeeded before the server ran, since the kernel queues them. This one call
  // accepts both and reads the 5 and 11 bytes that wait.
  server.Poll();
  EXPECT_EQ(server.ClientCount(), 2u);
  EXPECT_TRUE(handler_.seen.empty());  // neither has a whole record yet
  EXPECT_TRUE(Pending(a).empty());

  // Bytes 5 to 12 are the 7 missing from the first record plus 1 of the second. The server must
  // keep that single byte until the last 11 arrive.
  Send(a, bytesA, 5, 13);  // completes the first record and starts the second
  Send(b, bytesB, 11, 12);
  server.Poll();
  EXPECT_EQ(Pending(a), std::vector<uint8_t>{1});
  EXPECT_EQ(Pending(b), std::vector<uint8_t>{1});

  Send(a, bytesA, 13, 24);
  server.Poll();
  EXPECT_EQ(Pending(a), std::vector<uint8_t>{0});
  // Records of both connections reach the same handler; no bytes of one may be completed with
  // bytes of the other.
  EXPECT_EQ(handler_.seen, (std::vector<ControlRecord>{
                               {kWmMonText, 'a', 1}, {kWmBootloader, 7, 3}, {kWmMonText, 'b', 2}}));
  ::close(a);
  ::close(b);
  server.Poll();
  EXPECT_EQ(server.ClientCount(), 0u);
}

TEST_F(ControlSocketTest, PeerThatLeavesIsDroppedWithoutHarm) {
  ControlSocket server(handler_);
  ASSERT_TRUE(server.Open()) << server.Reason();
  // One peer half-closes after sending: it still gets its replies.
  const int polite = Connect();
  // Two whole records, 24 bytes, so two replies are due although the end of the stream is already
  // waiting behind them.
  Send(polite, Bytes({{kWmMonText, 'x', 1}, {kWmMonText, 'y', 1}}), 0, 24);
  ::shutdown(polite, SHUT_WR);
  // Another sends a record and a half and vanishes without reading: writing its reply must
  // not kill the program with SIGPIPE.
  const int rude = Connect();
  Send(rude, Bytes({{kWmMonText, 'z', 1}, {kWmMonText, 'w', 1}}), 0, 18);
  ::close(rude);
  server.Poll();
  server.Poll();
  // The server has dropped this connection by now, but replies already delivered stay readable at
  // the client.
  EXPECT_EQ(Pending(polite), (std::vector<uint8_t>{1, 1}));
  // Two records from the first peer and one from the second, whose trailing 6 bytes never become a
  // record.
  EXPECT_EQ(handler_.seen.size(), 3u);
  EXPECT_EQ(server.ClientCount(), 0u);
  ::close(polite);
}

TEST_F(ControlSocketTest, PeerOfAnotherUserIsDisconnected) {
  ControlSocket server(handler_);
  ASSERT_TRUE(server.Open()) << server.Reason();
  // Shifting the accepted user id by one makes our own connection look foreign, so the test needs
  // no second account.
  server.ServeUid(::geteuid() + 1);  // we now stand for a foreign user
  const int fd = Connect();
  Send(fd, Bytes({{kWmMonText, 'a', 1}}), 0, 12);
  server.Poll();
  EXPECT_EQ(server.ClientCount(), 0u);
  EXPECT_TRUE(handler_.seen.empty());
  char byte = 0;
  // Read directly because Pending hides the difference: 0 is an orderly end, an error such as a
  // reset also means closed, and only EAGAIN would mean still connected.
  const ssize_t n = ::recv(fd, &byte, 1, MSG_DONTWAIT);
  EXPECT_TRUE(n == 0 || (n < 0 && errno != EAGAIN)) << "closed without an answer";
  ::close(fd);
}

TEST_F(ControlSocketTest, FolderOfTheWrongModeIsRefused) {
  ASSERT_EQ(::mkdir(Folder().c_str(), 0700), 0);
  // mkdir's mode is reduced by the umask, so chmod sets the exact bits the test needs.
  ASSERT_EQ(::chmod(Folder().c_str(), 0755), 0);
  ControlSocket server(handler_);
  EXPECT_FALSE(server.Open());
  EXPECT_NE(server.Reason().find("0700"), std::string::npos) << server.Reason();
  EXPECT_FALSE(std::filesystem::exists(SocketPath()));
  // poll() ignores a negative descriptor, so a wait loop can pass this one on even when the
  // channel is off.
  EXPECT_EQ(server.WaitFd(), -1);
  server.Poll();  // harmless while off

  // The client does not trust the folder either.
  const ControlExchange exchange = SendControlRecords(SocketPath(), {{kWmMonText, 10, 0}}, 1000);
  EXPECT_FALSE(exchange.connected);
  EXPECT_NE(exchange.error.find("0700"), std::string::npos);
}

TEST_F(ControlSocketTest, SymlinkedFolderIsRefused) {
  TempDir elsewhere;
  ASSERT_EQ(::symlink(elsewhere.Str().c_str(), Folder().c_str()), 0);
  ControlSocket server(handler_);
  EXPECT_FALSE(server.Open());
  EXPECT_NE(server.Reason().find("symbolic link"), std::string::npos) << server.Reason();
  // Had the link been followed, the socket would have been created in here.
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere.Path()));
}

TEST_F(ControlSocketTest, RuntimeFolderOpenToOthersIsRefused) {
  ASSERT_EQ(::chmod(runtime_.Str().c_str(), 0777), 0);
  ControlSocket server(handler_);
  EXPECT_FALSE(server.Open());
  EXPECT_NE(server.Reason().find("private"), std::string::npos) << server.Reason();
  // The refusal comes before the server's own folder is made.
  EXPECT_FALSE(std::filesystem::exists(Folder()));
}

TEST_F(ControlSocketTest, WithoutARuntimeFolderTheChannelIsOff) {
  // Unset, empty and relative are all refused. The cast gives the list one element type, which a
  // bare nullptr beside string literals would prevent.
  for (const char* value : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
    if (value)
      setenv("XDG_RUNTIME_DIR", value, 1);
    else
      unsetenv("XDG_RUNTIME_DIR");
    ControlSocket server(handler_);
    EXPECT_FALSE(server.Open());
    EXPECT_NE(server.Reason().find("XDG_RUNTIME_DIR"), std::string::npos) << server.Reason();
    EXPECT_EQ(ControlSocketPath(), "");
  }
}

TEST_F(ControlSocketTest, PathTooLongForASocketIsRefusedNotCut) {
  std::string deep = runtime_.Str();
  // Each step adds 17 characters, so a 20-character start ends at 122, more than the 108 bytes
  // Linux has for a socket path. Every level is private, so only the length can be at fault.
  while (deep.size() < 120) {
    deep += "/abcdefghijklmnop";
    ASSERT_EQ(::mkdir(deep.c_str(), 0700), 0);
  }
  setenv("XDG_RUNTIME_DIR", deep.c_str(), 1);
  ControlSocket server(handler_);
  EXPECT_FALSE(server.Open());
  EXPECT_NE(server.Reason().find("too long"), std::string::npos) << server.Reason();
}

TEST_F(ControlSocketTest, StaleSocketOfACrashedRunIsReplaced) {
  // No server has run yet, so the folder is made by hand, with the mode that Open accepts.
  ASSERT_EQ(::mkdir(Folder().c_str(), 0700), 0);
  // A socket file that nobody listens on any more, as a crash leaves it.
  const int old = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, SocketPath().c_str());
  // bind creates the file and closing the descriptor does not remove it, which leaves a path that
  // refuses connections.
  ASSERT_EQ(::bind(old, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(old);

  ControlSocket server(handler_);
  ASSERT_TRUE(server.Open()) << server.Reason();
  EXPECT_EQ(Exchange(server, {{kWmMonText, 'a', 1}}, SocketPath()).replies,
            std::vector<uint8_t>{1});
  server.Close();
  EXPECT_FALSE(std::filesystem::exists(SocketPath()));  // removed at the end
}

TEST_F(ControlSocketTest, LiveInstanceAndForeignFilesAreLeftAlone) {
  ControlSocket first(handler_);
  ASSERT_TRUE(first.Open()) << first.Reason();
  ControlSocket second(handler_);
  EXPECT_FALSE(second.Open());
  EXPECT_NE(second.Reason().find("already listens"), std::string::npos) << second.Reason();
  // Closing an instance that never opened must not remove the socket of the one that listens; the
  // exchange after it proves the first is still reachable.
  second.Close();
  EXPECT_EQ(Exchange(first, {{kWmMonText, 'a', 1}}, SocketPath()).replies, std::vector<uint8_t>{1});
  first.Close();

  // Something that is not a socket is never removed.
  { std::ofstream(SocketPath()) << "keep me"; }
  ControlSocket third(handler_);
  EXPECT_FALSE(third.Open());
  EXPECT_NE(third.Reason().find("not a socket"), std::string::npos) << third.Reason();
  std::ifstream kept(SocketPath());
  std::string text;
  std::getline(kept, text);
  EXPECT_EQ(text, "keep me");
}

// The pelmox-loader executable, built beside this test program.
class LoaderTool : public ControlSocketTest {
 protected:
  // The status is the raw value from waitpid. The initial -1 does not count as a normal exit, so
  // ExitCode gives -1 when the loader never started.
  struct Run {
    int status = -1;
    std::string out;
  };

  // Found through the running program's own path, so the current folder does not matter.
  static std::string LoaderPath() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "pelmox-loader")
        .string();
  }

  // Runs the loader with the arguments while serving the socket (when there is a server).
  static Run RunLoader(ControlSocket* server, std::vector<std::string> args) {
    Run run;
    const std::string path = LoaderPath();
    int out[2];
    // Both ends close on exec; only the copy made as descriptor 1 reaches the child. With the
    // parent's write end closed too, reading ends once the child is gone.
    EXPECT_EQ(::pipe2(out, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    // The pointers refer to the strings in args, which must stay unchanged until the spawn; a null
    // pointer has to end the list.
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // Passes on the environment with the XDG_RUNTIME_DIR of this test. Failure comes back as the
    // return value, not in errno.
    const int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    EXPECT_EQ(rc, 0) << "cannot start " << path;
    if (rc != 0) {
      ::close(out[0]);
      return run;
    }
    bool exited = false;
    const auto finished = [&] {
      // A child can be reaped only once and later calls fail, so the success is remembered;
      // ServeUntil asks again after its loop.
      if (!exited) exited = ::waitpid(pid, &run.status, WNOHANG) == pid;
      return exited;
    };
    if (server) {
      ServeUntil(*server, finished);
    } else {
      ::waitpid(pid, &run.status, 0);
      exited = true;
    }
    // Reached when the deadline passed: the child is killed and reaped, and its status then reads
    // as -1 in ExitCode.
    if (!exited) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &run.status, 0);
    }
    // Output is read only after the exit, so it has to fit in the pipe's buffer, as the loader's
    // few bytes do.
    char buffer[512];
    ssize_t n = 0;
    while ((n = ::read(out[0], buffer, sizeof buffer)) > 0) run.out.append(buffer, n);
    ::close(out[0]);
    return run;
  }
  static int ExitCode(const Run& run) {
    return WIFEXITED(run.status) ? WEXITSTATUS(run.status) : -1;
  }
};

TEST_F(LoaderTool, SendsEachCommandAndPrintsTheReplies) {
  ASSERT_TRUE(std::filesystem::exists(LoaderPath())) << LoaderPath();
  ControlSocket server(handler_);
  ASSERT_TRUE(server.Open()) << server.Reason();

  Run run = RunLoader(&server, {"release", "3"});
  EXPECT_EQ(ExitCode(run), 0);
  EXPECT_EQ(run.out, "1\n");
  run = RunLoader(&server, {"reset-release", "12"});
  EXPECT_EQ(run.out, "0\n");
  run = RunLoader(&server, {"give-back", "255"});
  // The reply here is 0, as the record's lParam is even, yet the exit code is 0 too: a refusal by
  // the handler is not a failure of the loader.
  EXPECT_EQ(ExitCode(run), 0);
  run = RunLoader(&server, {"text", "Hi"});
  EXPECT_EQ(run.out, "0 0 0\n");
  EXPECT_EQ(handler_.seen, (std::vector<ControlRecord>{{kWmBootloader, 3, kBlReleasePort},
                                                       {kWmBootloader, 12, kBlResetRequest},
                                                       {kWmBootloader, 255, kBlPortReturned},
                                                       {kWmMonText, 'H', 0},
                                                       {kWmMonText, 'i', 0},
                                                       {kWmMonText, 10, 0}}));
}

TEST_F(LoaderTool, FailsWhenNobodyListensOrTheCommandIsWrong) {
  ASSERT_TRUE(std::filesystem::exists(LoaderPath())) << LoaderPath();
  // With an acceptable folder in place, the missing listener is what makes the exit code 1.
  ASSERT_EQ(::mkdir(Folder().c_str(), 0700), 0);
  EXPECT_EQ(ExitCode(RunLoader(nullptr, {"release", "3"})), 1);
  // Just outside 1 to 255, trailing text and nothing at all. The code is 2, not 1, although nobody
  // listens, so a wrong command is told apart from a failed connection.
  for (const char* port : {"0", "256", "3x", ""})
    EXPECT_EQ(ExitCode(RunLoader(nullptr, {"release", port})), 2) << port;
  EXPECT_EQ(ExitCode(RunLoader(nullptr, {"eject", "3"})), 2);
}
}  // namespace
