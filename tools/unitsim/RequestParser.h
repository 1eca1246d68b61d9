#pragma once
// The simulated unit's receiver: finds the requests of both frame families in the byte stream
// from the program. Unlike the program's receiver it takes IGN frames with bit 7 clear (the
// requests) and slides over anything it cannot place, so noise, cut frames and frames of the
// other family or of other IGN sizes never stop it.
#include <cstddef>
#include <cstdint>
#include <vector>

struct SimRequest {
  bool wcom = false;           // W frame, else IGN50
  bool wordSum = false;        // W: the request used the word sum
  int command = 0;             // W: 16-bit command; IGN: the command byte
  int address = 0;             // W only
  std::vector<uint8_t> data;   // W: the data; IGN: the 50 data bytes
  std::vector<uint8_t> frame;  // the whole frame as received
};

class RequestParser {
 public:
  static constexpr int kIgnData = 50;  // the unit speaks IGN50

  // Adds received bytes; returns the requests completed by them, in stream order.
  std::vector<SimRequest> Push(const uint8_t* bytes, int count);
  // Forgets every byte not yet part of a request (a pause on the line, another line speed).
  void Reset() { pending_.clear(); }
  int PendingBytes() const { return static_cast<int>(pending_.size()); }

 private:
  // 1: a complete valid frame starts at s (its length in *length); 0: bytes at s might still
  // become one; -1: no frame can start at s.
  int WcomAt(size_t s, int* length) const;
  int IgnAt(size_t s) const;

  std::vector<uint8_t> pending_;
};
