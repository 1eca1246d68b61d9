#pragma once
// Recordings made event by event for the tests of the reader and the player, through the
// codec's own builders (the recorder's bytes are checked against the format elsewhere).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "params/IgnLog.h"
#include "params/ParamImage.h"

class IgnLogBuilder {
 public:
  explicit IgnLogBuilder(int32_t startTime = 1700000000, int key = kIgnLogKey);
  // Appends an event; the first `initial` events (SetInitial) are the initial ones, by default
  // the first one.
  IgnLogBuilder& Add(const std::vector<uint8_t>& event);
  IgnLogBuilder& Device(uint32_t ms, int port, const std::string& line);
  IgnLogBuilder& Pc(uint32_t ms, const ParamImage& image);
  IgnLogBuilder& Unit(uint32_t ms, const ParamImage& image);
  // A monitor record whose engine speed (word 0) is rpm, with the pick-up running.
  IgnLogBuilder& Monitor(uint32_t ms, int rpm);
  IgnLogBuilder& View(uint32_t ms, int page, int sheet);
  IgnLogBuilder& SetInitial(int count);
  int Count() const;
  std::string Bytes() const;
  void Write(const std::filesystem::path& path) const;

 private:
  std::vector<uint8_t> header_;
  std::vector<uint8_t> data_;
  int initial_ = 1;
};
