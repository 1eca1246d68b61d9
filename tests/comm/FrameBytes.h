#pragma once
// Byte helpers for the frame tests: hex strings as the frames are written down, and back.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// "ff 5a bb" -> {0xff, 0x5a, 0xbb}; spaces are ignored.
inline Bytes Hex(const std::string& text) {
  Bytes out;
  int nibbles = 0, value = 0;
  for (char c : text) {
    int v;
    if (c >= '0' && c <= '9')
      v = c - '0';
    else if (c >= 'a' && c <= 'f')
      v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      v = c - 'A' + 10;
    else
      continue;
    value = value * 16 + v;
    if (++nibbles == 2) {
      out.push_back(static_cast<uint8_t>(value));
      nibbles = value = 0;
    }
  }
  return out;
}

inline std::string ToHex(const uint8_t* bytes, int count) {
  std::string s;
  char buf[4];
  for (int i = 0; i < count; ++i) {
    std::snprintf(buf, sizeof buf, i ? " %02x" : "%02x", bytes[i]);
    s += buf;
  }
  return s;
}
inline std::string ToHex(const Bytes& b) {
  return ToHex(b.data(), static_cast<int>(b.size()));
}

inline Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
