// pelmox-loader: plays the firmware loader against a running Pelmox. It asks for the unit's
// COM port, asks for a reset before taking it, gives the port back, or sends a line on the
// text channel, and prints the program's reply byte for each record (1 acted on, 0 ignored).
//
// Exit status: 0 every record was answered, 1 no program could be reached, 2 wrong command
// line, 3 the program did not answer every record.
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ControlSocket.h"
#include "platform/core/ControlSocketClient.h"

namespace {
constexpr int kTimeoutMs = 5000;

int Usage() {
  std::fprintf(stderr,
               "usage: pelmox-loader release <port>\n"
               "       pelmox-loader reset-release <port>\n"
               "       pelmox-loader give-back <port>\n"
               "       pelmox-loader text <string>\n"
               "<port> is the COM number 1..255 that the program shows in its Com menu.\n");
  return 2;
}

bool ParsePort(std::string_view text, uint32_t* port) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > 255)
    return false;
  *port = static_cast<uint32_t>(value);
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Usage();
  const std::string_view command = argv[1];
  std::vector<ControlRecord> records;
  if (command == "text") {
    records = TextChannelRecords(argv[2]);
  } else {
    uint32_t code = 0;
    if (command == "release")
      code = kBlReleasePort;
    else if (command == "reset-release")
      code = kBlResetRequest;
    else if (command == "give-back")
      code = kBlPortReturned;
    else
      return Usage();
    uint32_t port = 0;
    if (!ParsePort(argv[2], &port)) {
      std::fprintf(stderr, "pelmox-loader: not a COM port number (1..255): %s\n", argv[2]);
      return 2;
    }
    records.push_back({kWmBootloader, port, code});
  }

  std::string why;
  const std::string path = ControlSocketPath(&why);
  if (path.empty()) {
    std::fprintf(stderr, "pelmox-loader: %s\n", why.c_str());
    return 1;
  }
  const ControlExchange exchange = SendControlRecords(path, records, kTimeoutMs);
  if (!exchange.connected) {
    std::fprintf(stderr, "pelmox-loader: %s\n", exchange.error.c_str());
    return 1;
  }
  std::string line;
  for (const uint8_t reply : exchange.replies) {
    if (!line.empty()) line += ' ';
    line += std::to_string(reply);
  }
  std::printf("%s\n", line.c_str());
  if (!exchange.error.empty()) {
    std::fprintf(stderr, "pelmox-loader: %s\n", exchange.error.c_str());
    return 3;
  }
  return 0;
}
